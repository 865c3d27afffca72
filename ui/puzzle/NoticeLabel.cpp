#include "NoticeLabel.h"

#include "AccessibleText.h"

#include <QAccessible>

NoticeLabel::NoticeLabel(const QString& text, QWidget* parent) : QLabel(parent)
{
    // First, so no accessibility event makes Qt settle on a plain label's interface.
    QAccessible::installFactory(AccessibleText::Factory<NoticeLabel, QAccessible::Notification, &QLabel::text>);
    setText(text);
}

void NoticeLabel::AnnounceAgain()
{
    if (!isVisible())
        return;
    // Screen readers speak a notification when it starts showing.
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}
