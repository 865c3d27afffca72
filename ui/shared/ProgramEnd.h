#pragma once

// Ends the game, as File › Exit says: on the desktop the event loop ends and the program with it; on the web, where
// the page outlives the program, the windows go and the page says that the game has ended.
namespace ProgramEnd {

void End();

} // namespace ProgramEnd
