#include "PlatformHelp.h"

#include "CommandLine.h"

// Windows and macOS: no manual page of the game is installed there, a display is always there, and -display is
// an X11 option.
QString PlatformHelp::Description()
{
    return CommandLine::tr("Turn the layers of a 4×4×4 color cube until every face shows a single color.\n"
                           "Qt's own options, such as -platform and -style, are accepted as well.");
}
