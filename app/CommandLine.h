#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

// The game's command line: -h/--help and -v/--version, and Qt's own options (-platform, -display, -style…), which
// the application object reads itself. Anything else is refused: the game opens no file and takes no argument.
class CommandLine {
    Q_DECLARE_TR_FUNCTIONS(CommandLine)

public:
    enum class Action { Play, ShowHelp, ShowVersion, Refuse };

    struct Outcome {
        Action action = Action::Play;
        // The help or version text for standard output, or what was refused and why for standard error.
        QString text;
        // The values of Qt's -platform and -display options, empty when not given.
        QString platform;
        QString display;
    };

    // The exit status after a refused command line.
    static constexpr int UsageExitStatus = 2;

    // Reads the arguments, the program's name first. The help text needs a QCoreApplication.
    static Outcome Parse(const QStringList& arguments);
};
