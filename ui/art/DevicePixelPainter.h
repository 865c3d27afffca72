#pragma once

#include <QPointF>
#include <QRect>
#include <QTransform>

class QPainter;

// Switches a painter to the device pixels of a scaled screen: from then on one unit is one device pixel, so a
// picture drawn at the screen's own pixels is copied one to one and every edge can fall on a whole pixel. It
// keeps where the widget's layout points fell before the switch, for placing what it paints on whole pixels.
class DevicePixelPainter {
public:
    // At the ratio of the device the painter paints on.
    explicit DevicePixelPainter(QPainter& painter);

    // At `ratio` device pixels per layout pixel: that of a picture drawn for the screen.
    DevicePixelPainter(QPainter& painter, double ratio);

    double Ratio() const { return ratio_; }

    // Returns where a layout point of the widget falls, in device pixels of the painted device.
    QPointF ToDevice(QPointF layoutPoint) const { return layoutToDevice_.map(layoutPoint); }

    // Returns where the widget's own corner (0, 0) falls; at 150 % it may be half a pixel in.
    QPointF Origin() const { return ToDevice(QPointF(0, 0)); }

    // Returns the device pixels a layout rectangle covers, those it covers in part included.
    QRect Covering(const QRect& layout) const;

private:
    double ratio_;
    QTransform layoutToDevice_;
};
