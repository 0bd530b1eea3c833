// The browser version's figures, side by side with the native program's, in one run:
//   - load to first frame in headless Chromium on software GL (SwiftShader), fresh profile;
//   - a level frame at 720x1280 in the page (the frame loop's own work per animation frame, and
//     the frames a second the page holds) next to BM_LevelFrameAt/720/1280 of the native
//     benchmarks (a whole frame until glFinish on Mesa's llvmpipe);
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

async function levelFrames(browser, url, width, height) {
  const context = await browser.newContext({ viewport: { width, height }, deviceScaleFactor: 1 });
  // Each animation frame resumes the program's frame loop inside its callback: the callback's
  // length is the frame's work in the page (steps, drawing submitted).
  await context.addInitScript(() => {
    window.frameWork = [];
    window.frameStarts = [];
    const raf = window.requestAnimationFrame.bind(window);
    window.requestAnimationFrame = (cb) => raf((t) => {
      const s = performance.now();
      cb(t);
      window.frameWork.push(performance.now() - s);
      window.frameStarts.push(s);
    });
  });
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

(async () => {
  const { server, url } = await serve();
  const browser = await chromium.launch({ executablePath: '/usr/bin/chromium', headless: true,
    args: ['--no-sandbox', '--enable-unsafe-swiftshader', '--use-angle=swiftshader', '--ignore-gpu-blocklist'] });
  const loads = [];
  for (let i = 0; i < 3; i++) loads.push(await firstFrame(browser, url));
  const page720 = await levelFrames(browser, url, 720, 1280);
  await browser.close();
  server.kill();
  const native = JSON.parse(execFileSync(path.join(root, 'build', 'default', 'bench', 'skylanes_bench'),
    ['--benchmark_filter=^BM_LevelFrameAt/720/1280', '--benchmark_repetitions=3', '--benchmark_format=json'],
    { env: { ...process.env, SDL_VIDEODRIVER: 'offscreen' } }));
  const nativeMs = median(native.benchmarks.filter((b) => !b.aggregate_name).map((b) => b.real_time));
  const bytes = downloadBytes();
  const mib = (n) => (n / 1048576).toFixed(2) + ' MiB';
  console.log(`load to first frame (headless Chromium, SwiftShader): median ${median(loads)} ms of ${loads.join(', ')} ms`);
  console.log(`level 1 frame at 720x1280: page ${page720.workMs.toFixed(2)} ms of work a frame, ${page720.fps.toFixed(1)} ` +
              `frames a second; native ${nativeMs.toFixed(2)} ms a frame (BM_LevelFrameAt, until glFinish, llvmpipe), ` +
              `${(1000 / nativeMs).toFixed(0)} frames a second possible`);
  console.log(`downloads: ${mib(bytes.br)} as brotli, ${mib(bytes.gz)} as gzip, ${mib(bytes.raw)} uncompressed`);
})().catch((e) => { console.error(e); process.exit(1); });
