#include "WindowPlacement.h"

#include <QRect>
#include <QScreen>
#include <QSize>
#include <QWidget>

void CentreOnScreen(QWidget& window)
{
    const QRect screenArea = window.screen()->geometry();
    const QSize outer = window.frameGeometry().size();
    window.move(screenArea.x() + (screenArea.width() - outer.width()) / 2,
                screenArea.y() + (screenArea.height() - outer.height()) / 2);
}
