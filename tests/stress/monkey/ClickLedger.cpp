/*
 * Holds one action's account from BeginAction to Settle: clicks are matched against the button
 * named beforehand, new games are listed as they come, and Settle compares both with what was
 * expected.
 */
#include "ClickLedger.h"

#include <QPushButton>

void ClickLedger::BeginAction()
{
    pressing_ = nullptr;
    pressesArrived_ = 0;
    newGames_.clear();
}

ClickLedger::Arrival ClickLedger::Clicked(const QPushButton* button)
{
    if (button == pressing_) {
        ++pressesArrived_;
        return Arrival::Pressed;
    }
    return Arrival::Unexpected;
}

QString ClickLedger::Settle(const Expected& expected) const
{
    const std::vector<Int16> games =
        expected.newGame != 0 ? std::vector<Int16> {expected.newGame} : std::vector<Int16> {};
    if (newGames_ != games)
        return QStringLiteral("the action started %1 new games, not %2").arg(newGames_.size()).arg(games.size());
    if (expected.press != nullptr && pressesArrived_ != 1)
        return QStringLiteral("the press on %1 clicked it %2 times")
            .arg(expected.press->objectName())
            .arg(pressesArrived_);
    // pressing_ is not null here: a click is counted only when it comes from that button.
    if (expected.press == nullptr && pressesArrived_ != 0)
        return QStringLiteral("%1 was clicked though it was disabled").arg(pressing_->objectName());
    return {};
}
