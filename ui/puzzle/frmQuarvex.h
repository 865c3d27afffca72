#pragma once

#include "CubeView.h"
#include "CubeWording.h"
#include "Int16.h"
#include "Puzzle.h"
#include "ReportWording.h"
#include "SeparatorLines.h"

#include <QMainWindow>
#include <QString>

#include <array>

class AboutOpener;
class CubePicture;
class MessageBoxes;
class QAction;
class QLabel;
class QPushButton;
class QWidget;
class RandomSource;
class SpokenReport;

// The puzzle window: the drawing of the cube, its 30 turn buttons, Start Over, Next Hint and the menus.
// Its handlers only forward to the game or set control properties; the game reaches it through CubeView.
class frmQuarvex final : public QMainWindow, private CubeView {
    Q_OBJECT

public:
    static constexpr int ClientWidth = 321;
    static constexpr int ClientHeight = 332;

    // Builds the window and its controls and runs Form_Load, so it is first shown already scrambled.
    frmQuarvex(RandomSource& random, MessageBoxes& boxes, AboutOpener& about, QWidget* parent = nullptr);

    // Returns the game, for reading its state.
    const Puzzle& Game() const { return puzzle_; }

    // The handlers: connected to the buttons, menu items and window events.

    // A layer button: hints off, then layer move `index`.
    void ButtonFlip_Click(Int16 index);

    // A cube button: hints off, then whole-cube turn `index`.
    void ButtonCube_Click(Int16 index);

    // Next Hint: undoes the next logged scramble move.
    void ButtonSolve_Click();

    // Start Over: back to the scrambled position, hints armed again.
    void ButtonStartOver_Click();

    // Centres the window, places the separator lines, sets the rotation count to 2 and starts a game.
    void Form_Load();

    // On every activation after the first, re-derives the File menu's check marks from the rotation count.
    void Form_Activate();

    // A rotation-count command: checks its item, sets the count (2 to 10) and starts a new game.
    void MenuFlips_Click(Int16 count);

    // Shows the how-to-play message.
    void MenuInstructions_Click();

    // Shows the About window modally.
    void MenuAbout_Click();

    // Ends the program at once with exit code 0.
    void MenuExit_Click();

protected:
    bool event(QEvent* event) override;

private:
    static constexpr int LayerButtonSlots = 28;
    static constexpr int CubeButtonCount = 6;
    static constexpr int RotationItemCount = Puzzle::MaxRotationCount - Puzzle::MinRotationCount + 1;

    void RedrawCube(const CubeState& cube) override;
    void SetYouWonVisible(bool visible) override;
    void ShowHints(HintState hints) override;
    void Report(const PlayReport& report, const CubeState& cube) override;

    void BuildMenus();
    void BuildControls(QWidget* client);
    void SetFocusOrder();
    void CheckRotationItem(Int16 count);

    MessageBoxes& boxes_;
    AboutOpener& about_;

    CubePicture* picture_ = nullptr;
    QLabel* lblYouWon = nullptr;
    SpokenReport* spokenReport_ = nullptr; // what a screen reader says after each action
    QPushButton* ButtonStartOver = nullptr;
    QPushButton* ButtonSolve = nullptr;
    SeparatorLines* linSeparator = nullptr; // paints linGray and linWhite
    SeparatorLines::Line linGray;
    SeparatorLines::Line linWhite;
    std::array<QPushButton*, LayerButtonSlots> ButtonFlip {}; // 20 to 23 stay empty: they are no moves
    std::array<QPushButton*, CubeButtonCount> ButtonCube {};
    std::array<QAction*, RotationItemCount> rotationItems_ {};

    QString ActivatedBefore = QStringLiteral("N");
    CubeWording cubeWording_; // the cube's spoken words, translated once
    ReportWording reportWording_;
    QString pendingReport_; // told before the window was first shown, said at its first activation
    Puzzle puzzle_;
};
