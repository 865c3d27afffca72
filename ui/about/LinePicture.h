#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>

// The About window's drawing surface: a picture in the background colour onto which straight lines are drawn.
// Positions are in twips. The lines are not kept anywhere else. Drawing and erasing are virtual so a window can
// be built with a surface that fails.
class LinePicture {
public:
    // Makes a picture of the given pixel size filled with the background colour.
    LinePicture(QSize pixels, const QColor& background);

    virtual ~LinePicture() = default;
    LinePicture(const LinePicture&) = delete;
    LinePicture& operator=(const LinePicture&) = delete;
    LinePicture(LinePicture&&) = delete;
    LinePicture& operator=(LinePicture&&) = delete;

    // Draws a one-pixel solid line between two points given in twips, replacing what lies beneath;
    // returns the pixel rectangle it may have changed.
    virtual QRect DrawLine(QPoint fromTwips, QPoint toTwips, const QColor& colour);

    // Fills the whole picture with the background again; returns the pixel rectangle it changed.
    virtual QRect Clear();

    // Returns the picture as drawn so far.
    const QImage& Image() const { return image_; }

private:
    QImage image_;
    QColor background_;
};
