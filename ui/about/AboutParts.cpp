/*
 * Builds the standard parts: the parent widget owns the panel, while the caller owns the picture.
 */
#include "AboutParts.h"

#include "LinePicture.h"
#include "ThreedPanel.h"

ThreedPanel* AboutParts::CreatePanel(QWidget* parent, const QString& /*name*/)
{
    return new ThreedPanel(parent);
}

std::unique_ptr<LinePicture> AboutParts::CreatePicture(QSize pixels, const QColor& background, double ratio)
{
    return std::make_unique<LinePicture>(pixels, background, ratio);
}
