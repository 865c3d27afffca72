#include "ModalAboutOpener.h"

#include "frmAbout.h"

void ModalAboutOpener::OpenAbout(QWidget* /*parent*/)
{
    if (ProgramWideFrmAbout.isNull()) {
        ProgramWideFrmAbout = new frmAbout(random_, parts_);
        ProgramWideFrmAbout->Form_Load();
    }
    // An error while loading has already been reported and has closed the window: nothing to show.
    if (ProgramWideFrmAbout.isNull())
        return;
    ProgramWideFrmAbout->exec();
}
