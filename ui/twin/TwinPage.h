#pragma once

#include "TwinScene.h"

#include <QString>

// Where the accessible twin goes: the web page's document, or a recording in the tests.
class TwinPage {
public:
    virtual ~TwinPage() = default;

    // Shows the windows as they are now.
    virtual void Show(const TwinScene& scene) = 0;

    // Says a report in the page's live region; an urgent one interrupts what a reader is saying.
    virtual void Announce(const QString& words, bool urgent) = 0;

protected:
    TwinPage() = default;
    TwinPage(const TwinPage&) = default;
    TwinPage& operator=(const TwinPage&) = default;
};
