#pragma once

class QWidget;

// Moves a top-level window so that its frame, not just its client area, is centred on its screen. The window
// must have been created (QWidget::create) so that it knows the size of its frame.
void CentreOnScreen(QWidget& window);
