"""Reads the page's accessible twin in Firefox through AT-SPI, as Orca reads it, in a language.

Usage: twin_in_firefox.py LANGUAGE QUARVEX_TWIN_SCENE
Finds the page in Firefox on the accessibility bus, checks every button of the twin against the desktop window's
words (names, descriptions, roles and states), then plays a short game as a reader's user does, the focus put on a
button and Space pressed: an own move, Start Over, two hints to the win, a whole-cube turn and a new game, each
heard once in the live regions, the win urgent and first in its words, Next Hint off and on as on the desktop.
Prints what it hears; exits non-zero at the first mismatch.
"""

import json
import os
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

LANGUAGE, SCENE_TOOL = sys.argv[1:3]


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


def check(condition, message):
    if not condition:
        fail(message)


def desktop_scene():
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen", LANGUAGE=LANGUAGE, LANG="C.UTF-8")
    return json.loads(subprocess.run([SCENE_TOOL], env=env, check=True, capture_output=True).stdout)


def walk(node, found, into_pages=True):
    try:
        count = node.get_child_count()
    except GLib.Error:
        return
    found.append(node)
    if not into_pages and node.get_role() == Atspi.Role.DOCUMENT_WEB:
        return
    for i in range(count):
        child = node.get_child_at_index(i)
        if child is not None:
            walk(child, found, into_pages)


def document(controls):
    """The page's document in Firefox, once the twin has a button named as each control and Firefox has the pressed
    state of each checkable one among its attributes. Nothing in the page is asked its role before then: Firefox
    answers a new toggle button's role from the element alone, a push button's, until those attributes reach it, and
    keeps the first answer for good."""
    names = {control["name"] for control in controls}
    pressed = {control["name"]: str(control["checked"]).lower() for control in controls if control["checkable"]}
    for _ in range(600):
        desktop = Atspi.get_desktop(0)
        for i in range(desktop.get_child_count()):
            app = desktop.get_child_at_index(i)
            if app is None or "Firefox" not in (app.get_name() or ""):
                continue
            frame = []
            walk(app, frame, into_pages=False)
            for page in frame:
                if page.get_role() != Atspi.Role.DOCUMENT_WEB or page.get_name() != "Quarvex":
                    continue
                attributes = {node.get_name(): node.get_attributes() for node in all_of(page)}
                if names <= attributes.keys() and all(attributes[name].get("pressed") == value
                                                      for name, value in pressed.items()):
                    return page
        time.sleep(0.1)
    return fail("no page titled Quarvex with the twin's buttons in Firefox within 60 s")


def all_of(node):
    nodes = []
    walk(node, nodes)
    return nodes


def buttons(page):
    return [n for n in all_of(page) if n.get_role() in (Atspi.Role.PUSH_BUTTON, Atspi.Role.TOGGLE_BUTTON)]


def states(node):
    return node.get_state_set()


def text_of(node):
    """The words a node holds: its text, with each embedded child (a paragraph) read in its place."""
    count = node.get_child_count()
    if count:
        return " ".join(filter(None, (text_of(node.get_child_at_index(i)) for i in range(count))))
    try:
        return Atspi.Text.get_text(node, 0, Atspi.Text.get_character_count(node)).strip()
    except GLib.Error:
        return node.get_name() or ""


def regions(page):
    """The live regions: Firefox gives role=status a status bar and role=alert a notification."""
    polite = [n for n in all_of(page) if n.get_role() == Atspi.Role.STATUS_BAR]
    urgent = [n for n in all_of(page) if n.get_role() in (Atspi.Role.NOTIFICATION, Atspi.Role.ALERT)]
    check(len(polite) == 1 and len(urgent) == 1, "the live regions are %d polite, %d urgent" % (len(polite), len(urgent)))
    return polite[0], urgent[0]


def heard(page):
    polite, urgent = regions(page)
    return text_of(polite), text_of(urgent)


def press(page, name):
    matches = [b for b in buttons(page) if b.get_name() == name]
    check(matches, "no button named '%s'" % name)
    before = heard(page)
    # As a reader's user does: the focus put on the button, then Space.
    Atspi.Component.grab_focus(matches[0])
    for _ in range(100):
        if states(matches[0]).contains(Atspi.StateType.FOCUSED):
            break
        time.sleep(0.05)
    check(states(matches[0]).contains(Atspi.StateType.FOCUSED), "'%s' took no focus" % name)
    subprocess.run(["xdotool", "key", "space"], check=True)
    for _ in range(200):
        now = heard(page)
        if now != before and any(now):
            time.sleep(0.3)
            return heard(page)
        time.sleep(0.05)
    return fail("pressing '%s' was not reported within 10 s" % name)


def main():
    expected = desktop_scene()
    window = expected["windows"][0]
    wanted = window["controls"] + [item for menu in window["menus"] for item in menu["items"]]
    page = document(wanted)

    found = buttons(page)
    check(len(found) == len(wanted), "%d buttons, the desktop has %d" % (len(found), len(wanted)))
    for button, control in zip(found, wanted):
        check(button.get_name() == control["name"], "button '%s', the desktop's '%s'" % (button.get_name(), control["name"]))
        check(button.get_description() == control["description"],
              "'%s' is described as '%s'" % (button.get_name(), button.get_description()))
        check(states(button).contains(Atspi.StateType.SENSITIVE) == control["enabled"],
              "'%s' sensitive is not %s" % (button.get_name(), control["enabled"]))
        # A checkable command is a toggle button, pressed when checked.
        check((button.get_role() == Atspi.Role.TOGGLE_BUTTON) == control["checkable"],
              "'%s' has the role %s" % (button.get_name(), button.get_role_name()))
        check(states(button).contains(Atspi.StateType.PRESSED) == control["checked"],
              "'%s' pressed is not %s" % (button.get_name(), control["checked"]))
    headings = [n for n in all_of(page) if n.get_role() == Atspi.Role.HEADING]
    check(headings and headings[0].get_name() == window["title"], "the first heading is not '%s'" % window["title"])
    print("%s: %d buttons with the desktop's words" % (LANGUAGE, len(found)))

    def next_hint():
        return [b for b in buttons(page) if b.get_name() == window["controls"][1]["name"]][0]

    steps = [
        ("an own move", window["controls"][8]["name"], False, False),
        ("Start Over", window["controls"][0]["name"], False, True),
        ("the first hint", window["controls"][1]["name"], False, True),
        ("the winning hint", window["controls"][1]["name"], True, False),
        ("a whole-cube turn", window["controls"][2]["name"], False, False),
        ("a new game", window["menus"][0]["items"][1]["name"], False, True),
    ]
    for what, name, urgent, hints in steps:
        polite, alert = press(page, name)
        said = alert if urgent else polite
        check(said and not (polite if urgent else alert), "%s: heard '%s' politely and '%s' urgently" % (what, polite, alert))
        check(states(next_hint()).contains(Atspi.StateType.SENSITIVE) == hints, "%s: Next Hint's state" % what)
        print("%s, %s: %s%s" % (LANGUAGE, what, "urgent: " if urgent else "", said))
    print("PASS: the twin in Firefox through AT-SPI, %s" % LANGUAGE)


main()
