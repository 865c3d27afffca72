/*
 * Blocks in a nested event loop, then calls afterClose if given.
 */
#include "ModalDialog.h"

#include <QDialog>

void ModalDialog::Open(QDialog& dialog, const std::function<void()>& afterClose)
{
    dialog.exec();
    if (afterClose)
        afterClose();
}
