// Guards the words on their own, with no window: the reports of a whole game as the engine tells it, the cube's
// two readings, what each turn button is called, and the How to Play message.
#include "CubeFixtures.h"
#include "CubeSight.h"
#include "CubeWording.h"
#include "HowToPlay.h"
#include "Puzzle.h"
#include "RecordingCubeView.h"
#include "ReportWording.h"
#include "ScrambleScript.h"
#include "TurnButtonWords.h"

#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include <functional>

namespace {

const ScrambleScript TwoMoveGame {{1, 3, 2}, 5, {3, 9}};

// The cube as the two-move game's scramble leaves it.
CubeState TwoMoveScramble();

const QString TwoMoveStart = QStringLiteral("Top yellow but row 3 cyan, cyan, cyan, magenta. Left magenta but row 4 "
                                            "blue. Right every column cyan, cyan, cyan, magenta but column 2 green.");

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
    void fullReadingKeepsEachLineInPlace();
    void compactReadingSaysEachFaceOnce_data();
    void compactReadingSaysEachFaceOnce();
    void turnButtonsAreNamedAsTheyMove_data();
    void turnButtonsAreNamedAsTheyMove();
    void turnButtonNamesAreShortDistinctAndSpeakable();
    void howToPlayIsTheNineLines();
};

void WordingTest::eachActionOfAGameIsWorded()
{
    // The two-move game by every kind of action, in order: a hint is named after the button of its move, the move
    // that wins says so first, the first own move says the hints are off and the second does not.
    using Step = std::function<void(Puzzle&)>;
    const std::vector<std::pair<Step, QString>> steps {
        {[](Puzzle&) {}, QStringLiteral("New game, 2 random rotations. ") + TwoMoveStart},
        {[](Puzzle& p) { p.ButtonSolve_Click(); },
         QStringLiteral(
             "Hint 1 of 2, Right column 2 down. Top row 3 yellow. Right column 2 cyan, cyan, cyan, magenta.")},
        {[](Puzzle& p) { p.ButtonSolve_Click(); },
         QStringLiteral("You did it! Hint 2 of 2, Row 4 to the left. Left row 4 magenta. Right row 4 cyan.")},
        {[](Puzzle& p) { p.ButtonStartOver_Click(); }, QStringLiteral("Back to the start, hints on. ") + TwoMoveStart},
        {[](Puzzle& p) { p.ButtonFlip_Click(1); },
         QStringLiteral("Row 2 to the right. Left row 2 blue, blue, yellow, blue. Right row 2 magenta. Hints off until "
                        "Start Over.")},
        {[](Puzzle& p) { p.ButtonFlip_Click(0); },
         QStringLiteral("Row 1 to the right. Left row 1 blue, blue, yellow, blue. Right row 1 magenta. Top turned, "
                        "yellow but column 3 magenta, cyan, cyan, cyan.")},
        {[](Puzzle& p) { p.ButtonCube_Click(0); },
         QStringLiteral("Cube left to right. Top yellow but row 2 magenta, cyan, cyan, cyan. Left every column red, "
                        "red, blue, red but column 3 red, red, yellow, yellow. Right every row blue, blue, yellow, "
                        "blue but row 3 magenta, row 4 blue.")},
    };
    WordedGame game;
    for (const auto& [step, words] : steps) {
        step(game.Game());
        QCOMPARE(game.LastReport(), words);
    }
}

void WordingTest::fullReadingKeepsEachLineInPlace()
{
    // One line a row, then whether it is solved; each line as long as it can be, so a change of colours never
    // moves where a line starts.
    const CubeWording wording;
    const QStringList solved = wording.Full(CubeSight(SolvedCube())).split('\n');
    const QStringList mixed = wording.Full(CubeSight(TwoMoveScramble())).split('\n');
    QCOMPARE(solved.size(), 13);
    QCOMPARE(mixed.size(), 13);
    for (int line = 0; line < 13; ++line)
        QCOMPARE(mixed[line].size(), solved[line].size());
    QCOMPARE(solved[0].trimmed(), QStringLiteral("Top face row 1, yellow, yellow, yellow, yellow."));
    QCOMPARE(solved[4].trimmed(), QStringLiteral("Left face row 1, blue, blue, blue, blue."));
    QCOMPARE(solved[11].trimmed(), QStringLiteral("Right face row 4, magenta, magenta, magenta, magenta."));
    QCOMPARE(solved[12].trimmed(), QStringLiteral("The cube is solved."));
    QCOMPARE(mixed[12].trimmed(), QStringLiteral("The cube is not solved yet."));
}

void WordingTest::compactReadingSaysEachFaceOnce_data()
{
    QTest::addColumn<CubeState>("cube");
    QTest::addColumn<QString>("words");
    QTest::newRow("solved") << SolvedCube() << QStringLiteral("Top all yellow. Left all blue. Right all magenta.");
    QTest::newRow("two-move scramble") << TwoMoveScramble() << TwoMoveStart;
}

void WordingTest::compactReadingSaysEachFaceOnce()
{
    QFETCH(CubeState, cube);
    QFETCH(QString, words);
    QCOMPARE(CubeWording().Compact(CubeSight(cube)), words);
}

void WordingTest::turnButtonsAreNamedAsTheyMove_data()
{
    QTest::addColumn<TurnButtonWords>("words");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("toolTip");
    const auto layer = [](int move) { return TurnButtonWords::ForLayerMove(static_cast<Int16>(move)); };
    QTest::newRow("row right") << layer(0) << QStringLiteral("Row 1 to the right")
                               << QStringLiteral("Turn row 1 of the left face onto the right face");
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
    for (const Int16 move : CubeState::LayerMoves)
        buttons.push_back(TurnButtonWords::ForLayerMove(move));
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
