#pragma once

#include "CubeSight.h"
#include "Int16.h"

#include <QString>
#include <QStringList>

#include <array>

// The cube in words, in the player's language: the full reading a screen reader steps through line by line (the
// four rows of the top, the left and the right face, then whether it is solved), and the compact one that joins
// equal rows or columns and says first what most of a face shows ("Top green but row 4 red."). Every pattern is a whole
// sentence or clause with numbered places, so a language orders its words as it needs; the engine only says which
// colours stand where. Its texts are the puzzle window's (PuzzleWindowText).
class CubeWording {
public:
    // Translates the words once, in the language installed now.
    CubeWording();

    // The 13 lines of the full reading, separated by '\n'. Each line is padded with spaces to the longest it can
    // be in this language, so every line keeps its place in the text whatever the colours: a reader that kept
    // where a line starts (flat review does) reads the new line there after a change, never pieces of two.
    QString Full(const CubeSight& sight) const;

    // The compact reading: one sentence a face, the top, the left, then the right.
    QString Compact(const CubeSight& sight) const;

    // One face's sentence: its name and what it shows, "Left blue but row 1 red.".
    QString FaceSentence(CubeSight::Face face, const CubeSight::Reading& reading) const;

    // A face that turned with a layer: "Top turned, yellow but row 1 red.".
    QString TurnedFaceSentence(CubeSight::Face face, const CubeSight::Reading& reading) const;

    // The word for a face colour code (9 to 14); "?" for any other code.
    QString Colour(Int16 code) const;

private:
    QString ReadingClause(const CubeSight::Reading& reading) const;
    QString BandClause(const CubeSight::Band& band) const;
    QString RowLine(CubeSight::Face face, int row, const CubeSight::Colours& colours) const;

    std::array<QString, 6> colours_;
    std::array<QString, 3> rowLines_;
    std::array<QString, 3> faceSentences_;
    std::array<QString, 3> turnedSentences_;
    QString solved_;
    QString notSolved_;
    QString longestColour_;
};
