#include "SpokenReport.h"

#include "AccessibleText.h"

#include <QAccessible>

SpokenReport::SpokenReport(QWidget* parent) : QWidget(parent)
{
    // First, so no accessibility event makes Qt settle on a plain widget's interface.
    QAccessible::installFactory(AccessibleText::Factory<SpokenReport, QAccessible::Notification, &SpokenReport::Words>);
    // No size and nothing painted: the window looks exactly as it does without it.
    setGeometry(0, 0, 0, 0);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

void SpokenReport::Say(const QString& words)
{
    hide();
    words_ = words;
    // Readers keep names they have read; tell them before the notification shows again.
    QAccessibleEvent nameChanged(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&nameChanged);
    show();
}
