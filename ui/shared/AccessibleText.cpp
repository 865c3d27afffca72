/*
 * Answers assistive technology's queries about a widget that paints its own text. Queries call the
 * text or name source afresh, while AnnounceTextChange is handed the old text by its caller.
 * Offsets index the whole string, line breaks included: PlaceOf turns one into a line and column,
 * characterRect lays that over the widget's rectangle, and offsetAtPoint goes the other way with
 * the same even shares. The caret and selection calls return fixed answers or do nothing.
 */
#include "AccessibleText.h"

#include <QStringList>
#include <QWidget>

#include <algorithm>
#include <utility>

// Members initialise in declaration order, text_ before name_, so an empty name copies the
// finished text_; the parameter it came from has already been moved from.
AccessibleText::AccessibleText(QWidget* widget, QAccessible::Role role, TextSource text, TextSource name)
    : QAccessibleWidget(widget, role),
      text_(std::move(text)),
      name_(name ? std::move(name) : text_)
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
    // The base class does not offer the text interface, so without this answer clients could not
    // reach the text methods below.
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString AccessibleText::text(QAccessible::Text kind) const
{
    if (kind == QAccessible::Name)
        return name_();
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
    // A negative or too large end means the end of the text: text(1, -1) of "abc" gives "bc". A
    // bad start or an empty range gives an empty string.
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

AccessibleText::Place AccessibleText::PlaceOf(const QString& whole, int offset) const
{
    // A negative start would search from the end.
    const auto lineStart = offset == 0 ? 0 : static_cast<int>(whole.lastIndexOf(QLatin1Char('\n'), offset - 1)) + 1;
    auto lineEnd = static_cast<int>(whole.indexOf(QLatin1Char('\n'), offset));
    if (lineEnd < 0)
        lineEnd = static_cast<int>(whole.size());
    return {static_cast<int>(whole.left(lineStart).count(QLatin1Char('\n'))), offset - lineStart,
            lineEnd - lineStart + 1, static_cast<int>(whole.count(QLatin1Char('\n'))) + 1};
}

QRect AccessibleText::characterRect(int offset) const
{
    const QString whole = text_();
    if (offset < 0 || offset >= whole.size())
        return {};
    // A line break stands at the end of its line, so a line measured with it stays on its line.
    const Place place = PlaceOf(whole, offset);
    const QRect area = rect(); // on the screen
    const int top = area.top() + area.height() * place.line / place.lines;
    const int bottom = area.top() + area.height() * (place.line + 1) / place.lines;
    const int left = area.left() + area.width() * place.column / place.lineLength;
    const int right = area.left() + area.width() * (place.column + 1) / place.lineLength;
    // QRect's corners are inclusive, hence the minus one; max keeps a pixel where a share rounds
    // to nothing.
    return {QPoint(left, top), QPoint(std::max(left, right - 1), std::max(top, bottom - 1))};
}

int AccessibleText::offsetAtPoint(const QPoint& point) const
{
    const QString whole = text_();
    const QRect area = rect();
    if (whole.isEmpty() || !area.contains(point))
        return -1;
    const QStringList lines = whole.split(QLatin1Char('\n'));
    // The contains() check rules out a zero height and keeps this index below lines.size().
    const auto line = static_cast<int>((point.y() - area.top()) * lines.size() / area.height());
    int offset = 0;
    for (int i = 0; i < line; ++i)
        offset += static_cast<int>(lines[i].size()) + 1;
    const auto length = static_cast<int>(lines[line].size()) + 1;
    // The last line has no break, so its final share would point past the text: with "ab\ncd" 90
    // pixels wide, x 80 on the second line gives 3 + 2 = 5, cut to 4.
    return std::min(offset + (point.x() - area.left()) * length / area.width(), static_cast<int>(whole.size()) - 1);
}

void AccessibleText::scrollToSubstring(int /*startIndex*/, int /*endIndex*/)
{}

QString AccessibleText::attributes(int /*offset*/, int* startOffset, int* endOffset) const
{
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
}
