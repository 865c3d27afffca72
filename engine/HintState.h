#pragma once

// Where the hints stand: the one record of whether Next Hint may undo a move, which the window shows and the
// words say.
enum class HintState {
    // Next Hint undoes the logged move at HintIndex (after a scramble or Start Over, and between hints).
    Armed,
    // Every logged move is undone, HintIndex is -1; also before the first scramble, when none was logged.
    UsedUp,
    // A layer move or whole-cube turn of the player's own left the scramble's path: the log no longer leads from
    // this position to the solved cube, so only Start Over or a new game arms the hints again.
    LeftThePath,
};
