#include "ModalAboutOpener.h"

#include "ModalDialog.h"
#include "frmAbout.h"

#include <QWindow>

void ModalAboutOpener::OpenAbout(QWidget* parent)
{
    if (ProgramWideFrmAbout.isNull()) {
        ProgramWideFrmAbout = new frmAbout(random_, parts_);
        ProgramWideFrmAbout->Form_Load();
    }
    // An error while loading has already been reported and has closed the window: nothing to show.
    if (ProgramWideFrmAbout.isNull())
        return;
    // The window has no owner, yet the window system must know whose dialog it is: it keeps it over the puzzle
    // window (X11 WM_TRANSIENT_FOR, Wayland xdg_toplevel.set_parent) and hands the puzzle window the focus back.
    if (parent != nullptr) {
        ProgramWideFrmAbout->winId();
        ProgramWideFrmAbout->windowHandle()->setTransientParent(parent->window()->windowHandle());
    }
    ModalDialog::Open(*ProgramWideFrmAbout);
}
