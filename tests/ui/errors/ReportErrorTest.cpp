// The error report box: its message layout, title and style, its parent, the cursor reset, and that it never
// fails.
#include "ErrorCatalogue.h"
#include "QuarvexBas.h"
#include "RecordingMessageBoxes.h"

#include <QApplication>
#include <QGuiApplication>
#include <QWidget>
#include <QtTest>

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <vector>

namespace {

// The whole report when there is no extra text. The expected values below are this alone, or this
// plus a blank line and the extra text.
const QString Head = QStringLiteral("\"Overflow\"\r\n\r\nModule Name:  \tfrmAbout\r\nProcedure Name:  \tInitialize");

} // namespace

// Tests that report an error install a recorder local to the test function, so they can read back
// the box's text, parent and icon from shown.
class ReportErrorTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this after each test function and each data row, even a failed one. The
    // recorder is already destroyed by then, so its pointer must not stay installed for the next
    // test.
    void cleanup()
    {
        QuarvexBas::InstallMessageBoxes(nullptr);
        // Override cursors form a stack, so one restore is not enough when a test fails with
        // several still set.
        while (QGuiApplication::overrideCursor() != nullptr)
            QGuiApplication::restoreOverrideCursor();
    }

    void extraTextDecidesTheTail_data()
    {
        QTest::addColumn<QString>("extra");
        QTest::addColumn<QString>("expected");
        QTest::newRow("empty") << QString() << Head;
        QTest::newRow("only spaces") << QStringLiteral("   ") << Head;
        QTest::newRow("padded words keep their spaces")
            << QStringLiteral("  disk full ") << Head + QStringLiteral("\r\n\r\n  disk full ");
        // Only spaces are trimmed for the test: a tab alone is text and is appended.
        QTest::newRow("a tab is text") << QStringLiteral("\t") << Head + QStringLiteral("\r\n\r\n\t");
        QTest::newRow("line breaks kept") << QStringLiteral("a\r\nb") << Head + QStringLiteral("\r\n\r\na\r\nb");
    }

    void extraTextDecidesTheTail()
    {
        QFETCH(QString, extra);
        QFETCH(QString, expected);
        RecordingMessageBoxes boxes;
        QuarvexBas::InstallMessageBoxes(&boxes);

        QuarvexBas::ReportError(QStringLiteral("Initialize"), QStringLiteral("frmAbout"), extra,
                                ErrorCatalogue::Overflow);

        QCOMPARE(boxes.shown.size(), std::size_t {1});
        QCOMPARE(boxes.shown[0].text, expected);
        QCOMPARE(boxes.shown[0].title, QStringLiteral("Quarvex - Error"));
        QCOMPARE(boxes.shown[0].icon, QMessageBox::Critical);
    }

    // Checks the text builder directly, so no box or error number is involved.
    void namesAreShownExactlyAsPassed()
    {
        // An empty description still gets both quotes; names keep their own brackets and spaces.
        QCOMPARE(QuarvexBas::ReportMessage(QString(), QStringLiteral(" mod "), QStringLiteral("aTimers_Timer(0)"),
                                           QString()),
                 QStringLiteral("\"\"\r\n\r\nModule Name:  \t mod \r\nProcedure Name:  \taTimers_Timer(0)"));
    }

    // The first box's text is the reference: its opening words are checked once, then the loop
    // holds the texts for -1, 12345 and 32767 to it.
    void unknownNumbersShareOneText()
    {
        RecordingMessageBoxes boxes;
        QuarvexBas::InstallMessageBoxes(&boxes);
        for (const Int16 number : {Int16 {0}, Int16 {-1}, Int16 {12345}, Int16 {32767}})
            QuarvexBas::ReportError(QStringLiteral("p"), QStringLiteral("m"), QString(), number);

        QCOMPARE(boxes.shown.size(), std::size_t {4});
        const QString generic = boxes.shown[0].text;
        QVERIFY(generic.startsWith(QStringLiteral("\"Application-defined or object-defined error\"\r\n")));
        for (const auto& box : boxes.shown)
            QCOMPARE(box.text, generic);
    }

    // Two cursors are stacked on purpose: a single restore would bring back the wait cursor and
    // leave overrideCursor non-null.
    void busyPointerIsResetBeforeTheBox()
    {
        RecordingMessageBoxes boxes;
        QuarvexBas::InstallMessageBoxes(&boxes);
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        QGuiApplication::setOverrideCursor(Qt::BusyCursor);

        QuarvexBas::ReportError(QStringLiteral("Form_Load"), QStringLiteral("frmAbout"), QString(),
                                ErrorCatalogue::Overflow);

        QCOMPARE(boxes.shown.size(), std::size_t {1});
        QVERIFY(!boxes.shown[0].cursorOverridden);
        QVERIFY(QGuiApplication::overrideCursor() == nullptr);
    }

    // The box stands over the window the error came from, which is the active one while its procedure runs.
    void boxIsParentedToTheActiveWindow_data()
    {
        QTest::addColumn<int>("windows");
        QTest::addColumn<int>("active");
        // An active index of -1 means that a null parent is expected.
        QTest::newRow("no window") << 0 << -1;
        QTest::newRow("the one window") << 1 << 0;
        QTest::newRow("the second of two, active last") << 2 << 1;
        // Activating the window shown first tells the active window apart from the latest one
        // shown.
        QTest::newRow("the first of two, active again") << 2 << 0;
    }

    void boxIsParentedToTheActiveWindow()
    {
        QFETCH(int, windows);
        QFETCH(int, active);
        // Owning the windows here destroys them when the row ends, so the next row starts without
        // them.
        std::vector<std::unique_ptr<QWidget>> shown;
        for (int i = 0; i < windows; ++i) {
            shown.push_back(std::make_unique<QWidget>());
            shown.back()->show();
            QVERIFY(QTest::qWaitForWindowExposed(shown.back().get()));
        }
        QWidget* expected = active < 0 ? nullptr : shown[static_cast<std::size_t>(active)].get();
        if (expected != nullptr) {
            expected->activateWindow();
            // Activation is asynchronous; without this wait the report could still find the
            // previously active window.
            QVERIFY(QTest::qWaitForWindowActive(expected));
        }
        RecordingMessageBoxes boxes;
        QuarvexBas::InstallMessageBoxes(&boxes);

        QuarvexBas::ReportError(QStringLiteral("Form_Load"), QStringLiteral("frmAbout"), QString(),
                                ErrorCatalogue::Overflow);

        QCOMPARE(boxes.shown.size(), std::size_t {1});
        QCOMPARE(boxes.shown[0].parent, expected);
    }

    // The recorder throws from inside the box, and nothing here catches it, so an exception
    // leaving ReportError would fail the test.
    void failingBoxDoesNotReachTheCaller()
    {
        RecordingMessageBoxes boxes;
        boxes.whileShown = [](std::size_t /*index*/) { throw std::runtime_error("no box today"); };
        QuarvexBas::InstallMessageBoxes(&boxes);
        QuarvexBas::ReportError(QStringLiteral("Form_Load"), QStringLiteral("frmAbout"), QString(),
                                ErrorCatalogue::Overflow);
        // A count of one also rules out a second box reporting the first one's failure.
        QCOMPARE(boxes.shown.size(), std::size_t {1});
    }
};

// The parent test creates widgets, which need the QApplication this macro sets up in a Widgets
// build.
QTEST_MAIN(ReportErrorTest)
#include "ReportErrorTest.moc"
