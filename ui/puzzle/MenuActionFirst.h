#pragma once

#include <QObject>

#include <vector>

class QAction;
class QEvent;
class QMenu;

// Runs the chosen item of a menu before the menu closes, for the items given. When a menu closes, Qt hands the
// focus back to the window first and runs the item's action after that, so a screen reader would read the
// focused button (several seconds) before anything the action says; run first, what it says comes first.
class MenuActionFirst final : public QObject {
    Q_OBJECT

public:
    // Watches `menu` (which it is parented to) for a choice of one of `items`.
    MenuActionFirst(QMenu& menu, std::vector<QAction*> items);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The item a key press or mouse release in the menu chooses, if it is one of ours; else null.
    QAction* Chosen(QEvent* event) const;

    QMenu& menu_;
    std::vector<QAction*> items_;
};
