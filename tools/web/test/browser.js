// The browser version in Debian's Chromium, headless, driven by playwright-core: in a phone's
// touch context and in a desktop's mouse one, a fresh load shows its first frame; taps take the
// daily card and its prize and leave the home panel; a drag from level 1's plane to its strip
// wins; after a reload level 2 and the coins are still there. Positions come from the game: the
// page's interface report, and `skylanes levels show` at the canvas's own size.
// A page whose IndexedDB is refused shows one line and still plays, and one whose IndexedDB
// hangs plays on after 10 s (--refused). A browser
// killed once the win is on screen keeps the win (--killed).
//   node browser.js SITE_DIR NATIVE_PROGRAM ARTIFACTS_DIR [--refused | --killed]
'use strict';
const { spawn, execFileSync } = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const { chromium } = require(path.join(process.env.SKYLANES_NODE_MODULES, 'playwright-core'));

const [site, native, artifacts] = process.argv.slice(2, 5);
const refusedOnly = process.argv.includes('--refused');
const killedOnly = process.argv.includes('--killed');
// As root (CI) Chromium needs --no-sandbox; WebGL 2 is SwiftShader's without a GPU.
const browserArgs = ['--no-sandbox', '--enable-unsafe-swiftshader', '--use-angle=swiftshader', '--ignore-gpu-blocklist'];
fs.mkdirSync(artifacts, { recursive: true });

function serve() {
  return new Promise((resolve, reject) => {
    const server = spawn('/usr/bin/python3', [path.join(__dirname, '..', 'serve.py'), site, '--port', '0']);
    server.stdout.on('data', (chunk) => {
      const m = /http:\/\/127\.0\.0\.1:\d+\//.exec(String(chunk));
      if (m) resolve({ server, url: m[0] });
    });
    server.on('exit', (code) => reject(new Error('the server stopped: ' + code)));
  });
}

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
function check(ok, what) {
  if (!ok) throw new Error(what);
  console.log('  ok   ' + what);
}

// The items the interface shows now, by path (drawable pixels, y from the top).
async function items(page) {
  const report = await page.evaluate(() => JSON.parse(Module.UTF8ToString(Module._skylanes_interface())));
  const byPath = {};
  for (const item of report.items || []) byPath[item.path] = item;
  return { report, byPath };
}
async function waitForItem(page, itemPath, seconds = 20, orBelow = false) {
  for (let t = 0; t < seconds * 10; t++) {
    const { byPath } = await items(page);
    if (byPath[itemPath]) return byPath[itemPath];
    const below = orBelow && Object.keys(byPath).find((p) => p.startsWith(itemPath + '/'));
    if (below) return byPath[below];
    await sleep(100);
  }
  throw new Error('the game never showed ' + itemPath);
}
// The HUD's coin total once it has stopped counting up (the same for a second of frames).
async function settledCoins(page) {
  let last = null, same = 0;
  for (let t = 0; t < 300; t++) {
    const { byPath } = await items(page);
    const now = byPath['Canvas/HUD/Coin'] ? byPath['Canvas/HUD/Coin'].text : null;
    same = now !== null && now === last ? same + 1 : 0;
    last = now;
    if (same >= 10) return now;
    await sleep(100);
  }
  throw new Error('the coin total never settled: ' + last);
}
// An item's centre in the page's CSS pixels.
async function centre(page, item) {
  const ratio = await page.evaluate(() => {
    const c = document.getElementById('canvas');
    return c.width / c.clientWidth;
  });
  return { x: (item.rect.x + item.rect.width / 2) / ratio, y: (item.rect.y + item.rect.height / 2) / ratio, ratio };
}

async function tap(page, touch, at) {
  if (touch) await page.touchscreen.tap(at.x, at.y);
  else await page.mouse.click(at.x, at.y);
}
// A finger (CDP touch events) or the mouse from `from` to `to` in steps.
async function drag(page, touch, from, to) {
  const steps = 12;
  const points = [...Array(steps + 1).keys()].map((i) => ({
    x: from.x + ((to.x - from.x) * i) / steps, y: from.y + ((to.y - from.y) * i) / steps }));
  if (!touch) {
    await page.mouse.move(from.x, from.y);
    await page.mouse.down();
    for (const p of points) { await page.mouse.move(p.x, p.y); await sleep(30); }
    await page.mouse.up();
    return;
  }
  const cdp = await page.context().newCDPSession(page);
  const touchAt = (type, p) => cdp.send('Input.dispatchTouchEvent',
    { type, touchPoints: type === 'touchEnd' ? [] : [{ x: p.x, y: p.y, id: 1 }] });
  await touchAt('touchStart', points[0]);
  for (const p of points.slice(1)) { await sleep(30); await touchAt('touchMove', p); }
  await touchAt('touchEnd', points[points.length - 1]);
}

async function open(page, url, consoleLines) {
  const started = Date.now();
  await page.goto(url);
  for (let t = 0; t < 600; t++) {
    if (consoleLines.some((l) => l.includes('first frame on screen'))) return Date.now() - started;
    await sleep(100);
  }
  throw new Error('no first frame within a minute; the page said:\n' + consoleLines.slice(-20).join('\n'));
}

// From a fresh first frame: the daily card and its prize taken, the home panel left.
async function toLevelOne(page, touch, shot) {
  const card = await waitForItem(page, 'Canvas/DailyPanel/DailyLotteryPanel/DailyLottery/Cards/Card1');
  await sleep(500);
  await tap(page, touch, await centre(page, card));
  const receive = await waitForItem(page, 'Canvas/DailyPanel/DailyLotteryPanel/Receive');
  await sleep(1200);  // the card turns
  await shot('2-daily-card');
  await tap(page, touch, await centre(page, receive));
  await sleep(800);
  let { byPath } = await items(page);
  check(!byPath['Canvas/DailyPanel/DailyLotteryPanel'], 'the daily card and its prize were taken');
  await shot('3-prize-taken');
  await tap(page, touch, await centre(page, await waitForItem(page, 'Canvas/Home/Play')));
  for (let t = 0; t < 50; t++) {
    ({ byPath } = await items(page));
    if (!byPath['Canvas/Home/Play']) break;
    await sleep(100);
  }
  check(!byPath['Canvas/Home/Play'], 'the home panel was left');
  await shot('4-level-1');
}

// A drag from level 1's plane to its strip, where the game puts them at this canvas's size;
// returns the coins before and as soon as the win has paid them (the count-up not waited for).
async function winLevelOne(page, touch) {
  const size = await page.evaluate(() => [document.getElementById('canvas').width, document.getElementById('canvas').height]);
  const level = JSON.parse(execFileSync(native, ['levels', 'show', '1', '--size', `${size[0]}x${size[1]}`]));
  const at = (objectName) => level.objects.find((o) => o.name === objectName).window;
  const ratio = size[0] / (await page.evaluate(() => document.getElementById('canvas').clientWidth));
  const plane = at('Red 0'), strip = at('Landing');
  const coinsBefore = await settledCoins(page);
  let byPath;
  await drag(page, touch, { x: plane[0] / ratio, y: plane[1] / ratio }, { x: strip[0] / ratio, y: strip[1] / ratio });
  // The win pays its coins at once (level 2 follows when the player goes on, or at a reload).
  let coins = '';
  for (let t = 0; t < 1500; t++) {
    ({ byPath } = await items(page));
    coins = byPath['Canvas/HUD/Coin'] ? byPath['Canvas/HUD/Coin'].text : '';
    if (Number(coins) > Number(coinsBefore)) break;
    await sleep(20);
  }
  return { coinsBefore, coins };
}

async function playthrough(browser, url, name, contextOptions) {
  console.log(name + ':');
  const context = await browser.newContext(contextOptions);
  const page = await context.newPage();
  const lines = [];
  page.on('console', (m) => lines.push(m.text()));
  page.on('pageerror', (e) => lines.push('page error: ' + e.message + '\n' + e.stack));
  const touch = !!contextOptions.hasTouch;
  const shot = (step) => page.screenshot({ path: path.join(artifacts, `${name}-${step}.png`) });

  const ms = await open(page, url, lines);
  await shot('1-first-frame');
  check(true, `first frame after ${ms} ms`);

  await toLevelOne(page, touch, shot);
  const { coinsBefore } = await winLevelOne(page, touch);
  const coins = await settledCoins(page);  // the total counts up to the stored balance
  await shot('5-won');
  check(Number(coins) > Number(coinsBefore), `the drag won level 1: ${coinsBefore} coins became ${coins}`);
  const { syncs, longestSyncMs } = await page.evaluate(() => Module.skylanesPage);
  check(syncs > 0, `the saves were copied to IndexedDB (${syncs} copies, the slowest ${Math.round(longestSyncMs)} ms)`);
  await sleep(500);  // the last copy completes

  lines.length = 0;
  await open(page, url.split('?')[0], lines);
  await waitForItem(page, 'Canvas/HUD/LevelNumber');  // past the start-up scene
  const reloadedCoins = await settledCoins(page);
  let { byPath } = await items(page);
  await shot('6-reloaded');
  check(byPath['Canvas/HUD/LevelNumber'] && byPath['Canvas/HUD/LevelNumber'].text === '2', 'after a reload level 2 is still there');
  check(reloadedCoins === coins, `after a reload the ${coins} coins are still there (${reloadedCoins})`);
  check(!byPath['Canvas/DailyPanel/DailyLotteryPanel'], 'after a reload the daily reward is not offered again');

  // Turned sideways, the canvas follows at the same pixel ratio and the layout follows it.
  const before = contextOptions.viewport;
  await page.setViewportSize({ width: before.height, height: before.width });
  let canvas = [0, 0];
  for (let t = 0; t < 50; t++) {
    canvas = await page.evaluate(() => [document.getElementById('canvas').width, document.getElementById('canvas').height]);
    if (canvas[0] > canvas[1] === before.height > before.width) break;
    await sleep(100);
  }
  await sleep(500);
  ({ byPath } = await items(page));
  await shot('7-turned');
  const ratio2 = contextOptions.deviceScaleFactor || 1;
  check(canvas[0] === before.height * ratio2 && canvas[1] === before.width * ratio2,
        `turned, the canvas is ${canvas[0]}x${canvas[1]} device pixels`);
  const coin = byPath['Canvas/HUD/Coin'];
  check(coin && coin.rect.x + coin.rect.width <= canvas[0] && coin.rect.y + coin.rect.height <= canvas[1],
        'turned, the interface is laid out inside the new canvas');
  await context.close();
}

// The browser killed as soon as the frame showing level 1's win is on screen, its copy to
// IndexedDB slowed to 6 s (as a busy disk would): started again on the same profile, the
// win, its coins and level 2 are there. A copy made after the frame is shown loses them.
async function killedBrowser(url) {
  console.log('killed browser:');
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'skylanes-profile-'));
  const launch = () => chromium.launchPersistentContext(profile, {
    executablePath: '/usr/bin/chromium', headless: true, args: browserArgs,
    viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true });
  try {
    let context = await launch();
    let page = context.pages()[0] || await context.newPage();
    const lines = [];
    page.on('console', (m) => lines.push(m.text()));
    const shot = (step) => page.screenshot({ path: path.join(artifacts, `killed-${step}.png`) });
    await open(page, url, lines);
    await toLevelOne(page, true, shot);
    await page.evaluate(() => {
      const idbfs = Module.IDBFS, copy = idbfs.syncfs;
      idbfs.syncfs = function (mount, populate, done) { setTimeout(() => copy.call(idbfs, mount, populate, done), 6000); };
    });
    const { coinsBefore, coins } = await winLevelOne(page, true);
    check(Number(coins) > Number(coinsBefore), `the drag won level 1: ${coinsBefore} coins became ${coins}`);
    // Two frames shown after the one whose step paid the coins: the player has seen the win.
    const shownAtWin = await page.evaluate(() => Module.skylanesPage.framesShown);
    let shown = shownAtWin;
    for (let t = 0; t < 6000 && shown < shownAtWin + 2; t++) {
      await sleep(5);
      shown = await page.evaluate(() => Module.skylanesPage.framesShown);
    }
    check(shown >= shownAtWin + 2, `frames shown after the win: ${shown - shownAtWin}`);
    const slowest = await page.evaluate(() => Module.skylanesPage.longestSyncMs);
    execFileSync('pkill', ['-KILL', '-f', profile]);
    console.log(`  (killed; the slowest copy to IndexedDB took ${Math.round(slowest)} ms)`);
    await context.close().catch(() => {});
    for (let t = 0; t < 50; t++) {
      try { execFileSync('pgrep', ['-f', profile]); } catch (e) { break; }  // pgrep fails once none is left
      await sleep(100);
    }

    context = await launch();
    page = context.pages()[0] || await context.newPage();
    lines.length = 0;
    page.on('console', (m) => lines.push(m.text()));
    await open(page, url.split('?')[0], lines);
    await waitForItem(page, 'Canvas/HUD/LevelNumber');
    const kept = await settledCoins(page);
    await shot('after-restart');
    const { byPath } = await items(page);
    check(byPath['Canvas/HUD/LevelNumber'] && byPath['Canvas/HUD/LevelNumber'].text === '2',
          'after the killed browser level 2 is still there');
    // (the HUD may have shown a step of its count-up at the kill: at least that many are kept)
    check(Number(kept) > Number(coinsBefore) && Number(kept) >= Number(coins),
          `after the killed browser the won coins are still there: ${kept} (${coinsBefore} before the win)`);
    await context.close();
  } finally {
    fs.rmSync(profile, { recursive: true, force: true });
  }
}

async function refusedStore(browser, url) {
  console.log('refused store:');
  const context = await browser.newContext({ viewport: { width: 390, height: 844 }, deviceScaleFactor: 2,
                                              isMobile: true, hasTouch: true });
  // As a private window or a full disk does: IndexedDB refuses to open.
  await context.addInitScript(() => {
    IDBFactory.prototype.open = function () { throw new DOMException('refused for this test', 'SecurityError'); };
  });
  const page = await context.newPage();
  const lines = [];
  page.on('console', (m) => lines.push(m.text()));
  await open(page, url, lines);
  const notice = await page.evaluate(() => {
    const n = document.getElementById('notice');
    return n.style.display === 'block' ? n.textContent : '';
  });
  check(notice === 'This browser cannot keep progress; the game plays on.', `one line on screen: "${notice}"`);
  const card = await waitForItem(page, 'Canvas/DailyPanel/DailyLotteryPanel/DailyLottery/Cards/Card1');
  await sleep(500);
  await page.touchscreen.tap((await centre(page, card)).x, (await centre(page, card)).y);
  await waitForItem(page, 'Canvas/DailyPanel/DailyLotteryPanel/DailyLottery/Cards/Card1/Faces', 20, true);
  await sleep(1200);
  await page.screenshot({ path: path.join(artifacts, 'refused-store.png') });
  check(true, 'the game plays on: the card turned to show its prize');
  await context.close();
}

// IndexedDB that never completes a copy: the frame after a write waits 10 s at most, then the
// game draws on (the copy still pending) and the player can go on.
async function hungStore(browser, url) {
  console.log('hung store:');
  const context = await browser.newContext({ viewport: { width: 390, height: 844 }, deviceScaleFactor: 2,
                                              isMobile: true, hasTouch: true });
  const page = await context.newPage();
  const lines = [];
  page.on('console', (m) => lines.push(m.text()));
  await open(page, url, lines);
  await page.evaluate(() => { Module.IDBFS.syncfs = function () {}; });
  const hungAt = Date.now();
  const card = await waitForItem(page, 'Canvas/DailyPanel/DailyLotteryPanel/DailyLottery/Cards/Card1', 40);
  await sleep(500);
  await page.touchscreen.tap((await centre(page, card)).x, (await centre(page, card)).y);
  await waitForItem(page, 'Canvas/DailyPanel/DailyLotteryPanel/Receive', 40);
  const framesAt = async () => page.evaluate(() => Module.skylanesPage.framesShown);
  const before = await framesAt();
  await sleep(1000);
  const after = await framesAt();
  await page.screenshot({ path: path.join(artifacts, 'hung-store.png') });
  check(after > before && lines.some((l) => l.includes('IndexedDB has not kept the last write after 10 s')),
        `with a copy that never completes the game said so and plays on: the card turned ` +
        `${((Date.now() - hungAt) / 1000).toFixed(1)} s after the copies hung, ${after - before} frames in the last second`);
  await context.close();
}

(async () => {
  const { server, url } = await serve();
  if (killedOnly) {
    try { await killedBrowser(url + '?seed=1'); } finally { server.kill(); }
    return;
  }
  const browser = await chromium.launch({ executablePath: '/usr/bin/chromium', headless: true, args: browserArgs });
  try {
    if (refusedOnly) {
      await refusedStore(browser, url + '?seed=1');
      await hungStore(browser, url + '?seed=1');
    } else {
      await playthrough(browser, url + '?seed=1', 'phone',
                        { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true });
      await playthrough(browser, url + '?seed=1', 'desktop', { viewport: { width: 1280, height: 800 }, deviceScaleFactor: 1 });
    }
  } finally {
    await browser.close();
    server.kill();
  }
})().catch((e) => {
  console.error('FAIL ' + (e && e.stack || e));
  process.exit(1);
});
