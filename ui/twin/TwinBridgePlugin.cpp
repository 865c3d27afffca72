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
    return new MirrorBridge;
}
