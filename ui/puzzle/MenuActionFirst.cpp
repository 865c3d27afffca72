#include "MenuActionFirst.h"

#include <QAction>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMouseEvent>
#include <QTimer>

#include <algorithm>
#include <iterator>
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

QAction* MenuActionFirst::Chosen(QEvent* event) const
{
    QAction* action = nullptr;
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::KeyboardModifiers())
            return nullptr;
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter || key->key() == Qt::Key_Space) {
            action = menu_.activeAction();
        } else {
            // An access key chooses its item at once only when no other item of the menu shares it.
            const QKeySequence pressed(QKeyCombination(Qt::AltModifier, static_cast<Qt::Key>(key->key())));
            const QList<QAction*> actions = menu_.actions();
            std::vector<QAction*> sharing;
            std::copy_if(actions.begin(), actions.end(), std::back_inserter(sharing), [&pressed](const QAction* item) {
                return item->isVisible() && QKeySequence::mnemonic(item->text()) == pressed;
            });
            if (sharing.size() == 1)
                action = sharing.front();
        }
    } else if (event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton)
            action = menu_.actionAt(mouse->position().toPoint());
    }
    if (action == nullptr || !action->isEnabled() || std::find(items_.begin(), items_.end(), action) == items_.end())
        return nullptr;
    return action;
}

bool MenuActionFirst::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != &menu_)
        return false;
    QAction* action = Chosen(event);
    if (action == nullptr)
        return false;
    choice_(action, false);
    // Qt goes on to close the menu and trigger the item, as for any other; should it not trigger it after all,
    // the next trigger is a choice of its own.
    ranEarly_ = action;
    QTimer::singleShot(0, this, [this] { ranEarly_ = nullptr; });
    return false;
}
