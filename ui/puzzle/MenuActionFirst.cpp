#include "MenuActionFirst.h"

#include <QAction>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMouseEvent>

#include <algorithm>
#include <utility>
#include <vector>

MenuActionFirst::MenuActionFirst(QMenu& menu, std::vector<QAction*> items, Choice choice)
    : QObject(&menu),
      menu_(menu),
      items_(std::move(items)),
      choice_(std::move(choice))
{
    menu.installEventFilter(this);
    for (QAction* item : items_) {
        connect(item, &QAction::triggered, this, [this, item] {
            const bool alreadyRun = std::exchange(ranEarly_, nullptr) == item;
            choice_(item, alreadyRun);
        });
    }
}

QAction* MenuActionFirst::Triggering() const
{
    QAction* highlighted = menu_.activeAction();
    if (handling_ == nullptr || highlighted == nullptr ||
        std::find(items_.begin(), items_.end(), highlighted) == items_.end())
        return nullptr;
    // A menu closes while handling a key for a choice, Escape or Alt; while handling a release, for a choice of
    // the item under it or because the mouse left the highlighted item.
    if (handling_->type() == QEvent::KeyPress) {
        const auto* key = static_cast<const QKeyEvent*>(handling_);
        return key->matches(QKeySequence::Cancel) || key->key() == Qt::Key_Alt ? nullptr : highlighted;
    }
    const QPoint releasedAt = static_cast<const QMouseEvent*>(handling_)->position().toPoint();
    return menu_.actionAt(releasedAt) == highlighted ? highlighted : nullptr;
}

bool MenuActionFirst::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != &menu_)
        return false;
    if (event->type() == QEvent::Close) {
        if (QAction* item = Triggering()) {
            choice_(item, false);
            ranEarly_ = item;
        }
        return false;
    }
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::MouseButtonRelease)
        return false;
    // The menu handles the key or click here, as it would after this filter, so a close within it comes from
    // this event, and so does the trigger that follows the close.
    handling_ = event;
    static_cast<QObject&>(menu_).event(event);
    handling_ = nullptr;
    // Should Qt not have triggered the item run early after all, the next trigger is a choice of its own.
    ranEarly_ = nullptr;
    return true;
}
