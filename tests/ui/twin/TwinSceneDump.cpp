// Prints the twin's scene of the puzzle window just started, as the page's twin gets it (JSON), in the language
// the environment asks for: what the browser's tests hold the page's accessibility tree to, so the page offers
// the desktop's words.
//   LANGUAGE=de quarvex_twin_scene   (offscreen platform)
#include "AccessibleMirror.h"
#include "FontSubstitutes.h"
#include "RecordingAboutOpener.h"
#include "RecordingMessageBoxes.h"
#include "RecordingTwinPage.h"
#include "SeededRandomSource.h"
#include "Translations.h"
#include "TwinSceneJson.h"
#include "frmQuarvex.h"

#include <QApplication>
#include <QLocale>

#include <cstdio>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    InstallFontSubstitutes();
    const QString qmFolder = QStringLiteral(QUARVEX_QM_FOLDER);
    Translations::Install(Translations::Choose(QLocale::system().name(), QLocale::system().uiLanguages(),
                                               Translations::Shipped(qmFolder)),
                          qmFolder);
    SeededRandomSource random(20270105);
    RecordingMessageBoxes boxes;
    RecordingAboutOpener about;
    frmQuarvex window(random, boxes, about);
    window.show();
    QApplication::processEvents();
    RecordingTwinPage page;
    AccessibleMirror mirror(page);
    const QByteArray json = TwinSceneJson::Encode(mirror.Read());
    std::fwrite(json.constData(), 1, static_cast<std::size_t>(json.size()), stdout);
    std::fputc('\n', stdout);
    return 0;
}
