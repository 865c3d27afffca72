#include "GameSession.h"

#include "ClockRandomSource.h"
#include "FontSubstitutes.h"
#include "MainWindowShow.h"
#include "ModalAboutOpener.h"
#include "ProductInfo.h"
#include "QtMessageBoxes.h"
#include "QuarvexBas.h"
#include "ScreenReaderReach.h"
#include "Translations.h"
#include "frmQuarvex.h"

#include <QApplication>

namespace {

// The error report shows its boxes through the program's one set of message boxes while this lives.
class ReportBoxesInstalled final {
public:
    explicit ReportBoxesInstalled(MessageBoxes& boxes) { QuarvexBas::InstallMessageBoxes(&boxes); }
    ~ReportBoxesInstalled() { QuarvexBas::InstallMessageBoxes(nullptr); }
    ReportBoxesInstalled(const ReportBoxesInstalled&) = delete;
    ReportBoxesInstalled& operator=(const ReportBoxesInstalled&) = delete;
    ReportBoxesInstalled(ReportBoxesInstalled&&) = delete;
    ReportBoxesInstalled& operator=(ReportBoxesInstalled&&) = delete;
};

} // namespace

int GameSession::Run(int& argc, char** argv, AboutParts& aboutParts) noexcept
{
    KeepReachableByScreenReaders();
    // Qt takes its own options (-platform, -style…) out of the arguments here.
    QApplication app(argc, argv);
    // Wayland desktops find the window's entry, its name and icon by this id, before the window is shown.
    QGuiApplication::setDesktopFileName(ProductInfo::DesktopEntryId());
    // Before any widget exists, so every caption picks up the stand-in fonts.
    InstallFontSubstitutes();
    // Before any widget exists too, so every caption is set in the player's language.
    Translations::InstallForSystem();

    // The two windows know nothing of each other: the puzzle window opens the About window through `about`.
    ClockRandomSource random;
    QtMessageBoxes boxes;
    const ReportBoxesInstalled reportBoxes(boxes);
    ModalAboutOpener about(random, aboutParts);
    frmQuarvex window(random, boxes, about);
    ShowMainWindow(window);
    // Closing the window closes the last one, which ends the event loop with 0.
    return QApplication::exec();
}
