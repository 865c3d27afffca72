// Both windows under the desktop's palette, read from their pixels. Under a dark or high-contrast palette every
// caption stands out at least 3:1 from what it is drawn on (the layout's red on a light button face holds 3.5:1),
// each window is of one tone, its client area the desktop's window colour like its menu bar, and every button's
// edge stands out 3:1 from the window, as a control's edge must. Under every palette the About panels keep their
// depth. Under a light palette the layout's grey and caption colours stay exactly as they are.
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

// How many pixels of a picture show each colour.
QMap<QRgb, int> ColourCounts(const QImage& picture)
{
    QMap<QRgb, int> counts;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x)
            ++counts[picture.pixel(x, y)];
    }
    return counts;
}

// The colour most of a picture shows.
QColor MostOf(const QImage& picture)
{
    const QMap<QRgb, int> counts = ColourCounts(picture);
    QRgb most = counts.firstKey();
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > counts.value(most))
            most = it.key();
    }
    return QColor::fromRgb(most);
}

// The contrast of the ink that stands out most against the colour most of the picture shows.
double InkContrast(const QImage& picture)
{
    const QColor ground = MostOf(picture);
    double best = 1.0;
    for (const QRgb ink : ColourCounts(picture).keys())
        best = std::max(best, WindowStyle::Contrast(QColor(ink), ground));
    return best;
}

QImage Grab(QWidget* widget)
{
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// How far the edge of a control at box in picture stands out from ground: on each side, the pixel of its outer
// four that stands out most, across the middle of that side; the weakest side counts.
double EdgeContrast(const QImage& picture, const QRect& box, const QColor& ground)
{
    constexpr int Depth = 4;
    const QPoint middle = box.center();
    double weakest = 21.0;
    for (const auto& [start, step] : {std::pair {QPoint(box.left(), middle.y()), QPoint(1, 0)},
                                      std::pair {QPoint(box.right(), middle.y()), QPoint(-1, 0)},
                                      std::pair {QPoint(middle.x(), box.top()), QPoint(0, 1)},
                                      std::pair {QPoint(middle.x(), box.bottom()), QPoint(0, -1)}}) {
        double side = 1.0;
        for (int k = 0; k < Depth; ++k)
            side = std::max(side, WindowStyle::Contrast(picture.pixelColor(start + step * k), ground));
        weakest = std::min(weakest, side);
    }
    return weakest;
}

// The About window, loaded, under the palette in force.
struct LoadedAbout {
    ScriptedRandomSource random;
    AboutParts parts;
    frmAbout window {random, parts};
    LoadedAbout() { window.Form_Load(); }
};

// The palettes of the tests: the light one the test started with, and others built from a button colour, as Qt
// derives the rest (text, light and dark shades) from it; with darkOnly the dark ones alone.
void AddPalettes(const QPalette& light, bool darkOnly)
{
    QTest::addColumn<QPalette>("palette");
    if (!darkOnly)
        QTest::newRow("light") << light;
    QTest::newRow("dark") << QPalette(QColor(53, 53, 53));
    QTest::newRow("darker") << QPalette(QColor(30, 30, 30));
    QTest::newRow("high contrast, white on black") << QPalette(QColor(Qt::black));
    if (!darkOnly)
        QTest::newRow("high contrast, black on white") << QPalette(QColor(Qt::white));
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

    void readableUnderEveryPalette_data() { AddPalettes(light_, false); }

    void readableUnderEveryPalette()
    {
        QFETCH(QPalette, palette);
        QApplication::setPalette(palette);
        LoadedAbout loaded;
        frmAbout& about = loaded.window;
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

    void buttonEdgesStandOutUnderDarkPalettes_data() { AddPalettes(light_, true); }

    void buttonEdgesStandOutUnderDarkPalettes()
    {
        QFETCH(QPalette, palette);
        QApplication::setPalette(palette);
        const QColor window = palette.color(QPalette::Window);
        WindowHarness harness;
        QWidget* client = harness.Window().centralWidget();
        const QImage clientPicture = Grab(client);
        LoadedAbout loaded;
        frmAbout& about = loaded.window;
        const QImage aboutPicture = Grab(&about);
        for (const auto& [picture, parent] :
             {std::pair {clientPicture, client}, std::pair {aboutPicture, static_cast<QWidget*>(&about)}}) {
            const QList<QPushButton*> buttons = parent->findChildren<QPushButton*>();
            QVERIFY(!buttons.isEmpty());
            for (const QPushButton* button : buttons) {
                const double contrast = EdgeContrast(picture, button->geometry(), window);
                QVERIFY2(contrast >= WindowStyle::MinContrast,
                         qPrintable(QStringLiteral("%1: %2:1").arg(button->objectName()).arg(contrast)));
            }
        }
    }

    // A panel stands out from the window by its face or by its shadow, and its shadow from its face, at least
    // 3:1, as the layout's black shadows beside the grey do.
    void aboutPanelsKeepTheirDepth_data() { AddPalettes(light_, false); }

    void aboutPanelsKeepTheirDepth()
    {
        QFETCH(QPalette, palette);
        QApplication::setPalette(palette);
        LoadedAbout loaded;
        frmAbout& about = loaded.window;
        const QImage picture = Grab(&about);
        const QColor window = picture.pixelColor(5, 5);
        const QList<ThreedPanel*> panels = about.findChildren<ThreedPanel*>();
        int shadowed = 0;
        for (int k = 0; auto* bar = about.findChild<QWidget*>(QStringLiteral("aPicBoxes(%1)").arg(k)); ++k) {
            const QRect box = bar->geometry();
            const auto panel = std::find_if(panels.cbegin(), panels.cend(), [&](const ThreedPanel* p) {
                return p->geometry().adjusted(-1, -1, 1, 1).intersects(box);
            });
            QVERIFY2(panel != panels.cend(), qPrintable(bar->objectName()));
            // The shadow where no panel lies over it.
            const QColor shadow = picture.pixelColor(box.bottomRight());
            const QColor face = MostOf(Grab(*panel));
            const double apart = std::max(WindowStyle::Contrast(face, window), WindowStyle::Contrast(shadow, window));
            const QString where =
                QStringLiteral("%1 under %2: face %3, shadow %4, window %5")
                    .arg(bar->objectName(), (*panel)->objectName(), face.name(), shadow.name(), window.name());
            QVERIFY2(apart >= WindowStyle::MinContrast, qPrintable(where));
            QVERIFY2(WindowStyle::Contrast(shadow, face) >= WindowStyle::MinContrast, qPrintable(where));
            ++shadowed;
        }
        QCOMPARE(shadowed, 6);
    }

    void lightPaletteKeepsTheLayoutsColours()
    {
        LoadedAbout loaded;
        frmAbout& about = loaded.window;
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
