// Runs with QT_SCALE_FACTOR at 1.25, 1.5 or 1.75, the settings most laptops use: the cube is drawn crisp and even
// at the screen's own pixels, every edge as wide as every other, in palette colours only, the tiles meeting
// without gaps, each showing its tile's colour.
#include "CubePicture.h"
#include "EdgeSurvey.h"
#include "FontSubstitutes.h"
#include "WindowHarness.h"

#include <QPainter>
#include <QPushButton>
#include <QTest>

#include <cmath>
#include <map>

class FractionalScaleTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { InstallFontSubstitutes(); }
    void tilesAreCrispAndEven();
};

void FractionalScaleTest::tilesAreCrispAndEven()
{
    // The edge width at each scale: the whole number of device pixels nearest one layout pixel.
    const std::map<double, int> edgeWidths {{1.25, 1}, {1.5, 2}, {1.75, 2}};
    const ScrambleScript game {{1, 3, 2}, 17, {3, 9, 14, 6, 11, 2, 13, 5, 8, 15}};
    WindowHarness harness({game});
    QVERIFY(harness.ShowAndWait());
    const double ratio = harness.Window().devicePixelRatioF();
    QVERIFY2(edgeWidths.contains(ratio), qPrintable(QStringLiteral("run at a scale of %1").arg(ratio)));

    // The client area in device pixels, the buttons round the cube painted over in the background.
    QImage client = harness.GrabClient();
    QCOMPARE(client.size(), (QSizeF(321, 332) * ratio).toSize());
    const auto devicePixels = [ratio](const QRect& logical) {
        return QRectF(QPointF(logical.topLeft()) * ratio, QSizeF(logical.size()) * ratio).toAlignedRect();
    };
    client.setDevicePixelRatio(1);
    {
        QPainter painter(&client);
        for (const QPushButton* button : harness.Window().centralWidget()->findChildren<QPushButton*>())
            painter.fillRect(devicePixels(button->geometry()), ReferenceDrawing::Background);
    }

    QSet<QRgb> faceColours;
    for (int code = 9; code <= 14; ++code)
        faceColours.insert(ReferenceDrawing::Fill(code, 0, 0).rgb());
    const QRect around = devicePixels(CubePicture::HexagonBounds().adjusted(-3, -3, 3, 3));
    const EdgeSurvey survey = EdgeSurvey::Of(client, around, ReferenceDrawing::Background, faceColours);
    qInfo("edges at %.2f: %s", ratio, qPrintable(survey.Describe()));
    const QString error = survey.Check(edgeWidths.at(ratio));
    QVERIFY2(error.isEmpty(), qPrintable(error));

    // Every tile shows its own colour at the middle of its fill.
    const ReferenceDrawing::Codes codes = harness.EngineCodes();
    for (const ReferenceDrawing::Face face :
         {ReferenceDrawing::Face::Top, ReferenceDrawing::Face::Left, ReferenceDrawing::Face::Right}) {
        for (int tile = 0; tile < 16; ++tile) {
            const QPointF centre = QPointF(ReferenceDrawing::FillCentre(face, tile)) * ratio;
            const int code = codes[static_cast<std::size_t>(face)][static_cast<std::size_t>(tile)];
            QCOMPARE(client.pixelColor(centre.toPoint()), ReferenceDrawing::Fill(code, 0, 0));
        }
    }
}

QTEST_MAIN(FractionalScaleTest)
#include "FractionalScaleTest.moc"
