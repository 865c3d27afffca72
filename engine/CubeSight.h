#pragma once

#include "CubeFace.h"
#include "Int16.h"

#include <array>
#include <vector>

class CubeState;

// What a player sees of the cube, as data: the three visible faces row by row, and whether it is solved. The
// window words it in the player's language; nothing here is text.
//
// Rows and columns are counted as the player sees them and as the layer buttons name them (0 to 3 here, said
// 1 to 4): on the side faces row 0 is the top row and column 0 the leftmost; the top face is seen over the left
// face, its row 0 at the back and its columns those of the left face.
class CubeSight {
public:
    static constexpr int Size = 4;

    // The visible faces in reading order.
    enum class Face { Top, Left, Right };
    static constexpr std::array<Face, 3> Faces {Face::Top, Face::Left, Face::Right};

    // The cube face a visible face shows.
    static CubeFace Shown(Face face);

    // Which way a strip of four tiles runs across a face.
    enum class Strip { Row, Column };

    using Colours = std::array<Int16, Size>;

    // Strips next to each other that show the same colours, joined: rows 0 to 2 all green.
    struct Band {
        Strip strip;
        int first;
        int last;
        Colours colours; // along the strip: left to right, or top to bottom
        bool Uniform() const;
        friend bool operator==(const Band&, const Band&) = default;
    };

    // A face as it is quickest to say: the strips most of it shows (the background, if two or more strips show
    // the same colours), then the bands of strips that differ from it. Without a background, every strip is in
    // a band.
    struct Reading {
        Strip strip = Strip::Row;
        bool hasBackground = false;
        Colours background {};
        std::vector<Band> bands;
        friend bool operator==(const Reading&, const Reading&) = default;
    };

    explicit CubeSight(const CubeState& cube);

    // The colour codes of one row or column of a visible face.
    Colours StripColours(Face face, Strip strip, int index) const;

    // The face by rows or by columns, whichever is quicker to say (rows when equal). A face of one colour is a
    // background of rows without bands.
    Reading Read(Face face) const;

    // The face read along one kind of strip.
    Reading ReadAlong(Face face, Strip strip) const;

    // Whether every face of the cube, the hidden ones too, shows a single colour.
    bool Solved() const { return solved_; }

private:
    std::array<std::array<Colours, Size>, 3> rows_ {};
    bool solved_ = false;
};
