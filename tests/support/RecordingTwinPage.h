#pragma once

#include "TwinPage.h"

#include <QString>

#include <vector>

// Records every scene the twin was shown and every report it was to say, instead of a web page.
class RecordingTwinPage final : public TwinPage {
public:
    struct Announcement {
        QString words;
        bool urgent;

        bool operator==(const Announcement&) const = default;
    };

    void Show(const TwinScene& scene) override { scenes.push_back(scene); }
    void Announce(const QString& words, bool urgent) override { announced.push_back({words, urgent}); }

    std::vector<TwinScene> scenes;
    std::vector<Announcement> announced;
};
