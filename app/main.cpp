#include "ClockRandomSource.h"
#include "FontSubstitutes.h"
#include "ModalAboutOpener.h"
#include "ProductInfo.h"
#include "QtMessageBoxes.h"
#include "frmQuarvex.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(ProductInfo::Name());
    QApplication::setApplicationVersion(ProductInfo::ReleaseVersion());
    // Wayland desktops find the window's entry, its name and icon by this id, before the window is shown.
    QGuiApplication::setDesktopFileName(ProductInfo::DesktopEntryId());
    // Before any widget exists, so every caption picks up the stand-in fonts.
    InstallFontSubstitutes();

    ClockRandomSource random;
    QtMessageBoxes boxes;
    ModalAboutOpener about(random);
    frmQuarvex window(random, boxes, about);
    window.show();
    // Closing the window closes the last one, which ends the event loop with 0.
    return QApplication::exec();
}
