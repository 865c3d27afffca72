#pragma once

#include "DisplayServers.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

// What decides where Qt opens the window: Qt's -platform and -display options and the environment.
struct DisplayRequest {
    QString platformOption;
    QString displayOption;
    QString qpaPlatform;    // QT_QPA_PLATFORM
    QString display;        // DISPLAY
    QString waylandDisplay; // WAYLAND_DISPLAY
    QString waylandSocket;  // WAYLAND_SOCKET: a connected socket's descriptor, handed over by a compositor
    QString sessionType;    // XDG_SESSION_TYPE
    QString runtimeDir;     // XDG_RUNTIME_DIR

    // The two options as given, the rest from this process's environment.
    static DisplayRequest FromEnvironment(const QString& platformOption, const QString& displayOption);
};

// Finds out, before Qt's platform plugin tries and aborts the program, whether any display Qt will try answers.
class DisplayCheck {
    Q_DECLARE_TR_FUNCTIONS(DisplayCheck)

public:
    // The exit status when no display answers.
    static constexpr int NoDisplayExitStatus = 1;

    // The platform plugins Qt tries for this request, in its order, without their arguments.
    static QStringList Platforms(const DisplayRequest& request, const QString& defaultPlatform);

    // Empty when a platform Qt will try can open a window; otherwise one line for the player of PROGRAM that says
    // no display could be opened, which were tried, and how to play without one.
    static QString Problem(const DisplayRequest& request, const DisplayServers& servers, const QString& program);
};
