// Guards the page's accessible twin as the program feeds it: the puzzle window's controls in its focus order with
// the words a screen reader gets, the menus with their marks, the cube's lines, each report of a short game said
// once and in order (the win urgent), presses and focus reaching the real controls, and a modal dialog offered
// alone.
#include "AccessibleMirror.h"
#include "CubePicture.h"
#include "PuzzleLayout.h"
#include "RecordingTwinPage.h"
#include "WindowHarness.h"

#include <QAccessible>
#include <QAction>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <functional>

namespace {

// The same script makes a game of 2 rotations in WordingTest. The short game below depends on
// that: after Start Over the first hint must leave the cube unsolved and the second must win.
const ScrambleScript TwoMoveGame {{1, 3, 2}, 5, {3, 9}};

// The twin names a control by its accessibility id written as a decimal number, so the id leads
// back to the real object. Gives null when no accessible element has that id, which callers check
// before they rely on the object.
QObject* ObjectOf(const QString& id)
{
    QAccessibleInterface* node = QAccessible::accessibleInterface(id.toUInt());
    return node == nullptr ? nullptr : node->object();
}

// The inverse of ObjectOf. Qt keeps one accessible interface for an object while it lives, so the
// id asked for here equals the one the mirror put in its scene. The object must have such an
// interface.
QString IdOf(QObject* object)
{
    return QString::number(QAccessible::uniqueId(QAccessible::queryAccessibleInterface(object)));
}

// Asks the accessible interface, not the widget's own properties, because Qt fills in words there
// that the widget never set, such as a button's name from its text. The interface is used without
// a null check, so the object must have one.
QString WordsOf(QObject* object, QAccessible::Text kind)
{
    return QAccessible::queryAccessibleInterface(object)->text(kind);
}

// Looks through each window's controls first, then its menu items. The result points into the
// scene passed in, so it lasts only as long as that scene; null means the id is not offered.
const TwinControl* ControlIn(const TwinScene& scene, const QString& id)
{
    const auto named = [&id](const TwinControl& control) { return control.id == id; };
    for (const TwinWindow& window : scene.windows) {
        if (const auto found = std::find_if(window.controls.begin(), window.controls.end(), named);
            found != window.controls.end())
            return &*found;
        for (const TwinMenu& menu : window.menus) {
            if (const auto found = std::find_if(menu.items.begin(), menu.items.end(), named); found != menu.items.end())
                return &*found;
        }
    }
    return nullptr;
}

// The words of the report the window's notification says now.
QString NotificationWords(WindowHarness& harness)
{
    return WordsOf(harness.Window().centralWidget()->findChild<QWidget*>(QStringLiteral("SpokenReport")),
                   QAccessible::Name);
}

} // namespace

class AccessibleMirrorTest final : public QObject {
    Q_OBJECT

private slots:
    void controlsInFocusOrderWithTheirWords();
    void menusWithTheCheckedCountMarked();
    void shortGameSaysEachReportOnceWinUrgent();
    // Qt Test calls this first to fill the table, then runs modalDialogIsOfferedAlone once for
    // each row.
    void modalDialogIsOfferedAlone_data();
    void modalDialogIsOfferedAlone();
};

void AccessibleMirrorTest::controlsInFocusOrderWithTheirWords()
{
    WindowHarness harness({TwoMoveGame});
    QVERIFY(harness.ShowAndWait());
    RecordingTwinPage page;
    AccessibleMirror mirror(page);
    // The first scene may come only once the event loop runs, so wait for it before reading the
    // last one.
    QTRY_VERIFY(!page.scenes.empty());
    const TwinScene& scene = page.scenes.back();
    QCOMPARE(scene.windows.size(), 1U);
    const TwinWindow& window = scene.windows.front();
    QCOMPARE(window.title, harness.Window().windowTitle());
    QVERIFY(!window.dialog);

    QStringList expected {QStringLiteral("ButtonStartOver"), QStringLiteral("ButtonSolve")};
    for (int turn = 0; turn < 6; ++turn)
        expected << QStringLiteral("ButtonCube(%1)").arg(turn);
    for (const Int16 move : PuzzleLayout::LayerFocusOrder)
        expected << QStringLiteral("ButtonFlip(%1)").arg(move);
    QStringList offered;
    for (const TwinControl& control : window.controls) {
        // Going back from id to object ties each entry to the real control, so the order is
        // checked by object names and not by words that a change of wording would alter.
        QObject* object = ObjectOf(control.id);
        QVERIFY(object != nullptr);
        offered << object->objectName();
        QCOMPARE(control.name, WordsOf(object, QAccessible::Name));
        QCOMPARE(control.description, WordsOf(object, QAccessible::Description));
        QVERIFY(!control.name.isEmpty());
        // The cast is unchecked: it relies on each entry here standing for a widget. Menu entries
        // stand for actions and are listed under the window's menus instead.
        QCOMPARE(control.enabled, static_cast<QWidget*>(object)->isEnabled());
    }
    // One comparison of whole lists catches a missing, extra or repeated control as well as a
    // wrong order.
    QCOMPARE(offered, expected);

    // The cube's lines under its faces in brief, and nothing said of the picture besides.
    const auto* picture = harness.Window().findChild<CubePicture*>();
    const auto cube = std::find_if(window.texts.begin(), window.texts.end(),
                                   [picture](const TwinText& text) { return text.heading == picture->SpokenName(); });
    QVERIFY(cube != window.texts.end());
    QCOMPARE(ObjectOf(cube->id), picture);
    QCOMPARE(cube->lines, picture->SpokenText().split(QLatin1Char('\n')));
    // Three visible faces of four rows each, one line a row.
    QCOMPARE(cube->lines.size(), 12);
    // The win label is hidden, so no message stands beside the cube.
    QCOMPARE(window.texts.size(), 1U);
}

void AccessibleMirrorTest::menusWithTheCheckedCountMarked()
{
    WindowHarness harness({TwoMoveGame});
    QVERIFY(harness.ShowAndWait());
    RecordingTwinPage page;
    AccessibleMirror mirror(page);
    QTRY_VERIFY(!page.scenes.empty());

    // Flattens the menus into one list, each menu's name with a colon before its items. It reads
    // the newest scene on every call, so the retrying checks below see later scenes too.
    const auto items = [&page] {
        QStringList words;
        for (const TwinMenu& menu : page.scenes.back().windows.front().menus) {
            words << menu.name + QLatin1Char(':');
            for (const TwinControl& item : menu.items)
                words << item.name + (item.checked ? QStringLiteral(" (checked)") : QString()) +
                             (item.checkable && !item.checked ? QStringLiteral(" (unchecked)") : QString());
        }
        return words;
    };
    // No count carries "(unchecked)", so an unmarked count must come as not checkable at all;
    // otherwise a reader would say "unchecked" on every one of them.
    const QStringList before {QStringLiteral("File:"),
                              QStringLiteral("2 Random Rotations (checked)"),
                              QStringLiteral("3 Random Rotations"),
                              QStringLiteral("4 Random Rotations"),
                              QStringLiteral("5 Random Rotations"),
                              QStringLiteral("6 Random Rotations"),
                              QStringLiteral("7 Random Rotations"),
                              QStringLiteral("8 Random Rotations"),
                              QStringLiteral("9 Random Rotations"),
                              QStringLiteral("10 Random Rotations"),
                              QStringLiteral("Exit"),
                              QStringLiteral("Help:"),
                              QStringLiteral("How to Play..."),
                              QStringLiteral("About Quarvex...")};
    QCOMPARE(items(), before);

    // A count chosen in the twin starts its game, and the mark moves with it.
    mirror.Press(IdOf(harness.Action(QStringLiteral("Menu5Flips"))));
    QTRY_COMPARE(harness.Window().Game().RotationCount(), 5);
    // The menu's name takes index 0 and the counts start at 2, so a count stands at its number
    // less one: 2 at index 1, 5 at index 4.
    QTRY_COMPARE(items().at(1), QStringLiteral("2 Random Rotations"));
    QCOMPARE(items().at(4), QStringLiteral("5 Random Rotations (checked)"));
    // Nothing is cleared beforehand, so the single announcement must be the new game's report; one
    // made for the game already open would break the count.
    QTRY_COMPARE(page.announced.size(), 1U);
    QCOMPARE(page.announced.back().words, NotificationWords(harness));
}

void AccessibleMirrorTest::shortGameSaysEachReportOnceWinUrgent()
{
    WindowHarness harness({TwoMoveGame});
    QVERIFY(harness.ShowAndWait());
    harness.Window().activateWindow();
    // A widget has the keyboard focus only in the active window, and the check of the focus at the
    // end depends on it.
    QVERIFY(QTest::qWaitForWindowActive(&harness.Window()));
    RecordingTwinPage page;
    AccessibleMirror mirror(page);
    QTRY_VERIFY(!page.scenes.empty());
    page.announced.clear();

    const auto button = [&harness](const char* name) { return IdOf(harness.Button(QString::fromLatin1(name))); };
    const QString nextHint = button("ButtonSolve");
    // One action and what must hold after it: whether its report is urgent, whether Next Hint is
    // enabled and whether the cube is solved. The first field labels a failure.
    struct Step {
        const char* what;
        std::function<void()> act;
        bool urgent;
        bool hintsOn;
        bool solved;
    };
    // The order matters, since each step starts from the state the one before left: an own move
    // turns the hints off, Start Over brings them back, and two hints then solve the cube.
    const std::vector<Step> steps {
        {"an own move", [&] { mirror.Press(button("ButtonFlip(0)")); }, false, false, false},
        {"Start Over", [&] { mirror.Press(button("ButtonStartOver")); }, false, true, false},
        {"the first hint",
         [&] {
             // Puts the focus on Next Hint before the win disables that button, so that there is a
             // focus to move on.
             mirror.Focus(nextHint);
             mirror.Press(nextHint);
         },
         false, true, false},
        {"the winning hint", [&] { mirror.Press(nextHint); }, true, false, true},
        {"a whole-cube turn of the won cube", [&] { mirror.Press(button("ButtonCube(0)")); }, false, false, true},
        {"a new game", [&] { mirror.Press(IdOf(harness.Action(QStringLiteral("Menu3Flips")))); }, false, true, false},
    };
    const auto* picture = harness.Window().findChild<CubePicture*>();
    for (const Step& step : steps) {
        const std::size_t said = page.announced.size();
        step.act();
        QTRY_VERIFY2(page.announced.size() > said, step.what);
        // The wait above ends at the first announcement; this pause gives a repeated one time to
        // arrive, so that the exact count below can catch it.
        QTest::qWait(50);
        QVERIFY2(page.announced.size() == said + 1, step.what);
        QCOMPARE(page.announced.back(), (RecordingTwinPage::Announcement {NotificationWords(harness), step.urgent}));
        const TwinScene& scene = page.scenes.back();
        // A disabled Next Hint must still be listed, since the lookup's result is used without a
        // null check.
        QCOMPARE(ControlIn(scene, nextHint)->enabled, step.hintsOn);
        QCOMPARE(harness.Window().Game().State().IsSolved(), step.solved);
        // The cube is the last text in either case, because the win label, when shown, comes
        // before it.
        QCOMPARE(scene.windows.front().texts.back().heading, picture->SpokenName());
        QCOMPARE(scene.windows.front().texts.back().lines, picture->SpokenText().split(QLatin1Char('\n')));
        // The win label stands above the cube while the cube is solved.
        QCOMPARE(scene.windows.front().texts.size(), step.solved ? 2U : 1U);
    }
    // The winning hint moved the focus on from Next Hint, and the twin followed.
    QCOMPARE(ObjectOf(page.scenes.back().focus)->objectName(), QStringLiteral("ButtonCube(0)"));
}

void AccessibleMirrorTest::modalDialogIsOfferedAlone_data()
{
    QTest::addColumn<bool>("owned");
    QTest::addColumn<Qt::WindowModality>("modality");
    // A message box over the window that owns it, as How to Play opens; a window of its own over all, as the
    // About window opens.
    QTest::newRow("window-modal, owned") << true << Qt::WindowModal;
    QTest::newRow("application-modal, without owner") << false << Qt::ApplicationModal;
}

void AccessibleMirrorTest::modalDialogIsOfferedAlone()
{
    QFETCH(bool, owned);
    QFETCH(Qt::WindowModality, modality);
    WindowHarness harness({TwoMoveGame});
    QVERIFY(harness.ShowAndWait());
    RecordingTwinPage page;
    AccessibleMirror mirror(page);
    QTRY_VERIFY(!page.scenes.empty());
    const QString startOver = IdOf(harness.Button(QStringLiteral("ButtonStartOver")));
    // A copy, so that it keeps the state from before the press that the dialog must hold off.
    const CubeState before = harness.Window().Game().State();

    auto* box = new QMessageBox(QMessageBox::NoIcon, QStringLiteral("Box"), QStringLiteral("First line.\nSecond line."),
                                QMessageBox::Ok, owned ? &harness.Window() : nullptr);
    // The box deletes itself when closed, which the row without an owner needs. After OK is
    // pressed the pointer must not be used again.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(modality);
    // Shown without a nested event loop, so the test goes on and can press through the twin while
    // the box is open.
    box->show();
    QTRY_VERIFY(page.scenes.back().windows.front().dialog);
    QCOMPARE(page.scenes.back().windows.size(), 1U);
    const TwinWindow& dialog = page.scenes.back().windows.front();
    QCOMPARE(dialog.title, QStringLiteral("Box"));
    // The line break in the box's text must split it into two lines of one entry. Other texts may
    // stand beside it.
    QVERIFY(std::any_of(dialog.texts.begin(), dialog.texts.end(), [](const TwinText& text) {
        return text.lines == QStringList {QStringLiteral("First line."), QStringLiteral("Second line.")};
    }));
    QCOMPARE(dialog.controls.size(), 1U);
    QCOMPARE(dialog.controls.front().name, QStringLiteral("OK"));

    // The window under the dialog takes nothing from the twin.
    mirror.Press(startOver);
    // There is no event to wait for when nothing should happen, so a fixed pause gives a press
    // that got through time to change the cube.
    QTest::qWait(300);
    QVERIFY(harness.Window().Game().State() == before);
    QVERIFY(box->isVisible());

    mirror.Press(dialog.controls.front().id);
    QTRY_VERIFY(!page.scenes.back().windows.front().dialog);
    QCOMPARE(page.scenes.back().windows.size(), 1U);
    // The window comes back with the same id for Start Over as before the dialog.
    QVERIFY(ControlIn(page.scenes.back(), startOver) != nullptr);
}

// Real windows are shown and activated here, so this needs the full application object, where the
// tests of words alone run without a GUI.
QTEST_MAIN(AccessibleMirrorTest)
#include "AccessibleMirrorTest.moc"
