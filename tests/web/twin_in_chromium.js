// The page's accessible twin as Chromium's accessibility tree holds it, in English and German: every control of
// the puzzle window and its menus in the game's focus order with the desktop's names and descriptions (as
// quarvex_twin_scene prints them from the desktop build), their roles and states; the cube's lines under their
// heading; Tab from the canvas into the twin and on out of it; a short game played by keyboard, whose reports
// the live regions say once each, in order, the win first and urgent, with the states and lines after each; and
// How to Play and the About window offered alone, with their buttons, until they close; and Exit.
// Usage: node twin_in_chromium.js PAGE_FOLDER QUARVEX_TWIN_SCENE
'use strict';

const { execFileSync } = require('child_process');
const fs = require('fs');
const path = require('path');
const { check, chromium, fail, serve, skip, sleep } = require('./page_browser');

const [pageFolder, sceneTool] = process.argv.slice(2);
if (!fs.existsSync(sceneTool))
  skip(`no ${sceneTool}: the desktop build's tests hold the words the page must say (./test.sh builds them)`);

// The desktop's twin of the window just started, in a language.
function desktopScene(language) {
  const json = execFileSync(sceneTool, [], {
    env: { ...process.env, QT_QPA_PLATFORM: 'offscreen', LANGUAGE: language, LANG: 'C.UTF-8' },
  });
  return JSON.parse(json);
}

// The twin's part of the accessibility tree, flattened in reading order; what the live regions say is left out, and
// the text inside headings and buttons, which their names hold.
async function twinTree(page) {
  const root = await page.$('#twin');
  const tree = await page.accessibility.snapshot({ root, interestingOnly: false });
  const nodes = [];
  const walk = (node) => {
    nodes.push(node);
    if (!node.live && node.role !== 'heading' && node.role !== 'button') {
      for (const child of node.children || [])
        walk(child);
    }
  };
  walk(tree);
  return nodes;
}

const buttonsOf = (nodes) => nodes.filter((node) => node.role === 'button');
const linesOf = (nodes) => nodes.filter((node) => node.role === 'StaticText' || node.role === 'paragraph')
  .map((node) => node.name).filter(Boolean);

async function focusedName(page) {
  return page.evaluate(() => document.activeElement && document.activeElement.textContent);
}

// Waits for the next report the live regions say, and returns it with the region that said it.
async function nextReport(page, before) {
  for (let i = 0; i < 200; ++i) {
    const reports = await page.evaluate(() => window.quarvexTestReports);
    if (reports.length > before)
      return reports;
    await sleep(50);
  }
  return fail('no report in the live regions within 10 s');
}

async function focusLast(page) {
  await page.evaluate(() => [...document.querySelectorAll('#twin button')].pop().focus());
}

// Presses a key, or a chord such as 'Shift+Tab', `times` times.
async function press(page, key, times = 1) {
  const keys = key.split('+');
  for (let i = 0; i < times; ++i) {
    for (const held of keys.slice(0, -1))
      await page.keyboard.down(held);
    await page.keyboard.press(keys[keys.length - 1]);
    for (const held of keys.slice(0, -1).reverse())
      await page.keyboard.up(held);
  }
}

// The cube's lines, read from the tree: as many lines as the desktop's picture has, after the cube's heading (the
// second heading).
async function cubeLineNodes(page, count) {
  const nodes = await twinTree(page);
  const headings = nodes.filter((node) => node.role === 'heading');
  const start = nodes.indexOf(headings[1]);
  return nodes.slice(start + 1).filter((node) => node.role === 'paragraph').slice(0, count);
}

async function cubeLines(page, count) {
  return (await cubeLineNodes(page, count)).map((node) => linesOf(node.children || []).join(' '));
}

// The lines the window shows before the cube's heading: its messages, such as the win.
function messagesOf(nodes) {
  const headings = nodes.filter((node) => node.role === 'heading');
  return linesOf(nodes.slice(0, nodes.indexOf(headings[1])));
}

async function checkLanguage(browser, site, language) {
  const expected = desktopScene(language);
  const main = expected.windows[0];
  const page = await browser.newPage();
  const problems = [];
  page.on('pageerror', (error) => problems.push(error.message));
  page.on('console', (message) => {
    if (message.type() === 'error')
      problems.push(message.text());
  });
  await page.goto(`${site.url}index.html?lang=${language}`);
  await page.waitForSelector('#twin button', { timeout: 60000 });
  // The first game's report, said once the window is active, as on the desktop.
  const first = await page.waitForFunction(() => document.querySelector('#twin [aria-live=polite]').textContent,
                                           { timeout: 10000 }).catch(() => null);
  check(first, `${language}: the first game's report was not said`);
  await page.evaluate(() => {
    window.quarvexTestReports = [];
    for (const region of document.querySelectorAll('#twin [aria-live]')) {
      new MutationObserver(() => {
        if (region.textContent)
          window.quarvexTestReports.push({ urgent: region.getAttribute('aria-live') === 'assertive', words: region.textContent });
      }).observe(region, { childList: true });
    }
  });

  // The tree: the window's title, the cube's heading and lines, every button with the desktop's words.
  let nodes = await twinTree(page);
  const live = nodes.filter((node) => node.live);
  check(live.length === 2 && live[0].role === 'status' && live[0].live === 'polite' && live[1].role === 'alert' &&
        live[1].live === 'assertive', `${language}: the live regions are ${JSON.stringify(live)}`);
  const headings = nodes.filter((node) => node.role === 'heading');
  check(headings[0].name === main.title && headings[0].level === 1, `${language}: the first heading is ${headings[0].name}`);
  check(headings[1].name && headings[1].level === 2 && main.texts[0].heading,
        `${language}: the cube's heading is '${headings[1].name}'`);
  const lineCount = main.texts[0].lines.length;
  const start = await cubeLines(page, lineCount);
  check(start.length === lineCount && lineCount >= 12 && messagesOf(nodes).length === 0,
        `${language}: the cube's lines are ${JSON.stringify(start)}, the desktop's picture has ${lineCount}`);
  const expectedButtons = [...main.controls, ...main.menus.flatMap((menu) => menu.items)];
  const buttons = buttonsOf(nodes);
  check(buttons.length === expectedButtons.length, `${language}: ${buttons.length} buttons, the desktop has ${expectedButtons.length}`);
  expectedButtons.forEach((control, index) => {
    const button = buttons[index];
    check(button.name === control.name, `${language}: button ${index} is '${button.name}', the desktop's '${control.name}'`);
    check((button.description || '') === control.description,
          `${language}: '${button.name}' is described as '${button.description}', on the desktop as '${control.description}'`);
    check(Boolean(button.disabled) === !control.enabled, `${language}: '${button.name}' disabled: ${button.disabled}`);
    check((button.pressed === true) === control.checked && (button.pressed !== undefined) === control.checkable,
          `${language}: '${button.name}' pressed: ${button.pressed}`);
  });
  for (const menu of main.menus)
    check(headings.some((heading) => heading.name === menu.name && heading.level === 2), `${language}: no heading ${menu.name}`);

  // Tab from the canvas enters the twin at the game's focus, Start Over; Shift+Tab goes back to the canvas.
  await page.focus('#game canvas');
  await press(page, 'Tab');
  check(await focusedName(page) === main.controls[0].name, `${language}: Tab from the canvas reached '${await focusedName(page)}'`);
  await press(page, 'Tab');
  check(await focusedName(page) === main.controls[1].name, `${language}: the second Tab reached '${await focusedName(page)}'`);
  await press(page, 'Shift+Tab', 2);
  check(await page.evaluate(() => document.activeElement.localName) === 'canvas', `${language}: Shift+Tab did not lead back to the canvas`);
  // Tab on from the last button leaves the twin for the browser: the twin holds no trap.
  await focusLast(page);
  await press(page, 'Tab');
  check(await page.evaluate(() => !document.getElementById('twin').contains(document.activeElement)),
        `${language}: Tab from the twin's last button stayed in the twin`);

  // The short game, by keyboard in the twin.
  const steps = [];
  // Moves the focus with `key` to the button named `target` (as a player listens for it), presses Space there and
  // returns what the twin then holds.
  const act = async (what, key, target) => {
    for (let i = 0; i < 60 && target && await focusedName(page) !== target; ++i)
      await press(page, key);
    check(!target || await focusedName(page) === target, `${language}, ${what}: '${target}' was not reached by ${key}`);
    const before = await page.evaluate(() => window.quarvexTestReports.length);
    await press(page, ' ');
    await nextReport(page, before);
    await sleep(300);
    const now = await page.evaluate(() => window.quarvexTestReports);
    check(now.length === before + 1, `${language}, ${what}: ${now.length - before} reports: ${JSON.stringify(now.slice(before))}`);
    nodes = await twinTree(page);
    steps.push({ what, report: now[now.length - 1], lines: await cubeLines(page, lineCount), nodes,
                 messages: messagesOf(nodes) });
    console.log(`${language}, ${what}: ${now[now.length - 1].urgent ? 'urgent' : 'polite'}: ${now[now.length - 1].words}`);
    return steps[steps.length - 1];
  };
  const nextHint = () => buttonsOf(steps[steps.length - 1].nodes).find((button) => button.name === main.controls[1].name);

  await page.focus('#game canvas');
  await press(page, 'Tab');
  let step = await act('an own move', 'Tab', main.controls[8].name);
  check(!step.report.urgent && JSON.stringify(step.lines) !== JSON.stringify(start), `${language}: the own move changed nothing`);
  check(nextHint().disabled, `${language}: Next Hint is enabled after an own move`);
  step = await act('Start Over', 'Shift+Tab', main.controls[0].name);
  check(!step.report.urgent && JSON.stringify(step.lines) === JSON.stringify(start), `${language}: Start Over did not bring back the start`);
  check(!nextHint().disabled, `${language}: Next Hint is disabled after Start Over`);
  step = await act('the first hint', 'Tab', main.controls[1].name);
  check(!step.report.urgent && step.messages.length === 0, `${language}: the first hint won`);
  const beforeWin = (await cubeLineNodes(page, lineCount)).map((node) => node.backendNodeId);
  step = await act('the second hint', 'Tab', null);
  // The focus moves on from Next Hint to the first cube button a moment after the win was said.
  await page.waitForFunction((name) => document.activeElement.textContent === name, { timeout: 5000 },
                             main.controls[2].name).catch(() => null);
  step.nodes = await twinTree(page);
  step.messages = messagesOf(step.nodes);
  // The win: the window's message shows above the cube, and the report opens with it.
  const win = step.messages;
  check(step.report.urgent && win.length === 1 && step.report.words.startsWith(win[0]),
        `${language}: the win was said politely or without the window's message ${JSON.stringify(win)}`);
  check(nextHint().disabled, `${language}: Next Hint is enabled after the win`);
  // The win's message stands above the cube without moving its lines: a reader's place in them holds.
  const afterWin = (await cubeLineNodes(page, lineCount)).map((node) => node.backendNodeId);
  check(JSON.stringify(afterWin) === JSON.stringify(beforeWin), `${language}: the win's message replaced the cube's lines`);
  check(await focusedName(page) === main.controls[2].name, `${language}: after the win the focus is on '${await focusedName(page)}'`);
  step = await act('a whole-cube turn', 'Tab', null);
  check(!step.report.urgent && JSON.stringify(step.messages) === JSON.stringify(win) && !step.report.words.startsWith(win[0]),
        `${language}: the whole-cube turn of the won cube`);
  const three = main.menus[0].items[1].name;
  step = await act('a new game', 'Tab', three);
  const marked = buttonsOf(step.nodes).filter((button) => button.pressed === true).map((button) => button.name);
  check(JSON.stringify(marked) === JSON.stringify([three]), `${language}: after a new game the marked count is ${marked}`);
  check(!step.report.urgent && step.messages.length === 0 && !nextHint().disabled, `${language}: the new game`);

  // How to Play and the About window, each alone in the twin with its buttons, until it closes.
  for (const [item, buttonCount] of [[main.menus[1].items[0].name, 1], [main.menus[1].items[1].name, 2]]) {
    await focusLast(page);
    for (let i = 0; i < 60 && await focusedName(page) !== item; ++i)
      await press(page, 'Shift+Tab');
    await press(page, ' ');
    await page.waitForSelector('#twin section[role=dialog]', { timeout: 10000 });
    await sleep(300);
    nodes = await twinTree(page);
    const dialog = nodes.find((node) => node.role === 'dialog');
    const inside = buttonsOf(nodes);
    check(dialog && inside.length === buttonCount, `${language}, ${item}: ${inside.length} buttons beside the dialog ${JSON.stringify(dialog && dialog.name)}`);
    check(!inside.some((button) => button.name === main.controls[0].name), `${language}, ${item}: the puzzle window is still offered`);
    check(inside.some((button) => button.focused), `${language}, ${item}: the focus is not on the dialog's button`);
    console.log(`${language}, ${item}: dialog '${dialog.name}': ${linesOf(nodes).join(' / ')} [${inside.map((b) => b.name).join(', ')}]`);
    // The first button is OK: Clear leaves the About window open, OK closes either.
    if (buttonCount === 2) {
      await focusLast(page);
      await press(page, ' ');
      await sleep(500);
      check(await page.$('#twin section[role=dialog]'), `${language}, ${item}: Clear closed the window`);
    }
    await page.focus(`#twin section[role=dialog] button`);
    await press(page, 'Enter');
    await page.waitForFunction(() => !document.querySelector('#twin section[role=dialog]'), { timeout: 10000 });
    await sleep(300);
    check(buttonsOf(await twinTree(page)).length === expectedButtons.length, `${language}, ${item}: the window's buttons are not back`);
  }
  // Exit from the twin's File commands ends the game as the window's does: the twin goes with it, and the page's
  // offer to start again has the focus.
  const exit = main.menus[0].items[main.menus[0].items.length - 1].name;
  await focusLast(page);
  for (let i = 0; i < 60 && await focusedName(page) !== exit; ++i)
    await press(page, 'Shift+Tab');
  await press(page, ' ');
  await page.waitForFunction(() => document.getElementById('twin').hidden, { timeout: 10000 }).catch(() => null);
  check(await page.evaluate(() => document.getElementById('twin').hidden && document.activeElement.id === 'again'),
        `${language}: ${exit} did not end the game with the twin`);
  check(problems.length === 0, `${language}: the page reported ${JSON.stringify(problems)}`);
  await page.close();
}

(async () => {
  const site = await serve(path.resolve(pageFolder));
  const browser = await chromium();
  try {
    for (const language of ['en', 'de'])
      await checkLanguage(browser, site, language);
  } finally {
    await browser.close();
    await site.stop();
  }
  console.log('PASS: the twin in Chromium, in English and German');
})().catch((error) => fail(error.stack));
