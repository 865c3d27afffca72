#include "PlatformHelp.h"

#include "CommandLine.h"

// Windows has no manual pages and always a display; -display is an X11 option.
QString PlatformHelp::Description()
{
    return CommandLine::tr("Turn the layers of a 4×4×4 color cube until every face shows a single color.\n"
                           "Qt's own options, such as -platform and -style, are accepted as well.");
}
