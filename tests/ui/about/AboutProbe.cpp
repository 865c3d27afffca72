/*
 * Finds the About window's controls by object name among its descendants, and looks for left-over
 * About windows among the application's top-level widgets.
 */
#include "AboutProbe.h"

#include "frmAbout.h"

#include <QApplication>
#include <QPushButton>
#include <QTimer>

#include <algorithm>

QPushButton* AboutProbe::Button(const QWidget& window, int index)
{
    // The result is null when no child bears that name.
    return window.findChild<QPushButton*>(QStringLiteral("aCmdButtons(%1)").arg(index));
}

QTimer* AboutProbe::Timer(const QObject& window)
{
    return window.findChild<QTimer*>(QStringLiteral("aTimers(0)"));
}

bool AboutProbe::AnyAboutWindowLeft()
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    return std::any_of(windows.cbegin(), windows.cend(),
                       [](QWidget* w) { return qobject_cast<frmAbout*>(w) != nullptr; });
}
