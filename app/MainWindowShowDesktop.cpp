/*
 * Shows the window directly, leaving its flags and position untouched.
 */
#include "MainWindowShow.h"

#include <QWidget>

void ShowMainWindow(QWidget& window)
{
    window.show();
}
