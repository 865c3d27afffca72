"""Launches the game from its desktop entry as an X11 launcher that keeps a busy cursor does, and checks that the
game ends the launch itself: after the launcher's "new:" message on _NET_STARTUP_INFO, the game started with
DESKTOP_STARTUP_ID must send exactly one "remove:" message for that id, once its window is there, and the window
must then show. Exits 1 with a line saying what went wrong.

Usage: startup_notification.py DESKTOP_ENTRY   (on an X display with a window manager)
"""

import os
import shlex
import subprocess
import sys
import time

from Xlib import X, Xatom, display, protocol

ENTRY = sys.argv[1]
WAIT = 10.0  # seconds for each step; launchers give up after 15 to 30


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


def entry_values(path):
    values = {}
    with open(path, encoding="utf-8") as entry:
        for line in entry:
            key, sep, value = line.rstrip("\n").partition("=")
            if sep and key not in values:
                values[key] = value
    return values


entry = entry_values(ENTRY)
if entry.get("StartupNotify") != "true":
    fail("the desktop entry does not ask for startup notification: StartupNotify=%s" % entry.get("StartupNotify"))
# The value's own escapes first, then the command line's quoting (a path with a space comes in double quotes).
command = shlex.split(entry["Exec"].replace("\\\\", "\\"))

x = display.Display()
root = x.screen().root
BEGIN = x.intern_atom("_NET_STARTUP_INFO_BEGIN")
MORE = x.intern_atom("_NET_STARTUP_INFO")
PID = x.intern_atom("_NET_WM_PID")
root.change_attributes(event_mask=X.PropertyChangeMask)
# Messages go out from a window of the sender's own, 20 bytes at a time, to every client that watches the root.
sender = root.create_window(-10, -10, 1, 1, 0, X.CopyFromParent, override_redirect=True)


def send(text):
    data = text.encode() + b"\0"
    for start in range(0, len(data), 20):
        chunk = data[start : start + 20].ljust(20, b"\0")
        kind = BEGIN if start == 0 else MORE
        event = protocol.event.ClientMessage(window=sender, client_type=kind, data=(8, chunk))
        root.send_event(event, event_mask=X.PropertyChangeMask)
    x.flush()


def windows_of(window, pid):
    """The titled windows below `window` that process pid made."""
    found = []
    for child in window.query_tree().children:
        owner = child.get_full_property(PID, Xatom.CARDINAL)
        if owner is not None and list(owner.value) == [pid] and child.get_wm_name():
            found.append(child)
        found += windows_of(child, pid)
    return found


sid = "quarvex-launcher-%d_TIME%d" % (os.getpid(), int(time.time()) % 100000)
# Without WMCLASS: a window manager that watches launches (openbox does) ends one itself when a window of that
# class maps, and it is the game's own "remove:" that is under test.
send("new: ID=%s NAME=Quarvex SCREEN=%d" % (sid, x.get_default_screen()))
started = time.monotonic()
game = subprocess.Popen(command, env=dict(os.environ, DESKTOP_STARTUP_ID=sid), stderr=subprocess.DEVNULL)
try:
    partial = {}
    removed_at = None
    windows = []
    others = []
    while time.monotonic() - started < WAIT and removed_at is None:
        while x.pending_events():
            event = x.next_event()
            if event.type != X.ClientMessage or event.client_type not in (BEGIN, MORE):
                continue
            key = event.window.id
            if event.client_type == BEGIN:
                partial[key] = b""
            partial[key] = partial.get(key, b"") + bytes(event.data[1])
            if b"\0" not in partial[key]:
                continue
            message = partial.pop(key).split(b"\0")[0].decode(errors="replace")
            if key == sender.id:
                continue
            if message.startswith("remove:") and "ID=%s" % sid in message.split():
                removed_at = time.monotonic() - started
                windows = windows_of(root, game.pid)
            else:
                others.append(message)
        if game.poll() is not None:
            fail("the game ended with %d before it ended the launch" % game.returncode)
        time.sleep(0.005)
    if removed_at is None:
        fail("no 'remove: ID=%s' came within %.0f s: the launcher's busy cursor would stay%s"
             % (sid, WAIT, "; other messages: %s" % others if others else ""))
    if not windows:
        fail("'remove:' came after %.3f s, before the game had a window" % removed_at)
    window = windows[0]
    while window.get_attributes().map_state != X.IsViewable:
        if time.monotonic() - started > removed_at + WAIT:
            fail("the window '%s' never showed" % window.get_wm_name())
        time.sleep(0.01)
    shown_at = time.monotonic() - started
    # A second "remove:" or anything else the game says about the launch would come within a moment.
    time.sleep(0.5)
    while x.pending_events():
        event = x.next_event()
        if event.type == X.ClientMessage and event.client_type in (BEGIN, MORE) and event.window.id != sender.id:
            others.append(bytes(event.data[1]).split(b"\0")[0].decode(errors="replace"))
    if others:
        fail("the game said more about the launch than one 'remove:': %s" % others)
    print("PASS: the game ended the launch after %.3f s with its window '%s' there, shown after %.3f s"
          % (removed_at, window.get_wm_name(), shown_at))
finally:
    game.terminate()
    game.wait()
