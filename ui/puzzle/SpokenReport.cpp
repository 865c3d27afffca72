#include "SpokenReport.h"

#include "AccessibleText.h"

#include <QMetaObject>

#include <utility>

SpokenReport::SpokenReport(QWidget* parent) : QWidget(parent)
{
    // First, so no accessibility event makes Qt settle on a plain widget's interface.
    QAccessible::installFactory(AccessibleText::Factory<SpokenReport, QAccessible::Notification, &SpokenReport::Words>);
    // No size and nothing painted: the window looks exactly as it does without it.
    setGeometry(0, 0, 0, 0);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
    QAccessible::installActivationObserver(this);
}

SpokenReport::~SpokenReport()
{
    QAccessible::removeActivationObserver(this);
}

void SpokenReport::Say(const QString& words)
{
    held_.clear();
    hide();
    words_ = words;
    // Readers keep names they have read; tell them before the notification shows again.
    QAccessibleEvent nameChanged(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&nameChanged);
    show();
}

void SpokenReport::SayOnceHeard(const QString& words)
{
    if (QAccessible::isActive()) {
        Say(words);
        return;
    }
    // A reader that reads the notification before Qt tells it of the words still finds them.
    words_ = words;
    held_ = words;
}

void SpokenReport::accessibilityActiveChanged(bool active)
{
    // Qt 6.4 tells observers before it sets up what sends the events and learns what readers listen to, so the
    // words wait for the event loop to run again.
    if (active && !held_.isEmpty()) {
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (!held_.isEmpty())
                    Say(std::exchange(held_, QString()));
            },
            Qt::QueuedConnection);
    }
}
