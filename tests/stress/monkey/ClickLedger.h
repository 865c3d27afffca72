#pragma once

#include "Int16.h"

#include <QString>

#include <map>
#include <set>
#include <vector>

class QAbstractButton;
class QPushButton;

// What an action should make happen: a button pressed at once, or a new game from the menu. An access key's
// click comes later: Qt shows the button held down for 100 ms and then clicks it, whatever has happened meanwhile.
struct Expected {
    QPushButton* press = nullptr;
    Int16 newGame = 0; // the rotation count; 0 for none
};

// Keeps account of the clicks and new games that come: those the present action makes at once, and the access
// keys' clicks that are on their way, with the action before which each is to land.
class ClickLedger {
public:
    enum class Arrival { Late, Pressed, Unexpected };

    // Forgets what the last action pressed and started.
    void BeginAction();

    // Notes the button the present action presses at once.
    void Pressing(QPushButton* button) { pressing_ = button; }
    QPushButton* PressingNow() const { return pressing_; }

    // Notes an access key's press as it starts, whenever the window handles the key.
    void AccessKeyStarted(QPushButton* button);

    // Counts a button's click and says whose it was: an access key's late one, the present action's, or nobody's.
    Arrival Clicked(QPushButton* button);

    void NewGameStarted(Int16 count) { newGames_.push_back(count); }

    // Clicks a button whose access key's click is on its way, as Qt does when its 100 ms run out.
    static void FireClickTimer(QAbstractButton* button);
    void LandLateClick(QPushButton* button);

    // Lands every access key's click that is on its way, or only those due by the given action.
    void LandLateClicks();
    void LandDueClicks(int action);

    // A second press before the click starts Qt's 100 ms again: the click, if on its way, lands before `action`.
    void Repressed(QPushButton* button, int action);

    bool AllLanded() const { return lateClicks_.empty(); }
    int Clicks(QPushButton* button) const;

    // Returns "" when the clicks and new games that came match what the action should have made happen.
    QString Settle(const Expected& expected) const;

    int LatePresses() const { return latePresses_; }
    int LatePressesWhileDisabled() const { return latePressesWhileDisabled_; }

private:
    QPushButton* pressing_ = nullptr;         // the button the present action presses at once
    int pressesArrived_ = 0;                  // and how many of its clicks came
    std::vector<Int16> newGames_;             // the new games the present action started
    std::set<QPushButton*> lateClicks_;       // access keys pressed whose click has not come yet
    std::map<QPushButton*, int> clickDue_;    // and the action before which each is to come
    std::map<QPushButton*, int> clickCounts_; // every click each button has had
    int latePresses_ = 0;
    int latePressesWhileDisabled_ = 0;
};
