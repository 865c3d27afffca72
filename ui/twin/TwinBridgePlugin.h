#pragma once

#include <QAccessibleBridgePlugin>

// Hands AccessibleMirror every accessibility event. Where no platform bridge listens (the web, the offscreen
// platform), Qt passes its events to the bridges of plugins like this one, which the mirror links statically.
class TwinBridgePlugin final : public QAccessibleBridgePlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QAccessibleBridgeFactoryInterface_iid FILE "TwinBridgePlugin.json")

public:
    QAccessibleBridge* create(const QString& key) override;
};
