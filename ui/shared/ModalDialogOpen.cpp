#include "ModalDialog.h"

#include "WebDialogFrame.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>

// Without asyncify the browser's event loop cannot be nested, so exec() would return at once; open() keeps the
// modality and a signal carries what follows. Qt for the web hands the activation back to no window when a dialog
// closes, so the window that was active gets it back, and keys reach it again. Qt's title bar would be drawn inside
// the canvas in a look of its own: the page frames the dialog instead, over the window that was active.
void ModalDialog::Open(QDialog& dialog, const std::function<void()>& afterClose)
{
    dialog.setWindowModality(Qt::ApplicationModal);
    const QPointer<QWidget> active = QApplication::activeWindow();
    WebDialogFrame::Attach(dialog, active);
    QObject::connect(&dialog, &QDialog::finished, &dialog, [afterClose, active] {
        if (!active.isNull())
            active->activateWindow();
        if (afterClose)
            afterClose();
    });
    dialog.open();
}
