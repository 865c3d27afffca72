#pragma once

#include <functional>

class QDialog;

// Shows a dialog application-modal, as exec() does, and runs afterClose once it has closed. Where the platform can
// run a nested event loop this returns after the dialog has closed; on the web, which cannot, it returns at once.
namespace ModalDialog {

void Open(QDialog& dialog, const std::function<void()>& afterClose = {});

} // namespace ModalDialog
