// Guards the puzzle window at twice the size: the tiles stay sharp rather than scaled.
#include "FontSubstitutes.h"
#include "WindowHarness.h"

#include <QTest>
#include <QWindow>

// Runs with QT_SCALE_FACTOR=2: the window doubles and every picture pixel becomes a solid 2 x 2 block.
class HighDpiTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { InstallFontSubstitutes(); }
    void tilesStaySharpAtTwiceTheSize();
};

void HighDpiTest::tilesStaySharpAtTwiceTheSize()
{
    const ScrambleScript game {{1, 3, 2}, 17, {3, 9}};
    WindowHarness harness({game});
    QVERIFY(harness.ShowAndWait());
    QCOMPARE(harness.Window().devicePixelRatio(), 2.0);
    QCOMPARE(harness.Window().centralWidget()->size(), QSize(321, 332));

    const QImage grabbed = harness.GrabClient();
    QCOMPARE(grabbed.size(), QSize(642, 664));
    const QImage reference = ReferenceDrawing::Client(ReferenceDrawing::TilesOf(harness.EngineCodes()));
    const QString mismatch = harness.CompareWithReference(grabbed, reference, 2);
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

QTEST_MAIN(HighDpiTest)
#include "HighDpiTest.moc"
