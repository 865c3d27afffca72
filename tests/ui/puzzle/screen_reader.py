"""Reads the running game through AT-SPI the way a screen reader does, started after the game.

Usage: screen_reader.py VERSION CREDIT EMAIL HOMEPAGE
Finds the game on the accessibility bus, checks the tree (button names, the cube's text, the report notification,
the File menu's marks), presses buttons through their actions and keys, and checks after each change the cube's
text and the spoken report against the screen's pixels and the events a reader is told; then the win, said first
and before the focus moves, a new game from the File menu, said before the focus the menu hands back, and the About
window's texts.
Prints what it reads; exits non-zero at the first mismatch.
"""

import re
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

VERSION, CREDIT, EMAIL, HOMEPAGE = sys.argv[1:5]

COLOURS = {
    (0, 0, 255): "blue",
    (0, 255, 0): "green",
    (0, 255, 255): "cyan",
    (255, 0, 0): "red",
    (255, 0, 255): "magenta",
    (255, 255, 0): "yellow",
}
FACES = ("Top", "Left", "Right")


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


def check(condition, message):
    if not condition:
        fail(message)


# --- events, as a reader is told of them ---

events = []


def on_event(event):
    try:
        role = event.source.get_role_name()
        name = event.source.get_name()
    except GLib.Error:
        role, name = "?", "?"
    events.append((event.type, event.detail1, role, name))


KINDS = ("focus:", "object:state-changed:showing", "object:state-changed:sensitive",
         "object:property-change:accessible-name", "object:text-changed:insert")
listener = Atspi.EventListener.new(on_event)
for kind in KINDS:
    listener.register(kind)


def pump(seconds):
    """Lets events arrive for a while."""
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        while context.pending():
            context.iteration(False)
        time.sleep(0.02)


def poll(predicate, seconds):
    """Lets events arrive until the predicate gives something true, which it returns; None after the time."""
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        while context.pending():
            context.iteration(False)
        result = predicate()
        if result:
            return result
        time.sleep(0.05)
    return None


def wait_for(predicate, what, seconds=10.0):
    result = poll(predicate, seconds)
    if not result:
        fail("timed out waiting for " + what)
    return result


# --- the tree ---

def walk(node, depth=0):
    yield node, depth
    for i in range(node.get_child_count()):
        child = node.get_child_at_index(i)
        if child is not None:
            yield from walk(child, depth + 1)


def find_all(root, role):
    return [node for node, _ in walk(root) if node.get_role_name() == role]


def find_one(root, role, name=None, starts=None):
    for node, _ in walk(root):
        if node.get_role_name() != role:
            continue
        if name is not None and node.get_name() != name:
            continue
        if starts is not None and not node.get_name().startswith(starts):
            continue
        return node
    return None


def states(node):
    return {Atspi.StateType(s).value_nick for s in node.get_state_set().get_states()}


def text_of(node):
    return Atspi.Text.get_text(node, 0, Atspi.Text.get_character_count(node))


def find_game():
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(i)
        if app is not None and app.get_name() == "Quarvex":
            return app
    return None


def print_tree(root):
    for node, depth in walk(root):
        if node.get_role_name() in ("filler", "separator") and not node.get_name():
            continue
        marks = sorted(states(node) & {"checked", "checkable", "focused", "showing"})
        name = node.get_name().replace("\n", " / ")
        print("  " * depth + "[%s] %s %s" % (node.get_role_name(), repr(name[:90]), ",".join(marks)))


# --- the screen ---

def screen_pixels():
    """The whole screen as (width, rgb bytes)."""
    ppm = subprocess.run(["import", "-silent", "-window", "root", "-depth", "8", "ppm:-"],
                         check=True, capture_output=True).stdout
    fields = []
    position = 0
    while len(fields) < 4:  # magic, width, height, maximum
        while ppm[position:position + 1].isspace():
            position += 1
        start = position
        while not ppm[position:position + 1].isspace():
            position += 1
        fields.append(ppm[start:position])
    check(fields[0] == b"P6", "screenshot is not a binary PPM")
    return int(fields[1]), ppm[position + 1:]


def drawn_text(cube, solved):
    """The cube's text as the pixels show it: each tile's fill read at its centre, a row in runs of one colour
    (the count before the colour), two colours by turns the pair and "twice", a row like the one above "same", one
    of several colours like an earlier row "like row" and that row, the face named on its first row."""
    extents = Atspi.Component.get_extents(cube, Atspi.CoordType.SCREEN)
    width, rgb = screen_pixels()
    lines = []
    for face, corner in zip(FACES, (
            lambda r, c: (144 + 15 * c - 15 * r + 15, 80 + 10 * c + 10 * r + 10),
            lambda r, c: (99 + 15 * c + 7, 120 + 10 * c + 15 * r + 12),
            lambda r, c: (159 + 15 * c + 8, 150 - 10 * c + 15 * r + 12))):
        for row in range(4):
            words = []
            for column in range(4):
                # The picture's top-left corner stands at (99, 80) of the client area.
                x, y = corner(row, column)
                offset = 3 * ((extents.y + y - 80) * width + extents.x + x - 99)
                pixel = tuple(rgb[offset:offset + 3])
                words.append(COLOURS.get(pixel, "rgb%s" % (pixel,)))
            runs = []
            for word in words:
                if runs and runs[-1][1] == word:
                    runs[-1][0] += 1
                else:
                    runs.append([1, word])
            said = runs[0][1] if len(runs) == 1 else " ".join(
                w if n == 1 else "%d %s" % (n, w) for n, w in runs)
            if len(runs) == 4 and words[:2] == words[2:]:
                said = "%s %s twice" % (words[0], words[1])
            if row > 0 and words == earlier[-1]:
                said = "same"
            elif row > 0 and words in earlier and len(runs) > 1:
                said = "like row %d" % (earlier.index(words) + 1)
            earlier = earlier + [words] if row > 0 else [words]
            lines.append("%s %s" % (face, said) if row == 0 else said)
    return "\n".join(lines)


def cube_lines(cube):
    """The cube's text as a reader reads it, each line without the spaces that keep its place."""
    return "\n".join(line.rstrip(" ") for line in text_of(cube).split("\n"))


def cube_matches_screen(cube, solved):
    """Waits for the repaint, then compares the cube's text with the pixels."""
    return wait_for(lambda: cube_lines(cube) if cube_lines(cube) == drawn_text(cube, solved) else None,
                    "the cube's text to match the screen:\nread:\n%s\ndrawn:\n%s"
                    % (cube_lines(cube), drawn_text(cube, solved)), seconds=5)


FACE_SENTENCE = re.compile(r"(Top|Left|Right), (.+)")


def tiles(words):
    """The four colours of a strip said in runs: "2 red blue green", or by turns: "red blue twice"."""
    parts, out = words.split(" "), []
    if len(parts) == 3 and parts[2] == "twice":
        return parts[:2] * 2
    while parts:
        word = parts.pop(0)
        out += [parts.pop(0)] * int(word) if word.isdigit() else [word]
    return out * 4 if len(out) == 1 else out


def report_matches_screen(words, drawn, strip):
    """The strip a move's report reads ("Left, 2 red blue red": the face, and the colours of the button's layer
    there, `strip` as (face, "row" or "column", number)) as the pixels show it; returns how many strips it read."""
    rows = {}
    for number, line in enumerate(drawn.split("\n")[:12]):
        face, row = FACES[number // 4], number % 4 + 1
        said = line.split(" ", 1)[1] if row == 1 else line
        if said == "same":
            rows[(face, row)] = rows[(face, row - 1)]
        elif said.startswith("like row "):
            rows[(face, row)] = rows[(face, int(said.split()[2]))]
        else:
            rows[(face, row)] = tiles(said)
    count = 0
    for sentence in words.split(". "):
        match = FACE_SENTENCE.fullmatch(sentence.rstrip("."))
        if not match or strip is None:
            continue
        face, kind, index = strip
        check(match.group(1) == face, "the report names the face %s, the strip came onto %s" % (match.group(1), face))
        said = tiles(match.group(2))
        if kind == "row":
            seen = rows[(face, index)]
        else:
            seen = [rows[(face, row)][index - 1] for row in range(1, 5)]
        check(said == seen, "the report says %s, the screen shows %s" % (sentence, seen))
        count += 1
    return count


def name_changes_of(cube_name_before):
    # The faces in brief may read alike before and after; the event must come all the same.
    return [e for e in events if e[0] == "object:property-change:accessible-name" and e[2] == "label"]


# --- the reading ---

game = wait_for(find_game, "the game to appear on the accessibility bus (a reader started after it)", 15)
frame = wait_for(lambda: find_one(game, "frame", "Quarvex"), "the puzzle window")
print("found the game, started before this reader; its tree:")
print_tree(frame)

buttons = find_all(frame, "push button")
names = [b.get_name() for b in buttons]
check(len(buttons) == 32, "expected 32 buttons, found %d" % len(buttons))
check(len(set(names)) == 32, "button names are not distinct: %s" % names)
check(all(0 < len(n) <= 20 for n in names), "a button name is empty or longer than 20 characters: %s" % names)
check(all(b.get_description() for b in buttons), "a button has no description")

cube = [n for n in find_all(frame, "label") if "one row a line" in n.get_description()]
check(len(cube) == 1, "no label reads the cube")
cube = cube[0]
check(cube.get_name().startswith("Top "), "the cube's name is not its faces in brief: %s" % cube.get_name())
notice = find_one(frame, "label", "You did it!")
check(notice is not None, "the win label is not read")
check("showing" not in states(notice), "the win shows before the game is won")
report = find_one(frame, "notification")
check(report is not None, "no notification speaks the reports")
check(report.get_name().startswith("New game, 2 rotations. Top "),
      "the first game was not reported: %s" % report.get_name())
print("the cube reads:\n" + cube_matches_screen(cube, False))

rotations = [n for n in find_all(frame, "menu item") if n.get_name().endswith("Random Rotations")]
check(len(rotations) == 9, "expected nine rotation items")
checked = [n.get_name() for n in rotations if "checked" in states(n)]
check(checked == ["2 Random Rotations"], "checked rotation items: %s" % checked)


def activate_game_window():
    window_id = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Quarvex$"], check=True,
                               capture_output=True, text=True).stdout.split()[0]
    subprocess.run(["xdotool", "windowactivate", "--sync", window_id], check=False)


def wait_until_the_game_sends_events():
    """Qt learns which kinds of event a reader wants as it joins the bus, and a reader that starts after the game
    registers while that happens: on a busy machine Qt 6.4 can miss a registration and then never sends that kind.
    A reader mends it by registering again, which Qt hears. Until every kind the checks below rely on has come
    once, this moves the focus to Next Hint and back and turns row 2 there and back (Start Over, pressed below,
    puts the scramble back anyway), registering again what did not come."""
    activate_game_window()
    kinds = {"focus:", "object:property-change:accessible-name", "object:text-changed:insert"}
    right = find_one(frame, "push button", "Row 2 to the right")
    left = find_one(frame, "push button", "Row 2 to the left")
    seen = set()
    for _ in range(10):
        for keys in ("Tab", "shift+Tab"):
            subprocess.run(["xdotool", "key", "--clearmodifiers", keys], check=True)
        for button in (right, left):
            Atspi.Action.do_action(button, 0)
        poll(lambda: kinds <= seen | {e[0] for e in events}, 1)
        seen |= {e[0] for e in events}
        del events[:]
        if kinds <= seen:
            return
        for kind in KINDS:
            listener.deregister(kind)
            listener.register(kind)
        pump(0.5)
    fail("the game never sent %s" % sorted(kinds - seen))


def open_menu(title, keys):
    """Opens a menu by its keys, again after Escape if it did not open: on a loaded machine the two keys can reach
    the game far apart, and Alt alone only marks the menu bar."""
    menu = find_one(frame, "menu item", title).get_child_at_index(0)
    for _ in range(3):
        subprocess.run(["xdotool", "key", "--clearmodifiers", keys], check=True)
        if poll(lambda: "showing" in states(menu), 5):
            return
        subprocess.run(["xdotool", "key", "--clearmodifiers", "Escape"], check=True)
        pump(0.5)
    fail("%s did not open the %s menu" % (keys, title))


def reports_shown():
    return [e for e in events if e[:3] == ("object:state-changed:showing", 1, "notification")]


def press(name, said, strip=None):
    button = find_one(frame, "push button", name)
    check(button is not None, "no button named '%s'" % name)
    before = cube.get_name()
    text_before = cube_lines(cube)
    del events[:]
    check(Atspi.Action.get_action_name(button, 0) == "Press", "'%s' offers no Press action" % name)
    Atspi.Action.do_action(button, 0)
    # A reader caches names: the change must be sent, or it would read the old cube.
    if not poll(lambda: name_changes_of(before), 10):
        fail("no name-change event for the cube after '%s'; events: %s" % (name, events))
    spoken = cube_matches_screen(cube, False)
    check(spoken != text_before, "'%s' did not change the cube's text" % name)
    wait_for(reports_shown, "the report of '%s' to show" % name)
    # A reader keeps the name it read last: the new one is announced just before the notification shows again.
    told = [e[:2] for e in events if e[2] == "notification"]
    shows = told.index(("object:state-changed:showing", 1))
    check(shows > 0 and told[shows - 1] == ("object:property-change:accessible-name", 0),
          "the report of '%s' showed without its name change first: %s" % (name, told))
    words = report.get_name()
    if callable(said):
        said = said()
    check(words.startswith(said), "'%s' was reported as: %s" % (name, words))
    strips = report_matches_screen(words, spoken, strip)
    check(strip is None or strips == 1, "'%s' was reported without its strip: %s" % (name, words))
    print("pressed '%s'; the cube reads as drawn; reported, %d strips as drawn: %s" % (name, strips, words))


def briefs_of_cube():
    """The faces in brief as the cube's name says them, without the faces' names: a whole-cube turn's report."""
    unnamed = re.sub(r"(Top|left|right) ", "", cube.get_name())
    return unnamed[:1].upper() + unnamed[1:]


wait_until_the_game_sends_events()
for name, said, strip in (("Row 2 to the right", "Left, ", ("Left", "row", 2)), ("Cube left to top", briefs_of_cube, None),
                         ("Right column 3 down", "Top, ", ("Top", "row", 2)),
                         ("Start Over", "Back to the start, hints on.", None)):
    press(name, said, strip)

# The hints by keyboard, as a player by ear works them: Tab from Start Over to Next Hint, then Space.
hint = find_one(frame, "push button", "Next Hint")
check("sensitive" in states(hint), "Next Hint is off after Start Over")
activate_game_window()
wait_for(lambda: "focused" in states(find_one(frame, "push button", "Start Over")), "the focus on Start Over")
subprocess.run(["xdotool", "key", "--clearmodifiers", "Tab"], check=True)
wait_for(lambda: "focused" in states(hint), "the focus on Next Hint")
presses = 0
while "sensitive" in states(hint):
    check(presses < 10, "Next Hint never turned itself off")
    before = cube.get_name()
    del events[:]
    subprocess.run(["xdotool", "key", "--clearmodifiers", "space"], check=True)
    wait_for(lambda: name_changes_of(before), "the cube's name-change event after a hint")
    presses += 1
    pump(0.3)
print("Next Hint pressed %d times" % presses)
pump(1.0)

shown = [i for i, e in enumerate(events) if e[:3] == ("object:state-changed:showing", 1, "notification")]
# The focus goes on to the first cube button, where one more press keeps the cube solved.
focused = [i for i, e in enumerate(events) if e[0] == "focus:" and e[3] == "Cube left to right"]
check(shown, "the win was not announced (no notification became showing): %s" % events)
check(focused, "the focus did not go to the first cube button: %s" % events)
check(max(shown) < min(focused), "the win's report does not come before the focus move: %s" % events)
check(events[max(shown)][3].startswith("You did it! Hint "), "the last hint's report: %s" % events[max(shown)][3])
check(not [e for e in events if e[0] == "focus:" and e[3] == "Start Over"], "the focus went to Start Over")
check("showing" in states(notice), "the win is not showing")
print("events around the win: %s" % [e for e in events if e[0] != "object:property-change:accessible-name"])
print("the cube reads:\n" + cube_matches_screen(cube, True))

# One press more, as a player who keeps pressing Space does: the whole cube turns, still solved, still won.
before = cube.get_name()
del events[:]
subprocess.run(["xdotool", "key", "--clearmodifiers", "space"], check=True)
wait_for(lambda: name_changes_of(before), "the cube's name-change event after one more press")
cube_matches_screen(cube, True)
check("showing" in states(notice), "one more press hid the win")
print("one more press turned the whole cube and kept the win")

# A new game from the File menu by its keys: its report comes before the focus the closing menu hands back to the
# button, which a reader would read first (several seconds).
open_menu("File", "alt+f")
del events[:]
subprocess.run(["xdotool", "key", "--clearmodifiers", "3"], check=True)
wait_for(lambda: [e for e in reports_shown() if e[3].startswith("New game, 3 rotations.")], "the new game's report")
pump(1.0)
shown = [i for i, e in enumerate(events) if e[:3] == ("object:state-changed:showing", 1, "notification")]
focused = [i for i, e in enumerate(events) if e[0] == "focus:" and e[2] == "push button"]
check(focused, "the focus did not come back to a button after the File menu: %s" % events)
check(min(shown) < min(focused), "the new game's report comes after the focus the menu hands back: %s" % events)
print("the new game from the File menu was reported before the focus came back")

# The About window, opened from the Help menu by its keys.
open_menu("Help", "alt+h")
subprocess.run(["xdotool", "key", "--clearmodifiers", "a"], check=True)
about = wait_for(lambda: find_one(game, "dialog", "About Quarvex"), "the About window")
labels = wait_for(lambda: [n.get_name() for n in find_all(about, "label")] or None, "the About window's labels")
print("the About window:")
print_tree(about)
expected = ["Quarvex", CREDIT, "Version " + VERSION, "e-mail: %s\nhome page: %s" % (EMAIL, HOMEPAGE)]
check(labels == expected, "About panels read %s, expected %s" % (labels, expected))
check([text_of(n) for n in find_all(about, "label")] == expected, "About panels' text differs from their names")
subprocess.run(["xdotool", "key", "--clearmodifiers", "Escape"], check=True)
wait_for(lambda: find_one(game, "dialog", "About Quarvex") is None, "the About window to close")

print("PASS: a reader started after the game reads the cube as drawn after every change, hears the win after "
      "the focus move, hears a new game before the focus the File menu hands back, and reads the About window")
