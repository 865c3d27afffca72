#pragma once

#include <QString>

// Where the answer to the command line goes: the help, the version, or why a command line or display was refused.
// On X11 and Wayland systems to standard output or error. On Windows the game is a windowed program, which gets no
// console of its own: there it goes to a file or pipe the output was redirected to, else to the console the game was
// started from, else (started from Explorer or a shortcut) into a message box.
namespace CommandLineReply {

enum class Kind { Answer, Refusal };

void Tell(const QString& text, Kind kind);

} // namespace CommandLineReply
