#pragma once

#include <QString>

class GameModel;
class RecordingMessageBoxes;
class frmQuarvex;
struct PuzzleWindowParts;

// What must hold after every action of the monkey: the window, the game and the model agree, and nothing is
// left open, moved or reported. Each returns "" or what is wrong.
namespace WindowChecks {

QString All(const frmQuarvex& window, const PuzzleWindowParts& parts, const GameModel& model,
            const RecordingMessageBoxes& errorReports);

// The 48 visible tiles show the model's colours.
QString DrawnTiles(const PuzzleWindowParts& parts, const GameModel& model);

// Exactly the game's rotation count is checked in the File menu.
QString MenuMarks(const frmQuarvex& window, const PuzzleWindowParts& parts);

} // namespace WindowChecks
