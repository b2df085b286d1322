// The browser build in a real Chromium: Debian's chromium, headless, driven by playwright-core.
// Each product's page is opened as a player would, tapped with real pointer events (mouse on a
// desktop-sized page, touch on phone-sized ones), and looked at through screenshots.
//   ZT_WEB_PRODUCTS="quorvia vexlo"  limits the products (default: every built one)
//   ZT_WEB_SHOTS=DIR                  where the screenshots go (default build/web/shots)
//   ZT_CHROMIUM=PATH                  the browser (default: chromium on PATH)
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';
import { execFileSync } from 'node:child_process';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';
import { startServer } from './serve.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const webRoot = path.resolve(here, '..', '..', 'build', 'web');
const shots = path.resolve(process.env.ZT_WEB_SHOTS || path.join(webRoot, 'shots'));
const wanted = (process.env.ZT_WEB_PRODUCTS || 'quorvia vexlo drumlet').split(/\s+/).filter(Boolean);
const VIEW_W = 720, VIEW_H = 1280;

function findChromium() {
  if (process.env.ZT_CHROMIUM) return process.env.ZT_CHROMIUM;
  for (const name of ['chromium', 'chromium-browser']) {
    try {
      return execFileSync('sh', ['-c', `command -v ${name}`]).toString().trim();
    } catch { /* next */ }
  }
  throw new Error('no chromium on PATH (scripts/install-deps installs it; ZT_CHROMIUM names another)');
}

let server, browser, base;
const figures = {};

before(async () => {
  for (const p of wanted)
    assert.ok(fs.existsSync(path.join(webRoot, p, 'index.html')), `build/web/${p} is not built (scripts/web)`);
  fs.mkdirSync(shots, { recursive: true });
  server = await startServer({ root: webRoot });
  base = `http://127.0.0.1:${server.address().port}`;
  browser = await chromium.launch({
    executablePath: findChromium(),
    headless: true,
    // WebGL through SwiftShader; no calls home from a closed network.
    args: ['--enable-unsafe-swiftshader', '--use-angle=swiftshader', '--disable-background-networking',
      '--disable-component-update', '--disable-sync', '--no-first-run', '--disable-quic',
      '--autoplay-policy=user-gesture-required'],
  });
});

after(async () => {
  if (browser) await browser.close();
  if (server) server.close();
  if (Object.keys(figures).length) {
    fs.writeFileSync(path.join(shots, 'figures.json'), JSON.stringify(figures, null, 2) + '\n');
    console.log('figures: ' + JSON.stringify(figures));
  }
});

// A page of one product in a fresh browser profile, with the game's log kept for failures.
async function open(context, product) {
  const page = await context.newPage();
  const log = [];
  page.on('console', (m) => log.push(`${m.type()}: ${m.text()}`));
  page.on('pageerror', (e) => log.push(`page error: ${e.message}`));
  page.gameLog = log;
  page.on('close', () => fs.writeFileSync(path.join(shots, `${product}-console.log`), log.join('\n') + '\n'));
  await page.goto(`${base}/${product}/`);
  await firstFrame(page);
  return page;
}

async function firstFrame(page) {
  try {
    await page.waitForFunction(() => window.Module && Module.ztFirstFrameAt !== undefined, null, { timeout: 30000 });
  } catch (e) {
    throw new Error(`no first frame: ${e.message}\n${page.gameLog.join('\n')}`);
  }
  return page.evaluate(() => Module.ztFirstFrameAt);
}

const call = (page, fn, arg) =>
  page.evaluate(([f, a]) => Module.ccall(f, 'string', a === undefined ? [] : ['string'], a === undefined ? [] : [a]), [fn, arg]);
const scene = (page) => call(page, 'zt_scene');
async function key(page, name) {
  const out = await call(page, 'zt_query', `print-key ${name}`);
  return out.split('\n')[0];
}

// The page point of a point of the game's 720 x 1280 view: the view is letterboxed in the canvas.
async function pagePoint(page, x, y) {
  const box = await page.locator('#canvas').boundingBox();
  const scale = Math.min(box.width / VIEW_W, box.height / VIEW_H);
  return {
    x: box.x + (box.width - VIEW_W * scale) / 2 + x * scale,
    y: box.y + (box.height - VIEW_H * scale) / 2 + y * scale,
  };
}

// A player's tap on an active object: a mouse click, or a finger on touch pages.
async function tap(page, name, { touch = false, timeout = 10000 } = {}) {
  let where = '';
  const until = Date.now() + timeout;
  while (!(where = await call(page, 'zt_object_point', name))) {
    if (Date.now() > until) throw new Error(`no active "${name}" in scene ${await scene(page)}`);
    await page.waitForTimeout(100);
  }
  const [x, y] = where.split(' ').map(Number);
  const p = await pagePoint(page, x, y);
  if (touch) await page.touchscreen.tap(p.x, p.y);
  else await page.mouse.click(p.x, p.y);
}

async function waitScene(page, name, timeout = 15000) {
  const until = Date.now() + timeout;
  let now = '';
  while ((now = await scene(page)) !== name) {
    if (Date.now() > until) throw new Error(`scene ${now}, not ${name}\n${page.gameLog.slice(-20).join('\n')}`);
    await page.waitForTimeout(100);
  }
}

// Taps NAME until done() holds, as a player taps again when a button did not answer (a panel
// still sliding in on a busy machine).
async function tapUntil(page, name, done, what, opts = {}) {
  for (let i = 0; i < 8; ++i) {
    if (await done()) return;
    await tap(page, name, { ...opts, timeout: 5000 }).catch(() => {});
    for (let t = 0; t < 15 && !(await done()); ++t) await page.waitForTimeout(100);
  }
  if (await done()) return;
  throw new Error(`${what}: still not so after 8 taps on "${name}" (scene ${await scene(page)})\n` +
    page.gameLog.slice(-15).join('\n'));
}

const active = async (page, name) => (await call(page, 'zt_object_point', name)) !== '';

// The consent panel of a first start: "No", then close.
async function answerConsent(page, opts) {
  await tapUntil(page, 'ButtonGDPRNo', async () => !/absent/.test(await key(page, 'GDPR')), 'consent answered', opts);
  await tapUntil(page, 'ButtonGDPRClose', async () => !(await active(page, 'ButtonGDPRClose')), 'consent panel closed', opts);
}

// The menu's play button, once: it leads out of the menu.
const play = (page, opts) =>
  tapUntil(page, 'ButtonPlay', async () => (await scene(page)) !== 'Splash', 'the menu left', opts);

const shot = (page, name) => page.screenshot({ path: path.join(shots, name) });

function pageBytes(product) {
  const dir = path.join(webRoot, product);
  return fs.readdirSync(dir).reduce((n, f) => n + fs.statSync(path.join(dir, f)).size, 0);
}

// What the page weighs on the wire: scripts/serve compresses the page, its script and its
// wasm; the data file (WebP and Ogg Vorbis) goes as it is.
function pageWireBytes(product) {
  const dir = path.join(webRoot, product);
  return fs.readdirSync(dir).reduce((n, f) => {
    const file = path.join(dir, f);
    return n + (/\.(html|js|wasm)$/.test(f) ? zlib.gzipSync(fs.readFileSync(file), { level: 6 }).length : fs.statSync(file).size);
  }, 0);
}

// Every picture and sound the page used so far was found and decoded: the game logs each one
// that was not.
async function assertAssetsLoaded(page) {
  const log = await page.evaluate(() => Module.ztGameLog());
  assert.ok(/audio: \d+ Hz/.test(log), `the page's audio never opened:\n${log.slice(-2000)}`);
  const failed = log.split('\n').filter((l) => /cannot decode|cannot load|cannot read its length|not found|is not a PNG/.test(l));
  assert.deepEqual(failed, [], 'pictures or sounds that failed in the page');
}

test('Quorvia: consent, play, the first creature by real clicks, and it survives a reload', { skip: !wanted.includes('quorvia') }, async () => {
  const context = await browser.newContext({ viewport: { width: 1280, height: 800 } });
  const page = await open(context, 'quorvia');
  figures.quorviaStartMs = Math.round(await page.evaluate(() => Module.ztFirstFrameAt));
  figures.quorviaBytes = pageBytes('quorvia');
  figures.quorviaWireBytes = pageWireBytes('quorvia');
  assert.equal(await scene(page), 'Splash');
  await page.waitForTimeout(500);
  await shot(page, 'quorvia-consent.png');
  await answerConsent(page);
  await play(page);
  // A new player's first play: the tutorial, whose play button shows once the glove has
  // opened its egg, then the versus screen, then the first stage.
  await waitScene(page, 'Tutorial');
  await tap(page, 'ButtonPlay', { timeout: 20000 });
  await shot(page, 'quorvia-tutorial.png');
  await tapUntil(page, 'ButtonPlay', async () => (await scene(page)) !== 'Tutorial', 'the tutorial left');
  await waitScene(page, 'BattlePanel');
  await page.waitForTimeout(1000);
  await shot(page, 'quorvia-versus.png');
  await waitScene(page, 'Gameplay', 20000);
  // Sound: the first click woke the page's audio.
  await page.waitForFunction(() => Module.SDL2 && Module.SDL2.audioContext && Module.SDL2.audioContext.state === 'running',
    null, { timeout: 5000 });

  await page.waitForTimeout(1000);
  await page.evaluate(() => Module.ccall('zt_frame_times', 'string', ['number'], [1]));
  // The browser's own pace meanwhile: the time between animation frames.
  await page.evaluate(() => {
    window.ztGaps = [];
    let last = performance.now();
    const step = (t) => { window.ztGaps.push(t - last); last = t; if (window.ztGaps.length < 100000) requestAnimationFrame(step); };
    requestAnimationFrame(step);
  });
  let taps = 0;
  while (!/^TOTALZRB=1$/.test(await key(page, 'TOTALZRB'))) {
    assert.ok(++taps <= 60, `no creature after 60 taps (${await key(page, 'TOTALZRB')})\n${page.gameLog.slice(-20).join('\n')}`);
    await tap(page, 'BigEgg');
    await page.waitForTimeout(250);
  }
  const times = (await page.evaluate(() => Module.ccall('zt_frame_times', 'string', ['number'], [0]))).split(' ').map(Number);
  figures.eggStageFrames = times[0];
  figures.eggStageFrameMeanMs = +times[1].toFixed(2);
  figures.eggStageFrameLongestMs = +times[2].toFixed(2);
  const gaps = await page.evaluate(() => window.ztGaps.slice(1).sort((a, b) => a - b));
  figures.eggStageAnimationFrameMedianMs = +gaps[Math.floor(gaps.length / 2)].toFixed(2);
  figures.eggStageAnimationFrameP95Ms = +gaps[Math.floor(gaps.length * 0.95)].toFixed(2);
  // Revealed: a tap after a second colours the black figure.
  await page.waitForTimeout(1500);
  await tap(page, 'BigEgg').catch(() => {});
  await page.waitForTimeout(1500);
  await shot(page, 'quorvia-first-creature.png');
  await assertAssetsLoaded(page);

  await page.waitForFunction(() => Module.ztSaved(), null, { timeout: 10000 });
  await page.reload();
  await firstFrame(page);
  assert.equal(await key(page, 'TOTALZRB'), 'TOTALZRB=1');
  await page.waitForTimeout(1500);
  await shot(page, 'quorvia-after-reload.png');

  // The returning player's interstitial: tapping it opens the advertiser's page in a new tab,
  // and the game's tab stays.
  await context.route('https://zentorra.example/**', (r) => r.fulfill({ contentType: 'text/html', body: '<title>store</title>' }));
  {
    await page.waitForFunction(() => /showing=interstitial/.test(Module.ccall('zt_query', 'string', ['string'], ['print-ads'])),
      null, { timeout: 10000 });
    const p = await pagePoint(page, VIEW_W / 2, 1150);
    const [tab] = await Promise.all([context.waitForEvent('page', { timeout: 10000 }), page.mouse.click(p.x, p.y)]);
    await tab.waitForLoadState();
    figures.adLinkOpened = tab.url();
    assert.match(tab.url(), /^https:\/\/zentorra\.example\//);
    assert.equal(await scene(page), 'Splash');
  }
  await context.close();
});

// The other editions on phone-sized pages, played with a finger: upright for Drumlet,
// sideways (letterboxed) for Vexlo.
for (const [product, sceneName, viewport] of [
  ['vexlo', 'Puzzle', { width: 915, height: 412 }],
  ['drumlet', 'Cards', { width: 412, height: 915 }],
]) {
  test(`${product}: consent and play by touch reach the first game`, { skip: !wanted.includes(product) }, async () => {
    const context = await browser.newContext({ viewport, hasTouch: true, isMobile: true, deviceScaleFactor: 2 });
    const page = await open(context, product);
    figures[`${product}StartMs`] = Math.round(await page.evaluate(() => Module.ztFirstFrameAt));
    figures[`${product}Bytes`] = pageBytes(product);
    figures[`${product}WireBytes`] = pageWireBytes(product);
    await answerConsent(page, { touch: true });
    await play(page, { touch: true });
    await waitScene(page, sceneName);
    await page.waitForTimeout(2000);
    await shot(page, `${product}-first-game.png`);
    await page.waitForTimeout(4000);
    await shot(page, `${product}-first-game-later.png`);
    await assertAssetsLoaded(page);
    await context.close();
  });
}
