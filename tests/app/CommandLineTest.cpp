// The command line: --help and --version, Qt's own options let through for Qt, and everything else refused.
#include "CommandLine.h"
#include "PlatformHelp.h"

#include <QtTest>

using Action = CommandLine::Action;
Q_DECLARE_METATYPE(CommandLine::Action)

class CommandLineTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QCoreApplication::setApplicationName(QStringLiteral("Quarvex"));
        QCoreApplication::setApplicationVersion(QStringLiteral("9.8.7"));
    }

    void readsTheArguments_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<Action>("action");
        // Pieces the printed text must hold, in order.
        QTest::addColumn<QStringList>("text");
        QTest::addColumn<QString>("platform");
        QTest::addColumn<QString>("display");
        const QStringList none;
        const QStringList usage {QStringLiteral("-h, --help"), QStringLiteral("-v, --version")};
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
                                        << refused("Unknown option 'bogus'.") << QString() << QString();
        QTest::newRow("joined short options")
            << QStringList {"-hv"} << Action::Refuse << refused("Unknown option 'hv'.") << QString() << QString();
        QTest::newRow("an argument") << QStringList {"saved.game"} << Action::Refuse
                                     << refused("unexpected argument 'saved.game'") << QString() << QString();
        QTest::newRow("-platform offscreen") << QStringList {"-platform", "offscreen"} << Action::Play << none
                                             << QStringLiteral("offscreen") << QString();
        QTest::newRow("--platform offscreen") << QStringList {"--platform", "offscreen"} << Action::Play << none
                                              << QStringLiteral("offscreen") << QString();
        QTest::newRow("-platform without a value")
            << QStringList {"-platform"} << Action::Refuse << refused("Missing value after '-platform'.") << QString()
            << QString();
        // Qt itself would pass over this one and open X after all.
        QTest::newRow("-platform=offscreen")
            << QStringList {"-platform=offscreen"} << Action::Refuse
            << refused("Qt reads no '=' in '-platform=offscreen'") << QString() << QString();
        QTest::newRow("-display") << QStringList {"-display", ":3"} << Action::Play << none << QString()
                                  << QStringLiteral(":3");
        QTest::newRow("Qt's widget options")
            << QStringList {"-style=Fusion", "-reverse", "-qwindowtitle", "Cube", "-stylesheet", "a.qss"}
            << Action::Play << none << QString() << QString();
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
        arguments.prepend(QStringLiteral("/usr/games/quarvex"));
        const CommandLine::Outcome outcome = CommandLine::Parse(arguments);
        QCOMPARE(outcome.action, action);
        qsizetype from = 0;
        for (const QString& piece : text) {
            from = outcome.text.indexOf(piece, from);
            QVERIFY2(from >= 0, qPrintable(QStringLiteral("'%1' not in:\n%2").arg(piece, outcome.text)));
        }
        if (text.isEmpty())
            QCOMPARE(outcome.text, QString());
        QCOMPARE(outcome.platform, platform);
        QCOMPARE(outcome.display, display);
    }

    void helpNamesOnlyTheGamesOwnOptions()
    {
        const QString help = CommandLine::Parse({QStringLiteral("quarvex"), QStringLiteral("--help")}).text;
        QVERIFY(help.contains(PlatformHelp::Description()));
        for (const char* qtOption : {"platformtheme", "qwindowgeometry", "widgetcount", "--display"})
            QVERIFY2(!help.contains(QLatin1String(qtOption)), qtOption);
    }
};

QTEST_GUILESS_MAIN(CommandLineTest)
#include "CommandLineTest.moc"
