#pragma once

#include <QString>
#include <QStringList>

#include <vector>

// What the page's accessible twin shows: the windows a player can reach now, as plain data read from what Qt
// tells screen readers of them.

// A control the twin offers as a button; `id` names the accessible object it presses.
struct TwinControl {
    QString id;
    QString name;
    QString description;
    bool enabled = true;
    bool checkable = false;
    bool checked = false;

    bool operator==(const TwinControl&) const = default;
};

// Text a window shows or gives to readers: a heading (empty for a plain label) over its lines; `id` names the
// accessible object it is read from.
struct TwinText {
    QString id;
    QString heading;
    QStringList lines;

    bool operator==(const TwinText&) const = default;
};

// A menu of the menu bar and its commands, separators left out.
struct TwinMenu {
    QString name;
    std::vector<TwinControl> items;

    bool operator==(const TwinMenu&) const = default;
};

// A window: its title, its texts in the order they stand in it, its controls in its focus order and its menus.
struct TwinWindow {
    QString id;
    QString title;
    bool dialog = false; // a window opened over the main one
    std::vector<TwinText> texts;
    std::vector<TwinControl> controls;
    std::vector<TwinMenu> menus;

    bool operator==(const TwinWindow&) const = default;
};

// The main window first, then the windows over it; a window that a modal one blocks is left out. `focus` is the
// id of the control that has the keyboard focus, or empty.
struct TwinScene {
    std::vector<TwinWindow> windows;
    QString focus;

    bool operator==(const TwinScene&) const = default;
};
