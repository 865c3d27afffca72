// Guards what every language's words must keep for the ear, whatever the words: six colour words a listener tells
// apart from their first sounds, a face named with the picture's own word wherever a report names it, and a hints
// notice of a few syllables.
#include "CubeFixtures.h"
#include "CubeSight.h"
#include "CubeWording.h"
#include "PuzzleWindowText.h"

#include <QRegularExpression>
#include <QTest>
#include <QTranslator>

#include <memory>

namespace {

// The languages the game speaks, English first.
QStringList Languages()
{
    return QStringList {QString()} + QStringLiteral(QUARVEX_LANGUAGES).split(QLatin1Char(','));
}

// The cube's words in one language, translated while its translation is installed, as the window builds them.
class Spoken {
public:
    explicit Spoken(const QString& language)
    {
        if (!language.isEmpty()) {
            translator_ = std::make_unique<QTranslator>();
            loaded_ = translator_->load(QStringLiteral("quarvex_") + language, QStringLiteral(QUARVEX_QM_FOLDER)) &&
                      QCoreApplication::installTranslator(translator_.get());
        }
        wording_ = std::make_unique<CubeWording>();
        hintsOff_ = PuzzleWindowText::tr("Hints off.");
    }

    ~Spoken()
    {
        if (translator_)
            QCoreApplication::removeTranslator(translator_.get());
    }

    Spoken(const Spoken&) = delete;
    Spoken& operator=(const Spoken&) = delete;

    bool Loaded() const { return loaded_; }
    const CubeWording& Wording() const { return *wording_; }
    const QString& HintsOff() const { return hintsOff_; }

private:
    std::unique_ptr<QTranslator> translator_;
    bool loaded_ = true;
    std::unique_ptr<CubeWording> wording_;
    QString hintsOff_;
};

// Syllables as a listener counts them: groups of vowels.
int Syllables(const QString& words)
{
    static const QRegularExpression vowels(QStringLiteral("[aeiouyàáâãäèéêëìíîïòóôõöùúûüąęаеёиоуыэюя]+"),
                                           QRegularExpression::CaseInsensitiveOption);
    int count = 0;
    for (QRegularExpressionMatchIterator match = vowels.globalMatch(words); match.hasNext(); match.next())
        ++count;
    return count;
}

} // namespace

class SpokenLanguagesTest : public QObject {
    Q_OBJECT

private slots:
    void colourWordsStandApart_data() { AddLanguageRows(); }
    void colourWordsStandApart();
    void facesAreNamedAsThePictureNamesThem_data() { AddLanguageRows(); }
    void facesAreNamedAsThePictureNamesThem();
    void hintsNoticeIsAFewSyllables_data() { AddLanguageRows(); }
    void hintsNoticeIsAFewSyllables();

private:
    static void AddLanguageRows()
    {
        QTest::addColumn<QString>("language");
        for (const QString& language : Languages())
            QTest::newRow(language.isEmpty() ? "en" : qPrintable(language)) << language;
    }
};

void SpokenLanguagesTest::colourWordsStandApart()
{
    // Six different words, none the start of another: a listener knows the colour before its word is over.
    QFETCH(QString, language);
    const Spoken spoken(language);
    QVERIFY(spoken.Loaded());
    QStringList words;
    for (Int16 code = 9; code <= 14; ++code)
        words << spoken.Wording().Colour(code).toLower();
    for (qsizetype a = 0; a < words.size(); ++a) {
        QVERIFY2(!words[a].isEmpty() && !words[a].contains(QLatin1Char(' ')), qPrintable(words[a]));
        for (qsizetype b = 0; b < words.size(); ++b)
            QVERIFY2(a == b || !words[b].startsWith(words[a]), qPrintable(words[a] + QLatin1Char('/') + words[b]));
    }
}

void SpokenLanguagesTest::facesAreNamedAsThePictureNamesThem()
{
    // The picture's first line of a face, a move's report on it and the faces in brief name it with one word, in
    // the picture's order.
    QFETCH(QString, language);
    const Spoken spoken(language);
    QVERIFY(spoken.Loaded());
    const CubeSight solved(SolvedCube());
    const QStringList lines = spoken.Wording().Full(solved).split(QLatin1Char('\n'));
    const QString summary = spoken.Wording().Summary(solved).toLower();
    qsizetype after = 0;
    for (const CubeSight::Face face : CubeSight::Faces) {
        const QString line = lines[static_cast<qsizetype>(face) * CubeSight::Size].trimmed();
        const QString colour = spoken.Wording().Colour(solved.StripColours(face, CubeSight::Strip::Row, 0)[0]);
        QVERIFY2(line.endsWith(colour), qPrintable(line));
        const QString name = line.chopped(colour.size()).trimmed();
        QVERIFY2(!name.isEmpty(), qPrintable(line));
        const QString report = spoken.Wording().FaceSentence(face, solved.StripColours(face, CubeSight::Strip::Row, 0));
        QVERIFY2(report.startsWith(name) && report.contains(colour), qPrintable(report));
        const qsizetype at = summary.indexOf(name.toLower(), after);
        QVERIFY2(at >= after, qPrintable(summary + QStringLiteral(" / ") + name));
        after = at + name.size();
    }
}

void SpokenLanguagesTest::hintsNoticeIsAFewSyllables()
{
    // Said after the first move of one's own, before the next key: as short as "Hints off".
    QFETCH(QString, language);
    const Spoken spoken(language);
    QVERIFY(spoken.Loaded());
    QVERIFY2(Syllables(spoken.HintsOff()) <= 4, qPrintable(spoken.HintsOff()));
}

QTEST_GUILESS_MAIN(SpokenLanguagesTest)
#include "SpokenLanguagesTest.moc"
