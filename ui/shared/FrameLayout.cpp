/*
 * Turns one offer into two descriptions of the same frame: Qt window flags, set once in the
 * constructor, and Motif hint words, written again whenever the window gets a new native id. The
 * event filter does that second part, and only in builds with the X11 code; an id change to 0,
 * when the native window goes away, is ignored. A new frame feature has to be added to both
 * mappings, or platforms will differ.
 */
#include "FrameLayout.h"

#include <QEvent>
#include <QWidget>

#if defined(QUARVEX_X11_FRAMES) && QT_CONFIG(xcb)
#include "X11MotifHints.h"

#include <QGuiApplication>
#endif

namespace {

// The Motif window manager's words, as Qt and the window managers spell them.
enum MotifFlag : std::uint32_t { HintsFunctions = 1U << 0U, HintsDecorations = 1U << 1U };
// Bit 0 is left out of this word and the next: in Motif it means "all except the bits listed",
// which would invert the rest.
enum MotifFunction : std::uint32_t {
    FunctionResize = 1U << 1U,
    FunctionMove = 1U << 2U,
    FunctionMinimize = 1U << 3U,
    FunctionMaximize = 1U << 4U,
    FunctionClose = 1U << 5U,
};
enum MotifDecoration : std::uint32_t {
    DecorationBorder = 1U << 1U,
    DecorationResizeHandle = 1U << 2U,
    DecorationTitle = 1U << 3U,
    DecorationMenu = 1U << 4U,
    DecorationMinimize = 1U << 5U,
    DecorationMaximize = 1U << 6U,
};

std::uint32_t If(bool offered, std::uint32_t bit)
{
    return offered ? bit : 0U;
}

} // namespace

FrameLayout::FrameLayout(QWidget& window, Qt::WindowType type, Offer offer)
    : QObject(&window),
      window_(window),
      offer_(offer)
{
    window.setWindowFlags(WindowFlags(type, offer));
    window.installEventFilter(this);
}

Qt::WindowFlags FrameLayout::WindowFlags(Qt::WindowType type, Offer offer)
{
    // CustomizeWindowHint turns off Qt's default title bar set, so just the hints switched on
    // below are requested.
    Qt::WindowFlags flags = type | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    flags.setFlag(Qt::MSWindowsFixedSizeDialogHint, !offer.sizable);
    flags.setFlag(Qt::WindowSystemMenuHint, offer.systemMenu);
    flags.setFlag(Qt::WindowMinimizeButtonHint, offer.minimizeButton);
    flags.setFlag(Qt::WindowMaximizeButtonHint, offer.maximizeButton);
    flags.setFlag(Qt::WindowCloseButtonHint, offer.closeButton);
    return flags;
}

FrameLayout::MotifHints FrameLayout::MotifHintsOf(Offer offer)
{
    // A fixed window with system menu, minimize and close buttons gets functions 4 + 8 + 32 = 44
    // and decorations 2 + 8 + 16 + 32 = 58. Motif has no decoration bit for close, so that button
    // is stated in the functions word alone.
    const std::uint32_t functions = FunctionMove | If(offer.sizable, FunctionResize) |
                                    If(offer.minimizeButton, FunctionMinimize) |
                                    If(offer.maximizeButton, FunctionMaximize) | If(offer.closeButton, FunctionClose);
    const std::uint32_t decorations = DecorationBorder | DecorationTitle | If(offer.sizable, DecorationResizeHandle) |
                                      If(offer.systemMenu, DecorationMenu) |
                                      If(offer.minimizeButton, DecorationMinimize) |
                                      If(offer.maximizeButton, DecorationMaximize);
    // The first word marks which of the others count; input mode and status are not marked, so
    // their zeros set nothing.
    return {HintsFunctions | HintsDecorations, functions, decorations, 0, 0};
}

bool FrameLayout::eventFilter(QObject* watched, QEvent* event)
{
    // Qt has just made the native window and written its own hints; the window manager reads them at the map.
    if (watched == &window_ && event->type() == QEvent::WinIdChange && window_.internalWinId() != 0) {
#if defined(QUARVEX_X11_FRAMES) && QT_CONFIG(xcb)
        // Only on Qt's X11 platform is the window an X window (the offscreen one has an X11 interface too).
        const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        if (x11 != nullptr && QGuiApplication::platformName() == QLatin1String("xcb"))
            X11MotifHints::Write(x11->connection(), static_cast<std::uint32_t>(window_.internalWinId()),
                                 MotifHintsOf(offer_));
#endif
    }
    // The event is passed on, so the window still handles its own id change.
    return QObject::eventFilter(watched, event);
}
