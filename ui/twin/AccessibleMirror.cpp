#include "AccessibleMirror.h"

#include "TwinPage.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <QtPlugin>

#include <algorithm>
#include <map>
#include <tuple>
#include <utility>

// The bridge that brings the events lives in this library; linking the mirror links it.
Q_IMPORT_PLUGIN(TwinBridgePlugin)

namespace {

AccessibleMirror* current = nullptr;

QString IdOf(QAccessibleInterface* node)
{
    return QString::number(QAccessible::uniqueId(node));
}

// How many windows a window stands over.
int Depth(const QWidget* window)
{
    int depth = 0;
    for (const QWidget* parent = window->parentWidget(); parent != nullptr; parent = parent->parentWidget())
        depth += parent->isWindow() ? 1 : 0;
    return depth;
}

// A window opened over the main one: a dialog, a modal window or one that another window owns.
bool IsDialog(const QWidget* window)
{
    return window->windowType() != Qt::Window || window->windowModality() != Qt::NonModal || Depth(window) > 0;
}

bool StandsOver(const QWidget* window, const QWidget* below)
{
    for (const QWidget* parent = window; parent != nullptr; parent = parent->parentWidget()) {
        if (parent == below)
            return true;
    }
    return false;
}

// The shown windows a player can reach: the main window first, then those over it, none that a modal one blocks.
std::vector<QWidget*> ReachableWindows()
{
    std::vector<QWidget*> windows;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        const Qt::WindowType type = widget->windowType();
        // A window-modal message box is a sheet; menus and tool tips are no windows a player reaches by Tab.
        if (widget->isVisible() && (type == Qt::Window || type == Qt::Dialog || type == Qt::Sheet))
            windows.push_back(widget);
    }
    std::sort(windows.begin(), windows.end(), [](const QWidget* a, const QWidget* b) {
        return std::tuple(IsDialog(a), Depth(a), a->objectName()) < std::tuple(IsDialog(b), Depth(b), b->objectName());
    });
    const auto modal = std::find_if(windows.rbegin(), windows.rend(),
                                    [](const QWidget* window) { return window->windowModality() != Qt::NonModal; });
    if (modal != windows.rend()) {
        const QWidget* over = *modal;
        std::erase_if(windows, [over](const QWidget* window) { return !StandsOver(window, over); });
    }
    return windows;
}

TwinControl ControlOf(QAccessibleInterface* node)
{
    const QAccessible::State state = node->state();
    return {IdOf(node),      node->text(QAccessible::Name),      node->text(QAccessible::Description),
            !state.disabled, static_cast<bool>(state.checkable), static_cast<bool>(state.checked)};
}

void ReadMenuBar(QAccessibleInterface* bar, TwinWindow& window)
{
    for (int i = 0; i < bar->childCount(); ++i) {
        QAccessibleInterface* title = bar->child(i);
        if (title == nullptr || title->childCount() == 0)
            continue;
        TwinMenu menu {title->text(QAccessible::Name), {}};
        QAccessibleInterface* popup = title->child(0);
        for (int k = 0; k < popup->childCount(); ++k) {
            QAccessibleInterface* item = popup->child(k);
            const auto* action = qobject_cast<QAction*>(item->object());
            // A closed menu's items read as unseen; the twin offers them as the menu would.
            if (item->role() == QAccessible::MenuItem && action != nullptr && action->isVisible())
                menu.items.push_back(ControlOf(item));
        }
        window.menus.push_back(std::move(menu));
    }
}

void ReadText(QAccessibleInterface* node, TwinWindow& window)
{
    const QString name = node->text(QAccessible::Name);
    if (QAccessibleTextInterface* text = node->textInterface()) {
        const QString whole = text->text(0, text->characterCount());
        window.texts.push_back({IdOf(node), whole == name ? QString() : name, whole.split(QLatin1Char('\n'))});
    } else if (!name.isEmpty()) {
        window.texts.push_back({IdOf(node), QString(), name.split(QLatin1Char('\n'))});
    }
}

// Reads the controls, texts and menus under `node`; `controls` keeps each control's widget for the focus order.
void Walk(QAccessibleInterface* node, TwinWindow& window, std::vector<std::pair<QObject*, TwinControl>>& controls)
{
    for (int i = 0; i < node->childCount(); ++i) {
        QAccessibleInterface* child = node->child(i);
        if (child == nullptr || !child->isValid())
            continue;
        const QAccessible::Role role = child->role();
        if (role == QAccessible::MenuBar) {
            ReadMenuBar(child, window);
            continue;
        }
        if (child->state().invisible)
            continue;
        switch (role) {
        case QAccessible::PushButton:
        case QAccessible::CheckBox:
        case QAccessible::RadioButton: controls.emplace_back(child->object(), ControlOf(child)); break;
        case QAccessible::StaticText:
        case QAccessible::Graphic: ReadText(child, window); break;
        case QAccessible::Notification: // said through the live region instead
        case QAccessible::Separator: break;
        default: Walk(child, window, controls);
        }
    }
}

// Reads a window; its controls follow its focus chain, which is a ring, from the control `start` names, or from the
// one it gives the focus to when that is empty.
TwinWindow ReadWindow(QWidget* widget, QString& start)
{
    QAccessibleInterface* node = QAccessible::queryAccessibleInterface(widget);
    TwinWindow window {IdOf(node), node->text(QAccessible::Name), IsDialog(widget), {}, {}, {}};
    std::vector<std::pair<QObject*, TwinControl>> controls;
    Walk(node, window, controls);
    std::map<const QObject*, int> place;
    int next = 0;
    QWidget* step = widget;
    do {
        place.emplace(step, next++);
        step = step->nextInFocusChain();
    } while (step != nullptr && step != widget);
    const auto placeOf = [&place](const QObject* object) {
        const auto found = place.find(object);
        return found == place.end() ? static_cast<int>(place.size()) : found->second;
    };
    std::stable_sort(controls.begin(), controls.end(),
                     [&placeOf](const auto& a, const auto& b) { return placeOf(a.first) < placeOf(b.first); });
    if (start.isEmpty() && widget->focusWidget() != nullptr)
        start = IdOf(QAccessible::queryAccessibleInterface(widget->focusWidget()));
    const auto first = std::find_if(controls.begin(), controls.end(),
                                    [&start](const auto& entry) { return entry.second.id == start; });
    std::rotate(controls.begin(), first, controls.end());
    for (auto& [object, control] : controls)
        window.controls.push_back(std::move(control));
    return window;
}

// The messages a window shows in plain labels, as a reader reads them.
QStringList ShownMessages(QAccessibleInterface* node)
{
    QStringList messages;
    for (int i = 0; i < node->childCount(); ++i) {
        QAccessibleInterface* child = node->child(i);
        if (child == nullptr || !child->isValid() || child->state().invisible)
            continue;
        if (child->role() == QAccessible::StaticText && child->textInterface() == nullptr) {
            if (const QString name = child->text(QAccessible::Name); !name.isEmpty())
                messages << name;
        } else {
            messages << ShownMessages(child);
        }
    }
    return messages;
}

} // namespace

AccessibleMirror::AccessibleMirror(TwinPage& page) : page_(page)
{
    current = this;
    updateDue_ = true;
    QTimer::singleShot(0, this, &AccessibleMirror::Update);
}

AccessibleMirror::~AccessibleMirror()
{
    current = nullptr;
}

TwinScene AccessibleMirror::Read()
{
    // A window closed is forgotten: another may come at its address.
    const QWidgetList open = QApplication::topLevelWidgets();
    std::erase_if(starts_,
                  [&open](const auto& entry) { return !open.contains(entry.first) || !entry.first->isVisible(); });
    TwinScene scene;
    for (QWidget* window : ReachableWindows())
        scene.windows.push_back(ReadWindow(window, starts_[window]));
    if (QWidget* focused = QApplication::focusWidget()) {
        const QString id = IdOf(QAccessible::queryAccessibleInterface(focused));
        for (const TwinWindow& window : scene.windows) {
            if (std::any_of(window.controls.begin(), window.controls.end(),
                            [&id](const TwinControl& control) { return control.id == id; }))
                scene.focus = id;
        }
    }
    return scene;
}

QAccessibleInterface* AccessibleMirror::Shown(const QString& id) const
{
    const auto offered = [&id](const TwinControl& control) { return control.id == id; };
    for (const TwinWindow& window : shown_.windows) {
        const bool found = std::any_of(window.controls.begin(), window.controls.end(), offered) ||
                           std::any_of(window.menus.begin(), window.menus.end(), [&offered](const TwinMenu& menu) {
                               return std::any_of(menu.items.begin(), menu.items.end(), offered);
                           });
        if (found)
            return QAccessible::accessibleInterface(id.toUInt());
    }
    return nullptr;
}

void AccessibleMirror::Press(const QString& id)
{
    QAccessibleInterface* node = Shown(id);
    if (node != nullptr && node->actionInterface() != nullptr)
        node->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
}

void AccessibleMirror::Focus(const QString& id)
{
    QAccessibleInterface* node = Shown(id);
    auto* widget = node == nullptr ? nullptr : qobject_cast<QWidget*>(node->object());
    if (widget != nullptr && !widget->hasFocus())
        widget->setFocus(Qt::TabFocusReason);
}

void AccessibleMirror::Notice(QAccessibleEvent* event)
{
    if (current != nullptr)
        current->Observe(event);
}

void AccessibleMirror::Observe(QAccessibleEvent* event)
{
    QAccessibleInterface* node = event->accessibleInterface();
    if (event->type() == QAccessible::ObjectShow && node != nullptr && node->role() == QAccessible::Notification) {
        const QString words = node->text(QAccessible::Name);
        QAccessibleInterface* window = node;
        while (window->parent() != nullptr && window->parent()->role() != QAccessible::Application)
            window = window->parent();
        const QStringList messages = ShownMessages(window);
        const bool urgent = std::any_of(messages.begin(), messages.end(),
                                        [&words](const QString& message) { return words.startsWith(message); });
        reports_.push_back({words, urgent});
    }
    if (!std::exchange(updateDue_, true))
        QTimer::singleShot(0, this, &AccessibleMirror::Update);
}

void AccessibleMirror::Update()
{
    updateDue_ = false;
    // The reports first, as the window says them before it moves the focus: a reader hears the win before the
    // control the focus moves on to.
    for (const Report& report : std::exchange(reports_, {}))
        page_.Announce(report.words, report.urgent);
    TwinScene scene = Read();
    if (scene != shown_) {
        shown_ = std::move(scene);
        page_.Show(shown_);
    }
}
