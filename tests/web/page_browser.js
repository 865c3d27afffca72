// What the page's browser tests share: the page folder served on localhost as any static server serves it, and
// Debian's browsers driven through puppeteer-core from the project's npm cache. A test without them skips (77).
'use strict';

const fs = require('fs');
const http = require('http');
const { execFileSync, spawn } = require('child_process');
const path = require('path');

const SKIP = 77;

function skip(reason) {
  console.log(`skipped: ${reason}`);
  process.exit(SKIP);
}

function fail(message) {
  console.log(`FAIL: ${message}`);
  process.exit(1);
}

function check(condition, message) {
  if (!condition)
    fail(message);
}

// puppeteer-core, from the npm cache the project installs it into (QUARVEX_NPM_DIR, else ~/.cache/quarvex/npm).
function puppeteer() {
  const cache = process.env.XDG_CACHE_HOME || path.join(require('os').homedir(), '.cache');
  const modules = path.join(process.env.QUARVEX_NPM_DIR || path.join(cache, 'quarvex', 'npm'), 'node_modules');
  try {
    return require(path.join(modules, 'puppeteer-core'));
  } catch (error) {
    skip(`no puppeteer-core in ${modules} (scripts/web/build-page.sh --tests installs it)`);
  }
  return null;
}

const TYPES = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.wasm': 'application/wasm', '.css': 'text/css',
  '.svg': 'image/svg+xml', '.png': 'image/png', '.webmanifest': 'application/manifest+json',
};

// Serves `folder` on 127.0.0.1 (a secure origin for service workers). `page.folder` may be changed to serve
// another version; stop() and start() take the server away and bring it back on the same port.
async function serve(folder) {
  const page = { folder, requests: [] };
  const handler = (request, response) => {
    const address = new URL(request.url, 'http://127.0.0.1');
    page.requests.push(address.pathname);
    const name = address.pathname === '/' ? 'index.html' : decodeURIComponent(address.pathname.slice(1));
    const file = path.join(page.folder, name);
    if (!file.startsWith(page.folder) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      response.writeHead(404);
      response.end();
      return;
    }
    response.writeHead(200, { 'Content-Type': TYPES[path.extname(file)] || 'application/octet-stream',
                              'Cache-Control': 'no-cache' });
    response.end(fs.readFileSync(file));
  };
  let server = null;
  const sockets = new Set();
  page.start = (port) => new Promise((resolve) => {
    server = http.createServer(handler);
    server.on('connection', (socket) => {
      sockets.add(socket);
      socket.on('close', () => sockets.delete(socket));
    });
    server.listen(port, '127.0.0.1', () => {
      page.port = server.address().port;
      page.url = `http://127.0.0.1:${page.port}/`;
      resolve(page);
    });
  });
  page.stop = () => new Promise((resolve) => {
    for (const socket of sockets)
      socket.destroy();
    server.close(() => resolve());
  });
  return page.start(0);
}

function executable(name) {
  for (const folder of (process.env.PATH || '').split(':')) {
    const file = path.join(folder, name);
    if (fs.existsSync(file))
      return file;
  }
  return null;
}

// Chromium's sandbox does not start as root; a player's browser keeps it.
const sandbox = process.getuid?.() === 0 ? ['--no-sandbox'] : [];
// Without these Chromium reaches for the network at start, which a machine without one refuses.
const quiet = ['--disable-background-networking', '--disable-component-update', '--disable-sync', '--no-first-run'];

// Debian's Chromium, drawing WebGL in software: headless, or in a window on `display`.
async function chromium(display = null) {
  const browserPath = process.env.QUARVEX_CHROMIUM || executable('chromium');
  if (!browserPath)
    skip('no chromium (Debian package chromium)');
  return puppeteer().launch({
    executablePath: browserPath,
    headless: !display,
    env: display ? { ...process.env, DISPLAY: display.display } : process.env,
    args: [...sandbox, ...quiet, '--use-gl=angle', '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
           ...(display ? ['--window-size=1200,1000'] : [])],
  });
}

// A virtual X server on a display it picks itself, for a browser driven headful; with `windowManager`, openbox runs
// on it too, as on a player's desktop, and xdotool must be there to press keys.
function virtualDisplay({ windowManager = false } = {}) {
  if (windowManager)
    for (const tool of ['openbox', 'xdotool', 'xprop'])
      if (!executable(tool))
        skip(`no ${tool} installed, which the keys through X need`);
  return new Promise((resolve, reject) => {
    const xvfb = spawn('Xvfb', ['-displayfd', '3', '-noreset', '-screen', '0', '1280x1024x24', '-nolisten', 'tcp'],
                       { stdio: ['ignore', 'ignore', 'ignore', 'pipe'] });
    xvfb.on('error', () => skip('no Xvfb installed, which the browser is driven on'));
    let number = '';
    xvfb.stdio[3].on('data', async (chunk) => {
      number += chunk;
      if (!number.includes('\n'))
        return;
      const display = `:${number.trim()}`;
      const env = { ...process.env, DISPLAY: display };
      const manager = windowManager ? spawn('openbox', [], { env, stdio: 'ignore' }) : null;
      const stop = () => {
        if (manager)
          manager.kill();
        xvfb.kill();
      };
      // A window mapped before the window manager is up is never given the focus.
      while (manager && !execFileSync('xprop', ['-root', '_NET_SUPPORTING_WM_CHECK'], { env, encoding: 'utf8' })
        .includes('window id')) {
        if (manager.exitCode !== null) {
          stop();
          reject(new Error(`openbox ended (${manager.exitCode})`));
          return;
        }
        await sleep(100);
      }
      resolve({ display, stop });
    });
    xvfb.on('exit', (code) => reject(new Error(`Xvfb ended (${code})`)));
  });
}

// Debian's Firefox ESR over WebDriver BiDi: headless, with WebGL forced on, which Mesa's software renderer draws
// (Firefox takes MOZ_HEADLESS set at all, even empty, for headless, and then has every window take the focus).
// `inWindow`: in a real window on `display` instead, which has the focus only when the window manager gives it, as
// a player's has.
async function firefox(display, { inWindow = false } = {}) {
  const browserPath = process.env.QUARVEX_FIREFOX || executable('firefox-esr');
  if (!browserPath)
    skip('no firefox-esr (Debian package firefox-esr)');
  const env = { ...process.env, DISPLAY: display.display, MOZ_HEADLESS: '' };
  if (inWindow)
    delete env.MOZ_HEADLESS;
  return puppeteer().launch({ browser: 'firefox', executablePath: browserPath, headless: false, env,
                              extraPrefsFirefox: { 'webgl.force-enabled': true,
                                                   ...(inWindow ? { 'focusmanager.testmode': false } : {}) } });
}

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

module.exports = { SKIP, skip, fail, check, puppeteer, serve, chromium, firefox, virtualDisplay, sleep };
