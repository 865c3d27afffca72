#include "ModalDialog.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>

// Without asyncify the browser's event loop cannot be nested, so exec() would return at once; open() keeps the
// modality and a signal carries what follows. Qt for the web hands the activation back to no window when a dialog
// closes, so the window that was active gets it back, and keys reach it again.
void ModalDialog::Open(QDialog& dialog, const std::function<void()>& afterClose)
{
    dialog.setWindowModality(Qt::ApplicationModal);
    const QPointer<QWidget> active = QApplication::activeWindow();
    QObject::connect(&dialog, &QDialog::finished, &dialog, [afterClose, active] {
        if (!active.isNull())
            active->activateWindow();
        if (afterClose)
            afterClose();
    });
    dialog.open();
}
