#pragma once

#include "RecordingAboutOpener.h"
#include "RecordingMessageBoxes.h"
#include "ReferenceDrawing.h"
#include "ScrambleScript.h"
#include "ScriptedRandomSource.h"
#include "frmQuarvex.h"

#include <QImage>
#include <QString>

#include <initializer_list>
#include <memory>

class QAction;
class QPushButton;

// A puzzle window built with scripted randomness and recording boxes, with the look-ups the tests share.
class WindowHarness {
public:
    // Builds the window after pushing the scripts' draws; a game without a script draws only zeros.
    explicit WindowHarness(std::initializer_list<ScrambleScript> scripts = {});

    frmQuarvex& Window() { return *window_; }
    ScriptedRandomSource& Random() { return random_; }
    RecordingMessageBoxes& Boxes() { return boxes_; }
    RecordingAboutOpener& About() { return about_; }

    // Shows the window and waits until it is exposed.
    bool ShowAndWait();

    // Returns the named push button of the client area, or null.
    QPushButton* Button(const QString& name) const;

    // Returns the named menu item, or null.
    QAction* Action(const QString& name) const;

    // Clicks a push button with a real mouse press and release at its centre.
    static void Click(QPushButton* button);

    // Returns the client area as drawn now, at the screen's pixel ratio.
    QImage GrabClient() const;

    // Returns the 48 visible tiles' codes as read back from the drawn pixels (-1 for an unknown colour).
    ReferenceDrawing::Codes VisibleCodes() const;

    // Returns the codes of faces 4, 0 and 1 of the game's cube.
    ReferenceDrawing::Codes EngineCodes() const;

    // Compares the hexagon's surroundings of a grab with a reference, skipping pixels under buttons and
    // the win label; each reference pixel stands for scale x scale grabbed pixels. Returns "" when equal.
    QString CompareWithReference(const QImage& grabbed, const QImage& reference, int scale = 1) const;

private:
    ScriptedRandomSource random_;
    RecordingMessageBoxes boxes_;
    RecordingAboutOpener about_;
    std::unique_ptr<frmQuarvex> window_;
};
