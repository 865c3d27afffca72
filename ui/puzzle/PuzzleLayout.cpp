/*
 * Finds a layer button's corner from the move's axis, direction and layer number.
 */
#include "PuzzleLayout.h"

#include "CubeState.h"

// k is the layer's place within its axis class.
QPoint PuzzleLayout::LayerButtonPosition(Int16 move)
{
    const int k = CubeState::LayerOf(move);
    const bool forward = CubeState::IsForward(move);
    const CubeState::Axis axis = CubeState::AxisOf(move);
    if (axis == CubeState::Axis::Rows) {
        // Layers are 16 pixels apart, so k = 2 forward gives (86, 152).
        return forward ? QPoint(86, 120 + 16 * k) : QPoint(224, 120 + 16 * k);
    }
    if (axis == CubeState::Axis::LeftColumns) {
        // Here k = 3 forward gives (144, 220).
        return forward ? QPoint(99 + 15 * k, 190 + 10 * k) : QPoint(167 + 15 * k, 68 + 10 * k);
    }
    return forward ? QPoint(167 + 15 * k, 220 - 10 * k) : QPoint(99 + 15 * k, 98 - 10 * k);
}
