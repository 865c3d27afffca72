#include "LinePicture.h"

#include "DevicePixels.h"
#include "Twips.h"

#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>

LinePicture::LinePicture(QSize pixels, const QColor& background, double ratio)
    : image_((QSizeF(pixels) * ratio).toSize(), QImage::Format_RGB32),
      background_(background),
      ratio_(ratio),
      pixels_(pixels)
{
    image_.fill(background_);
}

QRect LinePicture::DrawLine(QPoint fromTwips, QPoint toTwips, const QColor& colour)
{
    const QPoint from(Twips::ToPixels(fromTwips.x()), Twips::ToPixels(fromTwips.y()));
    const QPoint to(Twips::ToPixels(toTwips.x()), Twips::ToPixels(toTwips.y()));
    QPainter painter(&image_);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    // Not QRect::normalized(): for reversed corners it leaves out the end pixels.
    const QRect changed(QPoint(std::min(from.x(), to.x()), std::min(from.y(), to.y())),
                        QPoint(std::max(from.x(), to.x()), std::max(from.y(), to.y())));
    if (ratio_ == 1.0) {
        // Square caps take in the end pixel too, so a line whose ends meet still shows as one dot.
        painter.setPen(QPen(colour, 1, Qt::SolidLine, Qt::SquareCap));
        painter.drawLine(from, to);
        return changed;
    }
    // In device pixels: each end a square block as wide as a window pixel rounds to, and the line between them
    // that wide across its run, column by column (or row by row for a steep one), so it looks one even width.
    const int width = DevicePixelsPerLayoutPixel(ratio_);
    const auto block = [this](QPoint pixel) {
        return QPoint(static_cast<int>(std::lround(pixel.x() * ratio_)),
                      static_cast<int>(std::lround(pixel.y() * ratio_)));
    };
    const QPoint a = block(from);
    const QPoint b = block(to);
    const bool acrossColumns = std::abs(b.x() - a.x()) >= std::abs(b.y() - a.y());
    const QPoint across = acrossColumns ? QPoint(0, 1) : QPoint(1, 0);
    const QPoint along = acrossColumns ? QPoint(1, 0) : QPoint(0, 1);
    // The end further along the run takes in the rest of its block.
    const QPoint farEnd = QPoint::dotProduct(b - a, along) >= 0 ? b : a;
    painter.setPen(QPen(colour, 1));
    for (int k = 0; k < width; ++k) {
        painter.drawLine(a + across * k, b + across * k);
        painter.drawLine(farEnd + across * k, farEnd + across * k + along * (width - 1));
    }
    // A block wider than a window pixel can reach into the next one, to the right or below.
    return changed.adjusted(0, 0, 1, 1);
}

QRect LinePicture::Clear()
{
    image_.fill(background_);
    return {QPoint(0, 0), pixels_};
}
