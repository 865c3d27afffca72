#pragma once

#include "ErrorCatalogue.h"
#include "NumberedError.h"
#include "ThreedPanel.h"

// A panel that refuses one property: setting its caption, or reading its top (from the given read on, counting
// from 1), as a broken panel control would.
class FailingPanel final : public ThreedPanel {
public:
    enum class Property { Caption, Top };

    FailingPanel(QWidget* parent, Property failing, int firstFailingRead = 1)
        : ThreedPanel(parent),
          failing_(failing),
          firstFailingRead_(firstFailingRead)
    {}

    void SetCaption(const QString& caption) override
    {
        if (failing_ == Property::Caption)
            throw NumberedError(ErrorCatalogue::InvalidPropertyValue);
        ThreedPanel::SetCaption(caption);
    }

    int Top() const override
    {
        if (failing_ == Property::Top && ++reads_ >= firstFailingRead_)
            throw NumberedError(ErrorCatalogue::InvalidPropertyValue);
        return ThreedPanel::Top();
    }

private:
    Property failing_;
    int firstFailingRead_;
    mutable int reads_ = 0;
};
