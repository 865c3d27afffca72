#include "WebDialogFrame.h"

#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QScreen>
#include <QWindow>

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <map>

namespace {

// The open dialogs' frames by the number the page knows each by.
std::map<int, WebDialogFrame*>& Frames()
{
    static std::map<int, WebDialogFrame*> frames;
    return frames;
}

int NextId()
{
    static int last = 0;
    return ++last;
}

// The height of the page's title bar above the dialog, in the screen's pixels.
int TitleBarHeight()
{
    return emscripten::val::module_property("quarvexDialogTitleHeight").as<int>();
}

} // namespace

void WebDialogFrame::Attach(QDialog& dialog, QWidget* over)
{
    // Qt for the web draws its title bar on any window that asks for a title.
    dialog.setWindowFlags((dialog.windowFlags() & ~Qt::WindowTitleHint) | Qt::FramelessWindowHint);
    new WebDialogFrame(dialog, over);
}

WebDialogFrame::WebDialogFrame(QDialog& dialog, QWidget* over)
    : QObject(&dialog),
      dialog_(dialog),
      over_(over),
      id_(NextId())
{
    Frames()[id_] = this;
    dialog.installEventFilter(this);
    if (over != nullptr)
        over->installEventFilter(this);
}

WebDialogFrame::~WebDialogFrame()
{
    Frames().erase(id_);
    TellClosed();
}

void WebDialogFrame::CloseFromPage(int id)
{
    const auto frame = Frames().find(id);
    if (frame != Frames().end())
        frame->second->dialog_.close();
}

bool WebDialogFrame::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &dialog_) {
        switch (event->type()) {
        case QEvent::Show:
            shown_ = true;
            Place();
            break;
        case QEvent::Resize: Place(); break;
        case QEvent::WindowTitleChange: TellPage(); break;
        case QEvent::Hide: TellClosed(); break;
        default: break;
        }
    } else if (event->type() == QEvent::Move || event->type() == QEvent::Resize) {
        Place();
    }
    return false;
}

// The dialog with the page's title bar on its top edge, the two centred together as a window manager centres a
// framed dialog.
void WebDialogFrame::Place()
{
    if (!shown_)
        return;
    const int title = TitleBarHeight();
    const QRect around = over_.isNull() ? dialog_.screen()->geometry() : over_->geometry();
    QRect framed(QPoint(), dialog_.size() + QSize(0, title));
    framed.moveCenter(around.center());
    // The inside's place, not move()'s frame: Qt may still count the title bar it drew before.
    dialog_.setGeometry(QRect(framed.topLeft() + QPoint(0, title), dialog_.size()));
    TellPage();
}

void WebDialogFrame::TellPage()
{
    if (!shown_)
        return;
    const QPoint inScreen = dialog_.geometry().topLeft() - dialog_.screen()->geometry().topLeft();
    // What the desktop's title bar shows: the window's title, else the program's name.
    QString title = dialog_.windowHandle() != nullptr ? dialog_.windowHandle()->title() : dialog_.windowTitle();
    if (title.isEmpty())
        title = QCoreApplication::applicationName();
    emscripten::val::module_property("quarvexDialogPlaced")(id_, inScreen.x(), inScreen.y(), dialog_.width(),
                                                            dialog_.height(), title.toStdString());
}

void WebDialogFrame::TellClosed()
{
    if (!shown_)
        return;
    shown_ = false;
    emscripten::val::module_property("quarvexDialogClosed")(id_);
}

EMSCRIPTEN_BINDINGS(quarvex_dialog_frames)
{
    emscripten::function("quarvexDialogClose", &WebDialogFrame::CloseFromPage);
}
