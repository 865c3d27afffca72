// Guards the puzzle window: its frame, layout, fonts and focus order, the drawing against the shape rule, what each
// button and menu does to the tiles, hints, Start Over, the check marks, the win band's colours, access keys, How to
// Play and the About command.
#include "CubeIconArt.h"
#include "CubePicture.h"
#include "CubeState.h"
#include "FontSubstitutes.h"
#include "HowToPlay.h"
#include "QtMessageBoxes.h"
#include "TurnButtonWords.h"
#include "WindowHarness.h"
#include "WindowLooks.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFontInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QSet>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>
#include <utility>

namespace {

using Face = ReferenceDrawing::Face;
using Codes = ReferenceDrawing::Codes;

// A ten-move game whose cube is well mixed on all three visible faces.
const ScrambleScript FirstGame {{1, 3, 2}, 5, {3, 9}};
const ScrambleScript MixedGame {{1, 3, 2}, 17, {3, 9, 14, 6, 11, 2, 13, 5, 8, 15}};

// Turns 0, 0 and 2 add up to turn 0, which ButtonCube(2) undoes once the hints have solved the cube.
const ScrambleScript HomeTurnsGame {{0, 0, 2}, 7, {4, 12}};

int Code(const Codes& codes, Face face, int tile)
{
    return codes[static_cast<std::size_t>(face)][static_cast<std::size_t>(tile)];
}

// One visible tile taking the colour another visible tile had before a move.
struct Travel {
    Face toFace;
    int toTile;
    Face fromFace;
    int fromTile;
};

// What the viewer sees for each layer move, strip tile i = 0 to 3, k the layer's place. Its groups of four move
// numbers are written out here on purpose, apart from the move-number rule in CubeState.h, so that they check it.
std::vector<Travel> LayerTravels(int move)
{
    std::vector<Travel> travels;
    const int k = move % 4;
    for (int i = 0; i < 4; ++i) {
        switch (move / 4) {
        case 0: travels.push_back({Face::Right, 4 * k + i, Face::Left, 4 * k + i}); break;
        case 2: travels.push_back({Face::Left, 4 * k + i, Face::Right, 4 * k + i}); break;
        case 1: travels.push_back({Face::Top, k + 4 * i, Face::Left, k + 4 * i}); break;
        case 3: travels.push_back({Face::Left, k + 4 * i, Face::Top, k + 4 * i}); break;
        case 4: travels.push_back({Face::Top, 4 * (3 - k) + i, Face::Right, k + 4 * i}); break;
        default: travels.push_back({Face::Right, k + 4 * i, Face::Top, 4 * (3 - k) + i}); break;
        }
    }
    return travels;
}

// What the viewer sees for each whole-cube turn: one face's 16 tiles landing on another.
std::vector<Travel> TurnTravels(int turn)
{
    std::vector<Travel> travels;
    for (int t = 0; t < 16; ++t) {
        const int r = t / 4;
        const int c = t % 4;
        switch (turn) {
        case 0: travels.push_back({Face::Right, t, Face::Left, t}); break;
        case 1: travels.push_back({Face::Top, t, Face::Left, t}); break;
        case 2: travels.push_back({Face::Left, t, Face::Right, t}); break;
        case 3: travels.push_back({Face::Left, t, Face::Top, t}); break;
        case 4: travels.push_back({Face::Right, 4 * c + 3 - r, Face::Top, t}); break;
        default: travels.push_back({Face::Top, 4 * (3 - c) + r, Face::Right, t}); break;
        }
    }
    return travels;
}

bool Uniform(const Codes& codes)
{
    return std::all_of(codes.begin(), codes.end(), [](const auto& face) {
        return std::all_of(face.begin(), face.end(), [&face](int code) { return code == face[0]; });
    });
}

QList<int> CheckedCounts(const WindowHarness& harness)
{
    QList<int> checked;
    for (int count = 2; count <= 10; ++count)
        if (harness.Action(QStringLiteral("Menu%1Flips").arg(count))->isChecked())
            checked << count;
    return checked;
}

QString Plain(const QString& caption)
{
    return QString(caption).remove(QLatin1Char('&'));
}

} // namespace

class PuzzleWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void windowOpensCentredWithItsFrameAndIcon();
    void controlsStandAtTheirPlaces_data();
    void controlsStandAtTheirPlaces();
    void layerButtonsStandBesideTheEndOfTheirStrips();
    void clientAreaLinesAndFonts();
    void resizingMovesNothing();
    void focusStartsOnStartOverAndFollowsTheOrder();
    void focusWalksEachRunOfLayerButtonsNeighbourToNeighbour();
    void turnButtonsSayWhatTheyDo();

    void firstShowHasTheScrambledCubeAndNoWhite();
    void drawingMatchesTheRules_data();
    void drawingMatchesTheRules();

    void buttonsMoveTheTilesTheViewerExpects_data();
    void buttonsMoveTheTilesTheViewerExpects();
    void hintsSolveTheGame_data();
    void hintsSolveTheGame();
    void startOverRestoresAllSixFaces();
    void winBandTakesTheSystemButtonColours();

    void menusAreAsTabled();
    void rotationCommandStartsANewGame_data();
    void rotationCommandStartsANewGame();
    void activationRederivesTheMarks();
    void onlyTheCountInForceHasAMark();
    void closingTheAboutWindowRederivesTheMarks();
    void howToPlayShowsTheNineLines();
    void howToPlayNamesTheWindowAndItsButtons();
    void howToPlayBoxIsARealOkOnlyBox();
    void aboutOpensOverTheWindow();
    void keysDoOnlyWhatButtonsAndMenusDo();
};

void PuzzleWindowTest::initTestCase()
{
    InstallFontSubstitutes();
}

void PuzzleWindowTest::windowOpensCentredWithItsFrameAndIcon()
{
    WindowHarness harness({FirstGame});
    frmQuarvex& window = harness.Window();
    QVERIFY(harness.ShowAndWait());

    QCOMPARE(window.windowTitle(), QStringLiteral("Quarvex"));
    const Qt::WindowFlags flags = window.windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(flags.testFlag(Qt::WindowSystemMenuHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(window.windowIcon().availableSizes().contains(QSize(32, 32)));
    QCOMPARE(WindowLooks::Icon32(window), CubeIconArt::Render(32));

    // Centred by its outer size (the real frame is checked under Xvfb, in quarvex_under_xvfb.sh).
    QCOMPARE(window.frameGeometry().topLeft(), WindowLooks::CentredFrameCorner(window));
}

void PuzzleWindowTest::controlsStandAtTheirPlaces_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("caption");

    const QString none = QString();
    QTest::newRow("lblYouWon") << "lblYouWon" << QRect(24, 16, 273, 25) << "You did it!";
    const std::array<QPoint, 6> cubeButtons {QPoint(48, 136), QPoint(88, 224), QPoint(248, 136),
                                             QPoint(208, 56), QPoint(88, 56),  QPoint(208, 224)};
    for (int k = 0; k < 6; ++k) {
        const QString name = QStringLiteral("ButtonCube(%1)").arg(k);
        QTest::newRow(qPrintable(name)) << name << QRect(cubeButtons[static_cast<std::size_t>(k)], QSize(25, 25))
                                        << (k >= 4 ? QStringLiteral(" ") : none);
    }
    for (int k = 0; k < 4; ++k) {
        const std::array<std::pair<int, QPoint>, 6> layer {{
            {k, QPoint(86, 120 + 16 * k)},
            {8 + k, QPoint(224, 120 + 16 * k)},
            {4 + k, QPoint(99 + 15 * k, 190 + 10 * k)},
            {12 + k, QPoint(167 + 15 * k, 68 + 10 * k)},
            {16 + k, QPoint(167 + 15 * k, 220 - 10 * k)},
            {24 + k, QPoint(99 + 15 * k, 98 - 10 * k)},
        }};
        for (const auto& [move, position] : layer) {
            const QString name = QStringLiteral("ButtonFlip(%1)").arg(move);
            QTest::newRow(qPrintable(name)) << name << QRect(position, QSize(9, 13)) << none;
        }
    }
    QTest::newRow("ButtonStartOver") << "ButtonStartOver" << QRect(64, 296, 89, 25) << "&Start Over";
    QTest::newRow("ButtonSolve") << "ButtonSolve" << QRect(168, 296, 89, 25) << "&Next Hint";
}

void PuzzleWindowTest::controlsStandAtTheirPlaces()
{
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(QString, caption);
    WindowHarness harness({FirstGame});
    QVERIFY(harness.ShowAndWait());
    const auto* control = harness.Window().centralWidget()->findChild<QWidget*>(name);
    QVERIFY(control != nullptr);
    QCOMPARE(control->geometry(), geometry);
    if (const auto* button = qobject_cast<const QPushButton*>(control))
        QCOMPARE(button->text(), caption);
    if (const auto* label = qobject_cast<const QLabel*>(control)) {
        QCOMPARE(label->text(), caption);
        QVERIFY(label->alignment().testFlag(Qt::AlignHCenter));
        QVERIFY(label->isHidden());
    }
    // Caption text must fit inside its control at the intended font size.
    const QFontMetrics metrics(control->font());
    QVERIFY(metrics.horizontalAdvance(Plain(caption)) <= geometry.width() - 8);
    QVERIFY(metrics.height() <= geometry.height());
}

// Read from the reference drawing, apart from the positions tabled above: of the 48 tiles, the one nearest a layer
// button is an end of the strip the button moves (the tiles it takes, in LayerTravels), so a table that swapped
// two buttons, counted a layer from the wrong end or put a button beside the face it turns onto fails here.
void PuzzleWindowTest::layerButtonsStandBesideTheEndOfTheirStrips()
{
    WindowHarness harness({FirstGame});
    for (const Int16 move : CubeState::LayerMoves) {
        const QPointF centre = QRectF(harness.Button(QStringLiteral("ButtonFlip(%1)").arg(move))->geometry()).center();
        std::pair<Face, int> nearest {Face::Top, -1};
        double nearestDistance = 1e9;
        for (const Face face : {Face::Top, Face::Left, Face::Right}) {
            for (int tile = 0; tile < 16; ++tile) {
                const QPointF offset = QPointF(ReferenceDrawing::FillCentre(face, tile)) - centre;
                const double distance = std::hypot(offset.x(), offset.y());
                if (distance < nearestDistance) {
                    nearestDistance = distance;
                    nearest = {face, tile};
                }
            }
        }
        const std::vector<Travel> strip = LayerTravels(move);
        const std::pair<Face, int> firstEnd {strip.front().fromFace, strip.front().fromTile};
        const std::pair<Face, int> lastEnd {strip.back().fromFace, strip.back().fromTile};
        QVERIFY2(nearest == firstEnd || nearest == lastEnd,
                 qPrintable(QStringLiteral("ButtonFlip(%1) stands nearest tile %2 of face %3")
                                .arg(move)
                                .arg(nearest.second)
                                .arg(static_cast<int>(nearest.first))));
    }
}

void PuzzleWindowTest::clientAreaLinesAndFonts()
{
    WindowHarness harness({FirstGame});
    frmQuarvex& window = harness.Window();
    QVERIFY(harness.ShowAndWait());
    QCOMPARE(window.centralWidget()->size(), QSize(321, 332));
    QVERIFY(window.menuBar()->geometry().bottom() < window.centralWidget()->geometry().top());

    const QImage client = harness.GrabClient();
    for (const int x : {0, 160, 320}) {
        QCOMPARE(client.pixelColor(x, 0), QColor(128, 128, 128));
        QCOMPARE(client.pixelColor(x, 1), QColor(255, 255, 255));
        QCOMPARE(client.pixelColor(x, 2), QColor(192, 192, 192));
    }
    QCOMPARE(client.pixelColor(10, 300), QColor(192, 192, 192));
    // The grey line at row 0 and the white one at row 1, with the row below them as space for scaled screens.
    const auto* lines = window.centralWidget()->findChild<QWidget*>(QStringLiteral("linSeparator"));
    QCOMPARE(lines->geometry(), QRect(0, 0, 321, 3));

    const QFont buttonFont = harness.Button(QStringLiteral("ButtonStartOver"))->font();
    QCOMPARE(buttonFont.family(), QStringLiteral("MS Sans Serif"));
    QCOMPARE(buttonFont.pointSizeF(), 8.25);
    QVERIFY(buttonFont.bold());
    const QFont labelFont = window.centralWidget()->findChild<QLabel*>(QStringLiteral("lblYouWon"))->font();
    QCOMPARE(labelFont.family(), QStringLiteral("MS Sans Serif"));
    QCOMPARE(labelFont.pointSizeF(), 13.5);
    QVERIFY(labelFont.bold());
    // The stand-in is a plain sans from the installed set, not whatever the system falls back to.
    const QStringList standIns = QFont::substitutes(QStringLiteral("MS Sans Serif"));
    const QString shown = QFontInfo(buttonFont).family();
    QVERIFY2(standIns.contains(shown, Qt::CaseInsensitive), qPrintable(shown));
}

void PuzzleWindowTest::resizingMovesNothing()
{
    WindowHarness harness({FirstGame});
    frmQuarvex& window = harness.Window();
    QVERIFY(harness.ShowAndWait());
    const QList<QWidget*> children = window.centralWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    std::vector<std::pair<QWidget*, QRect>> before;
    std::transform(children.begin(), children.end(), std::back_inserter(before),
                   [](QWidget* child) { return std::pair(child, child->geometry()); });

    window.resize(window.width() + 150, window.height() + 90);
    QTRY_COMPARE(window.centralWidget()->size(), QSize(471, 422));
    for (const auto& [child, geometry] : before)
        QCOMPARE(child->geometry(), geometry);
    // The lines keep the length they got at load and stop short of the wider client area.
    const QImage client = harness.GrabClient();
    QCOMPARE(client.pixelColor(320, 0), QColor(128, 128, 128));
    QCOMPARE(client.pixelColor(321, 0), QColor(192, 192, 192));
}

void PuzzleWindowTest::focusStartsOnStartOverAndFollowsTheOrder()
{
    WindowHarness harness({FirstGame});
    frmQuarvex& window = harness.Window();
    QVERIFY(harness.ShowAndWait());
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QCOMPARE(QApplication::focusWidget(), harness.Button(QStringLiteral("ButtonStartOver")));

    QStringList expected {QStringLiteral("ButtonSolve")};
    for (int k = 0; k < 6; ++k)
        expected << QStringLiteral("ButtonCube(%1)").arg(k);
    for (const int move : {16, 17, 18, 19, 7, 6, 5, 4, 11, 10, 9, 8, 15, 14, 13, 12, 3, 2, 1, 0, 24, 25, 26, 27})
        expected << QStringLiteral("ButtonFlip(%1)").arg(move);
    expected << QStringLiteral("ButtonStartOver");

    QStringList visited;
    for (qsizetype i = 0; i < expected.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(visited, expected);
}

// Apart from the order tabled above: after Start Over, Next Hint and the cube buttons, Tab takes the layer buttons
// in runs of four, each run one class of moves (one kind of strip, one way), every step to the button beside.
void PuzzleWindowTest::focusWalksEachRunOfLayerButtonsNeighbourToNeighbour()
{
    WindowHarness harness({FirstGame});
    // The layer buttons as the focus chain takes them, round from Start Over back to it.
    QWidget* const start = harness.Button(QStringLiteral("ButtonStartOver"));
    std::vector<const QPushButton*> layerButtons;
    for (QWidget* widget = start->nextInFocusChain(); widget != start; widget = widget->nextInFocusChain()) {
        if (widget->objectName().startsWith(QStringLiteral("ButtonFlip(")))
            layerButtons.push_back(qobject_cast<const QPushButton*>(widget));
    }
    QCOMPARE(layerButtons.size(), std::size_t {24});
    const auto moveOf = [](const QPushButton* button) { return button->objectName().mid(11).chopped(1).toInt(); };
    QSet<int> classes;
    for (std::size_t k = 0; k < layerButtons.size(); ++k) {
        if (k % 4 == 0) {
            classes.insert(moveOf(layerButtons[k]) / 4);
            continue;
        }
        QCOMPARE(moveOf(layerButtons[k]) / 4, moveOf(layerButtons[k - 1]) / 4);
        const QPoint step = layerButtons[k]->geometry().topLeft() - layerButtons[k - 1]->geometry().topLeft();
        // Beside: one layer's step of 15 or 16 pixels across, or 15 across and 10 up or down.
        QVERIFY2(step.manhattanLength() <= 25, qPrintable(layerButtons[k]->objectName()));
    }
    QCOMPARE(classes.size(), 6);
}

void PuzzleWindowTest::turnButtonsSayWhatTheyDo()
{
    // Each of the 30 turn buttons carries its move's words from the one table that names the moves: the name a
    // screen reader says, the detail after it and the tool tip (the words themselves are the speech tests').
    WindowHarness harness({FirstGame});
    std::vector<std::pair<QString, TurnButtonWords>> turnButtons;
    turnButtons.reserve(CubeState::LayerMoves.size() + 6);
    std::transform(
        CubeState::LayerMoves.begin(), CubeState::LayerMoves.end(), std::back_inserter(turnButtons), [](Int16 move) {
            return std::pair(QStringLiteral("ButtonFlip(%1)").arg(move), TurnButtonWords::ForLayerMove(move));
        });
    for (Int16 turn = 0; turn < 6; ++turn)
        turnButtons.emplace_back(QStringLiteral("ButtonCube(%1)").arg(turn), TurnButtonWords::ForCubeTurn(turn));
    for (const auto& [object, words] : turnButtons) {
        const QPushButton* button = harness.Button(object);
        QCOMPARE(button->accessibleName(), words.name);
        QCOMPARE(button->accessibleDescription(), words.description);
        QCOMPARE(button->toolTip(), words.toolTip);
    }
    const auto buttons = harness.Window().centralWidget()->findChildren<QPushButton*>();
    const auto others = std::count_if(buttons.begin(), buttons.end(), [](const QPushButton* button) {
        return !button->objectName().startsWith(QStringLiteral("ButtonFlip")) &&
               !button->objectName().startsWith(QStringLiteral("ButtonCube"));
    });
    QCOMPARE(static_cast<std::size_t>(buttons.size() - others), turnButtons.size());
}

void PuzzleWindowTest::firstShowHasTheScrambledCubeAndNoWhite()
{
    WindowHarness harness({FirstGame});
    QVERIFY(harness.ShowAndWait());
    const Codes visible = harness.VisibleCodes();
    QCOMPARE(visible, harness.EngineCodes());
    for (const auto& face : visible)
        for (const int code : face)
            QVERIFY(code >= 9 && code <= 14);
    QVERIFY(!Uniform(visible));
}

void PuzzleWindowTest::drawingMatchesTheRules_data()
{
    QTest::addColumn<bool>("solved");
    QTest::newRow("solved in its home orientation") << true;
    QTest::newRow("mixed") << false;
}

void PuzzleWindowTest::drawingMatchesTheRules()
{
    QFETCH(bool, solved);
    WindowHarness harness({HomeTurnsGame, MixedGame});
    QVERIFY(harness.ShowAndWait());
    Codes expected {};
    if (solved) {
        WindowHarness::Click(harness.Button(QStringLiteral("ButtonSolve")));
        WindowHarness::Click(harness.Button(QStringLiteral("ButtonSolve")));
        WindowHarness::Click(harness.Button(QStringLiteral("ButtonCube(2)")));
        // Yellow top, light blue left, light magenta right, written out rather than read from the game.
        for (int tile = 0; tile < 16; ++tile) {
            expected[0][static_cast<std::size_t>(tile)] = 14;
            expected[1][static_cast<std::size_t>(tile)] = 9;
            expected[2][static_cast<std::size_t>(tile)] = 13;
        }
    } else {
        harness.Action(QStringLiteral("Menu10Flips"))->trigger();
        expected = harness.EngineCodes();
        QVERIFY(!Uniform(expected));
    }
    const QImage reference = ReferenceDrawing::Client(ReferenceDrawing::TilesOf(expected));
    const QString mismatch = harness.CompareWithReference(harness.GrabClient(), reference);
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

void PuzzleWindowTest::buttonsMoveTheTilesTheViewerExpects_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("wholeCube");
    QTest::addColumn<int>("index");
    for (const int move : CubeState::LayerMoves)
        QTest::addRow("ButtonFlip(%d)", move) << QStringLiteral("ButtonFlip(%1)").arg(move) << false << move;
    for (int turn = 0; turn < 6; ++turn)
        QTest::addRow("ButtonCube(%d)", turn) << QStringLiteral("ButtonCube(%1)").arg(turn) << true << turn;
}

void PuzzleWindowTest::buttonsMoveTheTilesTheViewerExpects()
{
    QFETCH(QString, button);
    QFETCH(bool, wholeCube);
    QFETCH(int, index);
    WindowHarness harness({FirstGame, MixedGame});
    QVERIFY(harness.ShowAndWait());
    harness.Action(QStringLiteral("Menu10Flips"))->trigger();
    QPushButton* solve = harness.Button(QStringLiteral("ButtonSolve"));
    QVERIFY(solve->isEnabled());
    const bool wonBefore = harness.Window().centralWidget()->findChild<QLabel*>()->isVisible();

    const Codes before = harness.VisibleCodes();
    WindowHarness::Click(harness.Button(button));
    const Codes after = harness.VisibleCodes();

    bool changed = false;
    for (const Travel& travel : wholeCube ? TurnTravels(index) : LayerTravels(index)) {
        QCOMPARE(Code(after, travel.toFace, travel.toTile), Code(before, travel.fromFace, travel.fromTile));
        changed = changed || Code(after, travel.toFace, travel.toTile) != Code(before, travel.toFace, travel.toTile);
    }
    QVERIFY2(changed, "the test cube should make every move visible");
    QVERIFY(!solve->isEnabled());
    if (wholeCube)
        QCOMPARE(harness.Window().centralWidget()->findChild<QLabel*>()->isVisible(), wonBefore);
}

void PuzzleWindowTest::hintsSolveTheGame_data()
{
    QTest::addColumn<int>("count");
    for (const int count : {2, 5, 10})
        QTest::addRow("%d rotations", count) << count;
}

void PuzzleWindowTest::hintsSolveTheGame()
{
    QFETCH(int, count);
    ScrambleScript game {{2, 1, 3}, 11, {}};
    for (int i = 0; i < count; ++i)
        game.moveIndices.push_back((5 * i + 3) % 16);
    WindowHarness harness({FirstGame, game});
    QVERIFY(harness.ShowAndWait());
    harness.Action(QStringLiteral("Menu%1Flips").arg(count))->trigger();

    QPushButton* solve = harness.Button(QStringLiteral("ButtonSolve"));
    const auto* youWon = harness.Window().centralWidget()->findChild<QLabel*>(QStringLiteral("lblYouWon"));
    for (int press = 1; press < count; ++press) {
        WindowHarness::Click(solve);
        QVERIFY(solve->isEnabled());
        QVERIFY(!Uniform(harness.VisibleCodes()));
    }
    WindowHarness::Click(solve);
    QVERIFY(youWon->isVisible());
    QVERIFY(!solve->isEnabled());
    QVERIFY(Uniform(harness.VisibleCodes()));

    // A whole-cube turn keeps the win shown; Start Over hides it and arms the hints again.
    WindowHarness::Click(harness.Button(QStringLiteral("ButtonCube(3)")));
    QVERIFY(youWon->isVisible());
    WindowHarness::Click(harness.Button(QStringLiteral("ButtonStartOver")));
    QVERIFY(!youWon->isVisible());
    QVERIFY(solve->isEnabled());
}

// Returns "" when every pixel of the band is its background, its text colour, or an edge blend between the two,
// with the background all round its border and some text in the full colour.
QString CheckBand(const QImage& client, const QRect& band, const QColor& face, const QColor& text)
{
    const auto between = [](int value, int a, int b) { return value >= std::min(a, b) && value <= std::max(a, b); };
    int inked = 0;
    for (int y = band.top(); y <= band.bottom(); ++y) {
        for (int x = band.left(); x <= band.right(); ++x) {
            const QColor pixel = client.pixelColor(x, y);
            const bool border = x == band.left() || x == band.right() || y == band.top() || y == band.bottom();
            if (border && pixel.rgb() != face.rgb())
                return QStringLiteral("border pixel (%1, %2) is %3, not the button face")
                    .arg(x)
                    .arg(y)
                    .arg(pixel.name());
            if (!between(pixel.red(), face.red(), text.red()) || !between(pixel.green(), face.green(), text.green()) ||
                !between(pixel.blue(), face.blue(), text.blue()))
                return QStringLiteral("pixel (%1, %2) is %3, neither face nor text").arg(x).arg(y).arg(pixel.name());
            inked += pixel.rgb() == text.rgb() ? 1 : 0;
        }
    }
    return inked > 50 ? QString() : QStringLiteral("only %1 pixels in the text colour").arg(inked);
}

void PuzzleWindowTest::winBandTakesTheSystemButtonColours()
{
    // Colours no other role of the window uses, so a band in the window's grey or its text colour shows.
    const QPalette system = QApplication::palette();
    QPalette colours = system;
    colours.setColor(QPalette::Button, QColor(40, 160, 220));
    colours.setColor(QPalette::ButtonText, QColor(200, 30, 60));
    QApplication::setPalette(colours);
    const auto restore = qScopeGuard([&system] { QApplication::setPalette(system); });

    WindowHarness harness({FirstGame});
    QVERIFY(harness.ShowAndWait());
    for (int hint = 0; hint < 2; ++hint)
        WindowHarness::Click(harness.Button(QStringLiteral("ButtonSolve")));
    QVERIFY(harness.Window().Game().State().IsSolved());
    const QRect band(24, 16, 273, 25);
    QString error = CheckBand(harness.GrabClient(), band, QColor(40, 160, 220), QColor(200, 30, 60));
    QVERIFY2(error.isEmpty(), qPrintable(error));

    // A change of the system's colours while it is shown reaches it too.
    colours.setColor(QPalette::Button, QColor(250, 240, 120));
    colours.setColor(QPalette::ButtonText, QColor(20, 90, 30));
    QApplication::setPalette(colours);
    QCoreApplication::processEvents();
    error = CheckBand(harness.GrabClient(), band, QColor(250, 240, 120), QColor(20, 90, 30));
    QVERIFY2(error.isEmpty(), qPrintable(error));
}

void PuzzleWindowTest::startOverRestoresAllSixFaces()
{
    WindowHarness harness({FirstGame});
    QVERIFY(harness.ShowAndWait());
    const CubeState scrambled = harness.Window().Game().State();
    const Codes scrambledView = harness.VisibleCodes();

    for (const char* name : {"ButtonCube(1)", "ButtonFlip(5)", "ButtonCube(4)", "ButtonFlip(26)", "ButtonFlip(11)"})
        WindowHarness::Click(harness.Button(QString::fromLatin1(name)));
    QVERIFY(!(harness.Window().Game().State() == scrambled));

    WindowHarness::Click(harness.Button(QStringLiteral("ButtonStartOver")));
    QVERIFY(harness.Window().Game().State() == scrambled);
    QCOMPARE(harness.VisibleCodes(), scrambledView);
    QVERIFY(harness.Button(QStringLiteral("ButtonSolve"))->isEnabled());
    QCOMPARE(harness.Window().Game().HintIndex(), 1);
}

void PuzzleWindowTest::menusAreAsTabled()
{
    WindowHarness harness({FirstGame});
    const QList<QAction*> menus = harness.Window().menuBar()->actions();
    QCOMPARE(menus.size(), 2);
    QCOMPARE(menus[0]->text(), QStringLiteral("&File"));
    QCOMPARE(menus[1]->text(), QStringLiteral("&Help"));

    QStringList file;
    for (const QAction* item : menus[0]->menu()->actions())
        file << (item->isSeparator() ? QStringLiteral("-") : item->text());
    QStringList expectedFile;
    for (int count = 2; count <= 9; ++count)
        expectedFile << QStringLiteral("&%1 Random Rotations").arg(count);
    expectedFile << QStringLiteral("1&0 Random Rotations") << QStringLiteral("-") << QStringLiteral("E&xit");
    QCOMPARE(file, expectedFile);

    QStringList help;
    for (const QAction* item : menus[1]->menu()->actions())
        help << (item->isSeparator() ? QStringLiteral("-") : item->text());
    QCOMPARE(help, QStringList(
                       {QStringLiteral("&How to Play..."), QStringLiteral("-"), QStringLiteral("&About Quarvex...")}));

    for (const QAction* item : harness.Window().findChildren<QAction*>())
        QVERIFY2(item->shortcut().isEmpty(), qPrintable(item->text()));
    // Right after start-up only "&2 Random Rotations" is checked.
    QCOMPARE(CheckedCounts(harness), QList<int>({2}));
}

void PuzzleWindowTest::onlyTheCountInForceHasAMark()
{
    // As Fusion draws the File menu: a mark left of the chosen count's caption, nothing left of the others.
    WindowHarness harness({FirstGame, FirstGame});
    QVERIFY(harness.ShowAndWait());
    harness.Action(QStringLiteral("Menu5Flips"))->trigger();
    auto* file = harness.Window().menuBar()->findChild<QMenu*>(QStringLiteral("MenuGame"));
    file->setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    const auto restore = qScopeGuard([file] {
        file->hide();
        delete file->style();
        file->setStyle(nullptr);
    });
    file->popup(QPoint(0, 0));
    QVERIFY(QTest::qWaitForWindowExposed(file));
    const QImage shown = file->grab().toImage();
    for (int count = 2; count <= 10; ++count) {
        QAction* item = harness.Action(QStringLiteral("Menu%1Flips").arg(count));
        const QRect row = file->actionGeometry(item);
        // The column where a mark stands, short of the caption.
        const QRect column(row.left() + 3, row.top() + 1, 18, row.height() - 2);
        const QRgb plain = shown.pixel(column.topLeft());
        int ink = 0;
        for (int y = column.top(); y <= column.bottom(); ++y) {
            for (int x = column.left(); x <= column.right(); ++x)
                ink += shown.pixel(x, y) != plain ? 1 : 0;
        }
        QVERIFY2((ink > 0) == (count == 5), qPrintable(QStringLiteral("%1: %2 pixels marked").arg(count).arg(ink)));
    }
}

void PuzzleWindowTest::rotationCommandStartsANewGame_data()
{
    QTest::addColumn<QList<int>>("commands");
    QTest::newRow("ten from two") << QList<int>({10});
    QTest::newRow("the count in force") << QList<int>({2});
    QTest::newRow("five, then three") << QList<int>({5, 3});
    QTest::newRow("ten twice") << QList<int>({10, 10});
}

void PuzzleWindowTest::rotationCommandStartsANewGame()
{
    QFETCH(QList<int>, commands);
    WindowHarness harness({FirstGame});
    QVERIFY(harness.ShowAndWait());
    QPushButton* solve = harness.Button(QStringLiteral("ButtonSolve"));
    for (const int count : commands) {
        // A move of the player's own first, so the new game's effects show.
        WindowHarness::Click(harness.Button(QStringLiteral("ButtonFlip(7)")));
        QVERIFY(!solve->isEnabled());
        const int reseeds = harness.Random().Reseeds();

        harness.Action(QStringLiteral("Menu%1Flips").arg(count))->trigger();
        QCOMPARE(CheckedCounts(harness), QList<int>({count}));
        QCOMPARE(harness.Random().Reseeds(), reseeds + 1);
        QCOMPARE(harness.Window().Game().RotationCount(), count);
        QCOMPARE(static_cast<int>(harness.Window().Game().MoveLog().size()), count);
        QCOMPARE(harness.Window().Game().HintIndex(), count - 1);
        QVERIFY(solve->isEnabled());
        QCOMPARE(harness.VisibleCodes(), harness.EngineCodes());
    }
}

void PuzzleWindowTest::activationRederivesTheMarks()
{
    WindowHarness harness({FirstGame});
    frmQuarvex& window = harness.Window();
    QAction* menu2 = harness.Action(QStringLiteral("Menu2Flips"));
    QAction* menu7 = harness.Action(QStringLiteral("Menu7Flips"));

    // The first activation leaves the marks as they are; every later one derives them from the count. A stray
    // mark set behind the handlers' back shows it.
    const auto markBehindTheirBack = [](QAction* item) {
        item->setCheckable(true);
        item->setChecked(true);
    };
    markBehindTheirBack(menu7);
    window.Form_Activate();
    QCOMPARE(CheckedCounts(harness), QList<int>({2, 7}));
    window.Form_Activate();
    QCOMPARE(CheckedCounts(harness), QList<int>({2}));

    harness.Action(QStringLiteral("Menu6Flips"))->trigger();
    markBehindTheirBack(menu2);
    markBehindTheirBack(menu7);
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(&window, &activate);
    QCOMPARE(CheckedCounts(harness), QList<int>({6}));
}

void PuzzleWindowTest::closingTheAboutWindowRederivesTheMarks()
{
    WindowHarness harness({FirstGame});
    frmQuarvex& window = harness.Window();
    QVERIFY(harness.ShowAndWait());
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    harness.Action(QStringLiteral("Menu4Flips"))->trigger();

    // A real modal window over the puzzle window, as the About window is; while it is open the marks go wrong.
    harness.About().whileOpen = [&](QWidget* parent) {
        QDialog about(parent);
        QTimer::singleShot(50, &about, [&] {
            harness.Action(QStringLiteral("Menu9Flips"))->setChecked(true);
            about.accept();
        });
        about.exec();
    };
    harness.Action(QStringLiteral("MenuAbout"))->trigger();
    QTRY_VERIFY(window.isActiveWindow());
    QTRY_COMPARE(CheckedCounts(harness), QList<int>({4}));
}

void PuzzleWindowTest::howToPlayShowsTheNineLines()
{
    WindowHarness harness({FirstGame});
    harness.Action(QStringLiteral("MenuInstructions"))->trigger();
    QCOMPARE(harness.Boxes().shown.size(), std::size_t {1});
    const RecordingMessageBoxes::Box& box = harness.Boxes().shown.front();
    QCOMPARE(box.parent, &harness.Window());
    QCOMPARE(box.title, QStringLiteral("Quarvex"));
    QCOMPARE(box.icon, QMessageBox::NoIcon);
    QCOMPARE(box.text, HowToPlayText());
    QCOMPARE(box.text.split(QStringLiteral("\r\n")).size(), 9);
    QCOMPARE(box.text.count(QLatin1Char('\n')), box.text.count(QStringLiteral("\r\n")));
}

// Apart from the text tabled above: its title line is the window's name, and the buttons it sends the player to
// are named as they read.
void PuzzleWindowTest::howToPlayNamesTheWindowAndItsButtons()
{
    WindowHarness harness({FirstGame});
    harness.Action(QStringLiteral("MenuInstructions"))->trigger();
    QCOMPARE(harness.Boxes().shown.size(), std::size_t {1});
    const QString text = harness.Boxes().shown.front().text;
    QCOMPARE(text.section(QStringLiteral("\r\n"), 0, 0), harness.Window().windowTitle().toUpper());
    for (const QString& name : {QStringLiteral("ButtonStartOver"), QStringLiteral("ButtonSolve")})
        QVERIFY2(text.contains(Plain(harness.Button(name)->text())), qPrintable(name));
}

void PuzzleWindowTest::howToPlayBoxIsARealOkOnlyBox()
{
    ScriptedRandomSource random;
    FirstGame.PushTo(random);
    QtMessageBoxes boxes;
    RecordingAboutOpener about;
    frmQuarvex window(random, boxes, about);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    bool inspected = false;
    QTimer poll;
    connect(&poll, &QTimer::timeout, this, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr)
            return;
        poll.stop();
        inspected = true;
        QCOMPARE(box->windowTitle(), QStringLiteral("Quarvex"));
        QCOMPARE(box->text(), HowToPlayText());
        QCOMPARE(box->icon(), QMessageBox::NoIcon);
        QCOMPARE(box->standardButtons(), QMessageBox::StandardButtons(QMessageBox::Ok));
        QCOMPARE(box->buttons().size(), 1);
        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    });
    poll.start(10);
    // Whatever the checks found, the box must not stay open and block the run.
    QTimer::singleShot(5000, &window, [] {
        if (QWidget* modal = QApplication::activeModalWidget())
            modal->close();
    });
    window.findChild<QAction*>(QStringLiteral("MenuInstructions"))->trigger();
    QVERIFY(inspected);
}

void PuzzleWindowTest::aboutOpensOverTheWindow()
{
    WindowHarness harness({FirstGame});
    harness.Action(QStringLiteral("MenuAbout"))->trigger();
    QCOMPARE(harness.About().parents, std::vector<QWidget*>({&harness.Window()}));
}

void PuzzleWindowTest::keysDoOnlyWhatButtonsAndMenusDo()
{
    WindowHarness harness({FirstGame});
    frmQuarvex& window = harness.Window();
    QVERIFY(harness.ShowAndWait());
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QPushButton* startOver = harness.Button(QStringLiteral("ButtonStartOver"));
    QPushButton* solve = harness.Button(QStringLiteral("ButtonSolve"));

    // Letters without an access key, digits, Enter and Escape change nothing.
    const CubeState scrambled = window.Game().State();
    QSignalSpy startOverClicks(startOver, &QPushButton::clicked);
    QSignalSpy solveClicks(solve, &QPushButton::clicked);
    for (const Qt::Key key : {Qt::Key_Q, Qt::Key_X, Qt::Key_5, Qt::Key_0, Qt::Key_Return, Qt::Key_Escape})
        QTest::keyClick(&window, key);
    QVERIFY(window.Game().State() == scrambled);
    QCOMPARE(startOverClicks.count(), 0);
    QCOMPARE(solveClicks.count(), 0);

    // Alt+N presses Next Hint and Alt+S Start Over at once, once per press: two quick hints undo two moves.
    QTest::keyClick(&window, Qt::Key_N, Qt::AltModifier);
    QCOMPARE(solveClicks.count(), 1);
    QCOMPARE(window.Game().HintIndex(), 0);
    QTest::keyClick(&window, Qt::Key_S, Qt::AltModifier);
    QCOMPARE(startOverClicks.count(), 1);
    QVERIFY(window.Game().State() == scrambled);
    QTest::keyClick(&window, Qt::Key_N, Qt::AltModifier);
    QTest::keyClick(&window, Qt::Key_N, Qt::AltModifier);
    QCOMPARE(solveClicks.count(), 3);
    QVERIFY(window.Game().State().IsSolved());

    // A key is handled before the click that follows it: Start Over, then the layer move on the scramble.
    QPushButton* layer = harness.Button(QStringLiteral("ButtonFlip(5)"));
    WindowHarness::Click(layer);
    QTest::keyClick(&window, Qt::Key_S, Qt::AltModifier);
    WindowHarness::Click(layer);
    CubeState expected = scrambled;
    expected.ApplyMove(5);
    QVERIFY(window.Game().State() == expected);

    // The layer move turned the hints off: Alt+N presses nothing now.
    QVERIFY(!solve->isEnabled());
    QTest::keyClick(&window, Qt::Key_N, Qt::AltModifier);
    QCOMPARE(solveClicks.count(), 3);
    QVERIFY(window.Game().State() == expected);
}

QTEST_MAIN(PuzzleWindowTest)
#include "PuzzleWindowTest.moc"
