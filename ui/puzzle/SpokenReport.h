#pragma once

#include <QString>
#include <QWidget>

// What the game says to a screen reader after each action, unseen: a notification that paints nothing and takes
// no space. Screen readers speak a notification each time it starts showing, and Qt 6.4 has no announcement event,
// so each report hides it, sets the words and shows it again.
class SpokenReport final : public QWidget {
    Q_OBJECT

public:
    explicit SpokenReport(QWidget* parent);

    // Has a screen reader speak the words now (after whatever it is saying).
    void Say(const QString& words);

    // The words said last: what a screen reader reads of the notification.
    const QString& Words() const { return words_; }

private:
    QString words_;
};
