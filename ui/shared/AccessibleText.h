#pragma once

#include <QAccessible>
#include <QAccessibleWidget>
#include <QString>

#include <cstddef>
#include <functional>
#include <type_traits>

class QWidget;

// What a screen reader sees of a widget that only shows text it paints itself: a read-only object of the
// given role whose text reads as a whole or line by line, and whose name is that text or a shorter one of its
// own. Both are asked for each time, so they are never stale; the widget still announces each change
// (AnnounceTextChange). Each line starts at the widget's top and ends a step above the line before it, each
// character an equal share of its line's width, so a reader that places text by where it is on the screen finds
// one line per line, one after another, with nothing beside the widget between them.
class AccessibleText final : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    using TextSource = std::function<QString()>;

    // An empty name source names the object by its text.
    AccessibleText(QWidget* widget, QAccessible::Role role, TextSource text, TextSource name = {});

    // A factory for QAccessible::installFactory: widgets of class Widget get this interface with the given role,
    // the text that their member function Text returns and the name that Name returns (by default the text);
    // any other object is left to the next factory.
    template <typename Widget, QAccessible::Role Role, auto Text, auto Name = nullptr>
    static QAccessibleInterface* Factory(const QString& /*className*/, QObject* object)
    {
        auto* widget = qobject_cast<Widget*>(object);
        if (widget == nullptr)
            return nullptr;
        TextSource name;
        if constexpr (!std::is_same_v<decltype(Name), std::nullptr_t>)
            name = [widget] { return QString((widget->*Name)()); };
        return new AccessibleText(
            widget, Role, [widget] { return QString((widget->*Text)()); }, name);
    }

    // Tells assistive technology that the widget's text went from `before` to what it is now.
    static void AnnounceTextChange(QWidget* widget, const QString& before, const QString& now);

    void* interface_cast(QAccessible::InterfaceType type) override;
    QString text(QAccessible::Text kind) const override;
    QAccessible::State state() const override;

    // The text interface: the whole text, with no caret and no selection.
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

private:
    // Where a character stands: its line, its place in the line and the line's length, and the number of lines.
    struct Place {
        int line;
        int column;
        int lineLength;
        int lines;
    };
    Place PlaceOf(const QString& whole, int offset) const;

    TextSource text_;
    TextSource name_;
};
