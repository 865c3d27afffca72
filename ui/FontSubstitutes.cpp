/*
 * Registers fallbacks for two Windows font names, listed in order of preference. Calling it again
 * is harmless, as Qt skips families already listed.
 */
#include "FontSubstitutes.h"

#include <QFont>
#include <QStringList>

void InstallFontSubstitutes()
{
    // Liberation Serif is metric-compatible with Times New Roman.
    QFont::insertSubstitutions(QStringLiteral("Times New Roman"),
                               {QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif")});
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
}
