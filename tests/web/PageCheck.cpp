// What the browser tests of the page (page_test.js) ask of the desktop build: where the puzzle window's controls
// are, which tiles a picture of the window shows and whether they are drawn as the reference drawing draws them,
// and what the engine makes of the visible tiles after a layer move.
//   quarvex_page_check layout                 the controls' centres and the win label's rectangle, in the window
//   quarvex_page_check tiles SHOT.png [SCALE] SHOT: the window at SCALE device pixels to a pixel (default 1); the
//                                             48 codes and how many pixels of the tiles differ from the reference
//                                             (at a fractional SCALE, 0 or 1: whether the edges are not crisp)
//   quarvex_page_check pixels SHOT.png X,Y... the colours at those points of SHOT, as #rrggbb
//   quarvex_page_check differing A.png B.png  how many pixels of two shots of one size differ, and how many of
//                                             those B shows in the window's grey
//   quarvex_page_check after MOVE CODE...     the 48 visible codes after MOVE, 0 where a hidden face's tile lands
#include "ClockRandomSource.h"
#include "CubePicture.h"
#include "CubeState.h"
#include "EdgeSurvey.h"
#include "RecordingAboutOpener.h"
#include "RecordingMessageBoxes.h"
#include "ReferenceDrawing.h"
#include "frmQuarvex.h"

#include <QApplication>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTextStream>

#include <array>
#include <cmath>

namespace {

constexpr std::array<ReferenceDrawing::Face, 3> Faces {ReferenceDrawing::Face::Top, ReferenceDrawing::Face::Left,
                                                       ReferenceDrawing::Face::Right};
constexpr std::array<CubeFace, 3> EngineFaces {CubeFace::Top, CubeFace::Left, CubeFace::Right};
constexpr std::array<int, 8> Codes {6, 9, 10, 11, 12, 13, 14, 15};

int Print(const QJsonObject& answer)
{
    QTextStream(stdout) << QJsonDocument(answer).toJson(QJsonDocument::Compact) << '\n';
    return 0;
}

// The client area's corner in the window: below the menu bar.
QPoint ClientCorner(const frmQuarvex& window)
{
    return window.centralWidget()->mapTo(&window, QPoint());
}

int Layout(const frmQuarvex& window)
{
    QJsonObject controls;
    for (const QPushButton* button : window.findChildren<QPushButton*>()) {
        const QPoint centre = button->mapTo(&window, button->rect().center());
        controls[button->objectName()] = QJsonArray {centre.x(), centre.y()};
    }
    const auto* won = window.findChild<QLabel*>(QStringLiteral("lblYouWon"));
    const QRect label(won->mapTo(&window, QPoint()), won->size());
    const QPoint client = ClientCorner(window);
    return Print({{QStringLiteral("controls"), controls},
                  {QStringLiteral("client"), QJsonArray {client.x(), client.y()}},
                  {QStringLiteral("won"), QJsonArray {label.x(), label.y(), label.width(), label.height()}}});
}

// A picture of the window: at a whole scale each pixel of the layout a square of scale x scale device pixels, all
// of one colour when drawn crisply.
struct Shot {
    QImage image;
    QPoint client;
    double scale;

    // The device pixel (dx, dy) of the square of the client area's pixel `at`.
    QRgb At(QPoint at, int dx, int dy) const
    {
        return image.pixel((QPointF(client + at) * scale).toPoint() + QPoint(dx, dy));
    }
};

// Each visible tile's code, from the colour at its fill's centre; 0 where no code's fill shows it.
ReferenceDrawing::Codes ReadCodes(const Shot& shot)
{
    ReferenceDrawing::Codes codes {};
    for (std::size_t f = 0; f < Faces.size(); ++f) {
        for (int tile = 0; tile < 16; ++tile) {
            const QPoint centre = ReferenceDrawing::FillCentre(Faces[f], tile);
            const QColor seen = QColor::fromRgb(shot.At(centre, 0, 0));
            const QPoint inPicture = centre - ReferenceDrawing::Corner(Faces[f], tile);
            int code = 0;
            for (int candidate : Codes) {
                if (ReferenceDrawing::Fill(candidate, inPicture.x(), inPicture.y()) == seen)
                    code = candidate;
            }
            codes[f][static_cast<std::size_t>(tile)] = code;
        }
    }
    return codes;
}

// How many device pixels of the square of the client area's pixel `at` differ from the reference's pixel there.
int DifferingInSquare(const Shot& shot, const QImage& reference, QPoint at)
{
    int differing = 0;
    const int side = static_cast<int>(shot.scale);
    for (int dy = 0; dy < side; ++dy)
        for (int dx = 0; dx < side; ++dx)
            differing += reference.pixel(at) != shot.At(at, dx, dy) ? 1 : 0;
    return differing;
}

// How many device pixels of every tile's shape, outline and fill, differ from the reference drawing of `codes`.
int DifferingPixels(const Shot& shot, const ReferenceDrawing::Codes& codes)
{
    const QImage reference = ReferenceDrawing::Client(ReferenceDrawing::TilesOf(codes));
    int differing = 0;
    for (const ReferenceDrawing::Face face : Faces) {
        for (int tile = 0; tile < 16; ++tile) {
            const QPoint corner = ReferenceDrawing::Corner(face, tile);
            for (int y = 0; y < 32; ++y) {
                for (int x = 0; x < 32; ++x) {
                    if (ReferenceDrawing::Opaque(face, x, y))
                        differing += DifferingInSquare(shot, reference, corner + QPoint(x, y));
                }
            }
        }
    }
    return differing;
}

// At a fractional scale no layout pixel is a whole square: the cube is held to what the desktop draws at that
// scale, every edge the whole number of device pixels nearest one layout pixel, in palette colours only, without
// gaps. Returns what differs, or "".
QString FractionalEdges(const frmQuarvex& window, const Shot& shot)
{
    const auto devicePixels = [&shot](const QRect& logical) {
        return QRectF(QPointF(logical.topLeft() + shot.client) * shot.scale, QSizeF(logical.size()) * shot.scale)
            .toAlignedRect();
    };
    QImage image = shot.image;
    {
        // The buttons round the cube painted over in the background, a device pixel wider on each side: a browser
        // may place the window's shot a fraction of a pixel off.
        QPainter painter(&image);
        for (const QPushButton* button : window.centralWidget()->findChildren<QPushButton*>())
            painter.fillRect(devicePixels(button->geometry()).adjusted(-1, -1, 1, 1), ReferenceDrawing::Background);
    }
    QSet<QRgb> faceColours;
    for (int code = 9; code <= 14; ++code)
        faceColours.insert(ReferenceDrawing::Fill(code, 0, 0).rgb());
    const QRect around = devicePixels(CubePicture::HexagonBounds().adjusted(-3, -3, 3, 3));
    const EdgeSurvey survey = EdgeSurvey::Of(image, around, ReferenceDrawing::Background, faceColours);
    const QString error = survey.Check(static_cast<int>(std::lround(shot.scale)));
    return error.isEmpty() ? error : survey.Describe() + QStringLiteral(": ") + error;
}

int Tiles(const frmQuarvex& window, const QString& file, double scale)
{
    const Shot shot {QImage(file).convertToFormat(QImage::Format_RGB32), ClientCorner(window), scale};
    if (shot.image.isNull() || scale < 1)
        return 2;
    const ReferenceDrawing::Codes codes = ReadCodes(shot);
    QJsonArray read;
    for (const auto& face : codes) {
        for (const int code : face)
            read.append(code);
    }
    if (scale != std::floor(scale)) {
        const QString edges = FractionalEdges(window, shot);
        return Print({{QStringLiteral("codes"), read},
                      {QStringLiteral("differing"), edges.isEmpty() ? 0 : 1},
                      {QStringLiteral("edges"), edges}});
    }
    return Print({{QStringLiteral("codes"), read}, {QStringLiteral("differing"), DifferingPixels(shot, codes)}});
}

int Pixels(const QStringList& arguments)
{
    const QImage shot(arguments.constFirst());
    if (shot.isNull())
        return 2;
    QJsonArray colours;
    for (const QString& point : arguments.mid(1)) {
        const QStringList xy = point.split(QLatin1Char(','));
        colours.append(shot.pixelColor(xy.value(0).toInt(), xy.value(1).toInt()).name());
    }
    return Print({{QStringLiteral("colours"), colours}});
}

// Every pixel, as a line of the About window is one pixel wide: a few sample points can miss all that moved. Also
// how many of them the second shot shows in the window's grey: no line is drawn in it, so only an erased picture
// turns a pixel of a line back to it.
int Differing(const QStringList& arguments)
{
    const QImage first = QImage(arguments.at(0)).convertToFormat(QImage::Format_RGB32);
    const QImage second = QImage(arguments.at(1)).convertToFormat(QImage::Format_RGB32);
    if (first.isNull() || first.size() != second.size())
        return 2;
    int differing = 0;
    int erased = 0;
    for (int y = 0; y < first.height(); ++y) {
        for (int x = 0; x < first.width(); ++x) {
            if (first.pixel(x, y) == second.pixel(x, y))
                continue;
            ++differing;
            erased += second.pixel(x, y) == ReferenceDrawing::Background.rgb() ? 1 : 0;
        }
    }
    return Print({{QStringLiteral("differing"), differing}, {QStringLiteral("erased"), erased}});
}

int After(const QStringList& arguments)
{
    CubeState cube;
    for (CubeFace face : AllCubeFaces)
        for (Int16 tile = 0; tile < CubeState::TileCount; ++tile)
            cube.SetCube(face, tile, 0);
    for (std::size_t f = 0; f < EngineFaces.size(); ++f)
        for (Int16 tile = 0; tile < CubeState::TileCount; ++tile)
            cube.SetCube(EngineFaces[f], tile,
                         static_cast<Int16>(arguments.at(static_cast<int>(1 + f * 16 + tile)).toInt()));
    cube.ApplyMove(static_cast<Int16>(arguments.constFirst().toInt()));
    QJsonArray codes;
    for (CubeFace face : EngineFaces)
        for (Int16 tile = 0; tile < CubeState::TileCount; ++tile)
            codes.append(cube.Cube(face, tile));
    return Print({{QStringLiteral("codes"), codes}});
}

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList arguments = QApplication::arguments().mid(1);
    const QString command = arguments.value(0);
    if (command == QStringLiteral("after") && arguments.size() == 2 + 48)
        return After(arguments.mid(1));
    if (command == QStringLiteral("pixels") && arguments.size() >= 2)
        return Pixels(arguments.mid(1));
    if (command == QStringLiteral("differing") && arguments.size() == 3)
        return Differing(arguments.mid(1));
    ClockRandomSource random;
    RecordingMessageBoxes boxes;
    RecordingAboutOpener about;
    const frmQuarvex window(random, boxes, about);
    if (command == QStringLiteral("layout"))
        return Layout(window);
    if (command == QStringLiteral("tiles") && (arguments.size() == 2 || arguments.size() == 3))
        return Tiles(window, arguments.at(1), arguments.value(2, QStringLiteral("1")).toDouble());
    QTextStream(stderr)
        << "usage: quarvex_page_check layout | tiles SHOT.png [SCALE] | pixels SHOT.png X,Y... | differing "
           "A.png B.png | after MOVE CODE... (48)\n";
    return 2;
}
