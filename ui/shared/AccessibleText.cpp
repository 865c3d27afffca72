#include "AccessibleText.h"

#include <QWidget>

#include <utility>

AccessibleText::AccessibleText(QWidget* widget, QAccessible::Role role, TextSource text)
    : QAccessibleWidget(widget, role),
      text_(std::move(text))
{}

void AccessibleText::AnnounceTextChange(QWidget* widget, const QString& before, const QString& now)
{
    if (before == now)
        return;
    // Screen readers cache names, so the name change must be sent; the text change serves those reading text.
    QAccessibleEvent nameChanged(widget, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&nameChanged);
    QAccessibleTextUpdateEvent textChanged(widget, 0, before, now);
    QAccessible::updateAccessibility(&textChanged);
}

void* AccessibleText::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString AccessibleText::text(QAccessible::Text kind) const
{
    if (kind == QAccessible::Name)
        return text_();
    return QAccessibleWidget::text(kind);
}

QAccessible::State AccessibleText::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.readOnly = true;
    return state;
}

void AccessibleText::selection(int /*selectionIndex*/, int* startOffset, int* endOffset) const
{
    *startOffset = 0;
    *endOffset = 0;
}

int AccessibleText::selectionCount() const
{
    return 0;
}

void AccessibleText::addSelection(int /*startOffset*/, int /*endOffset*/)
{}

void AccessibleText::removeSelection(int /*selectionIndex*/)
{}

void AccessibleText::setSelection(int /*selectionIndex*/, int /*startOffset*/, int /*endOffset*/)
{}

int AccessibleText::cursorPosition() const
{
    return 0;
}

void AccessibleText::setCursorPosition(int /*position*/)
{}

QString AccessibleText::text(int startOffset, int endOffset) const
{
    const QString whole = text_();
    if (endOffset < 0 || endOffset > whole.size())
        endOffset = static_cast<int>(whole.size());
    if (startOffset < 0 || startOffset >= endOffset)
        return {};
    return whole.mid(startOffset, endOffset - startOffset);
}

int AccessibleText::characterCount() const
{
    return static_cast<int>(text_().size());
}

QRect AccessibleText::characterRect(int /*offset*/) const
{
    // The text is not laid out on the screen; the whole widget stands for each character.
    return rect();
}

int AccessibleText::offsetAtPoint(const QPoint& /*point*/) const
{
    return -1;
}

void AccessibleText::scrollToSubstring(int /*startIndex*/, int /*endIndex*/)
{}

QString AccessibleText::attributes(int /*offset*/, int* startOffset, int* endOffset) const
{
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
}
