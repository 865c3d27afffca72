#pragma once

#include "TwinScene.h"

#include <QObject>
#include <QString>

#include <map>
#include <vector>

class QAccessibleEvent;
class QAccessibleInterface;
class QWidget;
class TwinPage;

// Keeps a page's accessible twin in step with what Qt tells screen readers of the program's windows: after each
// change it shows the page the windows as they are, and it has the page say each report that a window's
// notification says, urgently when the report opens with a message the window shows (the win). The twin presses
// and focuses the real controls through the interfaces a screen reader uses, so it does what they do and says
// what they say. One mirror at a time.
class AccessibleMirror final : public QObject {
    Q_OBJECT

public:
    // Shows the page the windows as soon as the event loop runs.
    explicit AccessibleMirror(TwinPage& page);
    ~AccessibleMirror() override;
    AccessibleMirror(const AccessibleMirror&) = delete;
    AccessibleMirror& operator=(const AccessibleMirror&) = delete;

    // Reads the windows a player can reach now. A window's controls follow its focus order from the one it gave
    // the focus to when the mirror first read it: where Tab starts in a window just opened.
    TwinScene Read();

    // Presses the control `id` of the scene shown last, as a screen reader does; any other id does nothing.
    void Press(const QString& id);

    // Gives the keyboard focus to the control `id` of the scene shown last; any other id does nothing.
    void Focus(const QString& id);

    // Takes every accessibility event of the program (TwinBridgePlugin).
    static void Notice(QAccessibleEvent* event);

private:
    struct Report {
        QString words;
        bool urgent;
    };

    void Observe(QAccessibleEvent* event);
    void Update();
    QAccessibleInterface* Shown(const QString& id) const;

    TwinPage& page_;
    TwinScene shown_;
    std::map<const QWidget*, QString> starts_; // each window's first control
    std::vector<Report> reports_;              // said since the last update
    bool updateDue_ = false;
};
