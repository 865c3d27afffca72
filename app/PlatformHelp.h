#pragma once

#include <QString>

// The help's description of the game, with what it says about the system the game runs on: where its manual is and
// how to play without a display on X11 and Wayland systems, nothing of either on Windows and macOS.
namespace PlatformHelp {

QString Description();

} // namespace PlatformHelp
