/*
 * Both bounds are computed afresh on each call; the panel's Top is already in twips, unlike the
 * window's width.
 */
#include "AboutWindowBounds.h"

#include "CheckedInt16.h"
#include "ThreedPanel.h"
#include "Twips.h"

#include <QWidget>

Int16 AboutWindowBounds::ClientWidth() const
{
    return CheckedInt16::From(Twips::FromPixels(window_->width()));
}

Int16 AboutWindowBounds::ContactTop() const
{
    return CheckedInt16::From(contact_->Top());
}
