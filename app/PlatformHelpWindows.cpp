#include "PlatformHelp.h"

#include <QCoreApplication>

// Windows has no manual pages and always a display; -display is an X11 option.
QString PlatformHelp::Description()
{
    return QCoreApplication::translate(
        "CommandLine", "Turn the layers of a 4×4×4 colour cube until every face shows a single colour.\n"
                       "Qt's own options, such as -platform and -style, are accepted as well.");
}
