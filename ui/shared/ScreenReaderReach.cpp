#include "ScreenReaderReach.h"

#include <QByteArray>
#include <QtGlobal>

void KeepReachableByScreenReaders()
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    // Qt's AT-SPI bridge reads this when the accessibility bus appears; a value set by the user stays.
    if (!qEnvironmentVariableIsSet("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"))
        qputenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", QByteArrayLiteral("1"));
#endif
}
