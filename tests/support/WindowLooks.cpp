/*
 * Flattens a widget's icon to one comparable pixel format, and derives its centred corner from
 * live screen and frame geometry.
 */
#include "WindowLooks.h"

#include <QIcon>
#include <QRect>
#include <QScreen>
#include <QSize>
#include <QWidget>

QImage WindowLooks::Icon32(const QWidget& window)
{
    return window.windowIcon().pixmap(QSize(32, 32), 1.0).toImage().convertToFormat(QImage::Format_RGB32);
}

QPoint WindowLooks::CentredFrameCorner(const QWidget& window)
{
    const QRect screen = window.screen()->geometry();
    const QRect frame = window.frameGeometry();
    // A 400-wide frame on a 1920-wide screen starting at 0 gives 760.
    return {screen.left() + (screen.width() - frame.width()) / 2,
            screen.top() + (screen.height() - frame.height()) / 2};
}
