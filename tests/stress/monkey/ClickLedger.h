#pragma once

#include "Int16.h"

#include <QString>

#include <vector>

class QPushButton;

// What an action should make happen: a button pressed at once (by the mouse, Space or its access key), or a new
// game from the menu.
struct Expected {
    QPushButton* press = nullptr;
    Int16 newGame = 0; // the rotation count; 0 for none
};

// Keeps account of the clicks and new games that the present action makes.
class ClickLedger {
public:
    enum class Arrival { Pressed, Unexpected };

    // Forgets what the last action pressed and started.
    void BeginAction();

    // Notes the button the present action presses.
    void Pressing(QPushButton* button) { pressing_ = button; }

    // Counts a button's click and says whose it was: the present action's or nobody's.
    Arrival Clicked(const QPushButton* button);

    void NewGameStarted(Int16 count) { newGames_.push_back(count); }

    // Returns "" when the clicks and new games that came match what the action should have made happen: a press
    // clicks its button exactly once, and never a disabled one.
    QString Settle(const Expected& expected) const;

private:
    QPushButton* pressing_ = nullptr; // the button the present action presses
    int pressesArrived_ = 0;          // and how many of its clicks came
    std::vector<Int16> newGames_;     // the new games the present action started
};
