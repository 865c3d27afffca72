#pragma once

#include "AboutOpener.h"

#include <functional>
#include <vector>

// Records each request for the About window and runs an optional stand-in for the modal window.
class RecordingAboutOpener final : public AboutOpener {
public:
    void OpenAbout(QWidget* parent) override
    {
        parents.push_back(parent);
        if (whileOpen)
            whileOpen(parent);
    }

    std::vector<QWidget*> parents;
    std::function<void(QWidget*)> whileOpen;
};
