#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>

// The About window's drawing surface: a picture in the background colour onto which straight lines are drawn.
// Positions are in twips. The lines are not kept anywhere else. Drawing and erasing are virtual so a window can
// be built with a surface that fails. The picture has the screen's own pixels, so a line stays one even width
// on a scaled screen: the whole number of device pixels nearest one window pixel.
class LinePicture {
public:
    // Makes a picture for a window of the given pixel size filled with the background colour, at `ratio`
    // device pixels per window pixel.
    LinePicture(QSize pixels, const QColor& background, double ratio = 1.0);

    virtual ~LinePicture() = default;
    LinePicture(const LinePicture&) = delete;
    LinePicture& operator=(const LinePicture&) = delete;
    LinePicture(LinePicture&&) = delete;
    LinePicture& operator=(LinePicture&&) = delete;

    // Draws a one-pixel solid line between two points given in twips, replacing what lies beneath;
    // returns the window-pixel rectangle it may have changed.
    virtual QRect DrawLine(QPoint fromTwips, QPoint toTwips, const QColor& colour);

    // Fills the whole picture with the background again; returns the window-pixel rectangle it changed.
    virtual QRect Clear();

    // Returns the picture as drawn so far, in device pixels.
    const QImage& Image() const { return image_; }

    // Returns the device pixels per window pixel.
    double Ratio() const { return ratio_; }

private:
    QImage image_;
    QColor background_;
    double ratio_;
    QSize pixels_;
};
