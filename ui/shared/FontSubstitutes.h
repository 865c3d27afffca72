#pragma once

// Maps the window fonts the layout names ("MS Sans Serif", "Times New Roman") to close
// fonts that Debian ships, so captions keep their intended size and fit their controls.
void InstallFontSubstitutes();
