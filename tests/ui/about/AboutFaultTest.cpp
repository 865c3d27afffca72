// Errors in each of the About window's four procedures: one report of the exact text, over the About window once
// it shows, no tick behind the open box, and the window closed afterwards (and never shown when it closed while
// loading).
#include "AboutChecks.h"
#include "AboutProbe.h"
#include "AboutSession.h"
#include "FaultyParts.h"
#include "FontSubstitutes.h"
#include "LineAnimation.h"
#include "QuarvexBas.h"
#include "RecordingMessageBoxes.h"
#include "ScriptedRandomSource.h"
#include "StartDraws.h"
#include "frmAbout.h"

#include <QApplication>
#include <QEventLoop>
#include <QImage>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <vector>

namespace {

QString Report(const QString& description, const QString& procedure)
{
    return QStringLiteral("\"%1\"\r\n\r\nModule Name:  \tfrmAbout\r\nProcedure Name:  \t%2")
        .arg(description, procedure);
}

// The About window as an error box found it: which window, and its animation and picture.
struct AboutMoment {
    const QWidget* about = nullptr;
    LineAnimation::Members members {};
    QImage picture;
};

AboutMoment Moment()
{
    if (ProgramWideFrmAbout.isNull())
        return {};
    return {ProgramWideFrmAbout.data(), ProgramWideFrmAbout->Animation().State(),
            ProgramWideFrmAbout->Picture().copy()};
}

} // namespace

class AboutFaultTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { InstallFontSubstitutes(); }

    void init()
    {
        boxes_.shown.clear();
        moments_.clear();
        deepestNesting_ = 0;
        // Each box stands open as a real modal one does, in a nested event loop, so timers keep firing behind it.
        boxes_.whileShown = [this](std::size_t index) {
            moments_.resize(boxes_.shown.size());
            moments_[index].opened = Moment();
            ++nesting_;
            deepestNesting_ = std::max(deepestNesting_, nesting_);
            QEventLoop loop;
            QTimer::singleShot(150, &loop, &QEventLoop::quit);
            loop.exec();
            --nesting_;
            moments_[index].closed = Moment();
        };
        random_ = ScriptedRandomSource();
        QuietStart.PushTo(random_);
        QuarvexBas::InstallMessageBoxes(&boxes_);
    }

    void cleanup() { QuarvexBas::InstallMessageBoxes(nullptr); }

    void errorWhileLoadingIsReportedAndNothingShows_data()
    {
        QTest::addColumn<QString>("panel");
        QTest::addColumn<int>("property");
        QTest::addColumn<QString>("procedure");
        QTest::addColumn<int>("reseeds");
        QTest::newRow("Form_Load: title caption refused")
            << QStringLiteral("aTxtBoxes(0)") << int(FailingPanel::Property::Caption) << QStringLiteral("Form_Load")
            << 0;
        QTest::newRow("Initialize: contact top unreadable")
            << QStringLiteral("pnlEMail") << int(FailingPanel::Property::Top) << QStringLiteral("Initialize") << 1;
    }

    void errorWhileLoadingIsReportedAndNothingShows()
    {
        QFETCH(QString, panel);
        QFETCH(int, property);
        QFETCH(QString, procedure);
        QFETCH(int, reseeds);
        FaultyParts parts(panel, FailingPanel::Property(property));
        AboutSession session(random_, parts);

        // The window closed itself while loading: the About command returns without showing it.
        QVERIFY(!session.Open(AboutSession::Ticks::Running));

        // Nothing else is open here, so no window is active to stand over.
        ExpectOneReport(Report(QStringLiteral("Invalid property value"), procedure), Over::NoWindow);
        QCOMPARE(random_.Reseeds(), reseeds);
        QVERIFY(ProgramWideFrmAbout.isNull());
        QVERIFY(!AboutProbe::AnyAboutWindowLeft());
    }

    void errorInAStepIsReportedOnce_data()
    {
        QTest::addColumn<bool>("overflow");
        QTest::addColumn<QString>("description");
        QTest::newRow("16-bit overflow") << true << QStringLiteral("Overflow");
        // Initialize reads pnlEMail's top twice; the third read is the first step's.
        QTest::newRow("contact top unreadable") << false << QStringLiteral("Invalid property value");
    }

    void errorInAStepIsReportedOnce()
    {
        QFETCH(bool, overflow);
        QFETCH(QString, description);
        FaultyParts failingTop(QStringLiteral("pnlEMail"), FailingPanel::Property::Top, 3);
        AboutParts standard;
        AboutSession session(random_, overflow ? standard : failingTop);

        QVERIFY(session.Open(AboutSession::Ticks::Running, [&](frmAbout& window) {
            if (overflow) {
                LineAnimation::Members nearLimit = window.Animation().State();
                nearLimit.LineX1 = 32700;
                nearLimit.SpeedX1 = 100;
                window.Animation().SetState(nearLimit);
            }
            // The box spins 150 ms, three ticks' worth; the timer must not step or report behind it.
            QTRY_VERIFY_WITH_TIMEOUT(!window.isVisible(), 3000);
        }));

        ExpectOneReport(Report(description, QStringLiteral("aTimers_Timer(0)")), Over::About);
        QVERIFY(ProgramWideFrmAbout.isNull());
    }

    void errorInClearIsReportedAndCloses()
    {
        FaultyParts parts; // a picture that cannot be erased
        AboutSession session(random_, parts);

        QVERIFY(session.Open(AboutSession::Ticks::Running, [&](frmAbout& window) {
            // As a player clicks it: in the active window.
            QVERIFY(QTest::qWaitForWindowActive(&window));
            QTest::mouseClick(AboutProbe::Button(window, 1), Qt::LeftButton);
            QVERIFY(!window.isVisible());
        }));

        ExpectOneReport(Report(QStringLiteral("Internal error"), QStringLiteral("aCmdButtons_Click(1)")), Over::About);
        QVERIFY(ProgramWideFrmAbout.isNull());
    }

private:
    enum class Over { NoWindow, About };

    void ExpectOneReport(const QString& text, Over over)
    {
        QCOMPARE(boxes_.shown.size(), std::size_t {1});
        const RecordingMessageBoxes::Box& box = boxes_.shown[0];
        QCOMPARE(box.text, text);
        QCOMPARE(box.title, QStringLiteral("Quarvex - Error"));
        QCOMPARE(box.icon, QMessageBox::Critical);
        QCOMPARE(deepestNesting_, 1);
        // The report comes before the closing, and nothing moved while it was open.
        const AboutMoment& opened = moments_[0].opened;
        QVERIFY(opened.about != nullptr);
        // Compared as addresses: the window is gone by now.
        QVERIFY2(box.parent == (over == Over::About ? opened.about : nullptr),
                 box.parent == nullptr ? "the box has no parent" : "the box stands over another window");
        QCOMPARE(AboutChecks::Describe(moments_[0].closed.members), AboutChecks::Describe(opened.members));
        QCOMPARE(moments_[0].closed.picture, opened.picture);
    }

    ScriptedRandomSource random_;
    RecordingMessageBoxes boxes_;
    struct BoxMoments {
        AboutMoment opened;
        AboutMoment closed;
    };
    std::vector<BoxMoments> moments_; // the About window as each box opened, and as it closed

    int nesting_ = 0;
    int deepestNesting_ = 0;
};

QTEST_MAIN(AboutFaultTest)
#include "AboutFaultTest.moc"
