// Guards what a screen reader gets from the puzzle window through Qt's accessibility interfaces: the cube's
// text agreeing with the drawn tiles after every kind of change, one line a row where a reader measures it, each
// line where it was after a change; the report after each action agreeing with the engine, the win first; short
// distinct button names without spoken punctuation that say truly what each button does, and the menu marks. Qt sends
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
#include <QRegularExpression>
#include <QTest>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <vector>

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

// A row's colours in runs, a run's count before its colour; a row of one colour that colour alone, two colours by
// turns the pair and "twice".
QString RowWords(const std::array<int, 16>& face, std::size_t row)
{
    const auto tile = [&](std::size_t column) { return face[4 * row + column]; };
    if (tile(0) != tile(1) && tile(0) == tile(2) && tile(1) == tile(3))
        return ColourWord(tile(0)) + ' ' + ColourWord(tile(1)) + QStringLiteral(" twice");
    QStringList runs;
    for (std::size_t start = 0; start < 4;) {
        std::size_t end = start;
        while (end < 4 && tile(end) == tile(start))
            ++end;
        runs << (end - start == 1 ? ColourWord(tile(start))
                                  : QStringLiteral("%1 %2").arg(end - start).arg(ColourWord(tile(start))));
        start = end;
    }
    return runs.size() == 1 ? ColourWord(tile(0)) : runs.join(' ');
}

// The text a reader should hear for the tiles as drawn: read back from the pixels, so words and picture agree.
// Each row in words, a row like the one above "same", one of several colours like an earlier row "like row" and
// that row, the face named on its first row.
QString TextForDrawnTiles(const ReferenceDrawing::Codes& drawn)
{
    QStringList lines;
    for (std::size_t face = 0; face < 3; ++face) {
        for (std::size_t row = 0; row < 4; ++row) {
            const auto* const tiles = drawn[face].data();
            const auto like = [&](std::size_t earlier) {
                return std::equal(tiles + 4 * row, tiles + 4 * row + 4, tiles + 4 * earlier);
            };
            std::size_t earlier = 0;
            while (earlier < row && !like(earlier))
                ++earlier;
            const bool oneColour = std::count(tiles + 4 * row, tiles + 4 * row + 4, tiles[4 * row]) == 4;
            const QString words = row > 0 && like(row - 1) ? QStringLiteral("same")
                                  // cppcheck-suppress knownConditionTrueFalse ; the loop stops at a like row first
                                  : earlier < row && !oneColour ? QStringLiteral("like row %1").arg(earlier + 1)
                                                                : RowWords(drawn[face], row);
            lines << (row == 0 ? FaceNames[face] + ' ' + words : words);
        }
    }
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

// The cube's text as a reader fetches it through the text interface, each line without the spaces that keep its
// place.
QString SpokenCube(WindowHarness& harness)
{
    QAccessibleTextInterface* text = Interface(Picture(harness))->textInterface();
    if (text == nullptr)
        return {};
    QStringList lines = text->text(0, text->characterCount()).split('\n');
    for (QString& line : lines) {
        while (line.endsWith(' '))
            line.chop(1);
    }
    return lines.join('\n');
}

// The report a reader heard last: the unseen notification's name.
QString Report(WindowHarness& harness)
{
    return Interface(harness.Window().centralWidget()->findChild<QWidget*>(QStringLiteral("SpokenReport")))
        ->text(QAccessible::Name);
}

// The spoken colours of the visible faces by face name, row and column (all 1 to 4).
using SpokenFaces = std::map<QString, std::array<std::array<QString, 4>, 4>>;

// A row's four colours back from its words: a count before the colour of a run, a pair and "twice" for two colours
// by turns, one colour alone for the whole row.
std::array<QString, 4> RowCells(QStringList words)
{
    if (words.size() == 3 && words[2] == QStringLiteral("twice"))
        words = QStringList {words[0], words[1], words[0], words[1]};
    std::array<QString, 4> cells;
    std::size_t column = 0;
    for (qsizetype i = 0; i < words.size() && column < 4; ++i) {
        bool isCount = false;
        const int count = words[i].toInt(&isCount);
        const QString colour = isCount ? words[++i] : words[i];
        for (int k = 0; k < (isCount ? count : words.size() == 1 ? 4 : 1) && column < 4; ++k)
            cells[column++] = colour;
    }
    return cells;
}

// The tiles back from the picture's lines: four a face, the face's name first on its first, "same" for the row
// above and "like row" for an earlier one.
SpokenFaces ParseSpoken(const QString& spoken)
{
    SpokenFaces faces;
    const QStringList lines = spoken.split('\n');
    for (int line = 0; line < lines.size() && line < 12; ++line) {
        const QString& face = FaceNames[static_cast<std::size_t>(line / 4)];
        const auto row = static_cast<std::size_t>(line % 4);
        QStringList words = lines[line].split(' ');
        if (row == 0)
            words.removeFirst();
        if (words == QStringList {QStringLiteral("same")})
            faces[face][row] = faces[face][row - 1];
        else if (words.size() == 3 && words[0] == QLatin1String("like") && words[1] == QLatin1String("row"))
            faces[face][row] = faces[face][static_cast<std::size_t>(words[2].toInt() - 1)];
        else
            faces[face][row] = RowCells(words);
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

// A piece of flat review: one line of an object's text, or an object that shows no text, where it stands.
struct ReviewZone {
    QRect rect;
    QAccessibleInterface* object;
    int line; // of the object's text; -1 for an object without text
};

void CollectZones(QAccessibleInterface* object, std::vector<ReviewZone>& zones)
{
    for (int i = 0; i < object->childCount(); ++i) {
        QAccessibleInterface* child = object->child(i);
        if (child->state().invisible || child->rect().isEmpty())
            continue;
        QAccessibleTextInterface* text = child->textInterface();
        if (text != nullptr && text->characterCount() > 0) {
            const QStringList lines = text->text(0, text->characterCount()).split('\n');
            int offset = 0;
            for (int line = 0; line < lines.size(); ++line) {
                QRect extent;
                for (int at = offset; at <= offset + lines[line].size() && at < text->characterCount(); ++at)
                    extent |= text->characterRect(at);
                zones.push_back({extent, child, line});
                offset += static_cast<int>(lines[line].size()) + 1;
            }
        } else if (!child->text(QAccessible::Name).isEmpty() || child->role() == QAccessible::Button) {
            zones.push_back({child->rect(), child, -1});
        }
        CollectZones(child, zones);
    }
}

// The lines of Orca's flat review over a window: the zones taken top edge first (ties in tree order), each joining
// the line of the zone before it when their extents overlap from top to bottom and their middles lie within 5 px.
std::vector<std::vector<ReviewZone>> FlatReviewLines(QAccessibleInterface* window)
{
    std::vector<ReviewZone> zones;
    CollectZones(window, zones);
    std::stable_sort(zones.begin(), zones.end(),
                     [](const ReviewZone& a, const ReviewZone& b) { return a.rect.top() < b.rect.top(); });
    std::vector<std::vector<ReviewZone>> lines;
    for (const ReviewZone& zone : zones) {
        const auto sameLine = [&zone](const ReviewZone& above) {
            const double top = std::max(zone.rect.top(), above.rect.top());
            const double bottom =
                std::min(zone.rect.top() + zone.rect.height(), above.rect.top() + above.rect.height());
            const double middle = zone.rect.top() + zone.rect.height() / 2.0;
            const double aboveMiddle = above.rect.top() + above.rect.height() / 2.0;
            return top < bottom && std::abs(middle - aboveMiddle) <= 5;
        };
        if (!lines.empty() && sameLine(lines.back().back()))
            lines.back().push_back(zone);
        else
            lines.push_back({zone});
    }
    return lines;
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
    void eachLineStandsOnItsOwnAndKeepsItsPlace();
    void eachActionIsReportedAsTheEngineSaysIt();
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
    QVERIFY(cube->text(QAccessible::Description).contains(QStringLiteral("one row a line")));
    QVERIFY(cube->text(QAccessible::Name).startsWith(QStringLiteral("Top ")));
    QCOMPARE(SpokenCube(harness), TextForDrawnTiles(harness.VisibleCodes()));

    // After layer moves and a whole-cube turn the words still match the pixels.
    for (const QString& button :
         {QStringLiteral("ButtonFlip(5)"), QStringLiteral("ButtonCube(3)"), QStringLiteral("ButtonFlip(26)")}) {
        WindowHarness::Click(harness.Button(button));
        QCOMPARE(SpokenCube(harness), TextForDrawnTiles(harness.VisibleCodes()));
    }
    // A reader going line by line gets one row per line.
    QAccessibleTextInterface* text = cube->textInterface();
    int start = -1;
    int end = -1;
    QCOMPARE(text->textAtOffset(0, QAccessible::LineBoundary, &start, &end).trimmed(),
             SpokenCube(harness).section('\n', 0, 0));
    QCOMPARE(start, 0);
    // A range that starts past the first character: the second row alone.
    const QString raw = text->text(0, text->characterCount());
    const auto second = static_cast<int>(raw.indexOf('\n')) + 1;
    const auto third = static_cast<int>(raw.indexOf('\n', second));
    QCOMPARE(text->text(second, third).trimmed(), SpokenCube(harness).section('\n', 1, 1));
}

void PuzzleAccessibilityTest::eachLineStandsOnItsOwnAndKeepsItsPlace()
{
    // Flat review from the window's top reads the picture's lines one after another, each a line of its own with
    // nothing beside it, whatever stands beside the picture. And it keeps where each line starts: after any change
    // the same offsets hold the new words of the same line, never pieces of two ("To p", "bl ue").
    WindowHarness harness({MixedGame});
    QVERIFY(harness.ShowAndWait());
    QAccessibleInterface* cube = Interface(Picture(harness));
    QAccessibleTextInterface* text = cube->textInterface();
    const auto lineStarts = [text] {
        QList<int> starts {0};
        const QString raw = text->text(0, text->characterCount());
        for (int i = 0; i < raw.size(); ++i) {
            if (raw[i] == '\n')
                starts << i + 1;
        }
        return starts;
    };
    const QList<int> before = lineStarts();
    QCOMPARE(before.size(), 12);
    const std::vector<std::vector<ReviewZone>> lines = FlatReviewLines(Interface(&harness.Window()));
    const auto first = std::find_if(lines.begin(), lines.end(), [cube](const std::vector<ReviewZone>& line) {
        return line.front().object == cube;
    });
    QVERIFY(first != lines.end());
    QVERIFY(lines.end() - first >= 12);
    for (int line = 0; line < 12; ++line) {
        const std::vector<ReviewZone>& zones = *(first + line);
        QCOMPARE(zones.size(), 1U);
        const ReviewZone& zone = zones.front();
        QVERIFY(zone.object == cube);
        QCOMPARE(zone.line, line);
        QVERIFY(cube->rect().contains(zone.rect));
    }
    for (const QString& button : {QStringLiteral("ButtonStartOver"), QStringLiteral("ButtonFlip(5)"),
                                  QStringLiteral("ButtonCube(3)"), QStringLiteral("ButtonStartOver")}) {
        WindowHarness::Click(harness.Button(button));
        QCOMPARE(lineStarts(), before);
        QCOMPARE(text->text(before[1], before[2]).trimmed(), SpokenCube(harness).section('\n', 1, 1));
    }
}

void PuzzleAccessibilityTest::eachActionIsReportedAsTheEngineSaysIt()
{
    // The two-move game, by every kind of action: each report names what the engine did (the hint's move is the
    // logged move's inverse, numbered from the first) and reads the strips it changed as they are drawn; the
    // move that wins says so first; the first own move says the hints are off, the second does not.
    WindowHarness harness({TwoMoveGame, TwoMoveGame});
    QVERIFY(harness.ShowAndWait());
    const auto press = [&harness](const char* name) {
        WindowHarness::Click(harness.Button(QString::fromLatin1(name)));
    };
    const auto nameOf = [&harness](Int16 move) {
        return harness.Button(QStringLiteral("ButtonFlip(%1)").arg(move))->accessibleName();
    };
    harness.Action(QStringLiteral("Menu2Flips"))->trigger();
    const std::vector<Int16>& log = harness.Window().Game().MoveLog();
    const QString start = QStringLiteral("Top almost yellow, left almost magenta, right mixed.");
    QCOMPARE(Report(harness), QStringLiteral("New game, 2 rotations. ") + start);
    press("ButtonSolve");
    QCOMPARE(nameOf(CubeState::InverseMove(log[1])), QStringLiteral("Right column 2 down"));
    QCOMPARE(Report(harness), QStringLiteral("Hint 1 of 2, Right column 2 down."));
    press("ButtonSolve");
    QCOMPARE(Report(harness), QStringLiteral("You did it! Hint 2 of 2."));
    press("ButtonStartOver");
    QCOMPARE(Report(harness), QStringLiteral("Back to the start, hints on."));
    press("ButtonFlip(1)");
    QCOMPARE(Report(harness), QStringLiteral("Left, 2 blue yellow blue. Hints off."));
    press("ButtonFlip(0)");
    QCOMPARE(Report(harness), QStringLiteral("Left, 2 blue yellow blue."));
    press("ButtonCube(0)");
    // The picture's name says the same briefs, each after its face's name.
    QString named = Interface(Picture(harness))->text(QAccessible::Name);
    named.remove(QRegularExpression(QStringLiteral("(Top|left|right) ")));
    named[0] = named[0].toUpper();
    QCOMPARE(Report(harness), named);
    // What the reports said of the strips agrees with the cube's full reading, which agrees with the pixels.
    QCOMPARE(SpokenCube(harness), TextForDrawnTiles(harness.VisibleCodes()));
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
    QCOMPARE(SpokenCube(harness), TextForDrawnTiles(harness.VisibleCodes()));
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
    // The label is read where it stands; the win is announced by the report of the move that made it.
    QCOMPARE(notice->role(), QAccessible::StaticText);
    QCOMPARE(notice->text(QAccessible::Name), QStringLiteral("You did it!"));
    QVERIFY(notice->state().invisible);
    QAccessibleInterface* report =
        Interface(harness.Window().centralWidget()->findChild<QWidget*>(QStringLiteral("SpokenReport")));
    QCOMPARE(report->role(), QAccessible::Notification);
    QCOMPARE(report->rect().size(), QSize(0, 0));

    // By keyboard, as a player by ear presses it: the last hint solves the cube and turns Next Hint off.
    solve->setFocus();
    QTest::keyClick(solve, Qt::Key_Space);
    QCOMPARE(QApplication::focusWidget(), solve);
    QTest::keyClick(solve, Qt::Key_Space);

    QVERIFY(!solve->isEnabled());
    QVERIFY(!notice->state().invisible);
    QCOMPARE(Report(harness), QStringLiteral("You did it! Hint 2 of 2."));
    QCOMPARE(QApplication::focusWidget(), firstCubeButton);
    QCOMPARE(SpokenCube(harness), TextForDrawnTiles(harness.VisibleCodes()));
    // One press more, as a player who keeps pressing does: the whole cube turns, and the win stays, unsaid again:
    // the report is the faces the turn brought into view.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QVERIFY(!notice->state().invisible);
    QCOMPARE(Report(harness), QStringLiteral("Yellow, blue, magenta."));
    QCOMPARE(SpokenCube(harness), TextForDrawnTiles(harness.VisibleCodes()));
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
    QCOMPARE(Report(harness), QStringLiteral("You did it!"));
    QCOMPARE(SpokenCube(harness), TextForDrawnTiles(harness.VisibleCodes()));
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
        // A screen reader speaks these as words, every time the button is reached.
        for (const QString& text : {name, description})
            QVERIFY2(!text.contains(QRegularExpression(QStringLiteral("[:;\\-]"))), qPrintable(text));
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
        {QStringLiteral("ButtonCube(0)"), QStringLiteral("Cube left to right")},
        {QStringLiteral("ButtonCube(5)"), QStringLiteral("Cube right to top")},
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
