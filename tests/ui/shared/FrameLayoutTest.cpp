// Guards the frame a window asks for: the Motif hints X11 window managers read, and the flags Qt gives Windows.
#include "FrameLayout.h"

#include <QTest>

using Offer = FrameLayout::Offer;
// QTest passes column values through Qt's meta-type system, so both structs are declared to it
// here, at global scope as the macro requires.
Q_DECLARE_METATYPE(Offer)
Q_DECLARE_METATYPE(FrameLayout::MotifHints)

class FrameLayoutTest : public QObject {
    Q_OBJECT

private slots:
    void motifHints_data();
    void motifHints();
    void windowFlags_data();
    void windowFlags();
};

namespace {

constexpr Offer Puzzle {
    .sizable = true, .systemMenu = true, .minimizeButton = true, .maximizeButton = false, .closeButton = true};
constexpr Offer About {
    .sizable = false, .systemMenu = false, .minimizeButton = false, .maximizeButton = false, .closeButton = false};
constexpr Offer Everything {
    .sizable = true, .systemMenu = true, .minimizeButton = true, .maximizeButton = true, .closeButton = true};
// Keeps the close button apart from the system menu, so a mapping that ties one to the other fails
// its row.
constexpr Offer CloseOnly {
    .sizable = false, .systemMenu = false, .minimizeButton = false, .maximizeButton = false, .closeButton = true};

} // namespace

void FrameLayoutTest::motifHints_data()
{
    // Column names and types must match the QFETCH lines of the slot without the _data suffix,
    // which runs once per row.
    QTest::addColumn<Offer>("offer");
    QTest::addColumn<FrameLayout::MotifHints>("hints");
    // Both words are always flagged: a window manager reads a word only when its flag is set.
    QTest::newRow("puzzle: no maximizing") << Puzzle << FrameLayout::MotifHints {0x3, 0x2e, 0x3e, 0, 0};
    QTest::newRow("About: moved only, title and border") << About << FrameLayout::MotifHints {0x3, 0x4, 0xa, 0, 0};
    // Bit 0x1 in either word means all except the bits listed, so it stays clear: functions are
    // 0x2 + 0x4 + 0x8 + 0x10 + 0x20 = 0x3e.
    QTest::newRow("everything but the all bits") << Everything << FrameLayout::MotifHints {0x3, 0x3e, 0x7e, 0, 0};
    // Functions are move 0x4 plus close 0x20. Motif has no decoration bit for a close button, so
    // the decorations equal About's: border 0x2 plus title 0x8.
    QTest::newRow("close without a menu") << CloseOnly << FrameLayout::MotifHints {0x3, 0x24, 0xa, 0, 0};
}

void FrameLayoutTest::motifHints()
{
    QFETCH(Offer, offer);
    QFETCH(FrameLayout::MotifHints, hints);
    QCOMPARE(FrameLayout::MotifHintsOf(offer), hints);
}

void FrameLayoutTest::windowFlags_data()
{
    QTest::addColumn<Offer>("offer");
    QTest::addColumn<Qt::WindowType>("type");
    QTest::addColumn<Qt::WindowFlags>("flags");
    // CustomizeWindowHint turns off Qt's default title bar hints, so each row has to name every
    // button it expects.
    const Qt::WindowFlags customTitle = Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    QTest::newRow("puzzle") << Puzzle << Qt::Window
                            << (Qt::Window | customTitle | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                                Qt::WindowCloseButtonHint);
    // Windows draws a fixed frame as a dialog border, which cannot be dragged.
    QTest::newRow("About") << About << Qt::Dialog << (Qt::Dialog | customTitle | Qt::MSWindowsFixedSizeDialogHint);
    QTest::newRow("everything") << Everything << Qt::Window
                                << (Qt::Window | customTitle | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                                    Qt::WindowCloseButtonHint);
    QTest::newRow("close without a menu")
        << CloseOnly << Qt::Dialog
        << (Qt::Dialog | customTitle | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint);
}

void FrameLayoutTest::windowFlags()
{
    QFETCH(Offer, offer);
    QFETCH(Qt::WindowType, type);
    QFETCH(Qt::WindowFlags, flags);
    // The comparison is exact, so an extra flag fails a row just as a missing one does.
    QCOMPARE(FrameLayout::WindowFlags(type, offer), flags);
}

// Only values are computed and no widget is created, so the test runs without a GUI application or
// a display.
QTEST_GUILESS_MAIN(FrameLayoutTest)
#include "FrameLayoutTest.moc"
