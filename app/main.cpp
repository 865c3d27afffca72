#include "ClockRandomSource.h"
#include "CommandLine.h"
#include "CommandLineReply.h"
#include "DisplayCheck.h"
#include "FontSubstitutes.h"
#include "MainWindowShow.h"
#include "ModalAboutOpener.h"
#include "ProductInfo.h"
#include "QtMessageBoxes.h"
#include "QuarvexBas.h"
#include "ScreenReaderReach.h"
#include "SystemDisplayServers.h"
#include "Translations.h"
#include "frmQuarvex.h"

#include <QApplication>
#include <QFileInfo>

#include <optional>

namespace {

// Reads the command line and checks the display before anything touches the window system: --help and
// --version need no display, and without one Qt's platform plugin would abort the program. Returns the exit
// status when the game is not to start.
std::optional<int> StatusBeforeStart(int& argc, char** argv)
{
    const QCoreApplication core(argc, argv);
    // The help and the messages below speak the player's language too; these translators end with core.
    Translations::InstallForSystem();
    const QStringList arguments = QCoreApplication::arguments();
    const CommandLine::Outcome line = CommandLine::Parse(arguments);
    switch (line.action) {
    case CommandLine::Action::ShowHelp:
    case CommandLine::Action::ShowVersion: CommandLineReply::Tell(line.text, CommandLineReply::Kind::Answer); return 0;
    case CommandLine::Action::Refuse:
        CommandLineReply::Tell(line.text, CommandLineReply::Kind::Refusal);
        return CommandLine::UsageExitStatus;
    case CommandLine::Action::Play: break;
    }
    const SystemDisplayServers servers;
    const QString problem = DisplayCheck::Problem(DisplayRequest::FromEnvironment(line.platform, line.display), servers,
                                                  QFileInfo(arguments.constFirst()).fileName());
    if (!problem.isEmpty()) {
        CommandLineReply::Tell(problem + QLatin1Char('\n'), CommandLineReply::Kind::Refusal);
        return DisplayCheck::NoDisplayExitStatus;
    }
    return std::nullopt;
}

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

int main(int argc, char* argv[])
{
    QCoreApplication::setApplicationName(ProductInfo::Name());
    QCoreApplication::setApplicationVersion(ProductInfo::ReleaseVersion());
    if (const std::optional<int> status = StatusBeforeStart(argc, argv))
        return *status;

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
    ModalAboutOpener about(random);
    frmQuarvex window(random, boxes, about);
    ShowMainWindow(window);
    // Closing the window closes the last one, which ends the event loop with 0.
    return QApplication::exec();
}
