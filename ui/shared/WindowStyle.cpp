/*
 * Judges colours by relative luminance and fits the desktop's palette to the windows by the
 * contrast between them. WindowPalette settles the background first, since on a dark desktop each
 * button face is then lightened against it, and the caption last, against the finished face. In
 * ReadableOn a contrast below MinContrast starts the change, which then goes on towards the higher
 * ClearContrast.
 */
#include "WindowStyle.h"

#include <cmath>

namespace {

// The contrast a changed colour is taken to: well clear of the floor, as small text needs.
constexpr double ClearContrast = 4.5;
constexpr double MixStep = 0.05;

double Luminance(const QColor& colour)
{
    // Undoes the sRGB encoding, which must come before the weighted sum: grey 192 is 0.753 as
    // stored but about 0.527 as light.
    const auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
}

QColor Mix(const QColor& from, const QColor& to, double share)
{
    return QColor::fromRgbF(static_cast<float>(from.redF() + (to.redF() - from.redF()) * share),
                            static_cast<float>(from.greenF() + (to.greenF() - from.greenF()) * share),
                            static_cast<float>(from.blueF() + (to.blueF() - from.blueF()) * share));
}

} // namespace

bool WindowStyle::IsDark(const QPalette& palette)
{
    return Luminance(palette.color(QPalette::WindowText)) > Luminance(palette.color(QPalette::Window));
}

QPalette WindowStyle::WindowPalette(const QPalette& desktop)
{
    QPalette palette = desktop;
    const QColor background = IsDark(desktop) ? desktop.color(QPalette::Window) : QColor(192, 192, 192);
    palette.setColor(QPalette::Window, background);
    // A light desktop keeps its own button colours: only Window has changed, in all groups.
    if (!IsDark(desktop))
        return palette;
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const QColor button = desktop.color(group, QPalette::Button);
        QColor face = button;
        // Each step mixes from the desktop's button colour afresh, so share is the part of the
        // whole way to white.
        for (double share = MixStep; share <= 1.0 && Contrast(face, background) < MinContrast; share += MixStep)
            face = QColor(Mix(button, Qt::white, share).rgb()); // as the screen's 8 bits a channel show it
        // The bevel's shades from the new face, as Qt derives them from a button colour.
        const QPalette shades(face);
        for (const QPalette::ColorRole role :
             {QPalette::Button, QPalette::Light, QPalette::Midlight, QPalette::Mid, QPalette::Dark})
            palette.setColor(group, role, shades.color(group, role));
        palette.setColor(group, QPalette::ButtonText, ReadableOn(desktop.color(group, QPalette::ButtonText), face));
    }
    return palette;
}

double WindowStyle::Contrast(const QColor& one, const QColor& other)
{
    const double a = Luminance(one);
    const double b = Luminance(other);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

QColor WindowStyle::ReadableOn(const QColor& colour, const QColor& ground)
{
    if (Contrast(colour, ground) >= MinContrast)
        return colour;
    // Around luminance 0.18 both ends do equally well: white gives 1.05 / 0.23, about 4.57, and
    // black 0.23 / 0.05, or 4.6, so the end chosen lies beyond ClearContrast.
    const QColor towards = Luminance(ground) < 0.18 ? QColor(Qt::white) : QColor(Qt::black);
    QColor readable = colour;
    for (double share = MixStep; share <= 1.0 && Contrast(readable, ground) < ClearContrast; share += MixStep)
        readable = Mix(colour, towards, share);
    return readable;
}
