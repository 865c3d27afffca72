// What the page's browser tests share: the page folder served on localhost as any static server serves it, and
// Debian's browsers driven through puppeteer-core from the project's npm cache. A test without them skips (77).
'use strict';

const fs = require('fs');
const http = require('http');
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

// Debian's Chromium, headless.
async function chromium() {
  const browserPath = process.env.QUARVEX_CHROMIUM || executable('chromium');
  if (!browserPath)
    skip('no chromium (Debian package chromium)');
  return puppeteer().launch({
    executablePath: browserPath,
    headless: true,
    args: ['--no-sandbox', '--enable-unsafe-swiftshader', '--use-angle=swiftshader'],
  });
}

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

module.exports = { SKIP, skip, fail, check, puppeteer, serve, chromium, sleep };
