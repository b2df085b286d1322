// The browser build in real browsers: Debian's chromium, headless, driven by playwright-core
// (and its DevTools protocol for the network and processor throttling and the installability
// check), and Debian's firefox-esr over WebDriver BiDi, driven by puppeteer-core. Each page is
// opened as a player would, tapped with real pointer events (mouse on a desktop-sized page,
// touch on phone-sized ones), and looked at through screenshots.
//   ZT_WEB_PRODUCTS="quorvia vexlo"  limits the products (default: every built one)
//   ZT_WEB_SHOTS=DIR                  where the screenshots and figures go (default build/web/shots)
//   ZT_CHROMIUM=PATH, ZT_FIREFOX=PATH the browsers (default: chromium and firefox-esr on PATH)
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import http from 'node:http';
import { spawn, execFileSync } from 'node:child_process';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';
import puppeteer from 'puppeteer-core';
import { startServer } from './serve.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const webRoot = path.resolve(here, '..', '..', 'build', 'web');
const shots = path.resolve(process.env.ZT_WEB_SHOTS || path.join(webRoot, 'shots'));
const wanted = (process.env.ZT_WEB_PRODUCTS || 'quorvia quorvia-g2 vexlo drumlet').split(/\s+/).filter(Boolean);
const VIEW_W = 720, VIEW_H = 1280;
// The phone links the page is measured on: download bits a second and round trip latency.
const SLOW = { latency: 150, downloadThroughput: 1.6e6 / 8, uploadThroughput: 0.75e6 / 8 };
const FAST = { latency: 70, downloadThroughput: 10e6 / 8, uploadThroughput: 5e6 / 8 };
const PHONE = { viewport: { width: 412, height: 915 }, hasTouch: true, isMobile: true, deviceScaleFactor: 3 };

function onPath(names, setting) {
  if (process.env[setting]) return process.env[setting];
  for (const name of names) {
    try {
      return execFileSync('sh', ['-c', `command -v ${name}`]).toString().trim();
    } catch { /* next */ }
  }
  throw new Error(`none of ${names.join(', ')} on PATH (scripts/install-deps installs it; ${setting} names another)`);
}

let server, browser, browserOptions, base;
const figures = {};

before(async () => {
  for (const p of wanted)
    assert.ok(fs.existsSync(path.join(webRoot, p, 'index.html')), `build/web/${p} is not built (scripts/web)`);
  fs.mkdirSync(shots, { recursive: true });
  server = await startServer({ root: webRoot });
  base = `http://127.0.0.1:${server.address().port}`;
  browserOptions = {
    executablePath: onPath(['chromium', 'chromium-browser'], 'ZT_CHROMIUM'),
    headless: true,
    // WebGL through SwiftShader; no calls home from a closed network.
    args: ['--enable-unsafe-swiftshader', '--use-angle=swiftshader', '--disable-background-networking',
      '--disable-component-update', '--disable-sync', '--no-first-run', '--disable-quic',
      '--autoplay-policy=user-gesture-required'],
  };
  browser = await chromium.launch(browserOptions);
});

after(async () => {
  if (browser) await browser.close();
  if (server) server.close();
  if (Object.keys(figures).length) {
    fs.writeFileSync(path.join(shots, 'figures.json'), JSON.stringify(figures, null, 2) + '\n');
    console.log('figures: ' + JSON.stringify(figures));
  }
});

// A game in a page, or in a frame of one: `page` takes the taps, `frame` runs the game.
async function open(context, url, name, { frame = (p) => p.mainFrame(), wait = true } = {}) {
  const page = await context.newPage();
  const log = [];
  page.on('console', (m) => log.push(`${m.type()}: ${m.text()}`));
  page.on('pageerror', (e) => log.push(`page error: ${e.message}`));
  page.on('close', () => fs.writeFileSync(path.join(shots, `${name}-console.log`), log.join('\n') + '\n'));
  await page.goto(url);
  const g = { page, log, frame: null };
  for (let i = 0; i < 100 && !(g.frame = await frame(page)); ++i) await page.waitForTimeout(100);
  if (wait) await firstFrame(g);
  return g;
}

async function firstFrame(g, timeout = 30000) {
  try {
    await g.frame.waitForFunction(() => window.Module && Module.ztFirstFrameAt !== undefined, null, { timeout });
  } catch (e) {
    throw new Error(`no first frame: ${e.message}\n${g.log.join('\n')}`);
  }
  return g.frame.evaluate(() => Module.ztFirstFrameAt);
}

const call = (g, fn, arg) =>
  g.frame.evaluate(([f, a]) => Module.ccall(f, 'string', a === undefined ? [] : ['string'], a === undefined ? [] : [a]), [fn, arg]);
const scene = (g) => call(g, 'zt_scene');
const query = (g, line) => call(g, 'zt_query', line);
const key = async (g, name) => (await query(g, `print-key ${name}`)).split('\n')[0];
const frameTimes = async (g, reset = 0) =>
  (await g.frame.evaluate((r) => Module.ccall('zt_frame_times', 'string', ['number'], [r]), reset)).split(' ').map(Number);

// The page point of a point of the game's 720 x 1280 view: the view is letterboxed in the canvas.
async function pagePoint(g, x, y) {
  const box = await g.frame.locator('#canvas').boundingBox();
  const scale = Math.min(box.width / VIEW_W, box.height / VIEW_H);
  return {
    x: box.x + (box.width - VIEW_W * scale) / 2 + x * scale,
    y: box.y + (box.height - VIEW_H * scale) / 2 + y * scale,
  };
}

async function tapAt(g, x, y, touch) {
  const p = await pagePoint(g, x, y);
  if (touch) await g.page.touchscreen.tap(p.x, p.y);
  else await g.page.mouse.click(p.x, p.y);
}

// A player's tap on an active object: a mouse click, or a finger on touch pages.
async function tap(g, name, { touch = false, timeout = 10000 } = {}) {
  let where = '';
  const until = Date.now() + timeout;
  while (!(where = await call(g, 'zt_object_point', name))) {
    if (Date.now() > until) throw new Error(`no active "${name}" in scene ${await scene(g)}`);
    await g.page.waitForTimeout(100);
  }
  const [x, y] = where.split(' ').map(Number);
  await tapAt(g, x, y, touch);
}

async function waitScene(g, name, timeout = 15000) {
  const until = Date.now() + timeout;
  let now = '';
  while ((now = await scene(g)) !== name) {
    if (Date.now() > until) throw new Error(`scene ${now}, not ${name}\n${g.log.slice(-20).join('\n')}`);
    await g.page.waitForTimeout(100);
  }
}

// Taps NAME until done() holds, as a player taps again when a button did not answer (a panel
// still sliding in on a busy machine).
async function tapUntil(g, name, done, what, opts = {}) {
  for (let i = 0; i < 8; ++i) {
    if (await done()) return;
    await tap(g, name, { ...opts, timeout: 5000 }).catch(() => {});
    for (let t = 0; t < 15 && !(await done()); ++t) await g.page.waitForTimeout(100);
  }
  if (await done()) return;
  throw new Error(`${what}: still not so after 8 taps on "${name}" (scene ${await scene(g)})\n` + g.log.slice(-15).join('\n'));
}

const active = async (g, name) => (await call(g, 'zt_object_point', name)) !== '';

// The consent panel of a first start: "No", then close.
async function answerConsent(g, opts) {
  await tapUntil(g, 'ButtonGDPRNo', async () => !/absent/.test(await key(g, 'GDPR')), 'consent answered', opts);
  await tapUntil(g, 'ButtonGDPRClose', async () => !(await active(g, 'ButtonGDPRClose')), 'consent panel closed', opts);
}

// The menu's play button, once: it leads out of the menu (or, before the rest of the assets
// are in, to the loading screen).
const play = (g, opts) =>
  tapUntil(g, 'ButtonPlay', async () => (await g.frame.evaluate(() => !document.getElementById('loading').hidden)) ||
    (await scene(g)) !== 'Splash', 'the menu left', opts);

const shot = (g, name) => g.page.screenshot({ path: path.join(shots, name) });

// Every picture and sound the page used so far was found and decoded: the game logs each one
// that was not.
async function assertAssetsLoaded(g) {
  const log = await g.frame.evaluate(() => Module.ztGameLog());
  assert.ok(/audio: \d+ Hz/.test(log), `the page's audio never opened:\n${log.slice(-2000)}`);
  const failed = log.split('\n').filter((l) => /cannot decode|cannot load|cannot read its length|not found|is not a PNG/.test(l));
  assert.deepEqual(failed, [], 'pictures or sounds that failed in the page');
}

// The page's own downloads as the server sent them (the bodies, compressed where they were):
// what a visit costs on the wire, whoever fetched it (the page or its service worker).
function wire() {
  const start = server.sent.bytes, files = server.sent.files.length;
  return { bytes: () => server.sent.bytes - start, files: () => server.sent.files.slice(files) };
}

// The server gone: nothing answers on its port.
function stopServer() {
  return new Promise((resolve) => {
    server.close(resolve);
    server.closeAllConnections();
  });
}

// Until the menu takes a tap: its first frame is drawn and the consent panel's button is up.
async function menuTakesTap(g) {
  await firstFrame(g, 120000);
  while (!(await active(g, 'ButtonGDPRNo')) && !(await active(g, 'ButtonPlay'))) await g.page.waitForTimeout(50);
  return g.frame.evaluate(() => performance.now());
}

// Times are printed, not asserted: a busy machine would fail a timed test (the goals: the
// menu takes a tap within 20 s on the slow link and 4 s on the fast one).
// The page's network throttled in the browser. cdp.wire(until) gives the bytes on the wire
// (headers and compressed bodies) of the page's requests that had finished by then.
async function throttle(page, link) {
  const cdp = await page.context().newCDPSession(page);
  await cdp.send('Network.enable');
  await cdp.send('Network.emulateNetworkConditions', { offline: false, ...link });
  const urls = new Map(), done = [];
  cdp.on('Network.requestWillBeSent', (e) => urls.set(e.requestId, e.request.url));
  cdp.on('Network.loadingFinished', (e) => done.push({ url: urls.get(e.requestId), bytes: e.encodedDataLength, at: Date.now() }));
  cdp.wire = (until) => {
    const counted = done.filter((d) => d.at <= until);
    return { bytes: counted.reduce((n, d) => n + d.bytes, 0), urls: counted.map((d) => d.url) };
  };
  return cdp;
}

test('Quorvia on a slow phone link: the menu first, the stage behind the loading screen', { skip: !wanted.includes('quorvia') }, async () => {
  // No service worker: its own fetches would not be throttled with the page's.
  const context = await browser.newContext({ ...PHONE, serviceWorkers: 'block' });
  const page = await context.newPage();
  const cdp = await throttle(page, SLOW);
  const g = { page, log: [], frame: page.mainFrame() };
  page.on('console', (m) => g.log.push(`${m.type()}: ${m.text()}`));
  await page.goto(`${base}/quorvia/`);
  await page.waitForTimeout(3000);
  await shot(g, 'quorvia-loading.png');
  const progress = Number(await page.locator('#bar').getAttribute('aria-valuenow'));
  assert.ok(progress > 3 && progress < 100, `the bar moves while the page loads (${progress} %)`);
  figures.slowMenuMs = Math.round(await menuTakesTap(g));
  const menu = cdp.wire(Date.now());
  figures.slowMenuWireBytes = menu.bytes;
  assert.ok(menu.bytes <= 3e6, `${menu.bytes} bytes before the menu takes a tap`);
  assert.ok(menu.urls.some((u) => /menu-[0-9a-f]+\.pack$/.test(u)) && !menu.urls.some((u) => /rest-/.test(u)),
    `the menu's pack, not the rest: ${menu.urls.join(' ')}`);
  await answerConsent(g, { touch: true });
  // The rest of the assets are still on their way: the stage waits behind the loading screen.
  await play(g, { touch: true });
  await page.waitForTimeout(1000);
  assert.equal(await scene(g), 'Splash');
  assert.equal(await page.locator('#loading').isVisible(), true);
  await shot(g, 'quorvia-waiting-for-the-stage.png');
  await context.close();
});

test('Quorvia: a fast link, the first creature with the processor slowed, a second visit, offline', { skip: !wanted.includes('quorvia') }, async () => {
  // A profile of its own on disk, as a player's browser has (installing is refused in a
  // private one).
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'zt-profile-'));
  const context = await chromium.launchPersistentContext(profile, { ...browserOptions, viewport: { width: 1280, height: 800 } });
  try {
    const sent = wire();
    const page = context.pages()[0] || await context.newPage();
    const cdp = await throttle(page, FAST);
    const g = { page, log: [], frame: page.mainFrame() };
    page.on('console', (m) => g.log.push(`${m.type()}: ${m.text()}`));
    page.on('pageerror', (e) => g.log.push(`page error: ${e.message}`));
    page.on('close', () => fs.writeFileSync(path.join(shots, 'quorvia-console.log'), g.log.join('\n') + '\n'));
    await page.goto(`${base}/quorvia/`);
    figures.fastMenuMs = Math.round(await menuTakesTap(g));
    figures.fastMenuWireBytes = cdp.wire(Date.now()).bytes;
    figures.fastMenuSteps = await page.evaluate(() => window.ztMarks);
    assert.ok(figures.fastMenuWireBytes <= 3e6, `${figures.fastMenuWireBytes} bytes before the menu takes a tap`);
    assert.equal(await scene(g), 'Splash');
    await page.waitForTimeout(500);
    await shot(g, 'quorvia-consent.png');
    // A phone could put it on its home screen.
    const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
    assert.deepEqual(installabilityErrors, [], 'Chromium finds the page installable');
    figures.installabilityErrors = installabilityErrors.length;
    await answerConsent(g);
    await play(g);
    // A new player's first play: the tutorial, whose play button shows once the glove has
    // opened its egg, then the versus screen, then the first stage.
    await waitScene(g, 'Tutorial', 30000);
    await tap(g, 'ButtonPlay', { timeout: 20000 });
    await shot(g, 'quorvia-tutorial.png');
    await tapUntil(g, 'ButtonPlay', async () => (await scene(g)) !== 'Tutorial', 'the tutorial left');
    await waitScene(g, 'BattlePanel');
    await waitScene(g, 'Gameplay', 20000);
    // Sound: the first click woke the page's audio.
    await page.waitForFunction(() => Module.SDL2 && Module.SDL2.audioContext && Module.SDL2.audioContext.state === 'running',
      null, { timeout: 5000 });

    // The egg stage on a phone's processor: the browser's slowed four times.
    await page.waitForTimeout(1000);
    await cdp.send('Emulation.setCPUThrottlingRate', { rate: 4 });
    await frameTimes(g, 1);
    let taps = 0;
    while (!/^TOTALZRB=1$/.test(await key(g, 'TOTALZRB'))) {
      assert.ok(++taps <= 60, `no creature after 60 taps (${await key(g, 'TOTALZRB')})\n${g.log.slice(-20).join('\n')}`);
      await tap(g, 'BigEgg');
      await page.waitForTimeout(250);
    }
    const times = await frameTimes(g);
    await cdp.send('Emulation.setCPUThrottlingRate', { rate: 1 });
    figures.eggStageFramesCpu4x = times[0];
    figures.eggStageFrameMeanMsCpu4x = +times[1].toFixed(2);
    figures.eggStageFrameLongestMsCpu4x = +times[2].toFixed(2);
    figures.eggStageFrameP95MsCpu4x = +times[3].toFixed(2);
    // Revealed: a tap after a second colours the black figure.
    await page.waitForTimeout(1500);
    await tap(g, 'BigEgg').catch(() => {});
    await page.waitForTimeout(1500);
    await shot(g, 'quorvia-first-creature.png');
    await assertAssetsLoaded(g);

    // Every file is kept once the rest has arrived; then a second visit costs next to nothing.
    await page.waitForFunction(() => Module.ztSaved() && window.ztRestIn && navigator.serviceWorker.controller, null, { timeout: 30000 });
    await page.waitForFunction(async () => (await (await caches.open(window.ztCacheName)).keys()).length >= 8, null, { timeout: 10000 });
    figures.firstVisitWireBytes = sent.bytes();
    const again = wire();
    await page.reload();
    figures.secondVisitMenuMs = Math.round(await menuTakesTap(g));
    figures.secondVisitWireBytes = again.bytes();
    assert.ok(figures.secondVisitWireBytes <= 100e3, `a second visit fetched ${figures.secondVisitWireBytes} bytes: ` +
      again.files().map((f) => `${f.url} ${f.bytes}`).join(', '));
    assert.equal(await key(g, 'TOTALZRB'), 'TOTALZRB=1');
    await page.waitForTimeout(1500);
    await shot(g, 'quorvia-after-reload.png');

    // The returning player's interstitial: a tap on it after a look at it (a tap in its first
    // second is no click) opens the advertised sibling's page in a new tab, and the game's tab stays.
    await context.route('https://zentorra.example/**', (r) => r.fulfill({ contentType: 'text/html', body: '<title>store</title>' }));
    await page.waitForFunction(() => /showing=interstitial/.test(Module.ccall('zt_query', 'string', ['string'], ['print-ads'])),
      null, { timeout: 10000 });
    await page.waitForTimeout(1200);
    const p = await pagePoint(g, VIEW_W / 2, 1150);
    const [tab] = await Promise.all([context.waitForEvent('page', { timeout: 10000 }), page.mouse.click(p.x, p.y)]);
    await tab.waitForLoadState();
    figures.adLinkOpened = tab.url();
    assert.match(tab.url(), /^https:\/\/zentorra\.example\//);
    assert.equal(await scene(g), 'Splash');
    await tab.close();

    // No network at all (the browser offline and the server gone): the page comes from its
    // service worker and plays into the egg stage.
    await context.setOffline(true);
    await stopServer();
    await page.reload();
    await menuTakesTap(g);
    const adShowing = async () => /showing=interstitial/.test(await query(g, 'print-ads'));
    await page.waitForFunction(() => /showing=interstitial/.test(Module.ccall('zt_query', 'string', ['string'], ['print-ads'])),
      null, { timeout: 20000 });
    for (let i = 0; i < 20 && (await adShowing()); ++i) {
      await tapAt(g, 648, 72, false);  // the interstitial's close button
      await page.waitForTimeout(300);
    }
    await play(g);
    await waitScene(g, 'Gameplay', 20000);
    await page.waitForTimeout(1000);
    await shot(g, 'quorvia-offline-stage.png');
  } finally {
    await context.close();
    fs.rmSync(profile, { recursive: true, force: true });
    if (!server.listening) server = await startServer({ root: webRoot, port: new URL(base).port });
  }
});

// A plain static file server (no isolation headers, no validators of ours): Python's.
async function plainServer(root) {
  const port = await new Promise((resolve) => {
    const s = http.createServer().listen(0, '127.0.0.1', () => { const p = s.address().port; s.close(() => resolve(p)); });
  });
  const child = spawn('python3', ['-m', 'http.server', String(port), '--bind', '127.0.0.1', '--directory', root],
    { stdio: 'ignore' });
  for (let i = 0; i < 100; ++i) {
    const up = await new Promise((resolve) => http.get(`http://127.0.0.1:${port}/`, (r) => { r.resume(); resolve(true); })
      .on('error', () => resolve(false)));
    if (up) break;
    await new Promise((r) => setTimeout(r, 100));
  }
  return { url: `http://127.0.0.1:${port}`, close: () => child.kill() };
}

test('Drumlet from a plain static server on an upright phone: consent and play by touch reach the cards; a hidden tab pauses', { skip: !wanted.includes('drumlet') }, async () => {
  const plain = await plainServer(webRoot);
  const context = await browser.newContext(PHONE);
  try {
    const g = await open(context, `${plain.url}/drumlet/`, 'drumlet');
    assert.equal(await g.page.evaluate(() => crossOriginIsolated), false);
    figures.phoneCanvas = await g.page.evaluate(() => `${Module.canvas.width}x${Module.canvas.height}`);
    const [w, h] = figures.phoneCanvas.split('x').map(Number);
    assert.ok(w <= VIEW_W && h <= 1600, `a canvas of ${figures.phoneCanvas} for a 720 x 1280 view on a 412 x 915 page`);
    await answerConsent(g, { touch: true });
    await play(g, { touch: true });
    await waitScene(g, 'Cards', 30000);
    await g.page.waitForTimeout(2000);
    await shot(g, 'drumlet-upright-phone.png');
    await assertAssetsLoaded(g);

    // The tab hidden: no frames and no sound, and the store goes to IndexedDB. Headless
    // Chromium keeps every tab visible, so the page is told as a browser tells it.
    const saves = await g.page.evaluate(() => Module.ztSaves());
    const visibility = (state) => g.page.evaluate((s) => {
      Object.defineProperty(document, 'visibilityState', { value: s, configurable: true });
      Object.defineProperty(document, 'hidden', { value: s === 'hidden', configurable: true });
      document.dispatchEvent(new Event('visibilitychange'));
    }, state);
    await visibility('hidden');
    await g.page.waitForTimeout(300);
    const frozen = (await frameTimes(g, 1))[0];
    await g.page.waitForTimeout(1000);
    assert.equal((await frameTimes(g))[0], 0, 'frames while hidden');
    assert.notEqual(await g.page.evaluate(() => Module.SDL2.audioContext.state), 'running');
    await g.page.waitForFunction((n) => Module.ztSaves() > n && Module.ztSaved(), saves, { timeout: 5000 });
    await visibility('visible');
    await g.page.waitForTimeout(1000);
    assert.ok((await frameTimes(g))[0] > 10, `frames after the tab shows again (${frozen} before)`);
    await g.page.close();
  } finally {
    await context.close();
    plain.close();
  }
});

test('Vexlo in another site\'s frame: sideways asks to turn the phone, upright plays by touch', { skip: !wanted.includes('vexlo') }, async () => {
  // The portal's page on one origin, the game on another.
  const portal = http.createServer((req, res) => {
    res.writeHead(200, { 'Content-Type': 'text/html' }).end(`<!doctype html><meta name="viewport" content="width=device-width">
      <style>html,body{margin:0;height:100%;background:#222}iframe{border:0;width:100%;height:100%;display:block}</style>
      <iframe src="${base}/vexlo/" allow="autoplay; fullscreen"></iframe>`);
  });
  await new Promise((r) => portal.listen(0, 'localhost', r));
  const context = await browser.newContext({ ...PHONE, viewport: { width: 915, height: 412 } });
  try {
    const g = await open(context, `http://localhost:${portal.address().port}/`, 'vexlo',
      { frame: (p) => p.frames().find((f) => f.url().startsWith(base)) });
    assert.notEqual(new URL(g.page.url()).origin, base);
    // Sideways: the picture asks to turn the phone, and the game stands still.
    await g.frame.waitForFunction(() => !document.getElementById('turn').hidden, null, { timeout: 5000 });
    await frameTimes(g, 1);
    await g.page.waitForTimeout(1000);
    assert.equal((await frameTimes(g))[0], 0, 'frames while sideways');
    await shot(g, 'vexlo-sideways-phone.png');
    await g.page.setViewportSize(PHONE.viewport);
    await g.frame.waitForFunction(() => document.getElementById('turn').hidden, null, { timeout: 5000 });
    await answerConsent(g, { touch: true });
    await play(g, { touch: true });
    await waitScene(g, 'Puzzle', 30000);
    await g.page.waitForTimeout(2000);
    await shot(g, 'vexlo-upright-phone.png');
    await assertAssetsLoaded(g);
    await g.page.close();
  } finally {
    await context.close();
    portal.close();
  }
});

test('Quorvia: a word for the grown-up when a file cannot be fetched or storage is refused', { skip: !wanted.includes('quorvia') }, async () => {
  const context = await browser.newContext(PHONE);
  try {
    await context.route(/menu-[0-9a-f]+\.pack$/, (r) => r.abort('internetdisconnected'));
    const g = await open(context, `${base}/quorvia/`, 'quorvia-no-network', { wait: false });
    await g.page.locator('#message').waitFor({ state: 'visible', timeout: 10000 });
    assert.match(await g.page.locator('#words').textContent(), /could not be fetched/);
    await shot(g, 'quorvia-cannot-fetch.png');
    await context.unroute(/menu-[0-9a-f]+\.pack$/);
    await g.page.locator('#again').tap();
    await firstFrame(g);
    await g.page.close();

    // A browser that refuses the page its storage: the game plays on and says it will not remember.
    await context.addInitScript(() => {
      Object.defineProperty(window, 'indexedDB', { get() { throw new DOMException('refused', 'SecurityError'); } });
    });
    const r = await open(context, `${base}/quorvia/`, 'quorvia-no-storage');
    await r.page.locator('#note').waitFor({ state: 'visible', timeout: 5000 });
    assert.match(await r.page.locator('#note').textContent(), /progress/);
    await answerConsent(r, { touch: true });
    await shot(r, 'quorvia-no-storage.png');
    await r.page.close();
  } finally {
    await context.close();
  }
});

test('Quorvia without WebGL: drawn in software, the whole page, and played by touch', { skip: !wanted.includes('quorvia') }, async () => {
  const noGl = await chromium.launch({ ...browserOptions, args: [...browserOptions.args, '--disable-webgl', '--disable-3d-apis'] });
  try {
    const g = await open(await noGl.newContext(PHONE), `${base}/quorvia/`, 'quorvia-no-webgl');
    assert.match(await g.page.evaluate(() => Module.ztGameLog()), /renderer software/);
    await g.page.waitForTimeout(1000);
    assert.deepEqual(await g.page.evaluate(() => [Module.canvas.width, Module.canvas.height]), [PHONE.viewport.width, PHONE.viewport.height]);
    await answerConsent(g, { touch: true });
    await shot(g, 'quorvia-no-webgl.png');
    assert.equal(await scene(g), 'Splash');
  } finally {
    await noGl.close();
  }
});

test('Quorvia G2: the page\'s memory after a tour of the menu, the book\'s every page, a stage, cards, puzzle and battle', { skip: !wanted.includes('quorvia-g2') }, async () => {
  const context = await browser.newContext({ viewport: { width: 1280, height: 800 } });
  try {
    const g = await open(context, `${base}/quorvia-g2/`, 'quorvia-g2');
    const memory = () => g.page.evaluate(() => Module.HEAP8.buffer.byteLength);
    figures.g2MenuWasmMemoryMB = +((await memory()) / 2 ** 20).toFixed(1);
    await answerConsent(g);
    await g.page.waitForFunction(() => window.ztRestIn, null, { timeout: 30000 });
    await tapUntil(g, 'ButtonAlmanix', async () => (await scene(g)) === 'Almanix', 'the book opened');
    await g.page.waitForTimeout(1500);
    // Sixteen pages: fifteen turns to the last.
    for (let page = 1; page < 16; ++page) {
      await tap(g, 'ButtonRight');
      await g.page.waitForTimeout(400);
    }
    await shot(g, 'quorvia-g2-book-last-page.png');
    assert.match(await query(g, 'print-object ZorblinGrupo1/ZorblinParte01'), /000241_01/, 'the last page shows 241 to 256');
    for (const name of ['Gameplay', 'Cards', 'Puzzle', 'Battle']) {
      assert.match(await query(g, `load-scene ${name}`), /ok$/);
      await g.page.waitForTimeout(2500);
      assert.equal(await scene(g), name);
    }
    await shot(g, 'quorvia-g2-tour-battle.png');
    await assertAssetsLoaded(g);
    figures.g2TourWasmMemoryMB = +((await memory()) / 2 ** 20).toFixed(1);
    await g.page.close();
  } finally {
    await context.close();
  }
});

test('Quorvia in Firefox: consent, play and the first creature', { skip: !wanted.includes('quorvia') }, async () => {
  const firefox = await puppeteer.launch({
    browser: 'firefox', executablePath: onPath(['firefox-esr', 'firefox'], 'ZT_FIREFOX'), headless: true,
    protocol: 'webDriverBiDi', extraPrefsFirefox: { 'media.autoplay.default': 0, 'webgl.force-enabled': true },
  });
  try {
    const page = await firefox.newPage();
    await page.setViewport({ width: 540, height: 960 });
    const log = [];
    page.on('console', (m) => log.push(`${m.type()}: ${m.text()}`));
    await page.goto(`${base}/quorvia/`);
    await page.waitForFunction(() => window.Module && Module.ztFirstFrameAt !== undefined, { timeout: 60000 });
    const ev = (fn, arg) => page.evaluate((f, a) => Module.ccall(f, 'string', a === undefined ? [] : ['string'], a === undefined ? [] : [a]), fn, arg);
    // Where an object is on the screen: null when it is not, or is moved off it (hidden).
    const onScreen = async (name) => {
      const where = await ev('zt_object_point', name);
      const [x, y] = where ? where.split(' ').map(Number) : [-1, -1];
      return x >= 0 && x < VIEW_W && y >= 0 && y < VIEW_H ? [x, y] : null;
    };
    const click = async (name) => {
      const where = await onScreen(name);
      if (!where) return false;
      const [x, y] = where;
      const box = await (await page.$('#canvas')).boundingBox();
      const s = Math.min(box.width / VIEW_W, box.height / VIEW_H);
      await page.mouse.click(box.x + (box.width - VIEW_W * s) / 2 + x * s, box.y + (box.height - VIEW_H * s) / 2 + y * s);
      return true;
    };
    const until = async (what, done, act, limit = 60) => {
      for (let i = 0; i < limit; ++i) {
        if (await done()) return;
        await act();
        await new Promise((r) => setTimeout(r, 400));
      }
      assert.fail(`Firefox: ${what} (scene ${await ev('zt_scene')})\n${log.slice(-15).join('\n')}`);
    };
    const keyIs = async (k, re) => re.test((await ev('zt_query', `print-key ${k}`)).split('\n')[0]);
    await until('consent', () => keyIs('GDPR', /^GDPR=/), () => click('ButtonGDPRNo'));
    await until('consent closed', async () => !(await onScreen('ButtonGDPRClose')), () => click('ButtonGDPRClose'));
    await until('the tutorial', async () => (await ev('zt_scene')) === 'Tutorial', () => click('ButtonPlay'), 120);
    await until('the stage', async () => (await ev('zt_scene')) === 'Gameplay', () => click('ButtonPlay'), 120);
    await until('the first creature', () => keyIs('TOTALZRB', /^TOTALZRB=1$/), () => click('BigEgg'), 120);
    await page.screenshot({ path: path.join(shots, 'quorvia-firefox-first-creature.png') });
    figures.firefox = await firefox.version();
    // Headless Firefox here has no WebGL: it plays in software.
    figures.firefoxRenderer = ((await page.evaluate(() => Module.ztGameLog())).match(/renderer (\S+)/) || [])[1];
  } finally {
    await firefox.close();
  }
});
