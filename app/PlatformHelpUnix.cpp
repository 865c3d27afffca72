/*
 * Returns the help's description as one translated text.
 */
#include "PlatformHelp.h"

#include <QCoreApplication>

QString PlatformHelp::Description()
{
    // The context equals that of CommandLine::tr; the joined literals form one lookup key, so
    // rewording them loses existing translations.
    return QCoreApplication::translate(
        "CommandLine",
        "Turn the layers of a 4×4×4 colour cube until every face shows a single colour.\n"
        "Qt's own options, such as -platform, -display and -style, are accepted as well (see quarvex(6)).\n"
        "Without a display, run it in a virtual X server: xvfb-run -a quarvex");
}
