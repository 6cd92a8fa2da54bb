// The static site (scripts/try) in a real browser: Debian's Chromium,
// headless, driven by puppeteer-core, the site served as plain files by a
// server that knows nothing of it. A player opens the page and drives the
// menu with the keyboard, switches an extra on the page and drives it with a
// pad, saves a setup and finds it again after reloading the page; bad
// presets and a bad TorvaneConfig.ini are told on the page; a site whose
// module is missing says so. The same keys give the same dumps in the page's
// module as in the native build.
//
// Usage: node --test site.test.mjs (TORVANE_SITE: the site, default
// build/try; TORVANE_BUILD: the native build for torvane-sim, default
// build/default).
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFile } from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { promisify } from 'node:util';
import puppeteer from 'puppeteer-core';
import {
  sleep, lastFrame, rowsOf, highlighted, title, waitForFrame, panelCell, panelText, press, pressUntilHighlighted,
  backToMainMenu,
} from './driving.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const source = path.resolve(here, '../..');
const site = path.resolve(process.env.TORVANE_SITE || path.join(source, 'build/try'));
const build = path.resolve(process.env.TORVANE_BUILD || path.join(source, 'build/default'));
const chromium = process.env.CHROMIUM || '/usr/bin/chromium';
const SITE_BUDGET = 2 * 1024 * 1024;

// A static file server on loopback and nothing more: files under the site
// by their path, any other path 404, and `missing` files 404 too.
async function serve(root, missing = []) {
  const types = { '.html': 'text/html', '.js': 'text/javascript', '.css': 'text/css', '.wasm': 'application/wasm',
                  '.ttf': 'font/ttf', '.ini': 'text/plain' };
  const server = http.createServer((req, res) => {
    const name = decodeURIComponent(new URL(req.url, 'http://x').pathname).replace(/^\/$/, '/index.html');
    const file = path.join(root, name);
    if (!file.startsWith(root + path.sep) || missing.includes(name.slice(1)) || !fs.existsSync(file) ||
        !fs.statSync(file).isFile()) {
      res.writeHead(404, { 'Content-Type': 'text/plain' }).end('Not found.\n');
      return;
    }
    res.writeHead(200, { 'Content-Type': types[path.extname(file)] || 'application/octet-stream' });
    fs.createReadStream(file).pipe(res);
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  return { server, url: `http://127.0.0.1:${server.address().port}/` };
}

async function launch(profile) {
  return puppeteer.launch({
    executablePath: chromium,
    headless: true,
    userDataDir: profile,
    defaultViewport: { width: 1600, height: 900 },
    args: ['--no-sandbox', '--disable-gpu', '--no-first-run', '--disable-background-networking',
      '--disable-component-update', '--disable-sync'],
  });
}

// The site served (`missing` files answering 404) and a browser of its own,
// both gone when the test ends.
async function siteInBrowser(t, missing = []) {
  const { server, url } = await serve(site, missing);
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'torvane-chromium-'));
  const browser = await launch(profile);
  t.after(async () => {
    await browser.close().catch(() => {});
    server.close();
    fs.rmSync(profile, { recursive: true, force: true });
  });
  return { browser, url };
}

// A page that records its script errors, with a synthetic pad in the
// standard mapping in place of the browser's (none until plugged in).
async function openPage(browser, url) {
  const page = await browser.newPage();
  page.errors = [];
  page.on('pageerror', (error) => page.errors.push(error.message));
  await page.evaluateOnNewDocument(() => {
    window.syntheticPad = null;
    navigator.getGamepads = () => [window.syntheticPad];
  });
  await page.goto(url);
  await page.waitForFunction(() => window.torvane.painted > 0, { timeout: 20000 });
  page.readyMs = await page.evaluate(() => window.torvane.readyAt);
  return page;
}

const siteBytes = (dir) =>
  fs.readdirSync(dir, { withFileTypes: true })
    .reduce((sum, e) => sum + (e.isDirectory() ? siteBytes(path.join(dir, e.name)) : fs.statSync(path.join(dir, e.name)).size), 0);

// Switches the extra on the page and waits for the plug-in's new load: the
// clock starts again from the first frame.
async function switchExtra(page, name) {
  const before = (await lastFrame(page)).frame;
  await page.click(`#tryExtras input[name="${name}"]`);
  await waitForFrame(page, (f) => f.frame < before, `the plug-in loaded again with ${name}`, 10000);
}

async function setTextarea(page, id, text) {
  await page.$eval(`#${id}`, (area, text) => (area.value = text), text);
}

test('the static site in headless Chromium', { timeout: 180000 }, async (t) => {
  assert.ok(fs.existsSync(path.join(site, 'index.html')), `no site in ${site}: run scripts/try`);

  await t.test('at most 2 MB, all of it', () => {
    const bytes = siteBytes(site);
    t.diagnostic(`the site: ${bytes} bytes`);
    assert.ok(bytes <= SITE_BUDGET, `the site is ${bytes} bytes, over its budget of ${SITE_BUDGET}`);
  });

  const { browser, url } = await siteInBrowser(t);
  let page = await openPage(browser, url);
  t.diagnostic(`the first frame painted ${page.readyMs.toFixed(0)} ms after the page began loading`);

  await t.test('F4 and the keypad drive the menu; a spoiler lands on the car and in the panel', async () => {
    assert.equal(await panelText(page, 'connection'), 'Live');
    assert.equal(await panelText(page, 'player'), 'in the vehicle');
    await press(page, 'F4');
    await waitForFrame(page, (f) => title(f) === 'Torvane v0.8' && highlighted(f) === 'Armor', 'the main menu');
    await press(page, 'Numpad2');
    await waitForFrame(page, (f) => highlighted(f) === 'Brakes', 'Numpad 2 moving the cursor');
    await pressUntilHighlighted(page, 'Numpad2', 'Spoiler');
    const before = (await lastFrame(page)).vehicle;
    await press(page, 'Numpad5', 50, 300);
    await waitForFrame(page, (f) => title(f) === 'Spoiler', 'the Spoiler menu');
    await press(page, 'Numpad2', 50, 300);
    await press(page, 'Numpad5', 50, 300);
    const kept = await waitForFrame(page, (f) => rowsOf(f).some((r) => r.text.endsWith(' [SELECTED]') && r.highlighted),
      'the spoiler kept');
    assert.equal(kept.vehicle.mods['0'], before.mods['0'] + 1);
    assert.equal(await panelCell(page, 'Spoiler'), `${kept.vehicle.mods['0'] + 1}/${kept.vehicle.modCounts['0']}`);
    await backToMainMenu(page);
    await press(page, 'F4');
  });

  await t.test('an extra switched on the page: the plug-in loads again with it, the car as it stood', async () => {
    const car = (await lastFrame(page)).vehicle;
    await switchExtra(page, 'controller');
    assert.ok(await page.$eval('#tryExtras input[name="controller"]', (box) => box.checked));
    assert.match(await page.$eval('#tryConfig', (area) => area.value), /^controller=1$/m);
    assert.equal((await lastFrame(page)).vehicle.mods['0'], car.mods['0'], 'the spoiler is still on the car');
    // A pad in the standard mapping: RB held, D-pad right released opens
    // the menu; D-pad down moves, B goes back.
    const setButton = (index, pressed) =>
      page.evaluate((index, pressed) => (window.syntheticPad.buttons[index] = { pressed, value: pressed ? 1 : 0 }),
        index, pressed);
    await page.evaluate(() => {
      window.syntheticPad = { id: 'Synthetic pad', connected: true, mapping: 'standard',
        buttons: Array.from({ length: 17 }, () => ({ pressed: false, value: 0 })) };
    });
    await page.waitForFunction(() => /connected: Synthetic pad/.test(document.getElementById('pad').textContent));
    const RB = 5, DPAD_RIGHT = 15, DPAD_DOWN = 13, B = 1;
    await setButton(RB, true);
    await setButton(DPAD_RIGHT, true);
    await sleep(200);
    await setButton(DPAD_RIGHT, false);
    await setButton(RB, false);
    await waitForFrame(page, (f) => title(f) === 'Torvane v0.8', 'the main menu opened by the pad');
    await sleep(300);
    await setButton(DPAD_DOWN, true);
    await sleep(80);
    await setButton(DPAD_DOWN, false);
    await waitForFrame(page, (f) => highlighted(f) === 'Brakes', 'D-pad down moving the cursor');
    await sleep(300);
    await setButton(B, true);
    await sleep(80);
    await setButton(B, false);
    await waitForFrame(page, (f) => title(f) === undefined, 'B closing the menu');
  });

  await t.test('a setup saved in the page is still there after the page is loaded again', async () => {
    await switchExtra(page, 'saved_setups');
    await press(page, 'F4');
    await waitForFrame(page, (f) => title(f) === 'Torvane v0.8', 'the main menu');
    await pressUntilHighlighted(page, 'Numpad8', 'Saved Setups');
    await press(page, 'Numpad5', 50, 300);
    await waitForFrame(page, (f) => highlighted(f) === 'Setup 1 (empty)', 'the slots, all empty');
    await press(page, 'Numpad5', 50, 300);
    await waitForFrame(page, (f) => highlighted(f) === 'Save Current Car', 'the slot menu');
    await press(page, 'Numpad5', 50, 300);
    await page.waitForFunction(() => document.getElementById('statusText').textContent === 'Saved to setup 1.');
    const saved = await page.evaluate(() => localStorage.getItem('torvane.TorvaneSetups.ini'));
    assert.match(saved, /^\[setup1\]$/m);
    const car = (await lastFrame(page)).vehicle;

    await page.close();
    page = await openPage(browser, url);
    assert.ok(await page.$eval('#tryExtras input[name="saved_setups"]', (box) => box.checked), 'the extras are kept');
    const again = (await lastFrame(page)).vehicle;
    assert.equal(again.preset, car.preset);
    assert.equal(again.mods['0'], car.mods['0'], 'the spoiler fitted before is on the car again');
    await press(page, 'F4');
    await waitForFrame(page, (f) => title(f) === 'Torvane v0.8', 'the main menu after the reload');
    await pressUntilHighlighted(page, 'Numpad8', 'Saved Setups');
    await press(page, 'Numpad5', 50, 300);
    const slots = await waitForFrame(page, (f) => title(f) === 'Saved Setups', 'the slots after the reload');
    assert.ok(!highlighted(slots).endsWith('(empty)'), `slot 1 reads "${highlighted(slots)}"`);
    await backToMainMenu(page);
    await press(page, 'F4');
  });

  await t.test('keys typed into TorvaneConfig.ini stay in the editor and never reach the game', async () => {
    await page.$eval('#tryFiles', (details) => (details.open = true));
    const before = await page.$eval('#tryConfig', (area) => area.value);
    const frame = await lastFrame(page);
    await page.$eval('#tryConfig', (area) => {
      area.focus();
      area.setSelectionRange(area.value.length, area.value.length);
    });
    await page.keyboard.type('menu_key=116');
    await page.keyboard.press('Backspace');
    await page.keyboard.press('ArrowUp');
    await page.keyboard.press('ArrowDown');
    await sleep(300);
    assert.equal(await page.$eval('#tryConfig', (area) => area.value), `${before}menu_key=11`);
    const now = await waitForFrame(page, (f) => f.frame > frame.frame + 10, 'frames going on');
    assert.equal(title(now), undefined, 'the menu opened');
    assert.equal(await panelText(page, 'player'), 'in the vehicle');
    assert.deepEqual(now.vehicle, frame.vehicle);
    await setTextarea(page, 'tryConfig', before);
    await page.$eval('#tryConfig', (area) => area.blur());
  });

  await t.test('presets and a TorvaneConfig.ini the game refuses are told on the page, which goes on', async () => {
    await page.$eval('#tryFiles', (details) => (details.open = true));
    await setTextarea(page, 'tryPresets', '{"presets":[{"name":"mine","primaryColor":"red"}]}');
    await page.click('#tryPresetsApply');
    await page.waitForFunction(() => document.getElementById('tryMessage').classList.contains('error'));
    assert.match(await panelText(page, 'tryMessage'), /^vehicles\.json:1: .*primaryColor/);
    const frame = (await lastFrame(page)).frame;
    await waitForFrame(page, (f) => f.frame > frame + 10, 'frames going on');

    const config = await page.$eval('#tryConfig', (area) => area.value);
    await setTextarea(page, 'tryConfig', config.replace(/^saved_setups=1$/m, 'saved_setups=maybe'));
    await page.click('#tryConfigApply');
    await page.waitForFunction(() => /saved_setups=maybe is not understood/.test(document.getElementById('statusText').textContent));
  });

  await t.test('what the page costs a frame (reported)', async (t) => {
    await page.evaluate(() => {
      window.torvaneTiming.frames = 0;
      window.torvaneTiming.ms = 0;
      window.torvane.painted = 0;
      window.torvane.paintMs = 0;
    });
    await press(page, 'F4');
    await sleep(3000);
    const cost = await page.evaluate(() => ({
      game: window.torvaneTiming.ms / window.torvaneTiming.frames,
      paint: window.torvane.paintMs / window.torvane.painted,
      frames: window.torvaneTiming.frames,
    }));
    assert.ok(cost.frames > 0);
    t.diagnostic(`with the menu open: the game ${cost.game.toFixed(2)} ms a frame, painting ${cost.paint.toFixed(2)} ms, ` +
                 `${(cost.game + cost.paint).toFixed(2)} ms in all (${cost.frames} frames)`);
  });

  await t.test('the page raised no script error', () => assert.deepEqual(page.errors, []));
});

test('a site opened from disk says how to serve it', { timeout: 60000 }, async (t) => {
  const { browser } = await siteInBrowser(t);
  const page = await browser.newPage();
  await page.goto(`file://${path.join(site, 'index.html')}`);
  await page.waitForFunction(() => /could not load/.test(document.getElementById('connection').textContent));
  assert.match(await panelText(page, 'connection'), /opened from a file.*static file server.*python3 -m http\.server/);
});

test('a site without its module says so on the page', { timeout: 60000 }, async (t) => {
  const { browser, url } = await siteInBrowser(t, ['torvane.wasm']);
  const page = await browser.newPage();
  await page.goto(url);
  await page.waitForFunction(() => /could not load/.test(document.getElementById('connection').textContent));
  assert.equal(await panelText(page, 'connection'), 'The game could not load: torvane.wasm: 404 Not Found');
});

// The same keys in the page's module and in the native build, from a fresh
// load each: the dumps agree, draws, car and all.
test('the same keys give the same dumps as the native build', { timeout: 60000 }, async (t) => {
  const torvaneSim = path.join(build, 'torvane-sim');
  assert.ok(fs.existsSync(torvaneSim), `no ${torvaneSim}`);
  // tap is down, a frame, up; waits are in frames.
  const steps = [['tap', 'F4'], ['wait', 20], ['tap', 'NUMPAD2'], ['wait', 12], ['tap', 'NUMPAD5'], ['wait', 20],
    ['tap', 'NUMPAD2'], ['wait', 12], ['tap', 'NUMPAD5'], ['wait', 12], ['tap', 'NUMPAD0'], ['wait', 30]];
  const codes = { F4: 0x73, NUMPAD0: 0x60, NUMPAD2: 0x62, NUMPAD5: 0x65 };

  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'torvane-same-'));
  t.after(() => fs.rmSync(dir, { recursive: true, force: true }));
  fs.copyFileSync(path.join(source, 'TorvaneConfig.ini'), path.join(dir, 'TorvaneConfig.ini'));
  const script = steps.map(([what, arg]) => (what === 'tap' ? `tap ${arg}\ndump` : `wait ${arg}f\ndump`)).join('\n');
  fs.writeFileSync(path.join(dir, 'same.tvs'), `${script}\n`);
  const { stdout } = await promisify(execFile)(torvaneSim, ['run', '--game-dir', dir, path.join(dir, 'same.tvs')]);
  const native = stdout.trim().split('\n').map((line) => JSON.parse(line));

  const { browser, url } = await siteInBrowser(t);
  const page = await browser.newPage();
  await page.goto(url);
  await page.waitForFunction(() => typeof window.createTorvane === 'function');
  const inPage = await page.evaluate(async (steps, codes) => {
    const module = await window.createTorvane();
    const call = (name, types, ...args) => {
      module.ccall(name, null, types, args);
      return module.UTF8ToString(module._torvane_answer());
    };
    const fonts = JSON.parse(call('torvane_fonts', []));
    module.FS.mkdirTree(fonts.dir);
    for (const file of fonts.files)
      module.FS.writeFile(`${fonts.dir}/${file}`, new Uint8Array(await (await fetch(`fonts/${file}`)).arrayBuffer()));
    module.FS.mkdirTree('/game');
    module.FS.writeFile('/game/TorvaneConfig.ini', new Uint8Array(await (await fetch('TorvaneConfig.ini')).arrayBuffer()));
    const hello = JSON.parse(call('torvane_start', ['string', 'string', 'string'], '', 'default', ''));
    if (hello.type !== 'hello') return hello;
    const frames = (n) => JSON.parse(call('torvane_frames', ['number'], n));
    const dumps = [];
    for (const [what, arg] of steps) {
      if (what === 'tap') {
        call('torvane_message', ['string'], JSON.stringify({ type: 'down', key: codes[arg] }));
        frames(1);
        call('torvane_message', ['string'], JSON.stringify({ type: 'up', key: codes[arg] }));
        dumps.push(frames(0));
      } else {
        dumps.push(frames(arg));
      }
    }
    return dumps;
  }, steps, codes);
  assert.ok(Array.isArray(inPage), `the module did not start: ${JSON.stringify(inPage)}`);
  assert.equal(inPage.length, native.length);
  inPage.forEach((frame, n) => {
    for (const field of ['frame', 'tick', 'draws', 'player', 'vehicle']) {
      assert.deepEqual(frame[field], native[n][field], `step ${n + 1} (${steps[n].join(' ')}): ${field}`);
    }
  });
  // The walk went somewhere: into Brakes, a change kept, back to the main menu.
  assert.ok(inPage.some((frame) => title(frame) === 'Brakes'), 'the Brakes menu was open');
  const last = inPage.at(-1);
  assert.equal(title(last), 'Torvane v0.8');
  assert.equal(last.vehicle.mods['12'], 0, 'the first brakes kept');
  t.diagnostic(`${inPage.length} dumps agree, the last at frame ${last.frame}`);
});
