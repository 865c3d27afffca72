#include "Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <algorithm>

namespace {

const QString FilePrefix = QStringLiteral("quarvex_");
const QString FileSuffix = QStringLiteral(".qm");

// The language part of a shipped name: "pt" of "pt_BR".
QString LanguagePart(const QString& name)
{
    return name.section(QLatin1Char('_'), 0, 0);
}

// The shipped language for one of the player's languages, or an empty string when there is none.
QString Match(const QLocale& wanted, const QStringList& shipped)
{
    QString full = wanted.name();
    QString language = LanguagePart(full);
    if (shipped.contains(full))
        return full;
    if (shipped.contains(language))
        return language;
    const auto sameLanguage = std::find_if(shipped.cbegin(), shipped.cend(),
                                           [&language](const QString& name) { return LanguagePart(name) == language; });
    return sameLanguage == shipped.cend() ? QString() : *sameLanguage;
}

} // namespace

QStringList Translations::Shipped(const QString& folder)
{
    QStringList languages;
    const QStringList files =
        QDir(folder).entryList({FilePrefix + QLatin1Char('*') + FileSuffix}, QDir::Files, QDir::Name);
    for (const QString& file : files)
        languages.append(file.mid(FilePrefix.size(), file.size() - FilePrefix.size() - FileSuffix.size()));
    return languages;
}

QString Translations::Choose(const QString& messagesLocale, const QStringList& preferred, const QStringList& shipped)
{
    if (QLocale(messagesLocale).language() == QLocale::C)
        return {};
    for (const QString& entry : preferred) {
        const QLocale wanted(entry);
        if (wanted.language() == QLocale::English)
            return {};
        // A code Qt does not know reads as C: not a language, so the next one is asked.
        if (wanted.language() == QLocale::C)
            continue;
        QString match = Match(wanted, shipped);
        if (!match.isEmpty())
            return match;
    }
    return {};
}

bool Translations::Install(const QString& language, const QString& folder)
{
    auto* game = new QTranslator(QCoreApplication::instance());
    if (!game->load(FilePrefix + language, folder)) {
        delete game;
        return false;
    }
    QCoreApplication::installTranslator(game);
    // Qt's own strings, such as the message box's OK: beside the game's where the program carries them (a browser
    // has no Qt translations folder), else from Qt's translations folder, when it has the language.
    auto* qt = new QTranslator(QCoreApplication::instance());
    const QString qtName = QStringLiteral("qtbase_") + language;
    if (qt->load(qtName, folder) || qt->load(qtName, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    else
        delete qt;
    return true;
}

QString Translations::InstallForSystem()
{
    const QLocale system = QLocale::system();
    QString language = Choose(system.name(), system.uiLanguages(), Shipped(Folder()));
    if (language.isEmpty() || !Install(language, Folder()))
        return {};
    return language;
}
