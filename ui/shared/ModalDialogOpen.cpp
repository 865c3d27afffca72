#include "ModalDialog.h"

#include <QDialog>

// Without asyncify the browser's event loop cannot be nested, so exec() would return at once; open() keeps the
// modality and a signal carries what follows.
void ModalDialog::Open(QDialog& dialog, const std::function<void()>& afterClose)
{
    dialog.setWindowModality(Qt::ApplicationModal);
    if (afterClose)
        QObject::connect(&dialog, &QDialog::finished, &dialog, [afterClose] { afterClose(); });
    dialog.open();
}
