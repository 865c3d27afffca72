// Guards the choice of language from the system's locale, and that installing one brings Qt's own strings too.
#include "Translations.h"

#include <QCoreApplication>
#include <QTest>

class TranslationsTest : public QObject {
    Q_OBJECT

private slots:
    void choice_data();
    void choice();
    void shippedLanguagesAreTheBuiltFiles();
    void installBringsQtsOwnStrings();
    void unknownLanguageInstallsNothing();
};

// Each row gives the messages locale, the preferred languages in order and the shipped name
// expected. An empty name means the built-in English stays. Preferences use hyphens, while shipped
// names use underscores, as in pt-BR and pt_BR.
void TranslationsTest::choice_data()
{
    QTest::addColumn<QString>("messagesLocale");
    QTest::addColumn<QStringList>("preferred");
    QTest::addColumn<QString>("chosen");
    // As QLocale::system() reports them for LANGUAGE, LC_ALL, LC_MESSAGES and LANG.
    QTest::newRow("LANG=C") << "C" << QStringList {"C"} << "";
    QTest::newRow("LANG=en_US") << "en_US" << QStringList {"en-US", "en-Latn-US", "en"} << "";
    QTest::newRow("LANG=de_DE") << "de_DE" << QStringList {"de-DE", "de-Latn-DE", "de"} << "de";
    // No bare "de" is in this list, so the match has to come from dropping the region of de-AT.
    QTest::newRow("LANG=de_AT: region falls back") << "de_AT" << QStringList {"de-AT", "de-Latn-AT"} << "de";
    QTest::newRow("LANG=pt_BR") << "pt_BR" << QStringList {"pt-BR", "pt-Latn-BR", "pt"} << "pt_BR";
    // pt_BR is the only Portuguese in the shipped list, so it serves pt-PT as well.
    QTest::newRow("LANG=pt_PT: the other Portuguese") << "pt_PT" << QStringList {"pt-PT", "pt-Latn-PT"} << "pt_BR";
    QTest::newRow("LANG=ru_RU") << "ru_RU" << QStringList {"ru-RU", "ru-Cyrl-RU", "ru"} << "ru";
    QTest::newRow("LANG=ja_JP: not shipped") << "ja_JP" << QStringList {"ja-JP", "ja"} << "";
    // The order of the preferences wins over the messages locale: fr comes before de.
    QTest::newRow("LANGUAGE=fr:de before LANG") << "de_DE" << QStringList {"fr", "fr-FR", "de", "de-DE"} << "fr";
    QTest::newRow("LANGUAGE=ja:pl skips what is missing") << "pl_PL" << QStringList {"ja", "pl", "pl-PL"} << "pl";
    // English is not in the shipped list, yet it ends the search, unlike ja above; otherwise de
    // would be chosen.
    QTest::newRow("LANGUAGE=en:de stays English") << "de_DE" << QStringList {"en", "en-US", "de", "de-DE"} << "";
    QTest::newRow("LANGUAGE=xx:es skips a code Qt lacks") << "es_ES" << QStringList {"xx", "es", "es-ES"} << "es";
    // A messages locale of C gives English whatever the preferences say, though de is shipped.
    QTest::newRow("LC_ALL=C beats LANGUAGE=de") << "C" << QStringList {"de", "de-DE"} << "";
}

void TranslationsTest::choice()
{
    QFETCH(QString, messagesLocale);
    QFETCH(QStringList, preferred);
    QFETCH(QString, chosen);
    // A fixed list, so the rows do not depend on the languages a build contains.
    const QStringList shipped {"de", "es", "fr", "it", "pl", "pt_BR", "ru"};
    QCOMPARE(Translations::Choose(messagesLocale, preferred, shipped), chosen);
}

void TranslationsTest::shippedLanguagesAreTheBuiltFiles()
{
    QStringList expected = QStringLiteral(QUARVEX_LANGUAGES).split(QLatin1Char(','));
    // The comparison is by position, so Shipped has to return its names sorted.
    expected.sort();
    QCOMPARE(Translations::Shipped(QStringLiteral(QUARVEX_QM_FOLDER)), expected);
}

void TranslationsTest::installBringsQtsOwnStrings()
{
    // The message box's button text comes from Qt's own translations (Debian: qt6-translations-l10n).
    QVERIFY(Translations::Install(QStringLiteral("es"), QStringLiteral(QUARVEX_QM_FOLDER)));
    // translate returns the source text when it finds nothing, so a missing catalogue shows up as
    // "OK". This context belongs to Qt and the next to the program; one Install call must serve
    // both.
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "OK"), QStringLiteral("Aceptar"));
    QCOMPARE(QCoreApplication::translate("frmQuarvex", "You did it!"), QStringLiteral("¡Lo lograste!"));
}

void TranslationsTest::unknownLanguageInstallsNothing()
{
    QVERIFY(!Translations::Install(QStringLiteral("xx"), QStringLiteral(QUARVEX_QM_FOLDER)));
}

// Translators belong to QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(TranslationsTest)
#include "TranslationsTest.moc"
