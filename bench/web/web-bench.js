// The browser version's figures, side by side with the native program's, in one run:
//   - load to first frame in headless Chromium on software GL (SwiftShader), fresh profile;
//   - a level frame at 720x1280 in the page, with Chromium drawing WebGL on SwiftShader (its own
//     software GL) and on Mesa's llvmpipe through ANGLE's EGL back end (the native program's
//     software GL): the frames a second the page holds at the display's beat, and each
//     frame's work until it is drawn (the frame loop's steps and
//     drawing, and the GPU process drawing it: a pixel read back); next to
//     BM_LevelFrameAt/720/1280 of the native benchmarks (a whole frame until glFinish on
//     llvmpipe);
//   - everything the page downloads, compressed as served.
//   node bench/web/web-bench.js     (after tools/web/build.sh and the default build)
'use strict';
const { spawn, execFileSync } = require('child_process');
const fs = require('fs');
const path = require('path');
const root = path.join(__dirname, '..', '..');
const { chromium } = require(path.join(root, 'build', 'web-node', 'node_modules', 'playwright-core'));
const site = path.join(root, 'build', 'web', 'site');
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
const median = (xs) => { const s = [...xs].sort((a, b) => a - b); return s[Math.floor(s.length / 2)]; };

function serve() {
  return new Promise((resolve) => {
    const server = spawn('/usr/bin/python3', [path.join(root, 'tools', 'web', 'serve.py'), site, '--port', '0']);
    server.stdout.on('data', (c) => { const m = /http:\/\/[\d.:]+\//.exec(String(c)); if (m) resolve({ server, url: m[0] }); });
  });
}

async function firstFrame(browser, url) {
  const context = await browser.newContext({ viewport: { width: 390, height: 844 }, deviceScaleFactor: 3,
                                              isMobile: true, hasTouch: true });
  const page = await context.newPage();
  let at = 0;
  page.on('console', async (m) => { if (!at && m.text().includes('first frame on screen')) at = Date.now(); });
  const started = Date.now();
  await page.goto(url);
  while (!at && Date.now() - started < 60000) await sleep(20);
  await context.close();
  return at - started;
}

async function levelFrames(browser, url, width, height, finish) {
  const context = await browser.newContext({ viewport: { width, height }, deviceScaleFactor: 1 });
  // Each animation frame resumes the program's frame loop inside its callback: the callback's
  // length is the frame's work in the page (steps, drawing submitted). With `finish`, the
  // callback also waits for WebGL to have drawn the frame (a pixel read back), as the native
  // figure waits for glFinish; that wait holds the page back, so the frames a second are counted without it.
  await context.addInitScript((finish) => {
    window.frameWork = [];
    window.frameStarts = [];
    const raf = window.requestAnimationFrame.bind(window);
    window.requestAnimationFrame = (cb) => raf((t) => {
      const s = performance.now();
      cb(t);
      if (finish) {
        const canvas = document.querySelector('canvas');
        const gl = canvas && canvas.getContext('webgl2');
        // WebGL's finish() does not wait for Chromium's GPU process; reading a pixel does.
        if (gl) gl.readPixels(0, 0, 1, 1, gl.RGBA, gl.UNSIGNED_BYTE, new Uint8Array(4));
      }
      window.frameWork.push(performance.now() - s);
      window.frameStarts.push(s);
    });
  }, finish);
  const page = await context.newPage();
  await page.goto(url + '?seed=1&level=1');
  await sleep(8000);  // past the start-up scene: level 1 under the daily reward
  await page.evaluate(() => { window.frameWork = []; window.frameStarts = []; });
  await sleep(5000);
  const { work, starts } = await page.evaluate(() => ({ work: window.frameWork, starts: window.frameStarts }));
  await context.close();
  const seconds = (starts[starts.length - 1] - starts[0]) / 1000;
  return { workMs: median(work), fps: (starts.length - 1) / seconds };
}

function downloadBytes() {
  let br = 0, gz = 0, raw = 0;
  for (const f of fs.readdirSync(site)) {
    const size = fs.statSync(path.join(site, f)).size;
    if (f.endsWith('.br')) br += size; else if (f.endsWith('.gz')) gz += size; else raw += size;
  }
  return { br, gz, raw };
}

const swiftShader = ['--no-sandbox', '--enable-unsafe-swiftshader', '--use-angle=swiftshader', '--ignore-gpu-blocklist'];
const llvmpipe = ['--no-sandbox', '--use-angle=gl-egl', '--ignore-gpu-blocklist'];

async function inBrowser(args, work) {
  const browser = await chromium.launch({ executablePath: '/usr/bin/chromium', headless: true, args });
  try { return await work(browser); } finally { await browser.close(); }
}

(async () => {
  const { server, url } = await serve();
  const loads = [];
  const pages = {};
  await inBrowser(swiftShader, async (browser) => {
    for (let i = 0; i < 3; i++) loads.push(await firstFrame(browser, url));
    pages.swiftShader = { held: await levelFrames(browser, url, 720, 1280, false),
                          finished: await levelFrames(browser, url, 720, 1280, true) };
  });
  await inBrowser(llvmpipe, async (browser) => {
    pages.llvmpipe = { held: await levelFrames(browser, url, 720, 1280, false),
                       finished: await levelFrames(browser, url, 720, 1280, true) };
  });
  server.kill();
  const native = JSON.parse(execFileSync(path.join(root, 'build', 'default', 'bench', 'skylanes_bench'),
    ['--benchmark_filter=^BM_LevelFrameAt/720/1280', '--benchmark_repetitions=3', '--benchmark_format=json'],
    { env: { ...process.env, SDL_VIDEODRIVER: 'offscreen' } }));
  const nativeMs = median(native.benchmarks.filter((b) => !b.aggregate_name).map((b) => b.real_time));
  const bytes = downloadBytes();
  const mib = (n) => (n / 1048576).toFixed(2) + ' MiB';
  console.log(`load to first frame (headless Chromium, SwiftShader): median ${median(loads)} ms of ${loads.join(', ')} ms`);
  console.log(`level 1 frame at 720x1280, native: ${nativeMs.toFixed(2)} ms a frame (BM_LevelFrameAt, until glFinish, ` +
              `llvmpipe), ${(1000 / nativeMs).toFixed(0)} frames a second possible`);
  for (const [gl, p] of Object.entries(pages)) {
    const interval = 1000 / p.held.fps;
    console.log(`level 1 frame at 720x1280, page on ${gl}: ${p.held.fps.toFixed(1)} frames a second held, ` +
                `${interval.toFixed(2)} ms apart (${(interval / nativeMs).toFixed(2)} x native), ` +
                `${p.held.workMs.toFixed(2)} ms of work a frame` +
                (p.finished ? `; ${p.finished.workMs.toFixed(2)} ms a frame until drawn (a pixel read back), ` +
                              `${(p.finished.workMs / nativeMs).toFixed(2)} x native` : ''));
  }
  console.log(`downloads: ${mib(bytes.br)} as brotli, ${mib(bytes.gz)} as gzip, ${mib(bytes.raw)} uncompressed`);
})().catch((e) => { console.error(e); process.exit(1); });
