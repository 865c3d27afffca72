#pragma once

#include <QString>

// The seam to the system's display servers, asked before Qt's platform plugin tries them (and aborts the
// program when none answers). SystemDisplayServers is the real one.
class DisplayServers {
public:
    virtual ~DisplayServers() = default;

    // The platform plugin Qt starts when neither the environment nor the command line names one; empty where
    // that is the system's own window system, which is always there (Windows, macOS).
    virtual QString DefaultPlatform() const = 0;

    // Whether the X server of this display name accepts a client.
    virtual bool XServerAnswers(const QString& display) const = 0;

    // Whether a Wayland compositor accepts a client on this socket path.
    virtual bool WaylandCompositorAnswers(const QString& socketPath) const = 0;

    // Whether this process holds an open socket at the descriptor a compositor handed over (WAYLAND_SOCKET).
    virtual bool HandedOverSocketIsOpen(int descriptor) const = 0;
};
