// Guards the words on their own, with no window: the reports of a whole game as the engine tells it, the cube's
// two readings, what each turn button is called, and the How to Play message.
#include "ColourCodes.h"
#include "CubeFixtures.h"
#include "CubeSight.h"
#include "CubeWording.h"
#include "HowToPlay.h"
#include "LayerTrace.h"
#include "PlayReport.h"
#include "Puzzle.h"
#include "RecordingCubeView.h"
#include "ReportWording.h"
#include "ScrambleScript.h"
#include "TurnButtonWords.h"

#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include <algorithm>
#include <array>
#include <functional>
#include <iterator>
#include <map>
#include <vector>

namespace {

const ScrambleScript TwoMoveGame {{1, 3, 2}, 5, {3, 9}};

// The cube as the two-move game's scramble leaves it.
CubeState TwoMoveScramble();

const QString TwoMoveStart = QStringLiteral("Top almost yellow, left almost magenta, right mixed.");

// A game played on the engine alone, worded as the window words it.
class WordedGame {
public:
    WordedGame()
    {
        TwoMoveGame.PushTo(random_);
        puzzle_.NewGame();
    }

    Puzzle& Game() { return puzzle_; }

    // The words of the last report the engine told.
    QString LastReport() const
    {
        return view_.Reports().empty() ? QString()
                                       : report_.Words(view_.Reports().back(), CubeSight(view_.ReportedCubes().back()));
    }

private:
    RecordingCubeView view_;
    ScriptedRandomSource random_;
    Puzzle puzzle_ {view_, random_};
    CubeWording cube_;
    ReportWording report_ {cube_};
};

CubeState TwoMoveScramble()
{
    WordedGame game;
    return game.Game().State();
}

} // namespace

class WordingTest : public QObject {
    Q_OBJECT

private slots:
    void eachActionOfAGameIsWorded();
    void ownMoveNamesTheFaceItsLayerCameOnto_data();
    void ownMoveNamesTheFaceItsLayerCameOnto();
    void pictureLinesSayEachRowInRuns();
    void pictureLinesNameARepeatedRow_data();
    void pictureLinesNameARepeatedRow();
    void stripColoursAreSaidInRuns_data();
    void stripColoursAreSaidInRuns();
    void summarySaysEachFaceBriefly_data();
    void summarySaysEachFaceBriefly();
    void turnButtonsAreNamedAsTheyMove_data();
    void turnButtonsAreNamedAsTheyMove();
    void turnButtonNamesAreShortDistinctAndSpeakable();
    void layerDescriptionsSayWhatTheMoveDoes();
    void howToPlayIsTheNineLines();
};

void WordingTest::eachActionOfAGameIsWorded()
{
    // The two-move game by every kind of action, in order: a hint is named after the button of its move, the move
    // that wins says so first, a move of one's own the strip it brought into view, the first own move that the
    // hints are off and the second not, a whole-cube turn the faces in brief in the picture's order, unnamed.
    using Step = std::function<void(Puzzle&)>;
    const std::vector<std::pair<Step, QString>> steps {
        {[](Puzzle&) {}, QStringLiteral("New game, 2 rotations. ") + TwoMoveStart},
        {[](Puzzle& p) { p.ButtonSolve_Click(); }, QStringLiteral("Hint 1 of 2, Right column 2 down.")},
        {[](Puzzle& p) { p.ButtonSolve_Click(); }, QStringLiteral("You did it! Hint 2 of 2.")},
        {[](Puzzle& p) { p.ButtonCube_Click(3); }, QStringLiteral("Red, yellow, cyan.")},
        {[](Puzzle& p) { p.ButtonStartOver_Click(); }, QStringLiteral("Back to the start, hints on.")},
        {[](Puzzle& p) { p.ButtonFlip_Click(1); }, QStringLiteral("Left, 2 blue yellow blue. Hints off.")},
        {[](Puzzle& p) { p.ButtonFlip_Click(0); }, QStringLiteral("Left, 2 blue yellow blue.")},
        {[](Puzzle& p) { p.ButtonFlip_Click(16); }, QStringLiteral("Right, green.")},
        {[](Puzzle& p) { p.ButtonCube_Click(0); }, QStringLiteral("Mixed, mixed, mixed.")},
    };
    WordedGame game;
    for (const auto& [step, words] : steps) {
        step(game.Game());
        QCOMPARE(game.LastReport(), words);
    }
}

void WordingTest::ownMoveNamesTheFaceItsLayerCameOnto_data()
{
    // From the solved cube, one move of each kind: the button has just named the layer, so the report names only
    // the face where a hidden face's strip came into view (the one facing the face that the layer leaves), and its
    // colours.
    QTest::addColumn<int>("move");
    QTest::addColumn<QString>("words");
    QTest::newRow("row to the right") << 0 << QStringLiteral("Left, red.");
    QTest::newRow("row to the left") << 9 << QStringLiteral("Right, cyan.");
    QTest::newRow("left column up") << 5 << QStringLiteral("Left, green.");
    QTest::newRow("left column down") << 14 << QStringLiteral("Top, cyan.");
    QTest::newRow("right column up") << 19 << QStringLiteral("Right, green.");
    QTest::newRow("right column down, a row of the top") << 26 << QStringLiteral("Top, red.");
}

void WordingTest::ownMoveNamesTheFaceItsLayerCameOnto()
{
    QFETCH(int, move);
    QFETCH(QString, words);
    CubeState cube = SolvedCube();
    cube.ApplyMove(static_cast<Int16>(move));
    PlayReport report;
    report.move = static_cast<Int16>(move);
    const CubeWording cubeWords;
    QCOMPARE(ReportWording(cubeWords).Words(report, CubeSight(cube)), words);
}

void WordingTest::pictureLinesSayEachRowInRuns()
{
    // One line a row, the face named on its first, runs of a colour said once with their count, a row like the one
    // above "same"; each line as long as it can be, so a change of colours never moves where a line starts.
    const CubeWording wording;
    const QStringList solved = wording.Full(CubeSight(SolvedCube())).split('\n');
    const QStringList mixed = wording.Full(CubeSight(TwoMoveScramble())).split('\n');
    QCOMPARE(solved.size(), 12);
    QCOMPARE(mixed.size(), 12);
    for (int line = 0; line < 12; ++line)
        QCOMPARE(mixed[line].size(), solved[line].size());
    const auto trimmed = [](const QStringList& lines) {
        QStringList words;
        for (const QString& line : lines)
            words << line.trimmed();
        return words;
    };
    QCOMPARE(trimmed(solved), QStringList({"Top yellow", "same", "same", "same", "Left blue", "same", "same", "same",
                                           "Right magenta", "same", "same", "same"}));
    QCOMPARE(trimmed(mixed),
             QStringList({"Top yellow", "same", "3 cyan magenta", "yellow", "Left magenta", "same", "same", "blue",
                          "Right cyan green 2 cyan", "same", "same", "magenta green 2 magenta"}));
}

void WordingTest::pictureLinesNameARepeatedRow_data()
{
    // The left face's four rows, and its four lines: a row said before, not just above, is named by the row that
    // said it; a one-colour row keeps its shorter word.
    using Rows = std::array<CubeSight::Colours, 4>;
    QTest::addColumn<Rows>("rows");
    QTest::addColumn<QStringList>("lines");
    const Int16 red = ColourCode::LightRed;
    const Int16 blue = ColourCode::LightBlue;
    const Int16 green = ColourCode::LightGreen;
    const CubeSight::Colours runs {red, red, blue, green};
    const CubeSight::Colours turns {red, blue, red, blue};
    const CubeSight::Colours allBlue {blue, blue, blue, blue};
    QTest::newRow("like row 1") << Rows {runs, allBlue, runs, allBlue}
                                << QStringList {"Left 2 red blue green", "blue", "like row 1", "blue"};
    QTest::newRow("like row 2") << Rows {allBlue, turns, runs, turns}
                                << QStringList {"Left blue", "red blue twice", "2 red blue green", "like row 2"};
    QTest::newRow("the row above first") << Rows {runs, runs, allBlue, runs}
                                         << QStringList {"Left 2 red blue green", "same", "blue", "like row 1"};
}

void WordingTest::pictureLinesNameARepeatedRow()
{
    using Rows = std::array<CubeSight::Colours, 4>;
    QFETCH(Rows, rows);
    QFETCH(QStringList, lines);
    CubeState cube = SolvedCube();
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column)
            cube.SetCube(CubeSight::Shown(CubeSight::Face::Left), static_cast<Int16>(row * 4 + column),
                         rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)]);
    }
    QStringList left = CubeWording().Full(CubeSight(cube)).split('\n').mid(4, 4);
    for (QString& line : left)
        line = line.trimmed();
    QCOMPARE(left, lines);
}

void WordingTest::stripColoursAreSaidInRuns_data()
{
    QTest::addColumn<CubeSight::Colours>("colours");
    QTest::addColumn<QString>("words");
    const Int16 red = ColourCode::LightRed;
    const Int16 blue = ColourCode::LightBlue;
    const Int16 green = ColourCode::LightGreen;
    QTest::newRow("one colour") << CubeSight::Colours {red, red, red, red} << QStringLiteral("red");
    QTest::newRow("runs counted") << CubeSight::Colours {red, red, blue, green} << QStringLiteral("2 red blue green");
    QTest::newRow("two by turns") << CubeSight::Colours {red, blue, red, blue} << QStringLiteral("red blue twice");
    QTest::newRow("two pairs") << CubeSight::Colours {red, red, blue, blue} << QStringLiteral("2 red 2 blue");
    QTest::newRow("mirrored") << CubeSight::Colours {red, blue, blue, red} << QStringLiteral("red 2 blue red");
    QTest::newRow("three by turns") << CubeSight::Colours {red, blue, red, green}
                                    << QStringLiteral("red blue red green");
}

void WordingTest::stripColoursAreSaidInRuns()
{
    QFETCH(CubeSight::Colours, colours);
    QFETCH(QString, words);
    QCOMPARE(CubeWording().Colours(colours), words);
}

void WordingTest::summarySaysEachFaceBriefly_data()
{
    QTest::addColumn<CubeState>("cube");
    QTest::addColumn<QString>("words");
    QTest::newRow("solved") << SolvedCube() << QStringLiteral("Top yellow, left blue, right magenta.");
    QTest::newRow("two-move scramble") << TwoMoveScramble() << TwoMoveStart;
    CubeState twoRows = SolvedCube();
    twoRows.ApplyMove(0);
    twoRows.ApplyMove(2);
    QTest::newRow("rows 1 and 3 moved") << twoRows << QStringLiteral("Top yellow, left half red, right half blue.");
    // Two neighbouring strips apart make one band, both counted.
    CubeState neighbours = SolvedCube();
    neighbours.ApplyMove(1);
    neighbours.ApplyMove(2);
    QTest::newRow("rows 2 and 3 moved") << neighbours
                                        << QStringLiteral("Top yellow, left half blue, right half magenta.");
    CubeState oneColumn = SolvedCube();
    oneColumn.ApplyMove(5);
    QTest::newRow("column 2 moved") << oneColumn
                                    << QStringLiteral("Top almost yellow, left almost blue, right magenta.");
    // Rows 3 and 4 of the left face start with a red tile: two rows apart, but only column 1.
    CubeState corner = SolvedCube();
    for (const Int16 tile : {8, 12})
        corner.SetCube(CubeSight::Shown(CubeSight::Face::Left), tile, ColourCode::LightRed);
    QTest::newRow("one column beats two rows")
        << corner << QStringLiteral("Top yellow, left almost blue, right magenta.");
}

void WordingTest::summarySaysEachFaceBriefly()
{
    QFETCH(CubeState, cube);
    QFETCH(QString, words);
    const CubeWording wording;
    QCOMPARE(wording.Summary(CubeSight(cube)), words);
    // Without the names, the same briefs in the same order.
    QString unnamed = words;
    unnamed.remove(QRegularExpression(QStringLiteral("(Top|left|right) ")));
    unnamed[0] = unnamed[0].toUpper();
    QCOMPARE(wording.Briefs(CubeSight(cube)), unnamed);
}

void WordingTest::turnButtonsAreNamedAsTheyMove_data()
{
    QTest::addColumn<TurnButtonWords>("words");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("toolTip");
    const auto layer = [](int move) { return TurnButtonWords::ForLayerMove(static_cast<Int16>(move)); };
    QTest::newRow("row right") << layer(0) << QStringLiteral("Row 1 to the right")
                               << QStringLiteral("Turn row 1 of the left face onto the right face");
    QTest::newRow("row right, second") << layer(1) << QStringLiteral("Row 2 to the right")
                                       << QStringLiteral("Turn row 2 of the left face onto the right face");
    QTest::newRow("row left") << layer(11) << QStringLiteral("Row 4 to the left")
                              << QStringLiteral("Turn row 4 of the right face onto the left face");
    QTest::newRow("left column up") << layer(5) << QStringLiteral("Left column 2 up")
                                    << QStringLiteral(
                                           "Turn column 2 of the left face up onto the top face, where it stays "
                                           "column 2");
    QTest::newRow("left column down") << layer(14) << QStringLiteral("Left column 3 down")
                                      << QStringLiteral("Turn column 3 of the top face, the strip above column 3 of "
                                                        "the left face, down onto it");
    QTest::newRow("right column up") << layer(19) << QStringLiteral("Right column 4 up")
                                     << QStringLiteral("Turn column 4 of the right face up onto the top face, where "
                                                       "it becomes row 1");
    QTest::newRow("right column down") << layer(26) << QStringLiteral("Right column 3 down")
                                       << QStringLiteral("Turn row 2 of the top face, the strip above column 3 of the "
                                                         "right face, down onto it");
    QTest::newRow("cube left to right")
        << TurnButtonWords::ForCubeTurn(0) << QStringLiteral("Cube left to right")
        << QStringLiteral("Turn the whole cube: the left face to the right, the back-left face into view");
    QTest::newRow("cube right to top")
        << TurnButtonWords::ForCubeTurn(5) << QStringLiteral("Cube right to top")
        << QStringLiteral("Turn the whole cube: the right face up to the top, the bottom face into view");
}

void WordingTest::turnButtonsAreNamedAsTheyMove()
{
    QFETCH(TurnButtonWords, words);
    QFETCH(QString, name);
    QFETCH(QString, toolTip);
    QCOMPARE(words.name, name);
    QCOMPARE(words.toolTip, toolTip);
}

void WordingTest::turnButtonNamesAreShortDistinctAndSpeakable()
{
    // A reader speaks the name on every Tab and the description after it: no punctuation it would say aloud, the
    // detail longer than the name and the tool tip, and no two buttons alike.
    std::vector<TurnButtonWords> buttons;
    buttons.reserve(CubeState::LayerMoves.size() + 6);
    std::transform(CubeState::LayerMoves.begin(), CubeState::LayerMoves.end(), std::back_inserter(buttons),
                   TurnButtonWords::ForLayerMove);
    for (Int16 turn = 0; turn < 6; ++turn)
        buttons.push_back(TurnButtonWords::ForCubeTurn(turn));
    QSet<QString> names;
    QSet<QString> descriptions;
    QSet<QString> toolTips;
    for (const TurnButtonWords& words : buttons) {
        QVERIFY2(!words.name.isEmpty() && words.name.size() <= 20, qPrintable(words.name));
        for (const QString& text : {words.name, words.description})
            QVERIFY2(!text.contains(QRegularExpression(QStringLiteral("[:;\\-]"))), qPrintable(text));
        QVERIFY2(words.description.size() > words.toolTip.size(), qPrintable(words.name));
        QVERIFY2(words.toolTip.startsWith(QStringLiteral("Turn ")), qPrintable(words.toolTip));
        names.insert(words.name);
        descriptions.insert(words.description);
        toolTips.insert(words.toolTip);
    }
    const auto all = static_cast<qsizetype>(buttons.size());
    QCOMPARE(names.size(), all);
    QCOMPARE(descriptions.size(), all);
    QCOMPARE(toolTips.size(), all);
}

void WordingTest::layerDescriptionsSayWhatTheMoveDoes()
{
    // Read back from each layer button's description: the strip it takes from one visible face and where it lands
    // on the other are the two strips the move crosses, and the face it says turns with it, and which way, is the
    // one that does.
    const QRegularExpression moves(QStringLiteral(
        "^Moves (row|column) (\\d) of the (left|right|top) face (?:up |down )?onto the (left|right|top) face(?: as "
        "(row|column) (\\d))?,"));
    const QRegularExpression turns(QStringLiteral("The (left|right|top|back right|back left|bottom) face turns with "
                                                  "it(?:, a quarter turn (clockwise|counterclockwise))?\\.$"));
    const std::map<QString, CubeSight::Face> faces {{QStringLiteral("left"), CubeSight::Face::Left},
                                                    {QStringLiteral("right"), CubeSight::Face::Right},
                                                    {QStringLiteral("top"), CubeSight::Face::Top}};
    const std::map<QString, CubeFace> cubeFaces {{QStringLiteral("left"), CubeFace::Left},
                                                 {QStringLiteral("right"), CubeFace::Right},
                                                 {QStringLiteral("top"), CubeFace::Top},
                                                 {QStringLiteral("back right"), CubeFace::BackRight},
                                                 {QStringLiteral("back left"), CubeFace::BackLeft},
                                                 {QStringLiteral("bottom"), CubeFace::Bottom}};
    const auto strip = [](const QString& word) {
        return word == QLatin1String("row") ? CubeSight::Strip::Row : CubeSight::Strip::Column;
    };
    for (const Int16 move : CubeState::LayerMoves) {
        const QString description = TurnButtonWords::ForLayerMove(move).description;
        const LayerTrace trace(move);
        const QRegularExpressionMatch said = moves.match(description);
        QVERIFY2(said.hasMatch(), qPrintable(description));
        const LayerTrace::Crossing from {faces.at(said.captured(3)), strip(said.captured(1)),
                                         said.captured(2).toInt() - 1};
        const LayerTrace::Crossing to = said.captured(5).isEmpty()
                                            ? LayerTrace::Crossing {faces.at(said.captured(4)), from.strip, from.index}
                                            : LayerTrace::Crossing {faces.at(said.captured(4)), strip(said.captured(5)),
                                                                    said.captured(6).toInt() - 1};
        const std::vector<LayerTrace::Crossing>& crossings = trace.Crossings();
        QVERIFY2(std::find(crossings.begin(), crossings.end(), from) != crossings.end(), qPrintable(description));
        QVERIFY2(std::find(crossings.begin(), crossings.end(), to) != crossings.end(), qPrintable(description));
        QVERIFY2(!(from == to), qPrintable(description));
        const QRegularExpressionMatch turned = turns.match(description);
        QCOMPARE(turned.hasMatch(), trace.TurnedFace().has_value());
        if (!turned.hasMatch())
            continue;
        QVERIFY2(cubeFaces.at(turned.captured(1)) == *trace.TurnedFace(), qPrintable(description));
        if (!turned.captured(2).isEmpty())
            QCOMPARE(turned.captured(2) == QLatin1String("clockwise"), trace.TurnsClockwise());
    }
}

void WordingTest::howToPlayIsTheNineLines()
{
    QCOMPARE(HowToPlayText(),
             QStringLiteral(
                 "QUARVEX\r\n\r\n"
                 "To solve the puzzle, rotate sections of the cube until every face of the cube is a solid color.\r\n"
                 "\r\n"
                 "Use the small buttons to rotate a section of the cube.\r\n\r\n"
                 "Use the large buttons to rotate the entire cube.\r\n\r\n"
                 "For some hints, first click the Start Over button, then use the Next Hint button."));
}

QTEST_GUILESS_MAIN(WordingTest)
#include "WordingTest.moc"
