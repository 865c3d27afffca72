/*
 * Acts on whatever modal window is active, one random step for each timeout of a timer that also
 * fires inside the window's own event loop. DriveModal picks the handler by the window's type, and
 * the handler draws its step from the shared dice. Problems go into the caller's error string, as
 * nothing can be returned from inside a modal loop. An application-wide event filter stops the
 * About window's timer, so that only StepAbout moves its animation on.
 */
#include "ModalPlayer.h"

#include "AboutProbe.h"
#include "MonkeyDice.h"
#include "frmAbout.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

namespace {

QWidget* const ToFocus = nullptr; // keys sent here go where the window system sends a real key

} // namespace

// All three are kept by reference, so they must outlive the player. The button list may still be
// empty here and be filled before Start.
ModalPlayer::ModalPlayer(MonkeyDice& dice, const std::vector<QPushButton*>& puzzleButtons, QString& error)
    : dice_(dice),
      puzzleButtons_(puzzleButtons),
      error_(error)
{
    // An interval of 0 fires whenever the event loop has handled its pending events, so a modal
    // window gets its next step without a wait.
    driver_.setInterval(0);
    connect(&driver_, &QTimer::timeout, this, &ModalPlayer::DriveModal);
}

void ModalPlayer::Start()
{
    qApp->installEventFilter(this);
    driver_.start();
}

void ModalPlayer::Stop()
{
    driver_.stop();
    qApp->removeEventFilter(this);
}

bool ModalPlayer::eventFilter(QObject* watched, QEvent* event)
{
    // Show comes each time the window opens, before the player's first step in it. Returning false
    // below lets the event go on to the window.
    if (event->type() == QEvent::Show && qobject_cast<frmAbout*>(watched) != nullptr) {
        if (auto* timer = AboutProbe::Timer(*watched))
            timer->stop();
    }
    return false;
}

void ModalPlayer::DriveModal()
{
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr)
        return;
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        CloseHowToPlay(*box);
    } else if (auto* about = qobject_cast<frmAbout*>(modal)) {
        StepAbout(*about);
    } else {
        // Closing it lets its loop end, so the test can go on to report the error instead of
        // hanging.
        error_ = QStringLiteral("an unexpected modal window %1").arg(modal->metaObject()->className());
        modal->close();
    }
}

void ModalPlayer::CloseHowToPlay(QMessageBox& box)
{
    // The mark sits on the box itself, so a box that takes several rounds to close is counted and
    // checked once, and the next box afresh.
    if (box.property("monkeySeen").isNull()) {
        box.setProperty("monkeySeen", true);
        ++howToPlayShown_;
        if (box.windowTitle() != QStringLiteral("Quarvex") || !box.text().startsWith(QStringLiteral("QUARVEX\r\n")))
            error_ = QStringLiteral("How to Play showed '%1': '%2'").arg(box.windowTitle(), box.text());
    }
    // The ways a player closes it; a key counts only once the box has the focus, so this may take a few rounds.
    switch (dice_.Pick(4)) {
    case 0: QTest::mouseClick(box.button(QMessageBox::Ok), Qt::LeftButton); break;
    case 1: QTest::keyClick(ToFocus, Qt::Key_Escape); break;
    case 2: QTest::keyClick(ToFocus, Qt::Key_Return); break;
    default:
        // The modal box should block this click. If it gets through, the puzzle button's clicked
        // signal reaches the ledger, which reports it as unexpected.
        ++clicksBehindModal_;
        QTest::mouseClick(dice_.PickOf(puzzleButtons_), Qt::LeftButton);
        break;
    }
}

void ModalPlayer::StepAbout(frmAbout& about)
{
    if (about.property("monkeySeen").isNull()) {
        about.setProperty("monkeySeen", true);
        ++aboutShown_;
        if (ProgramWideFrmAbout != &about || about.windowTitle() != QStringLiteral("About Quarvex"))
            error_ = QStringLiteral("the About window is not the program-wide one, or it is titled '%1'")
                         .arg(about.windowTitle());
    }
    ++aboutActions_;
    const auto button = [&about](int index) { return AboutProbe::Button(about, index); };
    switch (dice_.Pick(11)) {
    case 0: QTest::mouseClick(button(1), Qt::LeftButton); break;
    case 1: QTest::keyClick(ToFocus, Qt::Key_C, Qt::AltModifier); break;
    case 2: QTest::keyClick(ToFocus, Qt::Key_Tab); break;
    case 3: QTest::keyClick(ToFocus, Qt::Key_S, Qt::AltModifier); break; // the puzzle window's key: no effect
    case 4:
    case 5:
        ++clicksBehindModal_;
        QTest::mouseClick(dice_.PickOf(puzzleButtons_), Qt::LeftButton);
        break;
    case 6: QTest::mouseClick(button(0), Qt::LeftButton); break;
    case 7: QTest::keyClick(ToFocus, Qt::Key_Escape); break;
    case 8: QTest::keyClick(ToFocus, Qt::Key_Return); break;
    case 9: QTest::keyClick(ToFocus, Qt::Key_O, Qt::AltModifier); break;
    default: {
        // The animation goes on while the player looks: a few of its 50 ms steps.
        const int ticks = 1 + dice_.Pick(5);
        // The window is looked up again before each tick, so the loop ends if a tick has closed
        // it. Pick(5) gives 0 to 4, hence 1 to 5 ticks.
        for (int tick = 0; tick < ticks && ProgramWideFrmAbout == &about; ++tick)
            about.aTimers_Timer(0);
        break;
    }
    }
}
