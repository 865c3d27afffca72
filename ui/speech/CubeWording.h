#pragma once

#include "CubeSight.h"
#include "Int16.h"

#include <QString>
#include <QStringList>

#include <array>

// The cube in words, in the player's language, worded for the ear: the picture's text, which a screen reader steps
// through line by line (the four rows of the top, the left and the right face, the face named on its first row, a row
// like the one above it said "same" and one like an earlier row "like row 1"; the win is the window's own line), the
// three faces in brief ("Top yellow, left almost magenta, right mixed.", or without the names), and a strip by its
// face. A run of one colour is said once with its count ("2 red blue green"). Every pattern is a whole sentence or
// clause with numbered places, so a language orders its words as it needs; the engine only says which colours stand
// where. Its texts are the puzzle window's (PuzzleWindowText).
class CubeWording {
public:
    // Translates the words once, in the language installed now.
    CubeWording();

    // The 12 lines of the picture's text, separated by '\n'. Each line is padded with spaces to the longest it can
    // be in this language, so every line keeps its place in the text whatever the colours: a reader that kept
    // where a line starts (flat review does) reads the new line there after a change, never pieces of two.
    QString Full(const CubeSight& sight) const;

    // The three visible faces in one sentence: a face's colour when it has one, almost that colour when one row
    // or column differs, half when two do, else that it is mixed.
    QString Summary(const CubeSight& sight) const;

    // The same three briefs without the faces' names, in the order the picture reads them: "Almost yellow, half
    // blue, mixed.".
    QString Briefs(const CubeSight& sight) const;

    // A strip the listener knows already, by the face it is on and its colours: "Left, 2 red blue green.".
    QString FaceSentence(CubeSight::Face face, const CubeSight::Colours& colours) const;

    // The colours along a strip, each run of one colour said once, with its count when it is longer than one
    // tile; a strip of one colour is that colour alone, and two colours by turns the pair and "twice".
    QString Colours(const CubeSight::Colours& colours) const;

    // The word for a face colour code (9 to 14); "?" for any other code.
    QString Colour(Int16 code) const;

private:
    QString FaceBrief(const CubeSight& sight, CubeSight::Face face) const;

    std::array<QString, 6> colours_;
    std::array<QString, 3> firstRows_;
    std::array<QString, 3> faces_;
    QString same_;
    QString likeRow_;
    QString longestColour_;
};
