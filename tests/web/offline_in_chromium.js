// The page as an installed app, in Chromium: its manifest parses and makes it installable, with icons of the sizes
// it states; after the first visit it starts and plays with the network gone; a newer version of the page, once
// served, replaces the old one whole on the next visit with a network and shows its version in the About window.
// The newer version is this one with the version the About window shows raised in the program, and its service
// worker written anew as the build writes it.
// Usage: node offline_in_chromium.js PAGE_FOLDER SERVICE_WORKER_SCRIPT SERVICE_WORKER_TEMPLATE VERSION
'use strict';

const { execFileSync } = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const { check, chromium, fail, serve, sleep } = require('./page_browser');

const [pageFolder, workerScript, workerTemplate, version] = process.argv.slice(2);

async function twinReady(page) {
  await page.waitForSelector('#twin button', { timeout: 60000 });
}

// Presses the twin's button of that name and returns the report the page says next.
async function pressAndHear(page, name) {
  const before = await page.evaluate(() => document.querySelector('#twin [aria-live=polite]').textContent);
  const pressed = await page.evaluate((wanted) => {
    const button = [...document.querySelectorAll('#twin button')].find((candidate) => candidate.textContent === wanted);
    if (button)
      button.click();
    return Boolean(button);
  }, name);
  check(pressed, `no button '${name}' in the twin`);
  await page.waitForFunction((old) => {
    const now = document.querySelector('#twin [aria-live=polite]').textContent;
    return now && now !== old;
  }, { timeout: 10000 }, before);
  return page.evaluate(() => document.querySelector('#twin [aria-live=polite]').textContent);
}

// The texts of the About window, opened and closed through the twin.
async function aboutTexts(page) {
  const about = await page.evaluate(() => [...document.querySelectorAll('#twin button')].pop().textContent);
  await page.evaluate(() => [...document.querySelectorAll('#twin button')].pop().click());
  await page.waitForSelector('#twin section[role=dialog]', { timeout: 10000 });
  await sleep(300);
  const texts = await page.evaluate(() => document.querySelector('#twin section[role=dialog]').innerText);
  await page.evaluate(() => document.querySelector('#twin section[role=dialog] button').click());
  await page.waitForFunction(() => !document.querySelector('#twin section[role=dialog]'), { timeout: 10000 });
  return `${about}: ${texts.replace(/\n+/g, ' / ')}`;
}

// A copy of the page whose program says `newer` where it said `older` as its version, and its new service worker.
function newerPage(from, older, newer) {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'quarvex-newer-'));
  fs.cpSync(from, folder, { recursive: true });
  const wasm = path.join(folder, 'quarvex.wasm');
  const bytes = fs.readFileSync(wasm);
  // The version is kept as UTF-16 text ending in a zero character.
  const pattern = Buffer.from(`${older}\0`, 'utf16le');
  const places = [];
  for (let at = bytes.indexOf(pattern); at >= 0; at = bytes.indexOf(pattern, at + 1))
    places.push(at);
  check(places.length === 1, `the version ${older} stands ${places.length} times in the program`);
  Buffer.from(`${newer}\0`, 'utf16le').copy(bytes, places[0]);
  fs.writeFileSync(wasm, bytes);
  execFileSync('cmake', [`-DPAGE_DIR=${folder}`, `-DTEMPLATE=${workerTemplate}`, '-P', workerScript]);
  return folder;
}

(async () => {
  const first = fs.mkdtempSync(path.join(os.tmpdir(), 'quarvex-page-'));
  fs.cpSync(path.resolve(pageFolder), first, { recursive: true });
  const [major, minor] = version.split('.').map(Number);
  const newer = `${major}.${minor + 1}`;
  const site = await serve(first);
  const browser = await chromium();
  const problems = [];
  try {
    const page = await browser.newPage();
    page.on('pageerror', (error) => problems.push(error.message));
    const client = await page.createCDPSession();

    // Installable: the manifest's own errors, Chromium's installability errors, and the icons as stated.
    await page.goto(`${site.url}index.html`);
    await twinReady(page);
    const manifest = await client.send('Page.getAppManifest');
    check(manifest.errors.length === 0, `the manifest has errors: ${JSON.stringify(manifest.errors)}`);
    const stated = JSON.parse(manifest.data);
    check(stated.display === 'standalone' && stated.name === 'Quarvex', `the manifest says ${manifest.data}`);
    const icons = await page.evaluate(async (list) => Promise.all(list.map(async (icon) => {
      const picture = await createImageBitmap(await (await fetch(icon.src)).blob());
      return { ...icon, drawn: `${picture.width}x${picture.height}` };
    })), stated.icons.filter((icon) => icon.type === 'image/png'));
    check(icons.length >= 2 && icons.every((icon) => icon.sizes === icon.drawn) &&
          icons.some((icon) => icon.sizes === '192x192') && icons.some((icon) => icon.sizes === '512x512'),
          `the manifest's icons are ${JSON.stringify(icons)}`);
    await page.waitForFunction(() => navigator.serviceWorker.controller, { timeout: 30000 });
    const installability = await client.send('Page.getInstallabilityErrors');
    check(installability.installabilityErrors.length === 0,
          `not installable: ${JSON.stringify(installability.installabilityErrors)}`);
    console.log(`installable, icons ${icons.map((icon) => icon.sizes).join(' ')}`);

    // The network gone: no server and the browser offline. The page starts and a move is played and reported.
    await site.stop();
    await page.setOfflineMode(true);
    await page.reload();
    await twinReady(page);
    const move = await page.evaluate(() => document.querySelectorAll('#twin section button')[8].textContent);
    const report = await pressAndHear(page, move);
    check(report.length > move.length, `offline, ${move} was reported as '${report}'`);
    console.log(`offline: ${move}: ${report}`);
    const older = await aboutTexts(page);
    check(older.includes(version), `the About window of this version says ${older}`);

    // A newer version served; the next visit with a network fetches it whole, hands over and shows it.
    site.folder = newerPage(first, version, newer);
    await site.start(site.port);
    await page.setOfflineMode(false);
    await page.reload();
    // The old version starts from the cache while the new one is fetched; once the game has loaded, the page
    // hands over and reloads itself into the new one.
    let shown = '';
    for (let tries = 0; tries < 60 && !shown.includes(newer); ++tries) {
      try {
        await twinReady(page);
        shown = await aboutTexts(page);
      } catch (error) {
        // The page reloaded under the question.
      }
      await sleep(1000);
    }
    check(shown.includes(newer) && !shown.includes(`${version} `), `after the update the About window says ${shown}`);
    const kept = await page.evaluate(() => caches.keys());
    check(kept.length === 1, `the caches kept are ${kept}`);
    console.log(`updated: ${shown}`);
    check(problems.length === 0, `the page reported ${JSON.stringify(problems)}`);
  } finally {
    await browser.close();
    await site.stop().catch(() => {});
  }
  console.log('PASS: installable, started offline, replaced by a newer version');
})().catch((error) => fail(error.stack));
