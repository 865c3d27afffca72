#include "WindowPlacement.h"

#include "WindowFrame.h"

#include <QGuiApplication>
#include <QMargins>
#include <QRect>
#include <QScreen>
#include <QWidget>

void CentreOnScreen(QWidget& window)
{
    if (QGuiApplication::platformName().startsWith(QStringLiteral("wayland")))
        return;
    const QMargins frame = WindowFrame::MarginsOf(window);
    const QRect screenArea = window.screen()->geometry();
    const QSize outer = window.size().grownBy(frame);
    const QPoint frameCorner(screenArea.x() + (screenArea.width() - outer.width()) / 2,
                             screenArea.y() + (screenArea.height() - outer.height()) / 2);
    // The client area's place: move() would take the frame's corner, but reckons with the frame only once the
    // window system has reported it, which on X11 is after the window is shown.
    window.setGeometry(QRect(frameCorner + QPoint(frame.left(), frame.top()), window.size()));
}
