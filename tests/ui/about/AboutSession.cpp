#include "AboutSession.h"

#include "AboutProbe.h"
#include "frmAbout.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>

AboutSession::AboutSession(RandomSource& random) : opener_(random)
{}

AboutSession::AboutSession(RandomSource& random, AboutParts& parts) : opener_(random, parts)
{}

bool AboutSession::Open(Ticks ticks, const std::function<void(frmAbout&)>& body)
{
    ticks_ = ticks;
    body_ = body;
    wasShown_ = false;
    QCoreApplication::instance()->installEventFilter(this);
    opener_.OpenAbout(nullptr);
    QCoreApplication::instance()->removeEventFilter(this);
    // A window that closed itself while loading waits for deletion; let it go now.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return wasShown_;
}

bool AboutSession::eventFilter(QObject* watched, QEvent* event)
{
    auto* window = qobject_cast<frmAbout*>(watched);
    if (window == nullptr || event->type() != QEvent::Show || wasShown_)
        return false;
    wasShown_ = true;
    shown_ = window;
    // Shown, but the modal loop has not yet run: no tick can have come in.
    if (ticks_ == Ticks::Held)
        AboutProbe::Timer(*window)->stop();
    QTimer::singleShot(0, this, [this] {
        if (!shown_.isNull() && body_)
            body_(*shown_);
        if (!shown_.isNull() && shown_->isVisible())
            shown_->reject();
    });
    return false;
}
