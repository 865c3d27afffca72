// Writes what both windows show and say, in the language and at the scale the environment asks for (LANGUAGE,
// QT_SCALE_FACTOR), to a folder: PNG grabs of the puzzle window in a few states, its menus, the How to Play and
// error boxes and the About window after a fixed run of its animation, and a text file of everything a screen
// reader reads. Two trees that must look alike are compared by running it in each and comparing the folders.
//   quarvex_window_shots FOLDER   (offscreen platform)
#include "AboutParts.h"
#include "FontSubstitutes.h"
#include "QuarvexBas.h"
#include "RecordingAboutOpener.h"
#include "RecordingMessageBoxes.h"
#include "SeededRandomSource.h"
#include "Translations.h"
#include "frmAbout.h"
#include "frmQuarvex.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTextStream>

#include <cstddef>
#include <cstdio>

namespace {

QString folder;

void Save(QWidget& widget, const QString& name)
{
    widget.grab().toImage().save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
}

// Builds the box as the real ones are built, but grabs it instead of waiting for OK.
void GrabBox(const RecordingMessageBoxes::Box& asked, std::size_t index)
{
    QMessageBox box(asked.icon, asked.title, asked.text, QMessageBox::Ok, asked.parent);
    box.show();
    QApplication::processEvents();
    Save(box, QStringLiteral("box-%1").arg(index + 1));
}

void Describe(QAccessibleInterface* node, int depth, QTextStream& out)
{
    if (node == nullptr)
        return;
    const QString indent(static_cast<qsizetype>(depth) * 2, QLatin1Char(' '));
    out << indent << node->role() << " name=" << node->text(QAccessible::Name)
        << " | description=" << node->text(QAccessible::Description) << " | value=" << node->text(QAccessible::Value)
        << " | help=" << node->text(QAccessible::Help);
    if (QAccessibleTextInterface* text = node->textInterface())
        out << " | text=" << text->text(0, text->characterCount());
    if (QObject* object = node->object())
        out << " | object=" << object->objectName();
    out << '\n';
    for (int i = 0; i < node->childCount(); ++i)
        Describe(node->child(i), depth + 1, out);
}

void Speak(QWidget& window, const QString& name)
{
    QFile file(folder + QLatin1Char('/') + name + QStringLiteral(".txt"));
    if (!file.open(QIODevice::WriteOnly))
        return;
    QTextStream out(&file);
    Describe(QAccessible::queryAccessibleInterface(&window), 0, out);
    for (QWidget* widget : window.findChildren<QWidget*>())
        out << widget->metaObject()->className() << ' ' << widget->objectName() << " tip=" << widget->toolTip() << '\n';
}

QPushButton* Button(QWidget& window, const QString& name)
{
    return window.findChild<QPushButton*>(name);
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fputs("usage: quarvex_window_shots FOLDER\n", stderr);
        return 2;
    }
    folder = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(folder);
    InstallFontSubstitutes();
    // The game's own choice of language, from the build's translation files (the program keeps them inside).
    const QString qmFolder = QStringLiteral(QUARVEX_QM_FOLDER);
    Translations::Install(Translations::Choose(QLocale::system().name(), QLocale::system().uiLanguages(),
                                               Translations::Shipped(qmFolder)),
                          qmFolder);

    SeededRandomSource random(20261225);
    RecordingMessageBoxes boxes;
    boxes.whileShown = [&boxes](std::size_t index) { GrabBox(boxes.shown[index], index); };
    RecordingAboutOpener about;
    QuarvexBas::InstallMessageBoxes(&boxes);

    frmQuarvex window(random, boxes, about);
    window.show();
    QApplication::processEvents();
    Save(window, QStringLiteral("puzzle-1-start"));
    Speak(window, QStringLiteral("puzzle-1-start"));
    Button(window, QStringLiteral("ButtonFlip(3)"))->click();
    Button(window, QStringLiteral("ButtonCube(2)"))->click();
    QApplication::processEvents();
    Save(window, QStringLiteral("puzzle-2-own-moves"));
    Speak(window, QStringLiteral("puzzle-2-own-moves"));
    Button(window, QStringLiteral("ButtonStartOver"))->click();
    while (Button(window, QStringLiteral("ButtonSolve"))->isEnabled())
        Button(window, QStringLiteral("ButtonSolve"))->click();
    QApplication::processEvents();
    Save(window, QStringLiteral("puzzle-3-solved"));
    Speak(window, QStringLiteral("puzzle-3-solved"));
    int menuNumber = 0;
    for (QMenu* menu : window.menuBar()->findChildren<QMenu*>()) {
        menu->popup(window.pos());
        QApplication::processEvents();
        Save(*menu, QStringLiteral("menu-%1").arg(++menuNumber));
        menu->hide();
    }
    window.MenuInstructions_Click();
    QuarvexBas::ReportError(QStringLiteral("Form_Load"), QStringLiteral("frmAbout"), QString(), 11);

    AboutParts parts;
    auto* aboutWindow = new frmAbout(random, parts);
    aboutWindow->Form_Load();
    aboutWindow->show();
    for (int step = 0; step < 200; ++step)
        aboutWindow->aTimers_Timer(0);
    QApplication::processEvents();
    Save(*aboutWindow, QStringLiteral("about"));
    Speak(*aboutWindow, QStringLiteral("about"));
    aboutWindow->close();
    QApplication::processEvents();
    QuarvexBas::InstallMessageBoxes(nullptr);
    return 0;
}
