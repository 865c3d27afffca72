#include "ThreedPanel.h"

#include "AccessibleText.h"
#include "DevicePixelPainter.h"
#include "DevicePixels.h"
#include "ErrorCatalogue.h"
#include "NumberedError.h"
#include "Twips.h"
#include "WindowStyle.h"

#include <QAccessible>
#include <QEvent>
#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>

namespace {

constexpr double MaxFontPoints = 2048.0;
constexpr int BevelWidth = 1;
// Space kept between a caption and the bevel on the left and right.
constexpr int CaptionPadding = 2;
constexpr double FitStepPoints = 0.25;
constexpr double MinFitPoints = 1.0;

// The caption's font as set, unless a wider stand-in for the font it names (a system without the
// metric-compatible fonts) would cut the caption: then the same font, smaller, until every line fits.
QFont FittingFont(const QFont& font, const QString& text, const QRect& area, const QPaintDevice* device)
{
    const QRect space = area.adjusted(CaptionPadding, 0, -CaptionPadding, 0);
    QFont fitted = font;
    while (fitted.pointSizeF() - FitStepPoints >= MinFitPoints) {
        const QSize needed = QFontMetrics(fitted, device).boundingRect(space, Qt::AlignCenter, text).size();
        if (needed.width() <= space.width() && needed.height() <= space.height())
            break;
        fitted.setPointSizeF(fitted.pointSizeF() - FitStepPoints);
    }
    return fitted;
}

} // namespace

ThreedPanel::ThreedPanel(QWidget* parent) : QWidget(parent)
{
    // First, so no accessibility event makes Qt settle on a plain widget's interface for the panel.
    QAccessible::installFactory(
        AccessibleText::Factory<ThreedPanel, QAccessible::StaticText, &ThreedPanel::DisplayedCaption>);
    setFocusPolicy(Qt::NoFocus);
}

void ThreedPanel::SetCaption(const QString& caption)
{
    const QString before = DisplayedCaption();
    caption_ = caption;
    AccessibleText::AnnounceTextChange(this, before, DisplayedCaption());
    DropFace();
}

QString ThreedPanel::DisplayedCaption() const
{
    QString text = caption_;
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

void ThreedPanel::SetFontBold(bool bold)
{
    QFont changed = font();
    changed.setBold(bold);
    setFont(changed);
}

void ThreedPanel::SetFontItalic(bool italic)
{
    QFont changed = font();
    changed.setItalic(italic);
    setFont(changed);
}

void ThreedPanel::SetFontName(const QString& name)
{
    if (name.isEmpty())
        throw NumberedError(ErrorCatalogue::InvalidPropertyValue);
    QFont changed = font();
    changed.setFamilies({name});
    setFont(changed);
}

void ThreedPanel::SetFontSize(double points)
{
    if (!(points > 0.0 && points <= MaxFontPoints))
        throw NumberedError(ErrorCatalogue::InvalidPropertyValue);
    QFont changed = font();
    changed.setPointSizeF(points);
    setFont(changed);
}

void ThreedPanel::SetForeColor(const QColor& colour)
{
    foreColor_ = colour;
    DropFace();
}

int ThreedPanel::Top() const
{
    return Twips::FromPixels(y());
}

void ThreedPanel::DropFace()
{
    face_ = QPixmap();
    update();
}

void ThreedPanel::changeEvent(QEvent* event)
{
    // The font setters land here too.
    const QEvent::Type type = event->type();
    if (type == QEvent::FontChange || type == QEvent::PaletteChange || type == QEvent::StyleChange)
        DropFace();
    QWidget::changeEvent(event);
}

void ThreedPanel::paintEvent(QPaintEvent* event)
{
    // Drawn afresh when its looks change, or its size or the screen's pixel ratio does; then copied in the
    // screen's own pixels, one to one, onto the device pixels the panel covers: its edges rounded to the nearest.
    QPainter painter(this);
    const DevicePixelPainter devicePixels(painter);
    const double ratio = devicePixels.Ratio();
    const QPointF origin = devicePixels.Origin();
    const QPointF end = devicePixels.ToDevice(QPointF(width(), height()));
    const QPoint corner = origin.toPoint();
    const QSize pixels(end.toPoint().x() - corner.x(), end.toPoint().y() - corner.y());
    if (face_.size() != pixels || faceRatio_ != ratio) {
        face_ = DrawFace(pixels, ratio);
        faceRatio_ = ratio;
    }
    const QPointF offset = QPointF(corner) - origin;
    const QRect area = devicePixels.Covering(event->rect());
    painter.drawPixmap(offset + area.topLeft(), face_, area);
}

QPixmap ThreedPanel::DrawFace(QSize pixels, double ratio) const
{
    QPixmap face(pixels);
    face.fill(palette().color(QPalette::Button));
    {
        // Raised: light along the top and left, dark along the bottom and right, each as many device pixels wide
        // as a window pixel rounds to, mitred at the corners.
        QPainter painter(&face);
        const QColor light = palette().color(QPalette::Light);
        const QColor dark = palette().color(QPalette::Dark);
        const int bevel = BevelWidth * DevicePixelsPerLayoutPixel(ratio);
        for (int inset = 0; inset < bevel; ++inset) {
            const QRect edge = face.rect().adjusted(inset, inset, -inset, -inset);
            painter.setPen(light);
            painter.drawLine(edge.topLeft(), edge.topRight());
            painter.drawLine(edge.topLeft(), edge.bottomLeft());
            painter.setPen(dark);
            painter.drawLine(edge.bottomLeft(), edge.bottomRight());
            painter.drawLine(edge.topRight(), edge.bottomRight());
        }
    }
    // The caption in window pixels, so its font renders as the other captions do.
    face.setDevicePixelRatio(ratio);
    {
        QPainter painter(&face);
        // The caption's colour as set, unless a dark or high-contrast button face would swallow it.
        painter.setPen(WindowStyle::ReadableOn(foreColor_, palette().color(QPalette::Button)));
        painter.setFont(CaptionFont());
        painter.drawText(CaptionArea(), Qt::AlignCenter, DisplayedCaption());
    }
    face.setDevicePixelRatio(1);
    return face;
}

QFont ThreedPanel::CaptionFont() const
{
    return FittingFont(font(), DisplayedCaption(), CaptionArea(), this);
}

QRect ThreedPanel::CaptionArea() const
{
    return rect().adjusted(BevelWidth, BevelWidth, -BevelWidth, -BevelWidth);
}
