#include "MainWindowShow.h"

#include "WebTwin.h"

#include <QRect>
#include <QScreen>
#include <QWidget>

#include <emscripten/html5.h>
#include <emscripten/val.h>

namespace {

// The window in the middle of the screen, which covers the page; the page draws the window's edge and shadow there
// and keeps the screen at least as large as the window.
void Centre(QWidget& window, const QRect& screen)
{
    QRect placed(QPoint(), window.size());
    placed.moveCenter(screen.center());
    window.move(placed.topLeft());
    const QPoint inScreen = placed.topLeft() - screen.topLeft();
    emscripten::val::module_property("quarvexWindowPlaced")(inScreen.x(), inScreen.y(), placed.width(),
                                                            placed.height());
}

} // namespace

void ShowMainWindow(QWidget& window)
{
    // The page draws the window's edge and shadow (web/): Qt's title bar would frame it a second time.
    window.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    // The window stays in the screen's middle as the browser's size changes.
    QObject::connect(window.screen(), &QScreen::geometryChanged, &window,
                     [&window](const QRect& screen) { Centre(window, screen); });
    Centre(window, window.screen()->geometry());
    // Qt for the web shows a main window full-screen unless told otherwise.
    window.showNormal();
    // The canvas says nothing to a screen reader: the page's twin says what the windows say, for the program's life.
    // It starts in the frame after the window's first: reading every control and writing the page's buttons would
    // otherwise hold back the first picture a player sees.
    emscripten_request_animation_frame(
        [](double, void*) {
            emscripten_request_animation_frame(
                [](double, void*) {
                    static WebTwin twin;
                    return EM_FALSE;
                },
                nullptr);
            return EM_FALSE;
        },
        nullptr);
}
