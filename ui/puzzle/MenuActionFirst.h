#pragma once

#include <QObject>

#include <functional>
#include <vector>

class QAction;
class QEvent;
class QMenu;

// Runs the chosen item of a menu before the menu closes, for the items given. When a menu closes, Qt hands the
// focus back to the window first and triggers the item after that, so a screen reader would read the focused
// button (several seconds) before anything the item's action says; run first, what it says comes first.
class MenuActionFirst final : public QObject {
    Q_OBJECT

public:
    // Called once for each choice of one of the items: when the key or click that chooses it arrives, while the
    // menu is still open, with alreadyRun false; then, when Qt triggers the item as the menu closes (Qt has just
    // toggled its check mark), with alreadyRun true. An item triggered any other way is called once, with false.
    using Choice = std::function<void(QAction* item, bool alreadyRun)>;

    // Watches `menu` (which it is parented to) for a choice of one of `items`.
    MenuActionFirst(QMenu& menu, std::vector<QAction*> items, Choice choice);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The item a key press or mouse release in the menu chooses, if it is one of ours; else null.
    QAction* Chosen(QEvent* event) const;

    QMenu& menu_;
    std::vector<QAction*> items_;
    Choice choice_;
    QAction* ranEarly_ = nullptr; // run by the event Qt is handling now
};
