#include "MenuActionFirst.h"

#include <QAction>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMouseEvent>

#include <algorithm>
#include <utility>
#include <vector>

MenuActionFirst::MenuActionFirst(QMenu& menu, std::vector<QAction*> items)
    : QObject(&menu),
      menu_(menu),
      items_(std::move(items))
{
    menu.installEventFilter(this);
}

QAction* MenuActionFirst::Chosen(QEvent* event) const
{
    QAction* action = nullptr;
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->modifiers() & ~Qt::KeypadModifier)
            return nullptr;
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter || key->key() == Qt::Key_Space) {
            action = menu_.activeAction();
        } else {
            // An access key chooses its item at once only when no other item of the menu shares it.
            const QKeySequence pressed(QKeyCombination(Qt::AltModifier, static_cast<Qt::Key>(key->key())));
            std::vector<QAction*> sharing;
            for (QAction* item : menu_.actions()) {
                if (item->isVisible() && QKeySequence::mnemonic(item->text()) == pressed)
                    sharing.push_back(item);
            }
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
    action->trigger();
    menu_.hide();
    return true;
}
