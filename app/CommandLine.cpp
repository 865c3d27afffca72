#include "CommandLine.h"

#include "PlatformHelp.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QFileInfo>
#include <QRegularExpression>

#include <array>

namespace {

// How Qt reads an option's value: none, the next argument, or also after '=' in the same one.
enum class Value { None, Next, NextOrEquals };

struct QtOption {
    const char* name;
    Value value;
};

// The options QGuiApplication, QApplication and the X11 platform plugin take out of the arguments themselves.
constexpr std::array<QtOption, 22> QtOptions {{
    {"platform", Value::Next},
    {"platformpluginpath", Value::Next},
    {"platformtheme", Value::Next},
    {"plugin", Value::Next},
    {"qwindowgeometry", Value::Next},
    {"qwindowicon", Value::Next},
    {"qwindowtitle", Value::Next},
    {"geometry", Value::Next},
    {"icon", Value::Next},
    {"title", Value::Next},
    {"session", Value::Next},
    {"reverse", Value::None},
    {"testability", Value::None},
    {"qmljsdebugger", Value::NextOrEquals},
    {"style", Value::NextOrEquals},
    {"stylesheet", Value::NextOrEquals},
    {"widgetcount", Value::None},
    {"display", Value::Next},
    {"name", Value::Next},
    {"visual", Value::Next},
    {"nograb", Value::None},
    {"dograb", Value::None},
}};

// Returns the first argument that names one of Qt's options with '=' where Qt reads no such form (Qt would pass
// over "-platform=offscreen" and open X after all), or an empty string.
QString MisspelledQtOption(const QStringList& arguments)
{
    for (const QString& argument : arguments.mid(1)) {
        if (argument == QStringLiteral("--"))
            break;
        if (!argument.startsWith(QLatin1Char('-')) || !argument.contains(QLatin1Char('=')))
            continue;
        const QString name =
            argument.section(QLatin1Char('='), 0, 0).remove(QRegularExpression(QStringLiteral("^--?")));
        for (const QtOption& qt : QtOptions) {
            if (qt.value != Value::NextOrEquals && name == QLatin1String(qt.name))
                return argument;
        }
    }
    return {};
}

} // namespace

CommandLine::Outcome CommandLine::Parse(const QStringList& arguments)
{
    QCommandLineParser parser;
    // Qt's options are single-dash words (-platform xcb), so every option is read as a word.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(PlatformHelp::Description());
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, tr("Show this help and exit."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     tr("Show the version and exit."));
    parser.addOption(help);
    parser.addOption(version);
    for (const QtOption& qt : QtOptions) {
        QCommandLineOption option(QString::fromLatin1(qt.name), QString(),
                                  qt.value == Value::None ? QString() : QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }

    Outcome outcome;
    const QString program = QFileInfo(arguments.value(0, QStringLiteral("quarvex"))).fileName();
    const auto refuse = [&](const QString& why) {
        outcome.action = Action::Refuse;
        outcome.text = tr("%1: %2\nTry '%1 --help' for more information.\n").arg(program, why);
        return outcome;
    };
    if (!parser.parse(arguments))
        return refuse(parser.errorText());
    if (const QString misspelled = MisspelledQtOption(arguments); !misspelled.isEmpty()) {
        return refuse(tr("Qt reads no '=' in '%1'; give its value as the next argument").arg(misspelled));
    }
    if (!parser.positionalArguments().isEmpty())
        return refuse(tr("unexpected argument '%1'").arg(parser.positionalArguments().constFirst()));

    if (parser.isSet(help)) {
        outcome.action = Action::ShowHelp;
        outcome.text = parser.helpText();
    } else if (parser.isSet(version)) {
        outcome.action = Action::ShowVersion;
        outcome.text = QCoreApplication::applicationName() + QLatin1Char(' ') + QCoreApplication::applicationVersion() +
                       QLatin1Char('\n');
    }
    outcome.platform = parser.value(QStringLiteral("platform"));
    outcome.display = parser.value(QStringLiteral("display"));
    return outcome;
}
