#pragma once

#include "ModalAboutOpener.h"

#include <QObject>
#include <QPointer>

#include <functional>

class AboutParts;
class RandomSource;
class frmAbout;

// Opens the About window the way the About command does (ModalAboutOpener::OpenAbout) and runs a test body
// inside its modal loop once it is shown. The animation timer can be held from the moment of showing, so a test
// steps the animation itself and every draw from the random source is the test's.
class AboutSession final : public QObject {
    Q_OBJECT

public:
    enum class Ticks { Held, Running };

    // Opens windows with the standard parts.
    explicit AboutSession(RandomSource& random);

    // Opens windows built from parts.
    AboutSession(RandomSource& random, AboutParts& parts);

    // Opens the window and, once shown, runs body; closes the window if body leaves it open. Returns whether the
    // window was shown at all. Windows that closed while loading are deleted before it returns.
    bool Open(Ticks ticks, const std::function<void(frmAbout&)>& body = {});

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ModalAboutOpener opener_;
    Ticks ticks_ = Ticks::Held;
    std::function<void(frmAbout&)> body_;
    QPointer<frmAbout> shown_;
    bool wasShown_ = false;
};
