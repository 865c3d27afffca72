#include "TwinBridgePlugin.h"

#include "AccessibleMirror.h"

#include <QAccessibleBridge>

namespace {

class MirrorBridge final : public QAccessibleBridge {
public:
    void setRootObject(QAccessibleInterface* /*root*/) override {}
    void notifyAccessibilityUpdate(QAccessibleEvent* event) override { AccessibleMirror::Notice(event); }
};

} // namespace

QAccessibleBridge* TwinBridgePlugin::create(const QString& /*key*/)
{
    // Qt asks once and keeps the bridge until the program ends, never deleting it: the program holds it too.
    static auto* const bridge = new MirrorBridge;
    return bridge;
}
