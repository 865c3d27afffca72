// The page's figures beside the floor's, one run (bench/README.md): what a browser downloads (each file as sent,
// gzip -9 and brotli), and over several loads in headless Chromium the median time from navigation to the first
// frame drawn and to the first click answered, and the tab's memory after load.
//   node bench/web_page.js PAGE_DIR FLOOR_DIR NPM_DIR [LOADS]
"use strict";

const fs = require("fs");
const http = require("http");
const path = require("path");
const zlib = require("zlib");

const [pageDir, floorDir, npmDir, loadsText] = process.argv.slice(2);
const loads = Number(loadsText || 7);
const puppeteer = require(path.join(npmDir, "node_modules", "puppeteer-core"));
const types = { ".html": "text/html", ".js": "text/javascript", ".css": "text/css", ".wasm": "application/wasm",
                ".svg": "image/svg+xml" };

function serve(dir) {
  const server = http.createServer((request, response) => {
    let name = path.join(dir, decodeURIComponent(new URL(request.url, "http://page").pathname));
    if (name.endsWith(path.sep)) name = path.join(name, "index.html");
    if (!fs.existsSync(name)) return response.writeHead(404).end();
    response.writeHead(200, { "Content-Type": types[path.extname(name)] || "application/octet-stream" });
    fs.createReadStream(name).pipe(response);
  });
  return new Promise((resolve) => server.listen(0, "127.0.0.1", () => resolve(server)));
}

// Before any script of the page: the time of the first draw call of each frame that follows a moment, and the
// WebAssembly memory, which the tab's JavaScript heap does not count.
function instrument() {
  window.__draws = [];
  for (const proto of [WebGLRenderingContext.prototype, WebGL2RenderingContext.prototype]) {
    for (const name of ["drawArrays", "drawElements"]) {
      const original = proto[name];
      proto[name] = function (...args) {
        window.__draws.push(performance.now());
        return original.apply(this, args);
      };
    }
  }
  const instantiate = WebAssembly.instantiateStreaming;
  WebAssembly.instantiateStreaming = async (...args) => {
    const result = await instantiate.apply(WebAssembly, args);
    window.__memory = Object.values(result.instance.exports).find((e) => e instanceof WebAssembly.Memory);
    return result;
  };
}

const median = (values) => values.slice().sort((a, b) => a - b)[Math.floor(values.length / 2)];

async function measure(browser, base, click) {
  const figures = { frame: [], click: [], memory: [], files: new Set() };
  for (let i = 0; i < loads; ++i) {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    await page.setViewport({ width: 900, height: 700 });
    page.on("response", (response) => figures.files.add(new URL(response.url()).pathname));
    page.on("console", (message) => message.type() === "error" && console.error(`${base}: ${message.text()}`));
    page.on("pageerror", (error) => console.error(`${base}: ${error.message}`));
    await page.evaluateOnNewDocument(instrument);
    await page.goto(base);
    await page.waitForFunction(() => window.__draws.length > 0, { timeout: 60000 });
    figures.frame.push(await page.evaluate(() => window.__draws[0]));
    await new Promise((resolve) => setTimeout(resolve, 1000));
    const before = await page.evaluate(() => window.__draws.length);
    const pressed = await page.evaluate(() => performance.now());
    await page.mouse.click(...click);
    await page.waitForFunction((n) => window.__draws.length > n, { timeout: 10000 }, before);
    figures.click.push(await page.evaluate((n) => window.__draws[n], before) - pressed);
    const metrics = await page.metrics();
    const wasm = await page.evaluate(() => (window.__memory ? window.__memory.buffer.byteLength : 0));
    figures.memory.push(metrics.JSHeapUsedSize + wasm);
    await context.close();
  }
  return figures;
}

function sizes(dir, files) {
  const total = { raw: 0, gzip: 0, brotli: 0 };
  for (const file of files) {
    const name = path.join(dir, file.endsWith("/") ? file + "index.html" : file);
    if (!fs.existsSync(name)) continue;
    const data = fs.readFileSync(name);
    total.raw += data.length;
    total.gzip += zlib.gzipSync(data, { level: 9 }).length;
    total.brotli += zlib.brotliCompressSync(data, { params: { [zlib.constants.BROTLI_PARAM_QUALITY]: 11 } }).length;
  }
  return total;
}

(async () => {
  const browser = await puppeteer.launch({ executablePath: "/usr/bin/chromium", headless: true,
                                           args: ["--no-sandbox", "--use-gl=angle", "--use-angle=swiftshader",
                                                  "--enable-unsafe-swiftshader"] });
  const rows = [];
  // The game's first layer button (Row 1 to the right); the floor's first push button.
  for (const [name, dir, click] of [["page", pageDir, [289 + 90, 174 + 145]], ["floor", floorDir, [40, 54]]]) {
    const server = await serve(dir);
    const figures = await measure(browser, `http://127.0.0.1:${server.address().port}/`, click);
    server.close();
    rows.push({ name, ...sizes(dir, figures.files), frame: median(figures.frame), click: median(figures.click),
                memory: median(figures.memory) });
  }
  await browser.close();
  const mb = (bytes) => (bytes / 1e6).toFixed(2);
  console.log(`loads: ${loads} each, headless Chromium; sizes in MB of every file downloaded`);
  console.log("what    raw     gzip    brotli  first frame  first click  memory");
  for (const r of rows) {
    console.log(`${r.name.padEnd(6)}  ${mb(r.raw).padStart(6)}  ${mb(r.gzip).padStart(6)}  ${mb(r.brotli).padStart(6)}` +
                `  ${r.frame.toFixed(0).padStart(8)} ms  ${r.click.toFixed(0).padStart(8)} ms  ${mb(r.memory)} MB`);
  }
  const [page, floor] = rows;
  const ratio = (a, b) => (a / b).toFixed(2);
  console.log(`page/floor: brotli ${ratio(page.brotli, floor.brotli)}, first frame ${ratio(page.frame, floor.frame)}, ` +
              `memory ${ratio(page.memory, floor.memory)}`);
})();
