#pragma once

#include <QString>
#include <QStringList>

// The game's own translations and Qt's, in the language the player's system asks for.
namespace Translations {

// Where the game keeps its translation files (quarvex_<language>.qm): compiled into the program.
inline QString Folder()
{
    return QStringLiteral(":/i18n");
}

// Returns the languages of the translation files in folder ("de", "pt_BR", ...), sorted.
QStringList Shipped(const QString& folder);

// Returns the language to speak: the first of the player's languages that the game has, or an empty string for
// English, the game's own. messagesLocale is the locale of LC_ALL, LC_MESSAGES or LANG as Qt reads it
// (QLocale::system().name()); preferred is QLocale::system().uiLanguages(), which puts LANGUAGE first.
// As gettext does, a "C" messages locale means English whatever LANGUAGE says, and English anywhere in the list
// ends the search, so "en:de" stays English. A language found only with another region ("pt_PT" for "pt_BR",
// "de_AT" for "de") is taken too.
QString Choose(const QString& messagesLocale, const QStringList& preferred, const QStringList& shipped);

// Installs the game's translation of language from folder and Qt's own for its dialogs and buttons
// (qtbase_<language>.qm from folder, where the program carries it, else from Qt's translations folder). Returns false,
// and installs nothing, when the game's file cannot be loaded; English then stays.
bool Install(const QString& language, const QString& folder);

// Chooses the language from the system's locale and installs it; returns the language chosen ("" for English).
QString InstallForSystem();

} // namespace Translations
