#pragma once

#include <QAccessible>
#include <QAccessibleWidget>
#include <QString>

#include <functional>

class QWidget;

// What a screen reader sees of a widget that only shows text it paints itself: a read-only object of the
// given role whose name and text are that text, so it reads as a whole or line by line. The text is asked for
// each time, so it is never stale; the widget still announces each change (AnnounceTextChange).
class AccessibleText final : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    using TextSource = std::function<QString()>;

    AccessibleText(QWidget* widget, QAccessible::Role role, TextSource text);

    // A factory for QAccessible::installFactory: widgets of class Widget get this interface with the given role
    // and the text that their member function Text returns; any other object is left to the next factory.
    template <typename Widget, QAccessible::Role Role, auto Text>
    static QAccessibleInterface* Factory(const QString& /*className*/, QObject* object)
    {
        auto* widget = qobject_cast<Widget*>(object);
        if (widget == nullptr)
            return nullptr;
        return new AccessibleText(widget, Role, [widget] { return QString((widget->*Text)()); });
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
    TextSource text_;
};
