#include "AboutParts.h"
#include "CommandLine.h"
#include "CommandLineReply.h"
#include "DisplayCheck.h"
#include "GameSession.h"
#include "ProductInfo.h"
#include "SystemDisplayServers.h"
#include "Translations.h"

#include <QCoreApplication>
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

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication::setApplicationName(ProductInfo::Name());
    QCoreApplication::setApplicationVersion(ProductInfo::ReleaseVersion());
    if (const std::optional<int> status = StatusBeforeStart(argc, argv))
        return *status;

    AboutParts aboutParts;
    return GameSession::Run(argc, argv, aboutParts);
}
