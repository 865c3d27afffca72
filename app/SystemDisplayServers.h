#pragma once

#include "DisplayServers.h"

// The display servers of this system: X11 and Wayland on Linux and the BSDs
// (SystemDisplayServersFreedesktop.cpp), none to ask on Windows and macOS (SystemDisplayServersNative.cpp).
class SystemDisplayServers final : public DisplayServers {
public:
    QString DefaultPlatform() const override;
    bool XServerAnswers(const QString& display) const override;
    bool WaylandCompositorAnswers(const QString& socketPath) const override;
    bool HandedOverSocketIsOpen(int descriptor) const override;
};
