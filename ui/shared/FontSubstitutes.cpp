#include "FontSubstitutes.h"

#include "WindowStyle.h"

#include <QApplication>
#include <QFont>
#include <QStringList>

void InstallFontSubstitutes()
{
    // Substitutes apply only where the named family is missing, or (the windows' fonts take outline faces only) is
    // a bitmap font, such as Windows' own MS Sans Serif.
    // Liberation Serif has Times New Roman's metrics; Liberation Sans has Arial's, which is close to
    // MS Sans Serif's bold at 8.25 pt and keeps the captions inside their buttons.
    QFont::insertSubstitutions(WindowStyle::SerifFamily(), {QStringLiteral("Liberation Serif"), QStringLiteral("Times"),
                                                            QStringLiteral("DejaVu Serif")});
    QFont::insertSubstitutions(WindowStyle::SansFamily(),
                               {QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Liberation Sans"),
                                QStringLiteral("Arial"), QStringLiteral("Helvetica"), QStringLiteral("DejaVu Sans")});
#ifdef Q_OS_WASM
    // No desktop theme names the menus' and boxes' font in a browser: the one Linux desktops give, at their size.
    QApplication::setFont(QFont(QStringLiteral("Liberation Sans"), 9));
#endif
}
