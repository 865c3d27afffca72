#pragma once

#include <QObject>
#include <QPointer>

#include <string>

class QDialog;
class QWidget;

// A dialog's frame in the browser: Qt's own title bar is left out, and the page draws the dialog's edge, shadow and
// a title bar with the dialog's title and a close button (web/dialog-frames.js). It keeps the dialog, title bar
// included, centred on the window it opened over while that moves, and tells the page where the dialog is until
// it closes. The dialog owns it.
class WebDialogFrame final : public QObject {
public:
    // Frames `dialog`, not yet shown and opened once, and centres it on `over` (null: on the screen).
    static void Attach(QDialog& dialog, QWidget* over);

    // The page's close button: closes the dialog as its frame's close does on the desktop.
    static void CloseFromPage(int id);

    ~WebDialogFrame() override;
    WebDialogFrame(const WebDialogFrame&) = delete;
    WebDialogFrame& operator=(const WebDialogFrame&) = delete;
    WebDialogFrame(WebDialogFrame&&) = delete;
    WebDialogFrame& operator=(WebDialogFrame&&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    WebDialogFrame(QDialog& dialog, QWidget* over);

    void Place();
    void TellPage();
    void TellClosed();

    QDialog& dialog_;
    QPointer<QWidget> over_;
    const int id_;
    bool shown_ = false;
};
