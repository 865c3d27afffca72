"""A screen reader that runs before the game, whose accessibility bus answers the game late.

Usage: first_report.py GAME LOG
Listens on the accessibility bus (bringing it up), holds the bus's launcher still (SIGSTOP) while the game starts
until the game's window is active, then lets it answer (SIGCONT) and waits until the game's notification starts
showing with words: the first report. Exits non-zero if it never does.
"""

import os
import signal
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

game_path, log_path = sys.argv[1:3]
shown = []


def on_event(event):
    try:
        if event.source.get_role_name() == "notification" and event.detail1 == 1:
            shown.append(event.source.get_name())
    except GLib.Error:
        pass


listener = Atspi.EventListener.new(on_event)
listener.register("object:state-changed:showing")
context = GLib.MainContext.default()


def pump_until(predicate, seconds):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        while context.pending():
            context.iteration(False)
        if predicate():
            return True
        time.sleep(0.05)
    return False


def bus_owner_pid(name):
    reply = subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.freedesktop.DBus",
                            "/org/freedesktop/DBus", "org.freedesktop.DBus.GetConnectionUnixProcessID",
                            "string:" + name], capture_output=True, text=True, check=True).stdout
    return int(reply.split()[-1])


def active_window_name():
    return subprocess.run(["xdotool", "getactivewindow", "getwindowname"], capture_output=True,
                          text=True).stdout.strip()


launcher = bus_owner_pid("org.a11y.Bus")
os.kill(launcher, signal.SIGSTOP)
try:
    with open(log_path, "w") as log:
        game = subprocess.Popen([game_path], stdout=log, stderr=log)
    if not pump_until(lambda: active_window_name() == "Quarvex" or game.poll() is not None, 60):
        print("FAIL: the game's window never became active", file=sys.stderr)
        sys.exit(1)
    # Well past the moment the window became active and the game said its first report.
    time.sleep(1)
finally:
    os.kill(launcher, signal.SIGCONT)
heard = pump_until(lambda: any(shown), 30)
game.terminate()
game.wait()
if not heard:
    print("FAIL: the reader was never told a report; notifications shown: %r" % shown, file=sys.stderr)
    sys.exit(1)
print("told the first report: %s" % next(words for words in shown if words))
