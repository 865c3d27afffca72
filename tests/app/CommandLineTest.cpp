// The command line: --help and --version, Qt's own options let through for Qt, and everything else refused.
#include "CommandLine.h"
#include "PlatformHelp.h"

#include <QTranslator>
#include <QtTest>

using Action = CommandLine::Action;
// Lets addColumn and QFETCH carry the enum in a test table. The macro has to stand at global
// scope, ahead of the class that uses the type.
Q_DECLARE_METATYPE(CommandLine::Action)

class CommandLineTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this once before the first test. The --version rows expect exactly this name
    // and number, so the two must change together.
    void initTestCase()
    {
        QCoreApplication::setApplicationName(QStringLiteral("Quarvex"));
        QCoreApplication::setApplicationVersion(QStringLiteral("9.8.7"));
    }

    // Qt Test pairs this with readsTheArguments by the _data suffix and runs that test once for
    // every row here.
    void readsTheArguments_data()
    {
        // The values of a row must follow the order and the types of these columns.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<Action>("action");
        // Pieces the printed text must hold, in order.
        QTest::addColumn<QStringList>("text");
        // The values the outcome must hand over for -platform and -display; empty where the row
        // expects none.
        QTest::addColumn<QString>("platform");
        QTest::addColumn<QString>("display");
        // An empty list means that nothing may be printed, not that the text goes unchecked.
        const QStringList none;
        // The usage line names the command, not the path the program was started by.
        const QStringList usage {QStringLiteral("Usage: quarvex [options]\n"), QStringLiteral("-h, --help"),
                                 QStringLiteral("-v, --version")};
        // A refusal has two pieces: the reason, then the pointer to --help. The check wants them
        // in that order.
        const auto refused = [](const QString& why) {
            return QStringList {QStringLiteral("quarvex: ") + why, QStringLiteral("Try 'quarvex --help'")};
        };
        QTest::newRow("nothing") << QStringList() << Action::Play << none << QString() << QString();
        QTest::newRow("--help") << QStringList {"--help"} << Action::ShowHelp << usage << QString() << QString();
        QTest::newRow("-h") << QStringList {"-h"} << Action::ShowHelp << usage << QString() << QString();
        QTest::newRow("--version") << QStringList {"--version"} << Action::ShowVersion
                                   << QStringList {"Quarvex 9.8.7\n"} << QString() << QString();
        QTest::newRow("-v") << QStringList {"-v"} << Action::ShowVersion << QStringList {"Quarvex 9.8.7\n"} << QString()
                            << QString();
        QTest::newRow("unknown option") << QStringList {"--bogus"} << Action::Refuse
                                        << refused("unknown option '--bogus'") << QString() << QString();
        // Short options are not taken apart: -h and -v are both known, yet -hv is refused whole.
        QTest::newRow("joined short options")
            << QStringList {"-hv"} << Action::Refuse << refused("unknown option '-hv'") << QString() << QString();
        QTest::newRow("an argument") << QStringList {"saved.game"} << Action::Refuse
                                     << refused("unexpected argument 'saved.game'") << QString() << QString();
        // After -- even a known option is a plain argument, so -v is refused here instead of
        // showing the version.
        QTest::newRow("an argument after --") << QStringList {"--", "-v"} << Action::Refuse
                                              << refused("unexpected argument '-v'") << QString() << QString();
        QTest::newRow("-platform offscreen") << QStringList {"-platform", "offscreen"} << Action::Play << none
                                             << QStringLiteral("offscreen") << QString();
        // Qt's options are accepted with one dash or two.
        QTest::newRow("--platform offscreen") << QStringList {"--platform", "offscreen"} << Action::Play << none
                                              << QStringLiteral("offscreen") << QString();
        QTest::newRow("-platform without a value")
            << QStringList {"-platform"} << Action::Refuse << refused("missing value after '-platform'") << QString()
            << QString();
        // The message names the option without its dashes, unlike the one for an unknown option.
        QTest::newRow("a value for --help") << QStringList {"--help=all"} << Action::Refuse
                                            << refused("option 'help' takes no value") << QString() << QString();
        QTest::newRow("a value for -reverse") << QStringList {"-reverse=1"} << Action::Refuse
                                              << refused("option 'reverse' takes no value") << QString() << QString();
        // A refusal drops what was read before it: :3 was a good value, but the display expected
        // here is empty.
        QTest::newRow("refused after a good option") << QStringList {"-display", ":3", "--bogus"} << Action::Refuse
                                                     << refused("unknown option '--bogus'") << QString() << QString();
        // Qt itself would pass over this one and open X after all.
        QTest::newRow("-platform=offscreen")
            << QStringList {"-platform=offscreen"} << Action::Refuse
            << refused("Qt reads no '=' in '-platform=offscreen'") << QString() << QString();
        QTest::newRow("-display") << QStringList {"-display", ":3"} << Action::Play << none << QString()
                                  << QStringLiteral(":3");
        // Options that take a value must swallow the next argument, or Cube and a.qss would be
        // refused as unexpected. With -style the value may also follow an equals sign.
        QTest::newRow("Qt's widget options")
            << QStringList {"-style=Fusion", "-reverse", "-qwindowtitle", "Cube", "-stylesheet", "a.qss"}
            << Action::Play << none << QString() << QString();
        // The argument after -display is its value whatever it looks like, so -v does not ask for
        // the version here.
        QTest::newRow("a value that looks like an option")
            << QStringList {"-display", "-v"} << Action::Play << none << QString() << QStringLiteral("-v");
        QTest::newRow("help wins over Qt's options")
            << QStringList {"-style", "Fusion", "--help"} << Action::ShowHelp << usage << QString() << QString();
    }

    void readsTheArguments()
    {
        QFETCH(QStringList, arguments);
        QFETCH(Action, action);
        QFETCH(QStringList, text);
        QFETCH(QString, platform);
        QFETCH(QString, display);
        // Parse expects the program itself first, as in argv. The folder is there to show that the
        // usage line leaves it out.
        arguments.prepend(QStringLiteral("/usr/games/quarvex"));
        const CommandLine::Outcome outcome = CommandLine::Parse(arguments);
        QCOMPARE(outcome.action, action);
        // Each search starts where the last piece was found, so a piece that appears only earlier
        // in the text fails. A missing piece gives -1.
        qsizetype from = 0;
        for (const QString& piece : text) {
            from = outcome.text.indexOf(piece, from);
            QVERIFY2(from >= 0, qPrintable(QStringLiteral("'%1' not in:\n%2").arg(piece, outcome.text)));
        }
        // With no pieces the loop checks nothing, so the empty text needs a test of its own.
        if (text.isEmpty())
            QCOMPARE(outcome.text, QString());
        QCOMPARE(outcome.platform, platform);
        QCOMPARE(outcome.display, display);
    }

    void helpNamesOnlyTheGamesOwnOptions()
    {
        const QString help = CommandLine::Parse({QStringLiteral("quarvex"), QStringLiteral("--help")}).text;
        QVERIFY(help.contains(PlatformHelp::Description()));
        // These are searched for as plain substrings, and the one found doubles as the failure
        // message.
        for (const char* qtOption : {"platformtheme", "qwindowgeometry", "widgetcount", "--display"})
            QVERIFY2(!help.contains(QLatin1String(qtOption)), qtOption);
    }

    // Every line printed is the game's own text in the player's language, with what it names in that language's
    // quotation marks: nothing of it is left in English or in another language's quotes.
    void speaksThePlayersLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("open");
        QTest::addColumn<QString>("close");
        // The marks are built from code points, so they don't depend on the encoding of this
        // source. French also puts a no-break space inside its guillemets.
        const QString nbsp(QChar(0x00A0));
        const QString guillemetOpen(QChar(0x00AB));
        const QString guillemetClose(QChar(0x00BB));
        const QString low(QChar(0x201E));
        // This mark closes a quotation in German but opens one in Brazilian Portuguese.
        const QString leftDouble(QChar(0x201C));
        const QString rightDouble(QChar(0x201D));
        QTest::newRow("de") << "de" << low << leftDouble;
        QTest::newRow("es") << "es" << guillemetOpen << guillemetClose;
        QTest::newRow("fr") << "fr" << guillemetOpen + nbsp << nbsp + guillemetClose;
        QTest::newRow("it") << "it" << guillemetOpen << guillemetClose;
        QTest::newRow("pl") << "pl" << low << rightDouble;
        QTest::newRow("pt_BR") << "pt_BR" << leftDouble << rightDouble;
        QTest::newRow("ru") << "ru" << guillemetOpen << guillemetClose;
        // Ties the rows to the languages the build lists: one added there without a row here makes
        // the count differ from 7 and fails.
        QCOMPARE(QStringLiteral(QUARVEX_LANGUAGES).split(QLatin1Char(',')).size(), 7);
    }

    void speaksThePlayersLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, open);
        QFETCH(QString, close);
        // Help comes first and the rest are refusals of different kinds; the check on k below
        // relies on that order.
        const QStringList lines {QStringLiteral("--help"), QStringLiteral("--bogus"), QStringLiteral("-platform"),
                                 QStringLiteral("--help=all"), QStringLiteral("saved.game")};
        // The English texts must be collected before the translator is installed, since Parse
        // would give translated ones afterwards.
        QStringList english;
        for (const QString& line : lines)
            english << CommandLine::Parse({QStringLiteral("quarvex"), line}).text;
        QTranslator translator;
        QVERIFY(translator.load(QStringLiteral("quarvex_") + language, QStringLiteral(QUARVEX_QM_FOLDER)));
        // Stays in force for the whole application until removed. If a check fails and returns
        // early, the destructor of QTranslator removes it.
        QCoreApplication::installTranslator(&translator);
        for (qsizetype k = 0; k < lines.size(); ++k) {
            const QString text = CommandLine::Parse({QStringLiteral("quarvex"), lines[k]}).text;
            const QStringList printed = text.split(QLatin1Char('\n'));
            const QStringList inEnglish = english[k].split(QLatin1Char('\n'));
            // Lines are compared in pairs by number, so a translation must keep the line breaks of
            // the English text.
            QCOMPARE(printed.size(), inEnglish.size());
            for (qsizetype n = 0; n < printed.size(); ++n) {
                // Blank lines are the same in every language and would fail the comparison.
                if (!inEnglish[n].isEmpty())
                    QVERIFY2(printed[n] != inEnglish[n], qPrintable(printed[n]));
            }
            // The English texts quote with the straight mark, so one left over shows an
            // untranslated quotation. A translation that uses it as an apostrophe fails as well.
            QVERIFY2(!text.contains(QLatin1Char('\'')), qPrintable(text));
            // Only the refusals, from k = 1 on, must quote the command to try.
            if (k > 0)
                QVERIFY2(text.contains(open + QStringLiteral("quarvex --help") + close), qPrintable(text));
        }
        // The loop looks at the quotes around the command; this looks at those around the option
        // the player typed.
        const QString refused = CommandLine::Parse({QStringLiteral("quarvex"), QStringLiteral("--bogus")}).text;
        QVERIFY2(refused.contains(open + QStringLiteral("--bogus") + close), qPrintable(refused));
        // The next row collects its English texts first, so no translator may be left installed.
        QCoreApplication::removeTranslator(&translator);
    }
};

// Creates a QCoreApplication only, so the tests run without a display.
QTEST_GUILESS_MAIN(CommandLineTest)
#include "CommandLineTest.moc"
