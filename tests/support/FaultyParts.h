#pragma once

#include "AboutParts.h"
#include "FailingPanel.h"
#include "FailingPicture.h"

#include <QString>

#include <memory>
#include <optional>
#include <utility>

// The one fake of the About window's parts: real parts of which one fails, a named panel refusing a property
// (FailingPanel) or a picture that cannot be erased (FailingPicture). It records nothing.
class FaultyParts final : public AboutParts {
public:
    // The named panel fails as FailingPanel says.
    FaultyParts(QString panelName, FailingPanel::Property property, int firstFailingRead = 1)
        : panelName_(std::move(panelName)),
          property_(property),
          firstFailingRead_(firstFailingRead)
    {}

    // The picture cannot be erased.
    FaultyParts() = default;

    ThreedPanel* CreatePanel(QWidget* parent, const QString& name) override
    {
        if (property_ && name == panelName_)
            return new FailingPanel(parent, *property_, firstFailingRead_);
        return AboutParts::CreatePanel(parent, name);
    }

    std::unique_ptr<LinePicture> CreatePicture(QSize pixels, const QColor& background, double ratio) override
    {
        if (property_)
            return AboutParts::CreatePicture(pixels, background, ratio);
        return std::make_unique<FailingPicture>(pixels, background, ratio);
    }

private:
    QString panelName_;
    std::optional<FailingPanel::Property> property_;
    int firstFailingRead_ = 1;
};
