#include "NoticeLabel.h"

#include "AccessibleText.h"

#include <QAccessible>

namespace {

QAccessibleInterface* AccessibleNotice(const QString& /*className*/, QObject* object)
{
    auto* label = qobject_cast<NoticeLabel*>(object);
    if (label == nullptr)
        return nullptr;
    return new AccessibleText(label, QAccessible::Notification, [label] { return label->text(); });
}

} // namespace

NoticeLabel::NoticeLabel(const QString& text, QWidget* parent) : QLabel(parent)
{
    // First, so no accessibility event makes Qt settle on a plain label's interface.
    QAccessible::installFactory(AccessibleNotice);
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
