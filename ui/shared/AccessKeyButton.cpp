#include "AccessKeyButton.h"

#include <QShortcutEvent>

AccessKeyButton::AccessKeyButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent)
{}

bool AccessKeyButton::event(QEvent* event)
{
    // The only shortcut a push button holds is its access key. When another control shares the letter, Qt's
    // own handling moves the focus between them instead, and that stays.
    if (event->type() == QEvent::Shortcut && !static_cast<QShortcutEvent*>(event)->isAmbiguous()) {
        // click() does nothing on a disabled button; Qt delivers no key to one anyway.
        click();
        return true;
    }
    return QPushButton::event(event);
}
