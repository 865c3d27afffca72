/*
 * Takes a window's frame as the difference between its outer and client rectangles, and asks the
 * X11 window manager, where that is compiled in, only when all four differences are zero.
 */
#include "WindowFrame.h"

#include <QRect>
#include <QWidget>

#if defined(QUARVEX_X11_FRAMES) && QT_CONFIG(xcb)
#include "X11FrameExtents.h"

#include <QGuiApplication>
#endif

QMargins WindowFrame::MarginsOf(QWidget& window)
{
    // Called for its effect: the native window must exist before its frame can be read.
    window.winId();
    const QRect outer = window.frameGeometry();
    const QRect client = window.geometry();
    const QMargins known(client.left() - outer.left(), client.top() - outer.top(), outer.right() - client.right(),
                         outer.bottom() - client.bottom());
    if (!known.isNull())
        return known;
#if defined(QUARVEX_X11_FRAMES) && QT_CONFIG(xcb)
    if (const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>())
        return X11FrameExtents::Request(x11->connection(), static_cast<std::uint32_t>(window.winId()));
#endif
    return known;
}
