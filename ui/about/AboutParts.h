#pragma once

#include <QColor>
#include <QSize>
#include <QString>

#include <memory>

class LinePicture;
class QWidget;
class ThreedPanel;

// Makes the About window's panels and its drawing surface. The About window asks it for every panel and for
// the picture, so a window can be built from parts of another kind (for example parts that fail).
class AboutParts {
public:
    AboutParts() = default;
    virtual ~AboutParts() = default;
    AboutParts(const AboutParts&) = delete;
    AboutParts& operator=(const AboutParts&) = delete;
    AboutParts(AboutParts&&) = delete;
    AboutParts& operator=(AboutParts&&) = delete;

    // Returns a new raised panel owned by parent, for the control of the given name.
    virtual ThreedPanel* CreatePanel(QWidget* parent, const QString& name);

    // Returns a new drawing surface of the given pixel size in the background colour, at `ratio` device pixels
    // per pixel.
    virtual std::unique_ptr<LinePicture> CreatePicture(QSize pixels, const QColor& background, double ratio);
};
