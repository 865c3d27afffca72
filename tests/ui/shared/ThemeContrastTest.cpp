// Both windows under the desktop's palette, read from their pixels. Under a dark or high-contrast palette every
// caption stands out at least 3:1 from what it is drawn on (the layout's red on a light button face holds 3.5:1)
// and each window is of one tone, its client area the desktop's window colour like its menu bar and buttons.
// Under a light palette the layout's grey and caption colours stay exactly as they are.
#include "AboutParts.h"
#include "FontSubstitutes.h"
#include "ScriptedRandomSource.h"
#include "ThreedPanel.h"
#include "WindowHarness.h"
#include "WindowStyle.h"
#include "frmAbout.h"

#include <QApplication>
#include <QLabel>
#include <QMap>
#include <QMenuBar>
#include <QPushButton>
#include <QtTest>

namespace {

// The contrast of the ink that stands out most against the colour most of the picture shows.
double InkContrast(const QImage& picture)
{
    QMap<QRgb, int> counts;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x)
            ++counts[picture.pixel(x, y)];
    }
    QRgb ground = counts.firstKey();
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > counts.value(ground))
            ground = it.key();
    }
    double best = 1.0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        best = std::max(best, WindowStyle::Contrast(QColor(it.key()), QColor(ground)));
    return best;
}

QImage Grab(QWidget* widget)
{
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

class ThemeContrastTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        InstallFontSubstitutes();
        light_ = QApplication::palette();
    }

    void cleanup() { QApplication::setPalette(light_); }

    void contrastIsMeasuredAsTheWebDoes_data()
    {
        QTest::addColumn<QColor>("first");
        QTest::addColumn<QColor>("second");
        QTest::addColumn<double>("ratio");
        QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
        QTest::newRow("blue on white") << QColor(0, 0, 255) << QColor(Qt::white) << 8.59;
        QTest::newRow("red on white") << QColor(255, 0, 0) << QColor(Qt::white) << 4.0;
        QTest::newRow("grey on white") << QColor(128, 128, 128) << QColor(Qt::white) << 3.95;
        QTest::newRow("alike") << QColor(53, 53, 53) << QColor(53, 53, 53) << 1.0;
    }

    void contrastIsMeasuredAsTheWebDoes()
    {
        QFETCH(QColor, first);
        QFETCH(QColor, second);
        QFETCH(double, ratio);
        // Either way round.
        QVERIFY2(qAbs(WindowStyle::Contrast(first, second) - ratio) < 0.01, qPrintable(QString::number(ratio)));
        QVERIFY(qAbs(WindowStyle::Contrast(second, first) - ratio) < 0.01);
    }

    void readableUnderEveryPalette_data()
    {
        QTest::addColumn<QPalette>("palette");
        // Palettes built from a button colour, as Qt derives the rest (text, light and dark shades) from it.
        QTest::newRow("dark") << QPalette(QColor(53, 53, 53));
        QTest::newRow("high contrast, white on black") << QPalette(QColor(Qt::black));
        QTest::newRow("high contrast, black on white") << QPalette(QColor(Qt::white));
    }

    void readableUnderEveryPalette()
    {
        QFETCH(QPalette, palette);
        QApplication::setPalette(palette);
        ScriptedRandomSource random;
        AboutParts parts;
        frmAbout about(random, parts);
        about.Form_Load();
        for (ThreedPanel* panel : about.findChildren<ThreedPanel*>()) {
            const double contrast = InkContrast(Grab(panel));
            QVERIFY2(contrast >= WindowStyle::MinContrast,
                     qPrintable(QStringLiteral("%1: %2:1").arg(panel->objectName()).arg(contrast)));
        }
        WindowHarness harness;
        frmQuarvex& window = harness.Window();
        auto* youWon = window.centralWidget()->findChild<QLabel*>(QStringLiteral("lblYouWon"));
        youWon->show();
        QVERIFY(InkContrast(Grab(youWon)) >= WindowStyle::MinContrast);
        for (const QString& name : {QStringLiteral("ButtonStartOver"), QStringLiteral("ButtonSolve")})
            QVERIFY2(InkContrast(Grab(harness.Button(name))) >= WindowStyle::MinContrast, qPrintable(name));

        if (!WindowStyle::IsDark(palette))
            return;
        // One tone: the client area and the About window's background as the menu bar's, the desktop's window.
        const QColor desktop = palette.color(QPalette::Window);
        const QImage bar = Grab(window.menuBar());
        QCOMPARE(bar.pixelColor(bar.width() - 3, bar.height() / 2), desktop);
        const QImage client = Grab(window.centralWidget());
        QCOMPARE(client.pixelColor(5, 60), desktop);
        QCOMPARE(about.Picture().pixelColor(5, 5), desktop);
    }

    void lightPaletteKeepsTheLayoutsColours()
    {
        ScriptedRandomSource random;
        AboutParts parts;
        frmAbout about(random, parts);
        about.Form_Load();
        for (ThreedPanel* panel : about.findChildren<ThreedPanel*>()) {
            const QImage face = Grab(panel);
            bool inkAsSet = false;
            for (int y = 0; y < face.height() && !inkAsSet; ++y) {
                for (int x = 0; x < face.width() && !inkAsSet; ++x)
                    inkAsSet = face.pixelColor(x, y) == panel->ForeColor();
            }
            QVERIFY2(inkAsSet, qPrintable(panel->objectName()));
        }
        QCOMPARE(about.Picture().pixelColor(5, 5), QColor(192, 192, 192));
        WindowHarness harness;
        QCOMPARE(Grab(harness.Window().centralWidget()).pixelColor(5, 60), QColor(192, 192, 192));
    }

private:
    QPalette light_;
};

QTEST_MAIN(ThemeContrastTest)
#include "ThemeContrastTest.moc"
