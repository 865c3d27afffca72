#include "PlatformHelp.h"

#include "CommandLine.h"

// X11 and Wayland systems: the manual page, the X11 option -display, and a virtual X server for a machine
// without a display.

QString PlatformHelp::Description()
{
    return CommandLine::tr("Turn the layers of a 4×4×4 color cube until every face shows a single color.\n"
                           "Qt's own options, such as -platform, -display and -style, are accepted as well (see "
                           "quarvex(6)).\n"
                           "Without a display, run it in a virtual X server: xvfb-run -a quarvex");
}
