// The game's accessible twin: real HTML buttons, lines and a live region beside the canvas, hidden from sight,
// which the game keeps in step with what it tells screen readers (ui/twin). A button of the twin presses and
// focuses the game's own control; Tab from the canvas enters the twin where the game has its focus.
'use strict';

// How long an urgent report is said ahead of the focus move that follows it.
const URGENT_REPORT_LEAD_MS = 250;

// Makes `parent` hold exactly `nodes`, in order, moving none that already stands in its place: a node moved loses
// the focus and a reader's place.
function arrangeChildren(parent, nodes) {
  nodes.forEach((node, index) => {
    if (parent.children[index] !== node)
      parent.insertBefore(node, parent.children[index] || null);
  });
  while (parent.children.length > nodes.length)
    parent.lastElementChild.remove();
}

// Elements of the given tags and texts in `parent`, each line kept where it stood, so a reader reading a line
// again after a change hears its new words.
function arrangeLines(parent, lines) {
  const old = [...parent.children];
  arrangeChildren(parent, lines.map(([tag, words], index) => {
    let node = old[index];
    if (!node || node.localName !== tag)
      node = document.createElement(tag);
    if (node.textContent !== words)
      node.textContent = words;
    return node;
  }));
}

// Sets an attribute to a value, or removes it for null, unless it has that already.
function setAttribute(element, name, value) {
  if (element.getAttribute(name) === value)
    return;
  if (value === null)
    element.removeAttribute(name);
  else
    element.setAttribute(name, value);
}

class QuarvexTwin {
  // root: the twin's element; screen: the element the game draws in (its canvas inside); game: press(id) and
  // focus(id), which reach the game's controls.
  constructor(root, screen, game) {
    this.root = root;
    this.game = game;
    this.scene = { windows: [], focus: '' };
    this.applying = false;
    this.urgentPending = false;  // an urgent report was said since the last scene
    this.waiting = null;  // the scene to show once an urgent report has been heard
    this.passed = new Set();  // the controls the player focused that the game's focus has not caught up with
    this.buttons = new Map();   // control id -> button
    this.sections = new Map();  // window id -> section
    this.polite = this.region('status', 'polite');
    this.urgent = this.region('alert', 'assertive');
    this.windowsNode = document.createElement('div');
    this.descriptions = document.createElement('div');
    this.descriptions.hidden = true;
    root.append(this.windowsNode, this.descriptions);
    // Ahead of the game's own keys: Tab in the canvas leaves it for the twin, where the game would go round its
    // own controls for ever.
    screen.addEventListener('keydown', (event) => {
      if (event.key !== 'Tab' || event.shiftKey || event.altKey || event.ctrlKey || event.metaKey)
        return;
      const target = this.focusTarget();
      if (!target)
        return;
      event.preventDefault();
      event.stopPropagation();
      target.focus();
    }, true);
  }

  region(role, politeness) {
    const region = document.createElement('div');
    region.setAttribute('role', role);
    region.setAttribute('aria-live', politeness);
    region.setAttribute('aria-atomic', 'true');
    this.root.append(region);
    return region;
  }

  // Says a report: a new paragraph each time, so the same words said twice are heard twice.
  announce(words, urgent) {
    this.urgentPending = urgent;
    const [speak, quiet] = urgent ? [this.urgent, this.polite] : [this.polite, this.urgent];
    quiet.replaceChildren();
    const line = document.createElement('p');
    line.textContent = words;
    speak.replaceChildren(line);
  }

  // The button to focus: the game's focused control, else the first one enabled.
  focusTarget() {
    const focused = this.buttons.get(this.scene.focus);
    if (focused && !focused.disabled)
      return focused;
    return this.windowsNode.querySelector('button:not([disabled])');
  }

  // Shows the windows as the game has them now. After an urgent report, the win, the change waits a quarter of a
  // second: readers hear of a focus at once and of a live region's words later (Orca says them a tenth of a second
  // after the browser tells it, and whichever came first first), and the win, which disables the focused Next Hint
  // and moves the focus on, is to be heard first.
  show(scene) {
    if (this.waiting) {
      this.waiting = scene;
      return;
    }
    if (!this.urgentPending) {
      this.apply(scene);
      return;
    }
    this.urgentPending = false;
    this.waiting = scene;
    setTimeout(() => {
      const latest = this.waiting;
      this.waiting = null;
      this.apply(latest);
    }, URGENT_REPORT_LEAD_MS);
  }

  apply(scene) {
    // The twin's button that has the focus, if one has: what the player is on.
    const focused = this.root.contains(document.activeElement) ? document.activeElement : null;
    this.applying = true;
    try {
      const kept = new Set();
      arrangeChildren(this.windowsNode, scene.windows.map((window) => this.section(window, kept)));
      for (const id of [...this.buttons.keys()]) {
        if (!kept.has(id)) {
          this.buttons.get(id).description.remove();
          this.buttons.delete(id);
        }
      }
      for (const id of [...this.sections.keys()])
        if (!scene.windows.some((window) => window.id === id))
          this.sections.delete(id);
      const previous = this.scene;
      this.scene = scene;
      if (!focused)
        return;
      // The focus follows the game's when the game moved it, or when its button went (a control disabled, a
      // dialog closed); else it stays where the player put it, on a menu's command say. The game's focus may
      // still be one the player moved through on the way: that is no move of the game's.
      if (this.buttons.get(scene.focus) === focused)
        this.passed.clear();
      const gone = !focused.isConnected || focused.disabled || document.activeElement !== focused;
      if (gone || (scene.focus !== previous.focus && !this.passed.has(scene.focus))) {
        const target = this.focusTarget();
        if (target && target !== document.activeElement)
          target.focus();
      }
    } finally {
      this.applying = false;
    }
  }

  section(window, kept) {
    let section = this.sections.get(window.id);
    if (!section) {
      section = document.createElement('section');
      section.title_ = document.createElement('h1');
      section.title_.id = `twin-title-${window.id}`;
      section.texts = document.createElement('div');
      section.controls = document.createElement('div');
      section.menus = document.createElement('div');
      section.setAttribute('aria-labelledby', section.title_.id);
      section.append(section.title_, section.texts, section.controls, section.menus);
      this.sections.set(window.id, section);
    }
    if (section.title_.textContent !== window.title)
      section.title_.textContent = window.title;
    setAttribute(section, 'role', window.dialog ? 'dialog' : null);
    setAttribute(section, 'aria-modal', window.dialog ? 'true' : null);
    // One block for each text, kept by the object it is read from, so a message that comes and goes (the win)
    // moves no line of the cube.
    const blocks = new Map([...section.texts.children].map((block) => [block.dataset.text, block]));
    arrangeChildren(section.texts, window.texts.map((text) => {
      const block = blocks.get(text.id) || document.createElement('div');
      block.dataset.text = text.id;
      arrangeLines(block, [...(text.heading ? [['h2', text.heading]] : []), ...text.lines.map((line) => ['p', line])]);
      return block;
    }));
    arrangeChildren(section.controls, window.controls.map((control) => this.button(control, kept)));
    const old = [...section.menus.children];
    arrangeChildren(section.menus, window.menus.map((menu, index) => {
      let group = old[index];
      if (!group) {
        group = document.createElement('div');
        group.setAttribute('role', 'group');
        group.heading = document.createElement('h2');
        group.heading.id = `twin-menu-${window.id}-${index}`;
        group.setAttribute('aria-labelledby', group.heading.id);
        group.items = document.createElement('div');
        group.append(group.heading, group.items);
      }
      if (group.heading.textContent !== menu.name)
        group.heading.textContent = menu.name;
      arrangeChildren(group.items, menu.items.map((item) => this.button(item, kept)));
      return group;
    }));
    return section;
  }

  // The button of a control, made once and kept, so the focus stays on it while the game changes around it.
  button(control, kept) {
    let button = this.buttons.get(control.id);
    if (!button) {
      button = document.createElement('button');
      button.type = 'button';
      button.id = `twin-${control.id}`;
      button.addEventListener('click', () => this.game.press(control.id));
      button.addEventListener('focus', () => {
        if (this.applying)
          return;
        this.passed.add(control.id);
        this.game.focus(control.id);
      });
      button.description = document.createElement('span');
      button.description.id = `${button.id}-description`;
      this.descriptions.append(button.description);
      this.buttons.set(control.id, button);
    }
    kept.add(control.id);
    // Only what changed is written: each write is an event a screen reader hears about.
    if (button.textContent !== control.name)
      button.textContent = control.name;
    if (button.description.textContent !== control.description)
      button.description.textContent = control.description;
    setAttribute(button, 'aria-describedby', control.description ? button.description.id : null);
    if (button.disabled !== !control.enabled)
      button.disabled = !control.enabled;
    setAttribute(button, 'aria-pressed', control.checkable ? String(control.checked) : null);
    return button;
  }
}
