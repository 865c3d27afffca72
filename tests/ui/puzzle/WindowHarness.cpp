/*
 * Puts a frmQuarvex window under scripted random input, operates it through its widgets and reads
 * back what it shows. The constructor builds the window around the harness's own random source,
 * message boxes and About opener; ShowAndWait then brings it on screen before clicks or grabs. The
 * colours decoded from a grab and the tiles held by the engine come out in the same Codes layout,
 * so a test can compare them directly. A grab can also be matched against a reference drawing
 * pixel by pixel.
 */
#include "WindowHarness.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <iterator>

WindowHarness::WindowHarness(std::initializer_list<ScrambleScript> scripts)
{
    // Scripts are queued in list order before the window exists, so random draws made during its
    // construction already find them.
    for (const ScrambleScript& script : scripts)
        script.PushTo(random_);
    window_ = std::make_unique<frmQuarvex>(random_, boxes_, about_);
}

bool WindowHarness::ShowAndWait()
{
    window_->show();
    return QTest::qWaitForWindowExposed(window_.get());
}

QPushButton* WindowHarness::Button(const QString& name) const
{
    // Gives null when no direct child of the central widget has this name; deeper descendants
    // don't count.
    return window_->centralWidget()->findChild<QPushButton*>(name, Qt::FindDirectChildrenOnly);
}

QAction* WindowHarness::Action(const QString& name) const
{
    return window_->findChild<QAction*>(name);
}

void WindowHarness::Click(QPushButton* button)
{
    QTest::mouseClick(button, Qt::LeftButton);
}

QImage WindowHarness::GrabClient() const
{
    return window_->centralWidget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

ReferenceDrawing::Codes WindowHarness::VisibleCodes() const
{
    using Face = ReferenceDrawing::Face;
    const QImage client = GrabClient();
    // Whole device pixels per layout pixel: a grab twice ClientWidth wide gives 2. The division
    // drops any fraction, so fractional scales would sample the wrong spots.
    const int scale = client.width() / frmQuarvex::ClientWidth;
    ReferenceDrawing::Codes codes {};
    for (const Face face : {Face::Top, Face::Left, Face::Right}) {
        for (int number = 0; number < 16; ++number) {
            const QColor colour = client.pixelColor(ReferenceDrawing::FillCentre(face, number) * scale);
            // Stays -1 when the sampled colour matches none of the fills 9 to 15, which no valid
            // match can produce.
            int code = -1;
            for (int candidate = 9; candidate <= 15; ++candidate)
                if (ReferenceDrawing::Fill(candidate, 0, 0) == colour)
                    code = candidate;
            codes[static_cast<std::size_t>(face)][static_cast<std::size_t>(number)] = code;
        }
    }
    return codes;
}

ReferenceDrawing::Codes WindowHarness::EngineCodes() const
{
    const CubeState& cube = window_->Game().State();
    ReferenceDrawing::Codes codes {};
    // This order must agree with the values of ReferenceDrawing::Face, which index the codes in
    // VisibleCodes.
    const std::array<CubeFace, 3> faces {CubeFace::Top, CubeFace::Left, CubeFace::Right};
    for (std::size_t i = 0; i < faces.size(); ++i)
        for (Int16 tile = 0; tile < 16; ++tile)
            codes[i][static_cast<std::size_t>(tile)] = cube.Cube(faces[i], tile);
    return codes;
}

// Returns an empty string on a match, otherwise a description of the first differing pixel in row
// order.
QString WindowHarness::CompareWithReference(const QImage& grabbed, const QImage& reference, int scale) const
{
    const QList<QPushButton*> buttons = window_->centralWidget()->findChildren<QPushButton*>();
    std::vector<QRect> covered;
    std::transform(buttons.begin(), buttons.end(), std::back_inserter(covered),
                   [](const QPushButton* button) { return button->geometry(); });
    // The label hides part of the drawing only while visible, so otherwise the pixels beneath it
    // are compared too.
    const auto* label = window_->centralWidget()->findChild<QLabel*>(QStringLiteral("lblYouWon"));
    if (label != nullptr && label->isVisible())
        covered.push_back(label->geometry());

    const QRect area = ReferenceDrawing::Surroundings();
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QPoint point(x, y);
            if (std::any_of(covered.begin(), covered.end(), [&](const QRect& r) { return r.contains(point); }))
                continue;
            const QRgb expected = reference.pixel(point);
            // The reference has one pixel per layout pixel, the grab a block of them: at scale 2,
            // x = 5 covers columns 10 and 11.
            for (int dy = 0; dy < scale; ++dy)
                for (int dx = 0; dx < scale; ++dx) {
                    const QRgb actual = grabbed.pixel(x * scale + dx, y * scale + dy);
                    // Comparing channels separately leaves alpha out.
                    if (qRed(actual) != qRed(expected) || qGreen(actual) != qGreen(expected) ||
                        qBlue(actual) != qBlue(expected))
                        return QStringLiteral("pixel (%1, %2) sub (%3, %4): expected %5, got %6")
                            .arg(x)
                            .arg(y)
                            .arg(dx)
                            .arg(dy)
                            .arg(QColor(expected).name(), QColor(actual).name());
                }
        }
    }
    return {};
}
