/*
 * Captures the painter's transform before replacing it; read afterwards, it would no longer map
 * layout points.
 */
#include "DevicePixelPainter.h"

#include <QPaintDevice>
#include <QPainter>
#include <QRectF>
#include <QSizeF>

DevicePixelPainter::DevicePixelPainter(QPainter& painter)
    : DevicePixelPainter(painter, painter.device()->devicePixelRatioF())
{}

DevicePixelPainter::DevicePixelPainter(QPainter& painter, double ratio)
    : ratio_(ratio),
      layoutToDevice_(painter.deviceTransform())
{
    painter.setWorldTransform(QTransform::fromScale(1 / ratio, 1 / ratio));
}

QRect DevicePixelPainter::Covering(const QRect& layout) const
{
    // Rounds outwards: at ratio 1.5, x 1 with width 1 spans 1.5 to 3 and gives pixels 1 and 2.
    return QRectF(QPointF(layout.topLeft()) * ratio_, QSizeF(layout.size()) * ratio_).toAlignedRect();
}
