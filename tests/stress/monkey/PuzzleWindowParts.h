#pragma once

#include <QRect>

#include <array>
#include <vector>

class CubePicture;
class QAction;
class QPushButton;
class QWidget;
class frmQuarvex;

// The puzzle window's controls that the monkey acts on and checks, found by their names, with the places the
// layout gave them.
struct PuzzleWindowParts {
    std::vector<QPushButton*> buttons; // the 24 layer buttons, the 6 cube buttons, Start Over, Next Hint
    std::vector<QRect> buttonPlaces;
    QPushButton* startOver = nullptr;
    QPushButton* nextHint = nullptr;
    QWidget* youWonLabel = nullptr;
    CubePicture* picture = nullptr;
    QWidget* lines = nullptr; // the separator lines under the menu bar
    QRect linesAtLoad;
    std::array<QAction*, 9> rotationItems {}; // "2 Random Rotations" to "10 ..."

    // Finds them in a loaded window.
    static PuzzleWindowParts Find(const frmQuarvex& window);

    // Returns whether every one was found.
    bool Complete() const;
};
