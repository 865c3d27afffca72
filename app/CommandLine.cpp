#include "CommandLine.h"

#include "PlatformHelp.h"

#include <QFileInfo>

#include <algorithm>
#include <array>
#include <utility>

namespace {

// How Qt reads an option's value: none, the next argument, or also after '=' in the same one.
enum class Value { None, Next, NextOrEquals };

// What the arguments ask for, read one option at a time.
struct Request {
    bool help = false;
    bool version = false;
    QString platform;
    QString display;
};

struct QtOption {
    const char* name;
    Value value;
    // Where the game keeps the value too, for the display check; null for the options only Qt reads.
    QString Request::*keep = nullptr;
};

// The options QGuiApplication, QApplication and the X11 platform plugin take out of the arguments themselves.
constexpr std::array<QtOption, 22> QtOptions {{
    {"platform", Value::Next, &Request::platform},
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
    {"display", Value::Next, &Request::display},
    {"name", Value::Next},
    {"visual", Value::Next},
    {"nograb", Value::None},
    {"dograb", Value::None},
}};

const QtOption* FindQtOption(const QString& name)
{
    const auto* found = std::find_if(QtOptions.begin(), QtOptions.end(),
                                     [&](const QtOption& qt) { return name == QLatin1String(qt.name); });
    return found == QtOptions.end() ? nullptr : found;
}

// The command a player types, which the usage line names whatever path started the program.
const QString Command = QStringLiteral("quarvex");

QString HelpText()
{
    const std::array<std::pair<QString, QString>, 2> options {{
        {QStringLiteral("-h, --help"), CommandLine::tr("Show this help and exit.")},
        {QStringLiteral("-v, --version"), CommandLine::tr("Show the version and exit.")},
    }};
    //: %1 the command that starts the game, quarvex
    QString text = CommandLine::tr("Usage: %1 [options]").arg(Command) + QLatin1Char('\n');
    text += PlatformHelp::Description();
    text += QLatin1String("\n\n") + CommandLine::tr("Options:") + QLatin1Char('\n');
    for (const auto& [names, what] : options)
        text += QStringLiteral("  %1  %2\n").arg(names, -13).arg(what);
    return text;
}

// Reads the option arguments[i] into request, with the value it takes (moving i onto it when that is the next
// argument); returns why it is refused, or an empty string. Every option is a word after one dash or two, as Qt
// reads its own (-platform xcb, --platform xcb).
QString ReadOption(const QStringList& arguments, qsizetype& i, Request& request)
{
    const QString& argument = arguments[i];
    const QString word = argument.mid(argument.startsWith(QStringLiteral("--")) ? 2 : 1);
    const QString name = word.section(QLatin1Char('='), 0, 0);
    const bool joined = word.contains(QLatin1Char('='));
    //: %1 the option as typed, without its dashes, such as help
    const QString takesNoValue = CommandLine::tr("option '%1' takes no value").arg(name);
    if (name == QStringLiteral("h") || name == QStringLiteral("help") || name == QStringLiteral("v") ||
        name == QStringLiteral("version")) {
        (name.startsWith(QLatin1Char('h')) ? request.help : request.version) = true;
        return joined ? takesNoValue : QString();
    }
    const QtOption* qt = FindQtOption(name);
    if (qt == nullptr)
        //: %1 the argument as typed, dashes and all
        return CommandLine::tr("unknown option '%1'").arg(argument);
    if (qt->value == Value::None)
        return joined ? takesNoValue : QString();
    // Qt itself would pass over "-platform=offscreen" and open X after all.
    if (joined && qt->value == Value::Next)
        //: %1 the argument as typed, such as -platform=offscreen
        return CommandLine::tr("Qt reads no '=' in '%1'; give its value as the next argument").arg(argument);
    if (!joined && i + 1 >= arguments.size())
        //: %1 the option as typed, such as -platform
        return CommandLine::tr("missing value after '%1'").arg(argument);
    const QString value = joined ? word.section(QLatin1Char('='), 1) : arguments[++i];
    if (qt->keep != nullptr)
        request.*(qt->keep) = value;
    return {};
}

} // namespace

CommandLine::Outcome CommandLine::Parse(const QStringList& arguments)
{
    Outcome outcome;
    const QString program = QFileInfo(arguments.value(0, Command)).fileName();
    const auto refuse = [&](const QString& why) {
        outcome.action = Action::Refuse;
        //: %1 the program's file name, %2 why the command line is refused, one of the messages about options and
        //: arguments
        outcome.text = tr("%1: %2\nTry '%1 --help' for more information.\n").arg(program, why);
        return outcome;
    };
    Request request;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument == QStringLiteral("--")) {
            if (i + 1 < arguments.size())
                //: %1 an argument that is no option, as typed
                return refuse(tr("unexpected argument '%1'").arg(arguments[i + 1]));
            break;
        }
        if (!argument.startsWith(QLatin1Char('-')) || argument == QStringLiteral("-"))
            //: %1 an argument that is no option, as typed
            return refuse(tr("unexpected argument '%1'").arg(argument));
        if (const QString why = ReadOption(arguments, i, request); !why.isEmpty())
            return refuse(why);
    }
    if (request.help) {
        outcome.action = Action::ShowHelp;
        outcome.text = HelpText();
    } else if (request.version) {
        outcome.action = Action::ShowVersion;
        outcome.text = QCoreApplication::applicationName() + QLatin1Char(' ') + QCoreApplication::applicationVersion() +
                       QLatin1Char('\n');
    }
    outcome.platform = request.platform;
    outcome.display = request.display;
    return outcome;
}
