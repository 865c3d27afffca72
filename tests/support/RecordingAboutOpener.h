#pragma once

#include "AboutOpener.h"

#include <functional>
#include <vector>

// The one fake of the seam to the About window: records each request's owner, and runs an optional stand-in for
// the modal window while it would be open.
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
