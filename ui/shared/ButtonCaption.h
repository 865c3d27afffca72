#pragma once

#include <QRect>

class QPushButton;

// A push button's caption in the space its style gives it, with space to spare beside the bevel.
namespace ButtonCaption {

// Space a caption keeps to the button's bevel on the left and on the right: one that fills the space to the last
// pixel reads as touching the border.
constexpr int Clearance = 2;

// Returns the area the button's style lays its caption out in.
QRect Space(const QPushButton& button);

// Draws the caption a little smaller where the font at hand (a system without the metric-compatible stand-ins)
// would leave it less than the clearance on either side; with the laid-out fonts it keeps its size. Call it once
// the button has its caption, size and default roles.
void Fit(QPushButton& button);

} // namespace ButtonCaption
