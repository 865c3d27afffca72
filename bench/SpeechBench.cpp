// Seconds of speech a screen reader spends on the game's reports: plays a scripted game on the offscreen platform
// (new game of two moves, the cube read compactly in the new game's report, the two moves that undo the scramble,
// the win), and for each action renders exactly what Orca speaks for the report ("notification", then the words)
// with espeak-ng at the rate Orca's default gives through speech-dispatcher (175 words a minute), and measures the
// audio. Then each kind of action from a typical two-move scramble.
// Usage: quarvex_speech_bench [ESPEAK_NG]   (prints a table; needs espeak-ng)
#include "CubeState.h"
#include "FontSubstitutes.h"
#include "QtMessageBoxes.h"
#include "RandomSource.h"
#include "RecordingAboutOpener.h"
#include "frmQuarvex.h"

#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>

#include <cstdio>
#include <deque>
#include <random>

namespace {

// The scramble's draws as a game of chance would make them, from a fixed seed, so every run plays the same games.
class SeededDraws final : public RandomSource {
public:
    explicit SeededDraws(unsigned seed) : generator_(seed) {}
    void Reseed() override {}
    float Next() override { return std::uniform_real_distribution<float>(0.0F, 1.0F)(generator_); }

private:
    std::mt19937 generator_;
};

QString espeak = QStringLiteral("espeak-ng");

// The length of the speech in seconds, from the WAV header's byte rate and the data chunk's size.
double SpokenSeconds(const QString& words, const QTemporaryDir& dir)
{
    const QString wav = dir.filePath(QStringLiteral("speech.wav"));
    QProcess::execute(espeak, {QStringLiteral("-s"), QStringLiteral("175"), QStringLiteral("-w"), wav,
                               QStringLiteral("notification ") + words});
    QFile file(wav);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray data = file.readAll();
    const auto le32 = [&data](qsizetype at) {
        return static_cast<quint32>(static_cast<uchar>(data[at])) |
               static_cast<quint32>(static_cast<uchar>(data[at + 1])) << 8 |
               static_cast<quint32>(static_cast<uchar>(data[at + 2])) << 16 |
               static_cast<quint32>(static_cast<uchar>(data[at + 3])) << 24;
    };
    const quint32 byteRate = le32(28);
    for (qsizetype at = 12; at + 8 <= data.size(); at += 8 + le32(at + 4)) {
        if (data.mid(at, 4) == "data")
            return byteRate == 0 ? -1 : static_cast<double>(data.size() - at - 8) / byteRate;
    }
    return -1;
}

QString Report(frmQuarvex& window)
{
    return QAccessible::queryAccessibleInterface(
               window.centralWidget()->findChild<QWidget*>(QStringLiteral("SpokenReport")))
        ->text(QAccessible::Name);
}

void Press(frmQuarvex& window, const QString& name)
{
    window.centralWidget()->findChild<QPushButton*>(name)->click();
}

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc > 1)
        espeak = QString::fromLocal8Bit(argv[1]);
    InstallFontSubstitutes();
    QTemporaryDir dir;
    RecordingAboutOpener about;
    QtMessageBoxes boxes;
    double game = 0;
    double compactTotal = 0;
    const int games = 20;
    std::printf("%-34s %8s  %s\n", "action", "seconds", "what is said after \"notification\"");
    for (unsigned seed = 1; seed <= games; ++seed) {
        SeededDraws random(seed);
        frmQuarvex window(random, boxes, about);
        window.show();
        const auto measure = [&](const char* what, bool print) {
            const QString words = Report(window);
            const double seconds = SpokenSeconds(words, dir);
            if (print)
                std::printf("%-34s %8.2f  %s\n", what, seconds, qPrintable(words));
            return seconds;
        };
        const bool print = seed == 1;
        // The scripted game: a new game of two moves, then the two moves that undo it, the last first.
        window.MenuFlips_Click(2);
        const double newGame = measure("new game (2 rotations)", print);
        compactTotal += newGame;
        const std::vector<Int16> log = window.Game().MoveLog();
        Press(window, QStringLiteral("ButtonFlip(%1)").arg(CubeState::InverseMove(log[1])));
        const double first = measure("first own move (hints off)", print);
        Press(window, QStringLiteral("ButtonFlip(%1)").arg(CubeState::InverseMove(log[0])));
        const double winning = measure("second move, the win", print);
        game += newGame + first + winning;
        if (print) {
            std::printf("%-34s %8.2f\n", "scripted 2-move game, reports", newGame + first + winning);
            Press(window, QStringLiteral("ButtonCube(0)"));
            measure("whole-cube turn", true);
            Press(window, QStringLiteral("ButtonStartOver"));
            measure("Start Over", true);
            Press(window, QStringLiteral("ButtonSolve"));
            measure("hint 1 of 2", true);
            Press(window, QStringLiteral("ButtonFlip(1)"));
            measure("layer move (hints off)", true);
            Press(window, QStringLiteral("ButtonFlip(2)"));
            measure("layer move", true);
        }
    }
    std::printf("mean over %d seeded 2-move games: new game report %.2f s, whole game's reports %.2f s\n", games,
                compactTotal / games, game / games);
    return 0;
}
