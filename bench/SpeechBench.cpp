// Seconds of speech a screen reader spends on the game's reports, in every language the game speaks, against the
// limits a player by ear can wait: on the offscreen platform it plays seeded games through the real window, and
// renders exactly what Orca speaks for each report (the notification's role word in the language, then the words)
// with espeak-ng in that language's voice at the rate Orca's default gives through speech-dispatcher (175 words a
// minute), and measures the audio. Each game: a new game of 2, an own layer move, Start Over, the two hints to the
// win, a new game of 3 from the File menu, a whole-cube turn; then every layer move from the scramble; then the
// cube picture read line by line as flat review reads it.
// Usage: quarvex_speech_bench [--games N] [--language LANG] [--espeak ESPEAK_NG]
// Prints one table per language and the first game's words; exits 1 when a figure misses its limit.
#include "CubeState.h"
#include "FontSubstitutes.h"
#include "QtMessageBoxes.h"
#include "RecordingAboutOpener.h"
#include "SeededRandomSource.h"
#include "frmQuarvex.h"

#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTranslator>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace {

// How Orca speaks in a language: espeak-ng's voice, and AT-SPI's name of the notification role, which Orca says
// before a notification's words (at-spi2-core's own translations).
struct Voice {
    const char* language;
    const char* espeakVoice;
    const char* notification;
};

const std::vector<Voice> Voices {
    {"", "en", "notification"},        {"de", "de", "Benachrichtigung"}, {"es", "es", "notificación"},
    {"fr", "fr-fr", "notification"},   {"it", "it", "notifica"},         {"pl", "pl", "powiadomienie"},
    {"pt_BR", "pt-br", "notificação"}, {"ru", "ru", "уведомление"},
};

// What a player waits through, and how long it may take.
struct Limit {
    const char* what;
    double seconds;
};

const std::vector<Limit> Limits {
    {"own layer move", 5},
    {"own layer move, every move", 5},
    {"Start Over", 5},
    {"hint", 5},
    {"winning hint", 5},
    {"new game of 3, File menu", 8},
    {"whole-cube turn", 6},
    {"the six together", 35},
    {"flat review: the whole cube", 15},
    {"flat review: one face", 5},
};

QString espeak = QStringLiteral("espeak-ng");

// The length of the speech in seconds, from the WAV header's byte rate and the data chunk's size.
double SpokenSeconds(const char* voice, const QString& words, const QTemporaryDir& dir)
{
    const QString wav = dir.filePath(QStringLiteral("speech.wav"));
    QProcess::execute(espeak, {QStringLiteral("-v"), QString::fromLatin1(voice), QStringLiteral("-s"),
                               QStringLiteral("175"), QStringLiteral("-w"), wav, QStringLiteral("--"), words});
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

// The picture's lines as flat review finds them: the text, line by line, without the spaces that keep places.
QStringList PictureLines(frmQuarvex& window)
{
    QAccessibleInterface* picture = QAccessible::queryAccessibleInterface(
        window.centralWidget()->findChild<QWidget*>(QStringLiteral("CubePicture")));
    QAccessibleTextInterface* text = picture->textInterface();
    QStringList lines = text->text(0, text->characterCount()).split(QLatin1Char('\n'));
    for (QString& line : lines)
        line = line.trimmed();
    return lines;
}

void Press(frmQuarvex& window, const QString& name)
{
    window.centralWidget()->findChild<QPushButton*>(name)->click();
}

struct Figure {
    double sum = 0;
    double most = 0;
    int count = 0;
    QString longest;
    void Add(double seconds, const QString& words)
    {
        sum += seconds;
        ++count;
        if (seconds > most) {
            most = seconds;
            longest = words;
        }
    }
};

using Figures = std::map<QString, Figure>;
using Spoken = std::function<double(const QString&)>;

// The six actions of one game, each report timed by `reported`; prints the words when `print`. Returns whether the
// winning hint's report opens with the win.
bool PlaySix(frmQuarvex& window, int seed, bool print, const Spoken& reported, Figures& figures)
{
    double six = 0;
    const auto take = [&](const char* what) {
        const QString words = Report(window);
        const double spoken = reported(words);
        figures[QString::fromLatin1(what)].Add(spoken, words);
        if (print)
            std::printf("  %-28s %6.2f  %s\n", what, spoken, qPrintable(words));
        six += spoken;
    };
    window.MenuFlips_Click(2);
    const std::vector<Int16> log = window.Game().MoveLog();
    // A move of the player's own: any but the one the first hint makes, a different one each game.
    auto own = static_cast<Int16>((seed * 7) % 28);
    while (own >= 20 && own < 24)
        own = static_cast<Int16>(own + 4);
    if (own == CubeState::InverseMove(log.back()))
        own = static_cast<Int16>(own == 0 ? 1 : own - 1);
    Press(window, QStringLiteral("ButtonFlip(%1)").arg(own));
    take("own layer move");
    Press(window, QStringLiteral("ButtonStartOver"));
    take("Start Over");
    Press(window, QStringLiteral("ButtonSolve"));
    take("hint");
    Press(window, QStringLiteral("ButtonSolve"));
    const QString win = Report(window);
    take("winning hint");
    const bool winFirst =
        window.Game().State().IsSolved() &&
        win.startsWith(
            window.centralWidget()->findChild<QWidget*>(QStringLiteral("lblYouWon"))->property("text").toString());
    window.MenuFlips_Click(3);
    take("new game of 3, File menu");
    Press(window, QStringLiteral("ButtonCube(%1)").arg(seed % 6));
    take("whole-cube turn");
    figures[QStringLiteral("the six together")].Add(six, {});
    if (print)
        std::printf("  %-28s %6.2f\n", "the six together", six);
    return winFirst;
}

// Every layer move of the player's own from the scramble, the first of them turning the hints off.
void EveryOwnMove(frmQuarvex& window, const Spoken& reported, Figures& figures)
{
    for (Int16 move = 0; move < 28; ++move) {
        if (move >= 20 && move < 24)
            continue;
        Press(window, QStringLiteral("ButtonStartOver"));
        Press(window, QStringLiteral("ButtonFlip(%1)").arg(move));
        const QString words = Report(window);
        figures[QStringLiteral("own layer move, every move")].Add(reported(words), words);
    }
}

// Flat review: each line of the picture a flat-review line of its own, spoken alone.
void FlatReview(frmQuarvex& window, const Voice& voice, const QTemporaryDir& dir, Figures& figures)
{
    const QStringList lines = PictureLines(window);
    double whole = 0;
    for (qsizetype first = 0; first < lines.size(); first += 4) {
        double faceSeconds = 0;
        for (qsizetype row = first; row < first + 4; ++row)
            faceSeconds += SpokenSeconds(voice.espeakVoice, lines[row], dir);
        figures[QStringLiteral("flat review: one face")].Add(faceSeconds, lines.mid(first, 4).join(" / "));
        whole += faceSeconds;
    }
    figures[QStringLiteral("flat review: the whole cube")].Add(whole, {});
}

// Prints the language's table; whether every figure is within its limit and the win was said first.
bool PrintTable(Figures& figures, bool winFirst)
{
    bool met = winFirst;
    std::printf("  %-28s %6s %6s %6s %4s  %s\n", "figure", "mean", "most", "limit", "met", "the longest");
    for (const Limit& limit : Limits) {
        const Figure& figure = figures[QString::fromLatin1(limit.what)];
        const bool within = figure.most <= limit.seconds;
        met = met && within;
        std::printf("  %-28s %6.2f %6.2f %6.1f %4s  %s\n", limit.what, figure.sum / std::max(figure.count, 1),
                    figure.most, limit.seconds, within ? "yes" : "NO", qPrintable(figure.longest));
    }
    std::printf("  %-28s %20s %4s\n", "the win said first", "", winFirst ? "yes" : "NO");
    return met;
}

// One language: its table, and whether every figure is within its limit.
bool Measure(const Voice& voice, int games, const QTemporaryDir& dir)
{
    QTranslator translator;
    if (*voice.language != '\0') {
        if (!translator.load(QStringLiteral("quarvex_%1").arg(QString::fromLatin1(voice.language)),
                             QStringLiteral(QUARVEX_QM_FOLDER))) {
            std::printf("no translation for %s\n", voice.language);
            return false;
        }
        QCoreApplication::installTranslator(&translator);
    }
    RecordingAboutOpener about;
    QtMessageBoxes boxes;
    Figures figures;
    bool winFirst = true;
    const Spoken reported = [&](const QString& words) {
        return SpokenSeconds(voice.espeakVoice, QString::fromUtf8(voice.notification) + QLatin1Char(' ') + words, dir);
    };
    std::printf("\n== %s (espeak-ng -v %s -s 175)\n", *voice.language != '\0' ? voice.language : "en",
                voice.espeakVoice);
    for (int seed = 1; seed <= games; ++seed) {
        SeededRandomSource random(static_cast<std::uint32_t>(seed));
        const auto window = std::make_unique<frmQuarvex>(random, boxes, about);
        window->show();
        winFirst = PlaySix(*window, seed, seed == 1, reported, figures) && winFirst;
        EveryOwnMove(*window, reported, figures);
        FlatReview(*window, voice, dir, figures);
    }
    if (*voice.language != '\0')
        QCoreApplication::removeTranslator(&translator);
    return PrintTable(figures, winFirst);
}

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    int games = 10;
    QString only;
    bool one = false;
    const QStringList arguments = QCoreApplication::arguments();
    for (qsizetype i = 1; i + 1 < arguments.size(); i += 2) {
        if (arguments[i] == QLatin1String("--games"))
            games = arguments[i + 1].toInt();
        else if (arguments[i] == QLatin1String("--language")) {
            one = true;
            only = arguments[i + 1] == QLatin1String("en") ? QString() : arguments[i + 1];
        } else if (arguments[i] == QLatin1String("--espeak"))
            espeak = arguments[i + 1];
    }
    InstallFontSubstitutes();
    QTemporaryDir dir;
    bool met = true;
    for (const Voice& voice : Voices) {
        if (!one || QString::fromLatin1(voice.language) == only)
            met = Measure(voice, games, dir) && met;
    }
    std::printf("\nevery figure within its limit: %s\n", met ? "yes" : "no");
    return met ? 0 : 1;
}
