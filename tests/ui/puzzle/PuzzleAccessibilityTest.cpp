// Guards what a screen reader gets from the puzzle window through Qt's accessibility interfaces: the cube's
// text agreeing with the drawn tiles after every kind of change, the win as a notification with the focus kept
// near Next Hint, short distinct button names that say truly what each button does, and the menu marks. Qt sends
// accessibility events only to a live bridge, so the events themselves are checked over AT-SPI
// (screen_reader_under_xvfb.sh).
#include "CubePicture.h"
#include "WindowHarness.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

#include <array>
#include <functional>
#include <map>

namespace {

using Face = ReferenceDrawing::Face;

const ScrambleScript TwoMoveGame {{1, 3, 2}, 5, {3, 9}};
const ScrambleScript MixedGame {{1, 3, 2}, 17, {3, 9, 14, 6, 11, 2, 13, 5, 8, 15}};

const std::array<QString, 3> FaceNames {QStringLiteral("Top"), QStringLiteral("Left"), QStringLiteral("Right")};

QString ColourWord(int code)
{
    static const std::map<int, QString> words {{9, QStringLiteral("blue")},     {10, QStringLiteral("green")},
                                               {11, QStringLiteral("cyan")},    {12, QStringLiteral("red")},
                                               {13, QStringLiteral("magenta")}, {14, QStringLiteral("yellow")}};
    const auto found = words.find(code);
    return found == words.end() ? QStringLiteral("(code %1)").arg(code) : found->second;
}

// The text a reader should hear for the tiles as drawn: read back from the pixels, so words and picture agree.
QString TextForDrawnTiles(const ReferenceDrawing::Codes& drawn, bool solved)
{
    QStringList lines;
    for (std::size_t face = 0; face < 3; ++face) {
        for (std::size_t row = 0; row < 4; ++row) {
            QStringList colours;
            for (std::size_t column = 0; column < 4; ++column)
                colours << ColourWord(drawn[face][4 * row + column]);
            lines << QStringLiteral("%1 face, row %2: %3.").arg(FaceNames[face]).arg(row + 1).arg(colours.join(", "));
        }
    }
    lines << (solved ? QStringLiteral("The cube is solved.") : QStringLiteral("The cube is not solved yet."));
    return lines.join('\n');
}

QAccessibleInterface* Interface(QObject* object)
{
    return QAccessible::queryAccessibleInterface(object);
}

CubePicture* Picture(WindowHarness& harness)
{
    return harness.Window().centralWidget()->findChild<CubePicture*>();
}

// What the cube's text object says now, through the text interface as a reader fetches it.
QString SpokenCube(WindowHarness& harness)
{
    QAccessibleTextInterface* text = Interface(Picture(harness))->textInterface();
    return text == nullptr ? QString() : text->text(0, text->characterCount());
}

// The spoken colours of the visible faces by face name, row and column (all 1 to 4).
using SpokenFaces = std::map<QString, std::array<std::array<QString, 4>, 4>>;

SpokenFaces ParseSpoken(const QString& spoken)
{
    SpokenFaces faces;
    for (const QString& line : spoken.split('\n')) {
        const qsizetype colon = line.indexOf(QStringLiteral(": "));
        if (colon < 0)
            continue;
        const QStringList head = line.left(colon).split(' '); // "Left", "face,", "row", "2"
        const QStringList colours = line.mid(colon + 2).chopped(1).split(QStringLiteral(", "));
        const int row = head.last().toInt();
        for (int column = 0; column < 4 && column < colours.size(); ++column)
            faces[head.first()][static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(column)] = colours[column];
    }
    return faces;
}

QStringList Row(const SpokenFaces& faces, const QString& face, int row)
{
    const auto& cells = faces.at(face)[static_cast<std::size_t>(row - 1)];
    return {cells.begin(), cells.end()};
}

QStringList Column(const SpokenFaces& faces, const QString& face, int column)
{
    QStringList cells;
    for (const auto& row : faces.at(face))
        cells << row[static_cast<std::size_t>(column - 1)];
    return cells;
}

// Finds the button a reader reaches by its name, searching the window's accessible tree.
QAccessibleInterface* ButtonNamed(QAccessibleInterface* root, const QString& name)
{
    for (int i = 0; i < root->childCount(); ++i) {
        QAccessibleInterface* child = root->child(i);
        if (child->role() == QAccessible::Button && child->text(QAccessible::Name) == name)
            return child;
        if (QAccessibleInterface* found = ButtonNamed(child, name))
            return found;
    }
    return nullptr;
}

} // namespace

class PuzzleAccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    void cubeTextReadsTheDrawnTiles();
    void everyChangeOfTheCubeIsRead_data();
    void everyChangeOfTheCubeIsRead();
    void winIsANotificationThatOneMorePressKeeps();
    void ownMoveThatWinsLeavesTheFocusAlone();
    void buttonNamesAreShortDistinctAndDescribed();
    void eachLayerButtonDoesWhatItsNameSays_data();
    void eachLayerButtonDoesWhatItsNameSays();
    void rotationItemsReadWithOneChecked();
};

void PuzzleAccessibilityTest::cubeTextReadsTheDrawnTiles()
{
    WindowHarness harness({MixedGame});
    QVERIFY(harness.ShowAndWait());
    QAccessibleInterface* cube = Interface(Picture(harness));
    QCOMPARE(cube->role(), QAccessible::StaticText);
    QVERIFY(cube->state().readOnly);
    QVERIFY(cube->text(QAccessible::Description).contains(QStringLiteral("row by row")));
    QCOMPARE(cube->text(QAccessible::Name), SpokenCube(harness));
    QCOMPARE(SpokenCube(harness), TextForDrawnTiles(harness.VisibleCodes(), false));

    // After layer moves and a whole-cube turn the words still match the pixels.
    for (const QString& button :
         {QStringLiteral("ButtonFlip(5)"), QStringLiteral("ButtonCube(3)"), QStringLiteral("ButtonFlip(26)")}) {
        WindowHarness::Click(harness.Button(button));
        QCOMPARE(SpokenCube(harness), TextForDrawnTiles(harness.VisibleCodes(), false));
    }
    // A reader going line by line gets one row per line.
    QAccessibleTextInterface* text = cube->textInterface();
    int start = -1;
    int end = -1;
    QCOMPARE(text->textAtOffset(0, QAccessible::LineBoundary, &start, &end).trimmed(),
             SpokenCube(harness).section('\n', 0, 0));
    QCOMPARE(start, 0);
    // A range that starts past the first character: the second row alone.
    const QString spoken = SpokenCube(harness);
    const auto second = static_cast<int>(spoken.indexOf('\n')) + 1;
    const auto third = static_cast<int>(spoken.indexOf('\n', second));
    QCOMPARE(text->text(second, third), spoken.section('\n', 1, 1));
}

void PuzzleAccessibilityTest::everyChangeOfTheCubeIsRead_data()
{
    using Step = std::function<void(const WindowHarness&)>;
    QTest::addColumn<QString>("first");
    QTest::addColumn<Step>("change");
    const auto click = [](const char* name) {
        return Step([name](const WindowHarness& h) { WindowHarness::Click(h.Button(QString::fromLatin1(name))); });
    };
    QTest::newRow("layer move") << QString() << click("ButtonFlip(0)");
    QTest::newRow("whole-cube turn") << QString() << click("ButtonCube(1)");
    QTest::newRow("hint") << QString() << click("ButtonSolve");
    QTest::newRow("start over") << QStringLiteral("ButtonFlip(24)") << click("ButtonStartOver");
    QTest::newRow("new game") << QString() << Step([](const WindowHarness& h) {
        h.Action(QStringLiteral("Menu10Flips"))->trigger();
    });
}

void PuzzleAccessibilityTest::everyChangeOfTheCubeIsRead()
{
    QFETCH(QString, first);
    QFETCH(std::function<void(const WindowHarness&)>, change);
    WindowHarness harness({MixedGame, MixedGame});
    QVERIFY(harness.ShowAndWait());
    if (!first.isEmpty())
        WindowHarness::Click(harness.Button(first));
    const QString before = SpokenCube(harness);
    change(harness);
    QVERIFY(SpokenCube(harness) != before);
    QCOMPARE(SpokenCube(harness), TextForDrawnTiles(harness.VisibleCodes(), false));
}

void PuzzleAccessibilityTest::winIsANotificationThatOneMorePressKeeps()
{
    WindowHarness harness({TwoMoveGame});
    QVERIFY(harness.ShowAndWait());
    harness.Window().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&harness.Window()));
    QPushButton* solve = harness.Button(QStringLiteral("ButtonSolve"));
    QPushButton* firstCubeButton = harness.Button(QStringLiteral("ButtonCube(0)"));
    auto* youWon = harness.Window().centralWidget()->findChild<QLabel*>(QStringLiteral("lblYouWon"));
    QAccessibleInterface* notice = Interface(youWon);
    QCOMPARE(notice->role(), QAccessible::Notification);
    QCOMPARE(notice->text(QAccessible::Name), QStringLiteral("You did it!"));
    QCOMPARE(notice->textInterface()->text(4, 7), QStringLiteral("did"));
    QVERIFY(notice->state().invisible);

    // By keyboard, as a player by ear presses it: the last hint solves the cube and turns Next Hint off.
    solve->setFocus();
    QTest::keyClick(solve, Qt::Key_Space);
    QCOMPARE(QApplication::focusWidget(), solve);
    QTest::keyClick(solve, Qt::Key_Space);

    QVERIFY(!solve->isEnabled());
    QVERIFY(!notice->state().invisible);
    QCOMPARE(QApplication::focusWidget(), firstCubeButton);
    QVERIFY(SpokenCube(harness).endsWith(QStringLiteral("\nThe cube is solved.")));
    // One press more, as a player who keeps pressing does: the whole cube turns, and the win stays.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QVERIFY(!notice->state().invisible);
    QVERIFY(SpokenCube(harness).endsWith(QStringLiteral("\nThe cube is solved.")));
}

void PuzzleAccessibilityTest::ownMoveThatWinsLeavesTheFocusAlone()
{
    // Undoing the two scramble moves by hand: the focus stays on the button pressed.
    WindowHarness harness({TwoMoveGame});
    QVERIFY(harness.ShowAndWait());
    harness.Window().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&harness.Window()));
    const std::vector<Int16>& log = harness.Window().Game().MoveLog();
    QPushButton* last = harness.Button(QStringLiteral("ButtonFlip(%1)").arg(CubeState::InverseMove(log[1])));
    QPushButton* first = harness.Button(QStringLiteral("ButtonFlip(%1)").arg(CubeState::InverseMove(log[0])));
    last->setFocus();
    QTest::keyClick(last, Qt::Key_Space);
    first->setFocus();
    QTest::keyClick(first, Qt::Key_Space);

    auto* youWon = harness.Window().centralWidget()->findChild<QLabel*>(QStringLiteral("lblYouWon"));
    QVERIFY(youWon->isVisible());
    QCOMPARE(QApplication::focusWidget(), first);
    QVERIFY(SpokenCube(harness).endsWith(QStringLiteral("\nThe cube is solved.")));
}

void PuzzleAccessibilityTest::buttonNamesAreShortDistinctAndDescribed()
{
    WindowHarness harness({TwoMoveGame});
    QSet<QString> names;
    QSet<QString> descriptions;
    const auto buttons = harness.Window().centralWidget()->findChildren<QPushButton*>();
    for (QPushButton* button : buttons) {
        QAccessibleInterface* iface = Interface(button);
        const QString name = iface->text(QAccessible::Name);
        const QString description = iface->text(QAccessible::Description);
        QVERIFY2(!name.isEmpty() && name.size() <= 20, qPrintable(button->objectName() + ": " + name));
        QVERIFY2(description.size() > name.size(), qPrintable(button->objectName()));
        names.insert(name);
        descriptions.insert(description);
    }
    QCOMPARE(buttons.size(), 32);
    QCOMPARE(names.size(), 32);
    QCOMPARE(descriptions.size(), 32);

    const std::vector<std::pair<QString, QString>> expected {
        {QStringLiteral("ButtonFlip(0)"), QStringLiteral("Row 1 to the right")},
        {QStringLiteral("ButtonFlip(11)"), QStringLiteral("Row 4 to the left")},
        {QStringLiteral("ButtonFlip(5)"), QStringLiteral("Left column 2 up")},
        {QStringLiteral("ButtonFlip(14)"), QStringLiteral("Left column 3 down")},
        {QStringLiteral("ButtonFlip(19)"), QStringLiteral("Right column 4 up")},
        {QStringLiteral("ButtonFlip(24)"), QStringLiteral("Right column 1 down")},
        {QStringLiteral("ButtonCube(0)"), QStringLiteral("Cube: left to right")},
        {QStringLiteral("ButtonCube(5)"), QStringLiteral("Cube: right to top")},
        {QStringLiteral("ButtonSolve"), QStringLiteral("Next Hint")},
        {QStringLiteral("ButtonStartOver"), QStringLiteral("Start Over")},
    };
    for (const auto& [object, name] : expected)
        QCOMPARE(Interface(harness.Button(object))->text(QAccessible::Name), name);
}

void PuzzleAccessibilityTest::eachLayerButtonDoesWhatItsNameSays_data()
{
    // Each name, pressed through the accessibility interface, must move the strip it names where it says; the
    // check reads only the cube's spoken text before and after. %1 is the button's number 1 to 4.
    using Check = std::function<bool(const SpokenFaces& before, const SpokenFaces& after, int n)>;
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<Check>("check");
    QTest::newRow("row right") << QStringLiteral("Row %1 to the right")
                               << Check([](const SpokenFaces& b, const SpokenFaces& a, int n) {
                                      return Row(a, "Right", n) == Row(b, "Left", n);
                                  });
    QTest::newRow("row left") << QStringLiteral("Row %1 to the left")
                              << Check([](const SpokenFaces& b, const SpokenFaces& a, int n) {
                                     return Row(a, "Left", n) == Row(b, "Right", n);
                                 });
    QTest::newRow("left column up") << QStringLiteral("Left column %1 up")
                                    << Check([](const SpokenFaces& b, const SpokenFaces& a, int n) {
                                           return Column(a, "Top", n) == Column(b, "Left", n);
                                       });
    QTest::newRow("left column down") << QStringLiteral("Left column %1 down")
                                      << Check([](const SpokenFaces& b, const SpokenFaces& a, int n) {
                                             return Column(a, "Left", n) == Column(b, "Top", n);
                                         });
    QTest::newRow("right column up") << QStringLiteral("Right column %1 up")
                                     << Check([](const SpokenFaces& b, const SpokenFaces& a, int n) {
                                            return Row(a, "Top", 5 - n) == Column(b, "Right", n);
                                        });
    QTest::newRow("right column down") << QStringLiteral("Right column %1 down")
                                       << Check([](const SpokenFaces& b, const SpokenFaces& a, int n) {
                                              return Column(a, "Right", n) == Row(b, "Top", 5 - n);
                                          });
}

void PuzzleAccessibilityTest::eachLayerButtonDoesWhatItsNameSays()
{
    using Check = std::function<bool(const SpokenFaces& before, const SpokenFaces& after, int n)>;
    QFETCH(QString, pattern);
    QFETCH(Check, check);
    WindowHarness harness({MixedGame});
    QVERIFY(harness.ShowAndWait());
    QAccessibleInterface* window = Interface(&harness.Window());
    for (int n = 1; n <= 4; ++n) {
        const QString name = pattern.arg(n);
        QAccessibleInterface* button = ButtonNamed(window, name);
        QVERIFY2(button != nullptr, qPrintable(name));
        const QString before = SpokenCube(harness);
        button->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QTRY_VERIFY(SpokenCube(harness) != before);
        QVERIFY2(check(ParseSpoken(before), ParseSpoken(SpokenCube(harness)), n), qPrintable(name));
    }
}

void PuzzleAccessibilityTest::rotationItemsReadWithOneChecked()
{
    // Only the checked item is checkable, so no style draws a box beside the others; Qt's AT-SPI bridge passes on
    // only which one is checked.
    WindowHarness harness({TwoMoveGame, TwoMoveGame});
    harness.Action(QStringLiteral("Menu5Flips"))->trigger();
    auto* file = harness.Window().menuBar()->findChild<QMenu*>(QStringLiteral("MenuGame"));
    QAccessibleInterface* menu = Interface(file);
    int checked = 0;
    for (int i = 0; i < 9; ++i) {
        QAccessibleInterface* item = menu->child(i);
        QCOMPARE(item->role(), QAccessible::MenuItem);
        QCOMPARE(item->state().checkable, item->state().checked);
        if (item->state().checked) {
            ++checked;
            QCOMPARE(item->text(QAccessible::Name), QStringLiteral("5 Random Rotations"));
        }
    }
    QCOMPARE(checked, 1);
}

QTEST_MAIN(PuzzleAccessibilityTest)
#include "PuzzleAccessibilityTest.moc"
