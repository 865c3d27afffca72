/*
 * Draws a raised panel with a centred caption. The setters change the stored state and call
 * update(), so several changes in a row can share one repaint, and paintEvent reads caption,
 * colours and font afresh. The font lives in the widget itself: each font setter copies it,
 * changes one trait and hands it to ChangeFont.
 */
#include "ThreedPanel.h"

#include "ErrorCatalogue.h"
#include "NumberedError.h"
#include "Twips.h"

#include <QPainter>
#include <QPaintEvent>

namespace {

constexpr double MaxFontPoints = 2048.0;
constexpr int BevelWidth = 1;

} // namespace

ThreedPanel::ThreedPanel(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
}

void ThreedPanel::SetCaption(const QString& caption)
{
    caption_ = caption;
    update();
}

void ThreedPanel::SetFontBold(bool bold)
{
    QFont changed = font();
    changed.setBold(bold);
    ChangeFont(changed);
}

void ThreedPanel::SetFontItalic(bool italic)
{
    QFont changed = font();
    changed.setItalic(italic);
    ChangeFont(changed);
}

void ThreedPanel::SetFontName(const QString& name)
{
    // Refused before the font is touched, so a failed call leaves the panel as it was.
    if (name.isEmpty())
        throw NumberedError(ErrorCatalogue::InvalidPropertyValue);
    QFont changed = font();
    changed.setFamilies({name});
    ChangeFont(changed);
}

void ThreedPanel::SetFontSize(double points)
{
    // Written as a negated range so that NaN, which fails every comparison, is refused too. 2048
    // itself is accepted.
    if (!(points > 0.0 && points <= MaxFontPoints))
        throw NumberedError(ErrorCatalogue::InvalidPropertyValue);
    QFont changed = font();
    changed.setPointSizeF(points);
    ChangeFont(changed);
}

void ThreedPanel::SetForeColor(const QColor& colour)
{
    foreColor_ = colour;
    update();
}

int ThreedPanel::Top() const
{
    return Twips::FromPixels(y());
}

void ThreedPanel::ChangeFont(const QFont& font)
{
    setFont(font);
    update();
}

void ThreedPanel::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    const QRect face = rect();
    painter.fillRect(face, palette().color(QPalette::Button));

    // Raised: light along the top and left, dark along the bottom and right.
    const QColor light = palette().color(QPalette::Light);
    const QColor dark = palette().color(QPalette::Dark);
    for (int inset = 0; inset < BevelWidth; ++inset) {
        // With a bevel of 1 the loop runs once at inset 0, so the edge is the face itself.
        const QRect edge = face.adjusted(inset, inset, -inset, -inset);
        painter.setPen(light);
        painter.drawLine(edge.topLeft(), edge.topRight());
        painter.drawLine(edge.topLeft(), edge.bottomLeft());
        // Drawn after the light lines, so the shared top right and bottom left corners end up
        // dark.
        painter.setPen(dark);
        painter.drawLine(edge.bottomLeft(), edge.bottomRight());
        painter.drawLine(edge.topRight(), edge.bottomRight());
    }

    QString text = caption_;
    // Only the drawn copy is changed; caption_ keeps its line breaks as they were set.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    painter.setPen(foreColor_);
    painter.setFont(font());
    painter.drawText(face.adjusted(BevelWidth, BevelWidth, -BevelWidth, -BevelWidth), Qt::AlignCenter, text);
}
