#pragma once

#include <QString>

// Returns the How to Play message: the title line and the four sentences, each after an empty line, in the
// player's language (translators see one sentence at a time). Lines are joined by CR LF.
QString HowToPlayText();
