#pragma once

#include <QObject>

#include <functional>
#include <vector>

class QAction;
class QEvent;
class QMenu;

// Runs the item a menu's own choice triggers as the menu begins to close, for the items given. When a menu closes,
// Qt hands the focus back to the window first and triggers the item after that, so a screen reader would read the
// focused button (several seconds) before anything the item's action says; run first, what it says comes first.
// Which item, and whether the key or click chose it at all, stays Qt's decision: the menu closes only once Qt has
// made it, and Qt triggers only the item it highlights.
class MenuActionFirst final : public QObject {
    Q_OBJECT

public:
    // Called once for each choice of one of the items: as the menu begins to close, with alreadyRun false; then,
    // when Qt triggers the item (it has just toggled its check mark), with alreadyRun true. An item triggered any
    // other way is called once, with false.
    using Choice = std::function<void(QAction* item, bool alreadyRun)>;

    // Watches `menu` (which it is parented to) for a choice of one of `items`.
    MenuActionFirst(QMenu& menu, std::vector<QAction*> items, Choice choice);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The item Qt triggers as the menu closes now, if it is one of ours; else null.
    QAction* Triggering() const;

    QMenu& menu_;
    std::vector<QAction*> items_;
    Choice choice_;
    const QEvent* handling_ = nullptr; // the key press or mouse release the menu is handling now
    QAction* ranEarly_ = nullptr;      // run as the menu closed, for the trigger that follows
};
