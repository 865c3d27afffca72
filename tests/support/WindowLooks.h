#pragma once

#include <QImage>
#include <QPoint>

class QWidget;

// What both windows show the desktop of themselves, as their tests compare it: the icon and the frame's place.
namespace WindowLooks {

// Returns the window's icon drawn at 32 x 32 pixels at ratio 1, to compare with CubeIconArt::Render(32).
QImage Icon32(const QWidget& window);

// Returns where the top-left corner of the window's outer frame stands when the window is centred on its screen
// by that outer size.
QPoint CentredFrameCorner(const QWidget& window);

} // namespace WindowLooks
