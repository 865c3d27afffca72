#pragma once

#include "AccessibleMirror.h"
#include "TwinPage.h"

#include <QString>

#include <string>

// The web page's accessible twin (web/twin.js), fed by the mirror of the program's windows: each scene and report
// goes to the page's `quarvexTwin`, and the page's presses and focus come back through Module.quarvexTwinPress and
// Module.quarvexTwinFocus. One at a time; built for the web only.
class WebTwin final : public TwinPage {
public:
    WebTwin();
    ~WebTwin() override;
    WebTwin(const WebTwin&) = delete;
    WebTwin& operator=(const WebTwin&) = delete;

    void Show(const TwinScene& scene) override;
    void Announce(const QString& words, bool urgent) override;

    // What the page calls.
    static void PressFromPage(const std::string& id);
    static void FocusFromPage(const std::string& id);

private:
    AccessibleMirror mirror_;
};
