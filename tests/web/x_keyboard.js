// A player's key presses: real X key events (xdotool, through XTEST) into the browser's window on a virtual X server
// with a window manager, where the browser's own shortcuts see them before the page does. Puppeteer's keys do not
// show that: the DevTools and BiDi protocols hand them to the page directly.
'use strict';

const { execFileSync } = require('child_process');

// Puppeteer's names of the keys the tests press, as X names them; a letter is its own name.
const X_NAMES = { Alt: 'alt', Enter: 'Return', Escape: 'Escape' };

class XKeyboard {
  constructor(display) {
    this.env = { ...process.env, DISPLAY: display.display };
  }

  xdotool(...args) {
    return execFileSync('xdotool', args, { env: this.env, encoding: 'utf8', stdio: ['ignore', 'pipe', 'ignore'] });
  }

  // Whether the browser's window whose title matches `title` (a regular expression) is the active one, asking the
  // window manager to activate it when it is not; keys pressed before go to whichever window had the focus.
  activate(title) {
    let ids = [];
    let active = '';
    try {
      ids = this.xdotool('search', '--onlyvisible', '--name', title).split('\n').filter(Boolean);
      active = this.xdotool('getactivewindow').trim();
    } catch (error) {
      // No such window yet, or none active: xdotool fails on either.
    }
    if (ids.includes(active))
      return true;
    if (ids.length)
      this.xdotool('windowactivate', ids[0]);
    return false;
  }

  // Presses `name` (with `modifier` held) and lets it go, as puppeteer's keyboard.press names them.
  press(name, modifier) {
    const key = X_NAMES[name] || name;
    this.xdotool('key', '--clearmodifiers', modifier ? `${X_NAMES[modifier]}+${key}` : key);
  }
}

module.exports = { XKeyboard };
