#include "MenuActionFirst.h"

#include <QAction>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMouseEvent>
#include <QTimer>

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
    if (highlighted == nullptr || std::find(items_.begin(), items_.end(), highlighted) == items_.end())
        return nullptr;
    // A menu closes while handling a key for a choice, Escape or Alt; while handling a release, for a choice of
    // the item under it or because the mouse left the highlighted item.
    switch (handling_) {
    case QEvent::KeyPress: return closingKey_ ? nullptr : highlighted;
    case QEvent::MouseButtonRelease: return menu_.actionAt(releasedAt_) == highlighted ? highlighted : nullptr;
    default: return nullptr;
    }
}

bool MenuActionFirst::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != &menu_)
        return false;
    if (event->type() == QEvent::Close) {
        if (QAction* item = Triggering()) {
            choice_(item, false);
            // Should Qt not trigger it after all, the next trigger is a choice of its own.
            ranEarly_ = item;
            QTimer::singleShot(0, this, [this] { ranEarly_ = nullptr; });
        }
        return false;
    }
    if (!event->isInputEvent())
        return false;
    // Qt handles the event once this returns, and a close it causes comes within that.
    handling_ = event->type();
    if (handling_ == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        closingKey_ = key->matches(QKeySequence::Cancel) || key->key() == Qt::Key_Alt;
    } else if (handling_ == QEvent::MouseButtonRelease) {
        releasedAt_ = static_cast<QMouseEvent*>(event)->position().toPoint();
    }
    QTimer::singleShot(0, this, [this] { handling_ = QEvent::None; });
    return false;
}
