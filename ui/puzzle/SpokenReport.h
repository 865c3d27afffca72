#pragma once

#include <QAccessible>
#include <QString>
#include <QWidget>

// What the game says to a screen reader after each action, unseen: a notification that paints nothing and takes
// no space. Screen readers speak a notification each time it starts showing, and Qt 6.4 has no announcement event,
// so each report hides it, sets the words and shows it again.
class SpokenReport final : public QWidget, private QAccessible::ActivationObserver {
    Q_OBJECT

public:
    explicit SpokenReport(QWidget* parent);
    ~SpokenReport() override;
    SpokenReport(const SpokenReport&) = delete;
    SpokenReport& operator=(const SpokenReport&) = delete;
    SpokenReport(SpokenReport&&) = delete;
    SpokenReport& operator=(SpokenReport&&) = delete;

    // Has a screen reader speak the words now (after whatever it is saying).
    void Say(const QString& words);

    // The same once a screen reader can hear them. Qt joins the accessibility bus a moment after the program
    // starts, and whatever it is told before then no reader ever hears: words said before it has joined are kept
    // and said as it joins, unless other words are said first.
    void SayOnceHeard(const QString& words);

    // The words said last: what a screen reader reads of the notification.
    const QString& Words() const { return words_; }

private:
    void accessibilityActiveChanged(bool active) override;

    QString words_;
    QString held_; // said once a screen reader can hear them
};
