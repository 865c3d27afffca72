#include "DisplayCheck.h"

#include <QDir>
#include <QRegularExpression>

namespace {

const QString Xcb = QStringLiteral("xcb");
const QString Wayland = QStringLiteral("wayland");

// The socket a Wayland client connects to: WAYLAND_DISPLAY as a path, or that name (wayland-0 by default) in
// XDG_RUNTIME_DIR; empty when there is no runtime folder to look in.
QString WaylandSocket(const DisplayRequest& request)
{
    QString name = request.waylandDisplay.isEmpty() ? QStringLiteral("wayland-0") : request.waylandDisplay;
    if (QDir::isAbsolutePath(name))
        return name;
    if (request.runtimeDir.isEmpty())
        return {};
    return request.runtimeDir + QLatin1Char('/') + name;
}

// Whether WAYLAND_SOCKET names, as libwayland reads it, a descriptor that is an open socket.
bool HandedOverSocketIsOpen(const QString& descriptor, const DisplayServers& servers)
{
    static const QRegularExpression number(QStringLiteral("^[0-9]{1,9}$"));
    return number.match(descriptor).hasMatch() && servers.HandedOverSocketIsOpen(descriptor.toInt());
}

} // namespace

DisplayRequest DisplayRequest::FromEnvironment(const QString& platformOption, const QString& displayOption)
{
    return {platformOption,
            displayOption,
            qEnvironmentVariable("QT_QPA_PLATFORM"),
            qEnvironmentVariable("DISPLAY"),
            qEnvironmentVariable("WAYLAND_DISPLAY"),
            qEnvironmentVariable("WAYLAND_SOCKET"),
            qEnvironmentVariable("XDG_SESSION_TYPE"),
            qEnvironmentVariable("XDG_RUNTIME_DIR")};
}

QStringList DisplayCheck::Platforms(const DisplayRequest& request, const QString& defaultPlatform)
{
    // Qt's own rule: the -platform option, else QT_QPA_PLATFORM, each a list separated by ';'; else Wayland in a
    // Wayland session, then X where DISPLAY is set, then the default unless it was one of those.
    QString chosen = request.platformOption.isEmpty() ? request.qpaPlatform : request.platformOption;
    QStringList platforms;
    if (chosen.isEmpty()) {
        if (!request.waylandDisplay.isEmpty() || request.sessionType == Wayland)
            platforms << Wayland;
        if (!request.display.isEmpty())
            platforms << Xcb;
        if (!platforms.contains(defaultPlatform))
            platforms << defaultPlatform;
        return platforms;
    }
    for (const QString& entry : chosen.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        platforms << entry.section(QLatin1Char(':'), 0, 0).trimmed();
    return platforms;
}

QString DisplayCheck::Problem(const DisplayRequest& request, const DisplayServers& servers, const QString& program)
{
    QStringList unanswered;
    for (const QString& platform : Platforms(request, servers.DefaultPlatform())) {
        if (platform == Xcb) {
            const QString display = request.displayOption.isEmpty() ? request.display : request.displayOption;
            if (display.isEmpty()) {
                unanswered << tr("DISPLAY is not set");
            } else if (servers.XServerAnswers(display)) {
                return {};
            } else {
                //: %1 the X display, such as :0
                unanswered << tr("no X server answers at %1").arg(display);
            }
        } else if (platform.startsWith(Wayland) && !request.waylandSocket.isEmpty()) {
            // libwayland connects through a handed-over socket before it looks at WAYLAND_DISPLAY.
            if (HandedOverSocketIsOpen(request.waylandSocket, servers))
                return {};
            //: %1 the number of the socket handed over
            unanswered << tr("WAYLAND_SOCKET %1 is not an open socket").arg(request.waylandSocket);
        } else if (platform.startsWith(Wayland)) {
            const QString socket = WaylandSocket(request);
            if (socket.isEmpty()) {
                unanswered << tr("XDG_RUNTIME_DIR is not set for Wayland");
            } else if (servers.WaylandCompositorAnswers(socket)) {
                return {};
            } else {
                //: %1 the path of the Wayland socket
                unanswered << tr("no Wayland compositor answers at %1").arg(socket);
            }
        } else {
            // The system's own window system, or a platform that needs no display server (offscreen, vnc…).
            return {};
        }
    }
    //: %1 the program's file name, %2 what was tried, the messages about displays separated by semicolons
    return tr("%1: no display could be opened (%2); to play without one, run it in a virtual X server: "
              "xvfb-run -a %1")
        .arg(program, unanswered.join(QStringLiteral("; ")));
}
