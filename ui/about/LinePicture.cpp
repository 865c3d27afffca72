#include "LinePicture.h"

#include "Twips.h"

#include <QPainter>
#include <QPen>

#include <algorithm>

LinePicture::LinePicture(QSize pixels, const QColor& background)
    : image_(pixels, QImage::Format_RGB32), background_(background)
{
    image_.fill(background_);
}

QRect LinePicture::DrawLine(QPoint fromTwips, QPoint toTwips, const QColor& colour)
{
    const QPoint from(Twips::ToPixels(fromTwips.x()), Twips::ToPixels(fromTwips.y()));
    const QPoint to(Twips::ToPixels(toTwips.x()), Twips::ToPixels(toTwips.y()));
    QPainter painter(&image_);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    // Square caps take in the end pixel too, so a line whose ends meet still shows as one dot.
    painter.setPen(QPen(colour, 1, Qt::SolidLine, Qt::SquareCap));
    painter.drawLine(from, to);
    // Not QRect::normalized(): for reversed corners it leaves out the end pixels.
    return {QPoint(std::min(from.x(), to.x()), std::min(from.y(), to.y())),
            QPoint(std::max(from.x(), to.x()), std::max(from.y(), to.y()))};
}

QRect LinePicture::Clear()
{
    image_.fill(background_);
    return image_.rect();
}
