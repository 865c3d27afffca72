// Guards each translated message against the slips that break a text at run time: a lost or extra placeholder,
// a lost access key, a changed product name, a dropped "..." of a command that opens a window, stray spaces or
// line breaks; two faces' colours spoken alike; and a How to Play that names a button otherwise than it reads.
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QMap>
#include <QRegularExpression>
#include <QTest>
#include <QXmlStreamReader>

#include <utility>
#include <vector>

namespace {

struct Message {
    QString context;
    QString source;
    QStringList translations; // one per plural form
};

// Reads every message of a .ts file (none when it cannot be read); sets language to the file's target language. A
// translation marked unfinished, vanished or obsolete is read as its mark in angle brackets.
std::vector<Message> ReadTs(const QString& path, QString& language)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    std::vector<Message> messages;
    QXmlStreamReader xml(&file);
    QString context;
    bool numerus = false;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QString name = xml.name().toString();
        const QXmlStreamAttributes attributes = xml.attributes();
        if (name == QLatin1String("TS")) {
            language = attributes.value(QLatin1String("language")).toString();
        } else if (name == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            numerus = attributes.value(QLatin1String("numerus")) == QLatin1String("yes");
            messages.push_back({context, {}, {}});
        } else if (name == QLatin1String("source")) {
            messages.back().source = xml.readElementText();
        } else if (name == QLatin1String("translation")) {
            if (attributes.hasAttribute(QLatin1String("type")))
                messages.back().translations
                    << QStringLiteral("<%1>").arg(attributes.value(QLatin1String("type")).toString());
            else if (!numerus)
                messages.back().translations << xml.readElementText();
        } else if (name == QLatin1String("numerusform")) {
            messages.back().translations << xml.readElementText();
        }
    }
    // A file that is not well-formed reads as no messages at all.
    if (xml.hasError())
        return {};
    return messages;
}

// The placeholders of a text, sorted: %1 to %99 and %n.
QStringList Placeholders(const QString& text)
{
    static const QRegularExpression placeholder(QStringLiteral("%(\\d{1,2}|n)"));
    QStringList found;
    for (const QRegularExpressionMatch& match : placeholder.globalMatch(text))
        found << match.captured();
    found.sort();
    return found;
}

// The number of access-key markers: single "&"s, with "&&" a plain ampersand.
int AccessKeys(const QString& text)
{
    int keys = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != QLatin1Char('&'))
            continue;
        if (i + 1 < text.size() && text[i + 1] == QLatin1Char('&'))
            ++i;
        else
            ++keys;
    }
    return keys;
}

// The white space a text begins and ends with.
std::pair<QString, QString> Ends(const QString& text)
{
    const QString inner = text.trimmed();
    if (inner.isEmpty())
        return {text, QString()};
    const qsizetype start = text.indexOf(inner);
    return {text.left(start), text.mid(start + inner.size())};
}

// What is wrong with one translation of source, or an empty string.
QString Fault(const QString& source, const QString& translation)
{
    if (translation.trimmed().isEmpty())
        return QStringLiteral("empty");
    if (Placeholders(translation) != Placeholders(source))
        return QStringLiteral("placeholders %1 instead of %2")
            .arg(Placeholders(translation).join(QLatin1Char(' ')), Placeholders(source).join(QLatin1Char(' ')));
    if (AccessKeys(translation) != AccessKeys(source))
        return QStringLiteral("%1 access keys instead of %2").arg(AccessKeys(translation)).arg(AccessKeys(source));
    if (translation.count(QStringLiteral("Quarvex")) != source.count(QStringLiteral("Quarvex")))
        return QStringLiteral("the product name changed");
    if (source.endsWith(QStringLiteral("...")) != translation.endsWith(QStringLiteral("...")))
        return QStringLiteral("the closing \"...\" differs");
    if (Ends(translation) != Ends(source))
        return QStringLiteral("other spaces or line breaks at its ends");
    if (translation.count(QLatin1Char('\n')) != source.count(QLatin1Char('\n')))
        return QStringLiteral("%1 line breaks instead of %2")
            .arg(translation.count(QLatin1Char('\n')))
            .arg(source.count(QLatin1Char('\n')));
    return {};
}

} // namespace

class TsMessagesTest : public QObject {
    Q_OBJECT

private slots:
    void messagesKeepTheirShape_data();
    void messagesKeepTheirShape();
    void faultsAreFound_data();
    void faultsAreFound();
    void colourWordsDiffer_data() { messagesKeepTheirShape_data(); }
    void colourWordsDiffer();
    void howToPlayNamesTheButtonsAsTheyRead_data() { messagesKeepTheirShape_data(); }
    void howToPlayNamesTheButtonsAsTheyRead();
};

void TsMessagesTest::messagesKeepTheirShape_data()
{
    QTest::addColumn<QString>("path");
    const QStringList languages = QStringLiteral(QUARVEX_LANGUAGES).split(QLatin1Char(','));
    for (const QString& language : languages) {
        QTest::newRow(qPrintable(language))
            << QDir(QStringLiteral(QUARVEX_TS_FOLDER)).filePath(QStringLiteral("quarvex_%1.ts").arg(language));
    }
}

void TsMessagesTest::messagesKeepTheirShape()
{
    QFETCH(QString, path);
    QString language;
    const std::vector<Message> messages = ReadTs(path, language);
    QVERIFY2(!messages.empty(), qPrintable(path));
    // The plural rules lupdate applies follow the file's language: it must be the one the name says.
    const QString named = QFileInfo(path).completeBaseName().section(QLatin1Char('_'), 1);
    QCOMPARE(QLocale(language).language(), QLocale(named).language());
    QStringList faults;
    for (const Message& message : messages) {
        if (message.translations.isEmpty())
            faults << message.context + QStringLiteral(" \"") + message.source + QStringLiteral("\": no translation");
        for (const QString& translation : message.translations) {
            const QString fault =
                translation.startsWith(QLatin1Char('<')) ? translation : Fault(message.source, translation);
            if (!fault.isEmpty())
                faults << message.context + QStringLiteral(" \"") + message.source + QStringLiteral("\" -> \"") +
                              translation + QStringLiteral("\": ") + fault;
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

// A player by ear tells the six faces apart by these words alone.
void TsMessagesTest::colourWordsDiffer()
{
    QFETCH(QString, path);
    QString language;
    const QStringList colours {QStringLiteral("blue"), QStringLiteral("green"),   QStringLiteral("cyan"),
                               QStringLiteral("red"),  QStringLiteral("magenta"), QStringLiteral("yellow")};
    QMap<QString, QString> colourOfWord;
    for (const Message& message : ReadTs(path, language)) {
        if (!colours.contains(message.source))
            continue;
        QCOMPARE(message.translations.size(), 1);
        const QString word = message.translations.constFirst().trimmed().toCaseFolded();
        QVERIFY2(!colourOfWord.contains(word), qPrintable(QStringLiteral("\"%1\" stands for both %2 and %3")
                                                              .arg(word, colourOfWord.value(word), message.source)));
        colourOfWord.insert(word, message.source);
    }
    QCOMPARE(colourOfWord.size(), colours.size());
}

// The hint sentence sends the player to Start Over and Next Hint: by the words on those buttons, without the
// access key's mark, or the player looks for buttons that are not there.
void TsMessagesTest::howToPlayNamesTheButtonsAsTheyRead()
{
    QFETCH(QString, path);
    QString language;
    QMap<QString, QString> translationOf;
    for (const Message& message : ReadTs(path, language)) {
        if (message.context == QLatin1String("frmQuarvex") && message.translations.size() == 1)
            translationOf.insert(message.source, message.translations.constFirst());
    }
    const QString hints = translationOf.value(
        QStringLiteral("For some hints, first click the Start Over button, then use the Next Hint button."));
    QVERIFY(!hints.isEmpty());
    for (const QString& caption : {QStringLiteral("&Start Over"), QStringLiteral("&Next Hint")}) {
        const QString words = translationOf.value(caption).remove(QLatin1Char('&'));
        QVERIFY2(!words.isEmpty() && hints.contains(words),
                 qPrintable(QStringLiteral("\"%1\" does not name \"%2\"").arg(hints, words)));
    }
}

void TsMessagesTest::faultsAreFound_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("translation");
    QTest::addColumn<bool>("faulty");
    QTest::newRow("good") << "&Start Over"
                          << "&Von vorn" << false;
    QTest::newRow("plain ampersand kept") << "R&&D %1"
                                          << "F&&E %1" << false;
    QTest::newRow("access key lost") << "&Start Over"
                                     << "Von vorn" << true;
    QTest::newRow("second access key") << "&Clear"
                                       << "&Lö&schen" << true;
    QTest::newRow("placeholder lost") << "Version %1"
                                      << "Version" << true;
    QTest::newRow("placeholder changed") << "About %1"
                                         << "Über %2" << true;
    QTest::newRow("count kept") << "&%n Random Rotations"
                                << "&%n zufällige Drehungen" << false;
    QTest::newRow("count lost") << "&%n Random Rotations"
                                << "&Zufällige Drehungen" << true;
    QTest::newRow("name changed") << "&About Quarvex..."
                                  << "&Über Quarveks..." << true;
    QTest::newRow("dots lost") << "&How to Play..."
                               << "&Spielanleitung" << true;
    QTest::newRow("trailing space") << "Module Name:"
                                    << "Modulname: " << true;
    QTest::newRow("line breaks kept") << "%1: %2\nTry '%1 --help'.\n"
                                      << "%1: %2\nSiehe '%1 --help'.\n"
                                      << false;
    QTest::newRow("closing line break lost") << "%1: %2\nTry '%1 --help'.\n"
                                             << "%1: %2\nSiehe '%1 --help'." << true;
    QTest::newRow("line break added") << "Show this help and exit."
                                      << "Diese Hilfe zeigen\nund beenden." << true;
    QTest::newRow("empty") << "Overflow"
                           << "" << true;
}

void TsMessagesTest::faultsAreFound()
{
    QFETCH(QString, source);
    QFETCH(QString, translation);
    QFETCH(bool, faulty);
    QCOMPARE(!Fault(source, translation).isEmpty(), faulty);
}

QTEST_MAIN(TsMessagesTest)
#include "TsMessagesTest.moc"
