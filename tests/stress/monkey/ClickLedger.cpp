#include "ClickLedger.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QPushButton>
#include <QTimerEvent>

#include <algorithm>

void ClickLedger::BeginAction()
{
    pressing_ = nullptr;
    pressesArrived_ = 0;
    newGames_.clear();
}

void ClickLedger::AccessKeyStarted(QPushButton* button)
{
    if (button != pressing_)
        lateClicks_.insert(button);
}

ClickLedger::Arrival ClickLedger::Clicked(QPushButton* button)
{
    ++clickCounts_[button];
    if (lateClicks_.erase(button) != 0) {
        ++latePresses_;
        // Qt clicks a button that was disabled while its click was on its way; the game must shrug it off.
        latePressesWhileDisabled_ += button->isEnabled() ? 0 : 1;
        return Arrival::Late;
    }
    if (button == pressing_) {
        ++pressesArrived_;
        return Arrival::Pressed;
    }
    return Arrival::Unexpected;
}

void ClickLedger::FireClickTimer(QAbstractButton* button)
{
    // The button's own 100 ms timer, fired now: Qt's click comes exactly as it would.
    const auto timers = QAbstractEventDispatcher::instance()->registeredTimers(button);
    const auto due = std::find_if(timers.begin(), timers.end(), [](const auto& timer) { return timer.interval == 100; });
    if (due != timers.end()) {
        QTimerEvent event(due->timerId);
        QCoreApplication::sendEvent(button, &event);
    }
}

void ClickLedger::LandLateClick(QPushButton* button)
{
    if (lateClicks_.contains(button))
        FireClickTimer(button);
}

void ClickLedger::LandLateClicks()
{
    // Each landing click leaves lateClicks_, so the walk goes over a copy.
    const std::set<QPushButton*> late = lateClicks_;
    for (QPushButton* button : late)
        LandLateClick(button);
    clickDue_.clear();
}

void ClickLedger::LandDueClicks(int action)
{
    for (auto due = clickDue_.begin(); due != clickDue_.end();) {
        if (due->second > action) {
            ++due;
            continue;
        }
        LandLateClick(due->first);
        due = clickDue_.erase(due);
    }
}

void ClickLedger::Repressed(QPushButton* button, int action)
{
    if (lateClicks_.contains(button))
        clickDue_[button] = action;
}

int ClickLedger::Clicks(QPushButton* button) const
{
    const auto found = clickCounts_.find(button);
    return found != clickCounts_.end() ? found->second : 0;
}

QString ClickLedger::Settle(const Expected& expected) const
{
    const std::vector<Int16> games = expected.newGame != 0 ? std::vector<Int16> {expected.newGame} : std::vector<Int16> {};
    if (newGames_ != games)
        return QStringLiteral("the action started %1 new games, not %2").arg(newGames_.size()).arg(games.size());
    if (expected.press != nullptr && pressesArrived_ == 0)
        return QStringLiteral("the press on %1 did not reach it").arg(expected.press->objectName());
    if (expected.press == nullptr && pressesArrived_ != 0)
        return QStringLiteral("%1 was clicked though it was disabled").arg(pressing_->objectName());
    return {};
}
