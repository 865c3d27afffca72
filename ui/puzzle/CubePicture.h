#pragma once

#include "DeviceTileArt.h"
#include "Int16.h"

#include <QRect>
#include <QString>
#include <QWidget>

#include <array>
#include <optional>

// The 48 visible tiles (top, left and right face) drawn as one isometric hexagon.
// It keeps the colour codes it was last given and paints only from them, and the words that say them, which is
// what screen readers read of it: a text object, one line per row, named by the compact reading.
class CubePicture final : public QWidget {
    Q_OBJECT

public:
    static constexpr int TilesPerFace = 16;

    // Places itself over the hexagon of the puzzle window's client area; every tile starts white (15).
    explicit CubePicture(QWidget* parent = nullptr);

    // Returns the client-area rectangle that holds the hexagon (99, 80) to (219, 220).
    static QRect HexagonBounds();

    // Gives a tile its colour code and schedules a repaint.
    void SetTile(TileShape shape, int tile, Int16 code);

    // Returns the colour code a tile was last given.
    Int16 Tile(TileShape shape, int tile) const;

    // Sets what a screen reader reads for the picture, line by line and compactly, and tells it of the change.
    void SetSpokenText(const QString& lines, const QString& compact);

    // Returns what a screen reader reads line by line.
    const QString& SpokenText() const { return spokenText_; }

    // Returns the compact reading, the picture's name.
    const QString& SpokenName() const { return spokenName_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Returns the tile pictures for the screen's pixel ratio, drawn anew when that changes.
    const DeviceTileArt& ArtFor(double ratio);

    std::optional<DeviceTileArt> art_;
    std::array<std::array<Int16, TilesPerFace>, 3> codes_ {};
    QString spokenText_;
    QString spokenName_;
};
