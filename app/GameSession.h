#pragma once

class AboutParts;

// The game from the application's start to its end: the application, its fonts and language, the real message
// boxes of the error report, and the two windows wired through their seams, the About window built from
// aboutParts (not owned; it must outlive the call).
namespace GameSession {

// Runs the game and returns its exit status. The command line has been read and the display checked. In the
// browser the event loop leaves main by a JavaScript exception and keeps the stack beneath it, on which the
// application and the windows live; a caller that had to catch around this call would give that stack back on the
// way out. Being noexcept, the call needs no catching.
int Run(int& argc, char** argv, AboutParts& aboutParts) noexcept;

} // namespace GameSession
