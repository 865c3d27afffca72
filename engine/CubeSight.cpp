/*
 * Copies the visible faces' colours and the solved state out of the cube on construction, so later
 * moves do not alter an existing sight. Read then describes a face twice through ReadAlong, once
 * by rows and once by columns, and keeps the description with the lower estimated speaking time.
 */
#include "CubeSight.h"

#include "CubeState.h"
#include "CubeView.h"

#include <algorithm>
#include <cstddef>

namespace {

// Indexes both rows_ and CubeView::FacesShown, so the order of Face must match that of FacesShown.
std::size_t Index(CubeSight::Face face)
{
    return static_cast<std::size_t>(face);
}

} // namespace

CubeFace CubeSight::Shown(Face face)
{
    return CubeView::FacesShown[Index(face)];
}

bool CubeSight::Band::Uniform() const
{
    return std::all_of(colours.begin(), colours.end(), [this](Int16 code) { return code == colours[0]; });
}

CubeSight::CubeSight(const CubeState& cube) : solved_(cube.IsSolved())
{
    // Tile order is reading order on every visible face: 4 * row + column as the player sees it.
    for (const Face face : Faces) {
        for (int row = 0; row < Size; ++row) {
            for (int column = 0; column < Size; ++column) {
                rows_[Index(face)][static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] =
                    cube.Cube(Shown(face), static_cast<Int16>(Size * row + column));
            }
        }
    }
}

// The index must be 0 to 3, as it is not checked.
CubeSight::Colours CubeSight::StripColours(Face face, Strip strip, int index) const
{
    const auto& rows = rows_[Index(face)];
    if (strip == Strip::Row) {
        return rows[static_cast<std::size_t>(index)];
    }
    Colours column {};
    for (std::size_t row = 0; row < Size; ++row) {
        column[row] = rows[row][static_cast<std::size_t>(index)];
    }
    return column;
}

CubeSight::Reading CubeSight::ReadAlong(Face face, Strip strip) const
{
    std::array<Colours, Size> strips {};
    for (int index = 0; index < Size; ++index) {
        strips[static_cast<std::size_t>(index)] = StripColours(face, strip, index);
    }
    // The background: the colours most strips show, if at least two do; a single colour before a mixed one.
    Reading reading;
    reading.strip = strip;
    // Starting at 1 keeps a strip that occurs once from becoming the background. With two mixed
    // strips and then two plain ones the counts tie at 2 and the plain colour takes over; between
    // two plain ones the first stays.
    int most = 1;
    for (const Colours& candidate : strips) {
        const auto count = static_cast<int>(std::count(strips.begin(), strips.end(), candidate));
        const bool better =
            count > most || (count == most && reading.hasBackground && Band {strip, 0, 0, candidate}.Uniform() &&
                             !Band {strip, 0, 0, reading.background}.Uniform());
        if (better) {
            most = count;
            reading.hasBackground = true;
            reading.background = candidate;
        }
    }
    for (int index = 0; index < Size; ++index) {
        const Colours& colours = strips[static_cast<std::size_t>(index)];
        if (reading.hasBackground && colours == reading.background) {
            continue;
        }
        Band* last = reading.bands.empty() ? nullptr : &reading.bands.back();
        // Only direct neighbours join: if strips 0 and 2 match but strip 1 is background, two
        // bands result, since one band from 0 to 2 would claim strip 1 as well.
        if (last != nullptr && last->last == index - 1 && last->colours == colours) {
            last->last = index;
        } else {
            reading.bands.push_back({strip, index, index, colours});
        }
    }
    return reading;
}

CubeSight::Reading CubeSight::Read(Face face) const
{
    // Roughly the seconds it takes to say: "row 1" or "rows 1 to 3", a colour, or four with pauses between.
    const auto colourCost = [](const Colours& colours) { return Band {Strip::Row, 0, 0, colours}.Uniform() ? 3 : 15; };
    // Three plain rows and one mixed row cost 3 + 1 for the background and 4 + 15 for the band, 23
    // in all.
    const auto cost = [&](const Reading& reading) {
        int halfSeconds = reading.hasBackground ? colourCost(reading.background) + 1 : 0;
        for (const Band& band : reading.bands) {
            halfSeconds += (band.first == band.last ? 4 : 8) + colourCost(band.colours);
        }
        return halfSeconds;
    };
    Reading rows = ReadAlong(face, Strip::Row);
    Reading columns = ReadAlong(face, Strip::Column);
    return cost(columns) < cost(rows) ? columns : rows;
}
