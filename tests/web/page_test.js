// One case of the page's tests in a real browser, driven by puppeteer-core: the page served from its folder on this
// machine, the puzzle window read back from screenshots by quarvex_page_check (the desktop build's layout, reference
// drawing and engine). Exits 0 when the case holds, 1 when it does not, 77 when the browser or puppeteer-core is
// missing. Every case also fails on a console error, an uncaught exception or a failed request.
//   node page_test.js --browser chromium|firefox --case NAME --page DIR --check PROGRAM --npm DIR
"use strict";

const { execFileSync } = require("child_process");
const fs = require("fs");
const os = require("os");
const path = require("path");

const options = {};
for (let i = 2; i + 1 < process.argv.length; i += 2) options[process.argv[i].replace(/^--/, "")] = process.argv[i + 1];
process.env.QUARVEX_NPM_DIR = options.npm;
const { chromium, firefox, serve, skip, sleep, virtualDisplay } = require("./page_browser");
const { XKeyboard } = require("./x_keyboard");

if (!["chromium", "firefox"].includes(options.browser)) skip(`no browser named ${options.browser}`);
if (!fs.existsSync(options.check)) skip(`${options.check} is missing: build the desktop tree's tests first`);
if (!fs.existsSync(path.join(options.page, "quarvex.wasm"))) skip(`no page in ${options.page}: build the web preset`);

const scratch = fs.mkdtempSync(path.join(os.tmpdir(), "quarvex-page-"));
const problems = [];

function check(...args) {
  return JSON.parse(execFileSync(options.check, args, { encoding: "utf8", stdio: ["ignore", "pipe", "ignore"],
                                                       env: { ...process.env, QT_QPA_PLATFORM: "offscreen" } }));
}
const layout = check("layout");

class Game {
  // `keyboard`: an XKeyboard for a player's key presses, else puppeteer's straight to the page.
  constructor(page, base, keyboard = null) {
    this.page = page;
    this.base = base;
    this.keyboard = keyboard;
    this.ratio = 1;
  }

  async open({ query = "", languages = ["en-US", "en"], ratio = 1, width = 900, height = 700 } = {}) {
    this.ratio = ratio;
    await this.page.setViewport({ width, height, deviceScaleFactor: ratio });
    await this.page.evaluateOnNewDocument((list) => {
      Object.defineProperty(navigator, "languages", { get: () => list, configurable: true });
      Object.defineProperty(navigator, "language", { get: () => list[0], configurable: true });
    }, languages);
    await this.page.goto(this.base + query);
    await this.shown();
  }

  // Once the page has placed the window and Qt has drawn it: its menu bar's light grey at the window's corner.
  async shown() {
    await this.page.waitForFunction(() => !document.getElementById("shadow").hidden, { timeout: 30000 });
    this.rect = await this.page.evaluate(() => {
      const r = document.getElementById("shadow").getBoundingClientRect();
      return { x: r.x, y: r.y, width: r.width, height: r.height };
    });
    await this.until(async () => (await this.colours([[4, 4]]))[0] !== (await this.colours([[4, 4]], true))[0] &&
                                 (await this.tiles()).codes.every((code) => code !== 0), "the window is drawn");
  }

  async until(test, what, ms = 10000) {
    const end = Date.now() + ms;
    while (Date.now() < end) {
      if (await test()) return;
      await sleep(100);
    }
    throw new Error(`timed out waiting until ${what}`);
  }

  // A screenshot of the window's rectangle (with `around` pixels more on each side), as a file.
  async shot(around = 0) {
    const file = path.join(scratch, `shot-${Date.now()}-${Math.random().toString(16).slice(2)}.png`);
    await this.page.screenshot({ path: file, clip: { x: this.rect.x - around, y: this.rect.y - around,
                                                     width: this.rect.width + 2 * around,
                                                     height: this.rect.height + 2 * around } });
    return file;
  }

  // The colours at window points (CSS pixels); `outside`: the same points mirrored out past the window's corner.
  async colours(points, outside = false) {
    const around = outside ? 8 : 0;
    const file = await this.shot(around);
    const at = points.map(([x, y]) => outside ? [around - 1 - Math.min(x, around - 1), around - 1 - Math.min(y, around - 1)]
                                               : [x, y]);
    return check("pixels", file, ...at.map(([x, y]) => `${Math.round(x * this.ratio)},${Math.round(y * this.ratio)}`)).colours;
  }

  async tiles() {
    return check("tiles", await this.shot(), String(this.ratio));
  }

  async click(control) {
    const [x, y] = layout.controls[control];
    await this.page.mouse.click(this.rect.x + x, this.rect.y + y);
  }

  async clickAt(x, y) {
    await this.page.mouse.click(this.rect.x + x, this.rect.y + y);
  }

  async key(name, modifier) {
    if (this.keyboard) {
      // A key for the page while the browser's window is not the active one would go elsewhere.
      await this.until(async () => this.keyboard.activate(browserTitle[options.browser]), "the browser's window is active");
      this.keyboard.press(name, modifier);
      return;
    }
    if (modifier) await this.page.keyboard.down(modifier);
    await this.page.keyboard.press(name);
    if (modifier) await this.page.keyboard.up(modifier);
  }

  async codesAfter(action, what) {
    const before = (await this.tiles()).codes.join();
    await action();
    await this.until(async () => (await this.tiles()).codes.join() !== before, what);
    return (await this.tiles()).codes;
  }

  // Whether "You did it!" shows: its label's rectangle holds more than the client area's grey.
  async wonShows() {
    const [x, y, w, h] = layout.won;
    const points = [];
    for (let px = x + 2; px < x + w - 2; px += 3) points.push([px, y + Math.floor(h / 2)]);
    const colours = await this.colours(points);
    return colours.some((colour) => colour !== "#c0c0c0");
  }

  // The colour of the client area above the cube: its grey, or a dialog over it.
  async middle() {
    return (await this.colours([[this.rect.width / 2, 60]]))[0];
  }
}

function expect(condition, message) {
  if (!condition) throw new Error(message);
}

const same = (a, b) => a.join() === b.join();
// The browser's window while it shows the page: its title is the page's, then the browser's name.
const browserTitle = { chromium: "^Quarvex - Chromium$", firefox: "^Quarvex — Mozilla Firefox$" };
// The cases whose keys are a player's, pressed through the X server.
const byX = new Set(["keys-by-x"]);
// The game's access keys in English and in German, whose Alt+V (Start Over) is Firefox's View menu.
const accessKeys = [
  { language: "en", file: "f", help: "h", howToPlay: "h", hint: "n", startOver: "s" },
  { language: "de", file: "d", help: "h", howToPlay: "s", hint: "n", startOver: "v" },
];
const menuBar = { file: [20, 9], help: [54, 9] };
// A point that each menu covers once it is open, and the client area's grey shows while it is shut.
const menuArea = { file: [30, 40], help: [70, 40] };
const grey = "#c0c0c0";

// Opens a menu with the mouse and waits until it is drawn, so the keys that follow go to it.
async function openMenu(game, name) {
  await game.clickAt(...menuBar[name]);
  await game.until(async () => (await game.colours([menuArea[name]]))[0] !== grey, `the ${name} menu opens`);
}

// What the page says once the game has ended, after File > Exit (the menu's last item, in any language).
async function endedText(game) {
  await openMenu(game, "file");
  await game.key("ArrowUp");
  await game.key("Enter");
  await game.page.waitForFunction(() => !document.getElementById("ended").hidden, { timeout: 10000 });
  return game.page.evaluate(() => document.getElementById("ended-text").textContent);
}

// The dialog the page frames (dialog-frames.js), once it is there: its title bar's words, the title bar's and the
// frame's rectangles, and the dialog's inside below the title bar, in CSS pixels of the page.
async function dialogFrame(game) {
  await game.page.waitForSelector(".dialog-frame", { timeout: 10000 });
  return game.page.evaluate(() => {
    const frames = document.querySelectorAll(".dialog-frame");
    const frame = frames[frames.length - 1];
    const box = (element) => {
      const r = element.getBoundingClientRect();
      return { x: r.x, y: r.y, width: r.width, height: r.height };
    };
    const bar = box(frame.querySelector(".dialog-title"));
    const outer = box(frame);
    return { count: frames.length, title: frame.querySelector(".dialog-title span").textContent, bar, outer,
             close: box(frame.querySelector(".dialog-close")),
             inside: { x: outer.x, y: bar.y + bar.height, width: outer.width, height: outer.y + outer.height - bar.y - bar.height } };
  });
}

// Points of the page on the rings `from` to `to` CSS pixels outside a rectangle (negative: inside it), every 2 pixels.
function ring(r, from, to) {
  const points = [];
  for (let d = from; d <= to; ++d) {
    for (let x = r.x - d; x < r.x + r.width + d; x += 2) points.push([x, r.y - d - 1], [x, r.y + r.height + d]);
    for (let y = r.y - d; y < r.y + r.height + d; y += 2) points.push([r.x - d - 1, y], [r.x + r.width + d, y]);
  }
  return points;
}

// A screenshot of the whole page, the page's frames of the dialogs left out when `bare`, as a file.
async function pageShot(game, bare = false) {
  const frames = (visibility) => game.page.evaluate((v) => { document.getElementById("frames").style.visibility = v; },
                                                    visibility);
  if (bare) await frames("hidden");
  const file = path.join(scratch, `page-${Date.now()}-${Math.random().toString(16).slice(2)}.png`);
  await game.page.screenshot({ path: file });
  if (bare) await frames("");
  return file;
}

// The colours of a page's screenshot at page points (CSS pixels).
function coloursIn(game, file, points) {
  return check("pixels", file, ...points.map(([x, y]) => `${Math.round(x * game.ratio)},${Math.round(y * game.ratio)}`))
    .colours;
}

// The page's frame of the dialog that `open` opens over the puzzle window: Qt's own title bar is gone (nothing of
// Qt's is drawn around the dialog's inside, the title bar's band included), the dialog's inside is where the page
// frames it, the page's title bar on its top edge, the two together centred on the puzzle window, with `title`; a
// click on the title bar reaches nothing behind it. Returns the frame, the dialog still open.
async function checkFrame(game, open, title) {
  const before = await pageShot(game);
  await open();
  const frame = await dialogFrame(game);
  expect(frame.count === 1, `${frame.count} dialog frames for one dialog`);
  expect(frame.title === title, `the title bar says "${frame.title}", not "${title}"`);
  expect(frame.bar.height >= 16 && Math.abs(frame.bar.y - frame.outer.y) < 0.5 &&
         Math.abs(frame.bar.width - frame.outer.width) < 0.5, `the title bar ${JSON.stringify(frame.bar)} is not on top`);
  const centre = (r) => [r.x + r.width / 2, r.y + r.height / 2];
  const [fx, fy] = centre(frame.outer);
  const [wx, wy] = centre(game.rect);
  expect(Math.abs(fx - wx) <= 1 && Math.abs(fy - wy) <= 1,
         `the dialog ${JSON.stringify(frame.outer)} is not centred on the puzzle window ${JSON.stringify(game.rect)}`);
  // Qt draws the dialog's inside exactly there: just outside it, the title bar's band included, the page and the
  // puzzle window show as before; just inside it, the dialog, on every side.
  const r = frame.inside;
  // Whether the dialog shows over what was there: most points just inside its edge differ from before.
  const inner = ring(r, -4, -4);
  const innerBefore = coloursIn(game, before, inner);
  const covers = (file) => coloursIn(game, file, inner).filter((colour, i) => colour !== innerBefore[i]).length >
                           inner.length / 2;
  await game.until(async () => covers(await pageShot(game, true)), "the dialog is drawn");
  const now = await pageShot(game, true);
  const band = [];
  for (let y = r.y - frame.bar.height; y < r.y - 1; y += 2)
    for (let x = r.x; x < r.x + r.width; x += 4) band.push([x, y]);
  const around = ring(r, 1, 3).concat(band);
  const was = coloursIn(game, before, around);
  const is = coloursIn(game, now, around);
  const drawn = around.filter((_, i) => was[i] !== is[i]);
  expect(drawn.length === 0, `Qt draws around the dialog, at ${drawn.slice(0, 8).map((p) => p.join()).join(" ")}`);
  const edges = {
    top: ring(r, -1, -1).filter(([, y]) => y === r.y), bottom: ring(r, -1, -1).filter(([, y]) => y === r.y + r.height - 1),
    left: ring(r, -1, -1).filter(([x]) => x === r.x), right: ring(r, -1, -1).filter(([x]) => x === r.x + r.width - 1),
  };
  for (const [side, points] of Object.entries(edges)) {
    const wasOn = coloursIn(game, before, points);
    const isOn = coloursIn(game, now, points);
    expect(points.length > 0 && points.some((_, i) => wasOn[i] !== isOn[i]),
           `the dialog's ${side} edge is not drawn where the page frames it`);
  }
  // A click on the title bar, over the puzzle window, reaches nothing behind it: the dialog stays over the window.
  await game.page.mouse.click(frame.bar.x + frame.bar.width / 3, frame.bar.y + frame.bar.height / 2);
  await sleep(300);
  expect((await dialogFrame(game)).count === 1, "a click on the title bar closed the dialog");
  expect(covers(await pageShot(game, true)), "a click on the title bar raised the puzzle window over the dialog");
  return frame;
}

// Closes the framed dialog by the page's close button, and waits until it has gone.
async function closeByTitleBar(game) {
  const frame = await dialogFrame(game);
  await game.page.mouse.click(frame.close.x + frame.close.width / 2, frame.close.y + frame.close.height / 2);
  await game.page.waitForFunction(() => !document.querySelector(".dialog-frame"), { timeout: 10000 });
}

// The game answers after a dialog: a layer click turns a layer.
async function answers(game, what) {
  await game.codesAfter(() => game.click("ButtonFlip(2)"), `the puzzle window answers after ${what}`);
}

// Opens a dialog from the Help menu in any language: "first" How to Play, "last" About.
async function openByHelp(game, item) {
  await openMenu(game, "help");
  await game.key(item === "first" ? "ArrowDown" : "ArrowUp");
  await game.key("Enter");
}

const cases = {
  async window(game) {
    await game.open();
    const viewport = game.page.viewport();
    const inner = await game.page.evaluate(() => [innerWidth, innerHeight]);
    expect(Math.abs(game.rect.x + game.rect.width / 2 - inner[0] / 2) <= 1 &&
           Math.abs(game.rect.y + game.rect.height / 2 - inner[1] / 2) <= 1,
           `the window ${JSON.stringify(game.rect)} is not centred in ${inner}`);
    expect(inner[0] === viewport.width && inner[1] === viewport.height, `the page is ${inner}, not the viewport`);
    expect(game.rect.width === 321 && game.rect.height === 351, `the window is ${game.rect.width}x${game.rect.height}`);
    // No title bar or frame of Qt's: the window's top-left pixel is the menu bar's, and the page's ground is right
    // outside it.
    const [inside] = await game.colours([[1, 1]]);
    const [outside] = await game.colours([[0, 0]], true);
    expect(inside === "#efefef" || inside === "#f0f0f0", `the window's corner is ${inside}, not the menu bar's`);
    expect(outside !== inside && outside !== grey, `the page around the window is ${outside}`);
    const canvas = await game.page.evaluate(() => {
      const c = document.querySelector("#screen canvas");
      return { width: c.width, css: c.clientWidth, ratio: devicePixelRatio };
    });
    expect(canvas.width === canvas.css * canvas.ratio, `the canvas is stretched: ${JSON.stringify(canvas)}`);
  },

  async tiles(game) {
    await game.open();
    const tiles = await game.tiles();
    expect(tiles.codes.every((code) => code !== 0), `a tile of an unknown colour: ${tiles.codes}`);
    expect(tiles.differing === 0, `${tiles.differing} pixels of the tiles differ from the reference drawing`);
  },

  async layer(game) {
    await game.open();
    const move = 0;
    const before = (await game.tiles()).codes;
    const expected = check("after", String(move), ...before.map(String)).codes;
    const after = await game.codesAfter(() => game.click(`ButtonFlip(${move})`), "the layer has turned");
    expected.forEach((code, i) => expect(code === 0 || code === after[i],
                                         `tile ${i} is ${after[i]} after the move, the engine says ${code}`));
    expect((await game.tiles()).differing === 0, "the turned tiles differ from the reference drawing");
  },

  async "start-over"(game) {
    await game.open();
    const start = (await game.tiles()).codes;
    await game.codesAfter(() => game.click("ButtonFlip(4)"), "the layer has turned");
    const back = await game.codesAfter(() => game.click("ButtonStartOver"), "Start Over has turned the cube back");
    expect(same(back, start), "Start Over did not bring back the start");
  },

  async "hints-to-win"(game) {
    await game.open();
    expect(!(await game.wonShows()), '"You did it!" shows before the game is won');
    await game.codesAfter(() => game.click("ButtonSolve"), "the first hint has turned a layer");
    const solved = await game.codesAfter(() => game.click("ButtonSolve"), "the second hint has turned a layer");
    for (let face = 0; face < 3; ++face) {
      const codes = solved.slice(face * 16, face * 16 + 16);
      expect(codes.every((code) => code === codes[0]), `face ${face} is not of one colour: ${codes}`);
    }
    await game.until(() => game.wonShows(), '"You did it!" shows');
  },

  async about(game) {
    await game.open();
    await openMenu(game, "help");
    await game.key("a");
    await game.until(async () => (await game.middle()) !== grey, "the About window shows");
    // The bouncing lines: the picture changes as each is drawn, however late a busy machine runs the window's
    // timer (every pixel is compared: a line is one pixel wide).
    const first = await game.shot();
    await game.until(async () => check("differing", first, await game.shot()).differing > 0,
                     "the About window's lines move");
    // Clear: once a web of lines has built up, most of its pixels turn back to the window's grey, which the
    // animation never draws (without Clear only the focus moving to it would, a few hundred pixels).
    let web = 0;
    let lined;
    await game.until(async () => {
      lined = await game.shot();
      web = check("differing", first, lined).differing;
      return web >= 3000;
    }, "a web of lines has built up");
    await game.key("c", "Alt");
    await game.until(async () => 2 * check("differing", lined, await game.shot()).erased >= web,
                     "Clear has erased the lines");
    // Its OK closes it (Alt+O: Clear has the focus now), and the puzzle window answers again.
    await game.key("o", "Alt");
    await game.until(async () => (await game.tiles()).differing === 0, "the About window has closed");
    await game.codesAfter(() => game.click("ButtonFlip(1)"), "the puzzle window answers again");
  },

  async "how-to-play"(game) {
    await game.open();
    for (const close of ["Enter", " "]) {
      const before = (await game.tiles()).codes;
      await openMenu(game, "help");
      await game.key("h");
      await game.until(async () => (await game.middle()) !== grey, "How to Play shows");
      // Modal: a click on Next Hint, which it leaves in sight, gives no hint.
      await game.click("ButtonSolve");
      await sleep(300);
      await game.key(close);
      await game.until(async () => (await game.middle()) === grey, `How to Play has closed by ${close}`);
      expect(same((await game.tiles()).codes, before), "a click behind How to Play turned a layer");
    }
  },

  async "menus-by-mouse"(game) {
    await game.open();
    await openMenu(game, "file");
    // The third item: 4 Random Rotations, a new game.
    await game.codesAfter(() => game.clickAt(40, 19 + 8 + 2 * 22 + 11), "a new game has started");
  },

  async "menus-by-keys"(game) {
    await game.open();
    await game.key("h", "Alt");
    await game.until(async () => (await game.colours([menuArea.help]))[0] !== grey, "Alt+H opens the Help menu");
    await game.key("h");
    await game.until(async () => (await game.middle()) !== grey, "H opens How to Play");
    await game.key("Enter");
    await game.until(async () => (await game.middle()) === grey, "Return closes How to Play");
    // The buttons' access keys: Alt+N is Next Hint, Alt+S Start Over.
    await game.codesAfter(() => game.key("n", "Alt"), "Alt+N gives a hint");
    await game.codesAfter(() => game.key("s", "Alt"), "Alt+S starts over");
  },

  // A player's keys, which the browser sees first: each must reach the game, not the browser's own menus.
  async "keys-by-x"(game) {
    const shows = (name) => async () => (await game.colours([menuArea[name]]))[0] !== grey;
    const shut = (name) => async () => (await game.colours([menuArea[name]]))[0] === grey;
    for (const keys of accessKeys) {
      const say = (what) => `${keys.language}: ${what}`;
      await game.open({ query: `?lang=${keys.language}` });
      const start = (await game.tiles()).codes;
      await game.key(keys.file, "Alt");
      await game.until(shows("file"), say(`Alt+${keys.file} opens the File menu`));
      await game.key("Escape");
      await game.until(shut("file"), say("Escape closes the File menu"));
      await game.key(keys.help, "Alt");
      await game.until(shows("help"), say(`Alt+${keys.help} opens the Help menu`));
      await game.key(keys.howToPlay);
      await game.until(async () => (await game.middle()) !== grey, say(`${keys.howToPlay} opens How to Play`));
      await game.key("Enter");
      await game.until(async () => (await game.middle()) === grey, say("Return closes How to Play"));
      // Alt alone, then a letter: the page gets the letter, as the game's menu bar does on the desktop (Firefox
      // would show its own menu bar and open its Edit menu by E). E opens none of the game's menus.
      await game.page.evaluate(() => {
        window.keysHeard = [];
        document.addEventListener("keydown", (event) => window.keysHeard.push(event.key), true);
      });
      await game.key("Alt");
      await game.key("e");
      await game.until(async () => game.page.evaluate(() => window.keysHeard.includes("e")),
                       say("the page gets the E after Alt alone"));
      await game.codesAfter(() => game.key(keys.hint, "Alt"), say(`Alt+${keys.hint} gives a hint`));
      const back = await game.codesAfter(() => game.key(keys.startOver, "Alt"), say(`Alt+${keys.startOver} starts over`));
      expect(same(back, start), say(`Alt+${keys.startOver} did not bring back the start`));
    }
  },

  async language(game) {
    await game.open({ languages: ["fr-CA", "de-DE", "en"] });
    const text = await endedText(game);
    expect(text === "La partie est terminée.", `the page speaks "${text}", not French`);
  },

  async "language-override"(game) {
    await game.open({ query: "?lang=de", languages: ["fr-FR", "en"] });
    const text = await endedText(game);
    expect(text === "Das Spiel ist beendet.", `the page speaks "${text}", not German`);
  },

  // Qt's own words in the page's language: How to Play's button, as the twin offers it. Spanish, whose word for
  // OK is not OK (Qt's German, French and the others keep it).
  async "qt-language"(game) {
    for (const [language, ok] of [["es", "Aceptar"]]) {
      await game.open({ query: `?lang=${language}` });
      // Help's first item, How to Play, through the twin: the menus' places on the canvas follow the language.
      await game.page.evaluate(() => document.querySelectorAll("#twin [role=group]")[1].querySelector("button").click());
      await game.page.waitForSelector("#twin section[role=dialog] button", { timeout: 10000 });
      const names = await game.page.$$eval("#twin section[role=dialog] button", (buttons) => buttons.map((b) => b.textContent));
      expect(same(names, [ok]), `${language}: How to Play's button reads ${JSON.stringify(names)}, not "${ok}"`);
    }
  },

  async "exit-and-again"(game) {
    await game.open();
    const text = await endedText(game);
    expect(text === "The game has ended.", `the page says "${text}"`);
    expect(await game.page.evaluate(() => document.getElementById("game").hidden), "the game still shows");
    await game.page.click("#again");
    await game.shown();
    expect((await game.tiles()).differing === 0, "the game did not start again");
  },

  async "title-and-icon"(game) {
    await game.open();
    expect((await game.page.title()) === "Quarvex", `the page's title is "${await game.page.title()}"`);
    const icon = await game.page.evaluate(async () => {
      const link = document.querySelector("link[rel=icon]");
      const response = await fetch(link.href);
      return { status: response.status, type: response.headers.get("content-type"), text: await response.text() };
    });
    expect(icon.status === 200 && icon.type === "image/svg+xml" && icon.text.includes("<svg"), "no SVG icon");
  },

  // The page built around a game whose About window fails while it loads (quarvex_failing_about): the real error
  // report's box over the puzzle window, in the page's frame, modal, with its text, and closed by OK (mouse and
  // Space), by Return and by the title bar's close; the game answers after each.
  async "error-box"(game) {
    for (const [query, title] of [["", "Quarvex - Error"], ["?lang=de", "Quarvex – Fehler"]]) {
      await game.open({ query });
      for (const close of ["click", " ", "Enter", "title bar"]) {
        const before = (await game.tiles()).codes.join();
        const frame = await checkFrame(game, () => openByHelp(game, "last"), title);
        const text = await game.page.$eval("#twin section[role=dialog]", (section) => section.textContent);
        expect(text.includes("frmAbout") && text.includes("Form_Load"), `the box does not name the procedure: "${text}"`);
        // Modal: a click on the puzzle window's Next Hint, in sight below the box, gives no hint.
        const [sx, sy] = layout.controls.ButtonSolve;
        expect(game.rect.y + sy > frame.outer.y + frame.outer.height, "Next Hint is behind the box");
        await game.click("ButtonSolve");
        await sleep(300);
        if (close === "click") {
          // Its one button, OK, in the box's bottom right corner.
          const r = frame.inside;
          await game.page.mouse.click(r.x + r.width - 11 - 38, r.y + r.height - 11 - 11);
        } else if (close === "title bar") {
          await closeByTitleBar(game);
        } else {
          await game.key(close);
        }
        await game.page.waitForFunction(() => !document.querySelector(".dialog-frame"), { timeout: 10000 });
        await game.until(async () => (await game.tiles()).differing === 0, `the box has gone after ${close}`);
        expect((await game.tiles()).codes.join() === before, "a click behind the box turned a layer");
        await answers(game, `the box closed by ${close}`);
        await game.codesAfter(() => game.click("ButtonStartOver"), "Start Over turns the cube back");
      }
    }
  },
};

// Crisp at the device pixel ratios of browser zoom and high-DPI screens: the tiles as the reference draws them at
// a whole ratio, and their edges as even as the desktop's at a fractional one.
for (const ratio of [1.25, 1.5, 2]) {
  cases[`ratio-${ratio}`] = async (game) => {
    await game.open({ ratio });
    const tiles = await game.tiles();
    expect(tiles.codes.every((code) => code !== 0), `a tile of an unknown colour at ratio ${ratio}: ${tiles.codes}`);
    expect(tiles.differing === 0, `the tiles are not crisp at ratio ${ratio}: ${tiles.edges || tiles.differing}`);
  };
}

// How to Play and the About window in the page's frames, in English and German, closed by the title bar's close.
for (const [name, item, titles, what] of [["how-to-play-frame", "first", ["Quarvex", "Quarvex"], "How to Play"],
                                          ["about-frame", "last", ["About Quarvex", "Über Quarvex"], "the About window"]]) {
  cases[name] = async (game) => {
    for (const [query, title] of [["", titles[0]], ["?lang=de", titles[1]]]) {
      await game.open({ query });
      const before = (await game.tiles()).codes.join();
      await checkFrame(game, () => openByHelp(game, item), title);
      // Modal: a click on Next Hint (in sight below How to Play) gives no hint.
      await game.click("ButtonSolve");
      await sleep(300);
      await closeByTitleBar(game);
      await game.until(async () => (await game.tiles()).differing === 0, `${what} has gone from the window`);
      expect((await game.tiles()).codes.join() === before, `a click behind ${what} turned a layer`);
      await answers(game, what);
    }
  };
}

(async () => {
  const run = cases[options.case];
  if (!run) {
    console.error(`unknown case ${options.case}`);
    process.exit(2);
  }
  const server = await serve(options.page);
  const playersKeys = byX.has(options.case);
  const display = options.browser === "firefox" || playersKeys ? await virtualDisplay({ windowManager: playersKeys }) : null;
  const browser = options.browser === "firefox" ? await firefox(display, { inWindow: playersKeys })
                                                : await chromium(playersKeys ? display : null);
  let status = 0;
  try {
    const page = await browser.newPage();
    page.on("console", (message) => {
      if (message.type() === "error") problems.push(`console error: ${message.text()}`);
    });
    page.on("pageerror", (error) => problems.push(`uncaught: ${error.message}`));
    page.on("requestfailed", (request) => problems.push(`request failed: ${request.url()}`));
    page.on("response", (response) => {
      if (response.status() >= 400) problems.push(`${response.status()}: ${response.url()}`);
    });
    await run(new Game(page, server.url, playersKeys ? new XKeyboard(display) : null));
    if (problems.length) throw new Error(problems.join("\n"));
    console.log(`${options.browser} ${options.case}: passed`);
  } catch (error) {
    console.error(`${options.browser} ${options.case}: ${error.message}`);
    status = 1;
  } finally {
    await browser.close();
    await server.stop();
    if (display) display.stop();
    fs.rmSync(scratch, { recursive: true, force: true });
  }
  process.exit(status);
})();
