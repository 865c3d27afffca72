#include "SystemDisplayServers.h"

// Windows and macOS: Qt's default platform is the system's own window system, so there is nothing to ask.

QString SystemDisplayServers::DefaultPlatform() const
{
    return {};
}

bool SystemDisplayServers::XServerAnswers(const QString& /*display*/) const
{
    return false;
}

bool SystemDisplayServers::WaylandCompositorAnswers(const QString& /*socketPath*/) const
{
    return false;
}

bool SystemDisplayServers::HandedOverSocketIsOpen(int /*descriptor*/) const
{
    return false;
}
