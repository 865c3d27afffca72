/*
 * Shrinks a push button's caption font until the text fits the area its style reports, less the
 * clearance on both sides.
 */
#include "ButtonCaption.h"

#include <QFontMetrics>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>

namespace {

constexpr double FitStepPoints = 0.25;
constexpr double MinFitPoints = 1.0;

} // namespace

QRect ButtonCaption::Space(const QPushButton& button)
{
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    if (button.isDefault())
        option.features |= QStyleOptionButton::DefaultButton;
    if (button.autoDefault())
        option.features |= QStyleOptionButton::AutoDefaultButton;
    return button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button);
}

void ButtonCaption::Fit(QPushButton& button)
{
    const int space = Space(button).width() - 2 * Clearance;
    QFont font = button.font();
    // Each pass measures again a quarter point smaller, so 8.25 pt goes to 8.0; at the 1 pt floor
    // a caption may still be too wide. A font sized in pixels reports -1 points and is left alone.
    while (QFontMetrics(font).size(Qt::TextShowMnemonic, button.text()).width() > space &&
           font.pointSizeF() - FitStepPoints >= MinFitPoints)
        font.setPointSizeF(font.pointSizeF() - FitStepPoints);
    if (font != button.font())
        button.setFont(font);
}
