#include "QtMessageBoxes.h"

#include "ModalDialog.h"

void QtMessageBoxes::Show(QWidget* parent, const QString& title, const QString& text, QMessageBox::Icon icon)
{
    auto* box = new QMessageBox(icon, title, text, QMessageBox::Ok, parent);
    // It may outlive this call (ModalDialog), so it goes once it has closed.
    box->setAttribute(Qt::WA_DeleteOnClose);
    ModalDialog::Open(*box);
}
