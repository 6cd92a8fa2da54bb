// torvane-sim web in a real browser: Debian's Chromium, headless, driven by
// puppeteer-core. A player opens the page, presses and releases F4, moves
// down, changes the spoiler, holds a key in a colour menu, opens the plate
// editor and leaves the vehicle; at each step the canvas is held against the picture torvane-sim
// paints of the same frame, and the panel against the frame's vehicle. Then
// the server is fed bad requests and bad messages, and must stay up, and
// Ctrl-C must stop it.
//
// Usage: node --test browser.test.mjs (TORVANE_BUILD: the build folder,
// default build/default). The page's picture is kept in BUILD/web-test/.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { spawn, execFile } from 'node:child_process';
import { once } from 'node:events';
import fs from 'node:fs';
import http from 'node:http';
import net from 'node:net';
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
const build = path.resolve(process.env.TORVANE_BUILD || path.join(source, 'build/default'));
const torvaneSim = path.join(build, 'torvane-sim');
const artefacts = path.join(build, 'web-test');
const chromium = process.env.CHROMIUM || '/usr/bin/chromium';

// The canvas against the picture, in blocks of 8x8 pixels. Browsers set text
// their own way (hinting, coverage, gamma, a baseline rounded to a whole
// pixel), which moves single pixels a lot but an 8x8 block's mean colour
// little, once the picture may lie up to a pixel off in either direction. A
// caption missing, a few pixels out of place, in another size or face moves
// whole blocks far more. Where the picture's block is one flat colour (the
// backdrop, inside a band) the canvas must give that colour almost exactly,
// which holds the rectangles' colours and alpha to the picture's.
const BLOCK = 8;
const SHIFT = 1; // pixels the picture may lie off, each way
const MAX_BLOCK_DIFFERENCE = 40; // 0..255, the worst block's worst channel
const MAX_FLAT_DIFFERENCE = 3; // the same, over blocks the picture paints in one colour
const MAX_MEAN_DIFFERENCE = 1; // 0..255, over every pixel and channel

function gameFolder() {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'torvane-web-'));
  fs.copyFileSync(path.join(source, 'TorvaneConfig.ini'), path.join(dir, 'TorvaneConfig.ini'));
  return dir;
}

// torvane-sim web on a free port; resolves once it has printed its address.
async function startServer(gameDir) {
  const child = spawn(torvaneSim, ['web', '--port', '0', '--game-dir', gameDir], { stdio: ['ignore', 'pipe', 'pipe'] });
  const server = { child, stdout: '', stderr: '', exit: once(child, 'exit') };
  child.stdout.on('data', (d) => (server.stdout += d));
  child.stderr.on('data', (d) => (server.stderr += d));
  for (let waited = 0; !/http:\/\/127\.0\.0\.1:\d+\//.test(server.stdout); waited += 50) {
    if (child.exitCode !== null || waited > 15000) throw new Error(`torvane-sim web did not start:\n${server.stderr}`);
    await sleep(50);
  }
  server.url = /http:\/\/127\.0\.0\.1:\d+\//.exec(server.stdout)[0];
  server.port = Number(new URL(server.url).port);
  return server;
}

// One HTTP request with the path exactly as written (no normalising).
function request(port, { method = 'GET', target = '/', headers = {} } = {}) {
  return new Promise((resolve, reject) => {
    const req = http.request({ host: '127.0.0.1', port, method, path: target, headers, timeout: 5000 });
    req.on('response', (res) => {
      let body = '';
      res.setEncoding('latin1');
      res.on('data', (d) => (body += d));
      res.on('end', () => resolve({ status: res.statusCode, body }));
    });
    req.on('upgrade', (res, socket) => {
      socket.destroy();
      resolve({ status: res.statusCode, body: '' });
    });
    req.on('timeout', () => req.destroy(new Error(`no answer to ${method} ${target}`)));
    req.on('error', reject);
    req.end();
  });
}

// Bytes that are not HTTP at all; resolves with what came back.
function rawRequest(port, bytes) {
  return new Promise((resolve, reject) => {
    const socket = net.connect(port, '127.0.0.1', () => socket.end(bytes));
    let answer = '';
    socket.setTimeout(5000, () => socket.destroy());
    socket.on('data', (d) => (answer += d));
    socket.on('close', () => resolve(answer));
    socket.on('error', reject);
  });
}

// In the page: the server's picture of the frame the page shows now, kept
// under that name for a later comparison.
async function keepPicture(page, name) {
  return page.evaluate(async (name) => {
    const response = await fetch(`screenshot.png?frame=${window.torvane.frame.frame}`);
    window[name] = await response.blob();
  }, name);
}

// In the page: the canvas and the server's picture of the same frame (or a
// picture kept earlier), and how far apart they are.
async function compareWithPicture(page, keptPicture) {
  return page.evaluate(async (BLOCK, SHIFT, limit, keptPicture) => {
    const canvas = document.getElementById('frame');
    const { width, height } = canvas;
    const frame = window.torvane.frame.frame;
    const mine = canvas.getContext('2d').getImageData(0, 0, width, height).data; // the frame just painted
    let blob = keptPicture && window[keptPicture];
    if (!blob) {
      const response = await fetch(`screenshot.png?frame=${frame}`);
      if (!response.ok) return { frame, error: `${response.status} ${await response.text()}` };
      blob = await response.blob();
    }
    const picture = await createImageBitmap(blob);
    const layer = new OffscreenCanvas(width, height);
    const g = layer.getContext('2d');
    g.drawImage(picture, 0, 0);
    const theirs = g.getImageData(0, 0, width, height).data;
    // The worst channel of the difference of block means, with the picture
    // moved by (dx, dy).
    const blockDifference = (bx, by, dx, dy) => {
      const sums = [0, 0, 0];
      let n = 0;
      for (let y = by; y < Math.min(by + BLOCK, height); ++y) {
        for (let x = bx; x < Math.min(bx + BLOCK, width); ++x) {
          const sx = Math.min(width - 1, Math.max(0, x + dx));
          const sy = Math.min(height - 1, Math.max(0, y + dy));
          const at = (y * width + x) * 4;
          const from = (sy * width + sx) * 4;
          for (let c = 0; c < 3; ++c) sums[c] += mine[at + c] - theirs[from + c];
          ++n;
        }
      }
      return Math.max(...sums.map((v) => Math.abs(v / n)));
    };
    let total = 0;
    for (let i = 0; i < mine.length; i += 4) for (let c = 0; c < 3; ++c) total += Math.abs(mine[i + c] - theirs[i + c]);
    let worst = 0;
    let where = null;
    let flatWorst = 0;
    for (let by = 0; by < height; by += BLOCK) {
      for (let bx = 0; bx < width; bx += BLOCK) {
        let best = blockDifference(bx, by, 0, 0);
        // Flat: one colour over the block and the pixel-wide rim around it,
        // so a caption a pixel higher on the canvas does not reach into it.
        let flat = true;
        const first = (by * width + bx) * 4;
        for (let y = Math.max(0, by - SHIFT); flat && y < Math.min(by + BLOCK + SHIFT, height); ++y)
          for (let x = Math.max(0, bx - SHIFT); flat && x < Math.min(bx + BLOCK + SHIFT, width); ++x)
            for (let c = 0; c < 3; ++c) flat = flat && Math.abs(theirs[(y * width + x) * 4 + c] - theirs[first + c]) <= 2;
        if (flat) flatWorst = Math.max(flatWorst, best);
        for (let dy = -SHIFT; dy <= SHIFT && best > limit; ++dy)
          for (let dx = -SHIFT; dx <= SHIFT && best > limit; ++dx) best = Math.min(best, blockDifference(bx, by, dx, dy));
        if (best > worst) [worst, where] = [best, [bx, by]];
      }
    }
    return { frame, width: picture.width, height: picture.height, worst, where, flatWorst, mean: total / (width * height * 3) };
  }, BLOCK, SHIFT, MAX_BLOCK_DIFFERENCE, keptPicture);
}

async function assertCanvasMatchesPicture(page, what, t) {
  const result = await compareWithPicture(page);
  assert.equal(result.error, undefined, `${what}: ${result.error}`);
  const hello = await page.evaluate(() => window.torvane.hello.display);
  assert.deepEqual([result.width, result.height], [hello.width, hello.height], `${what}: the picture's size`);
  const summary = `worst block ${result.worst.toFixed(1)} at ${result.where}, worst flat block ${result.flatWorst.toFixed(1)}, mean ${result.mean.toFixed(3)}`;
  assert.ok(result.worst <= MAX_BLOCK_DIFFERENCE && result.flatWorst <= MAX_FLAT_DIFFERENCE && result.mean <= MAX_MEAN_DIFFERENCE,
    `${what}: canvas and picture of frame ${result.frame} differ: ${summary}`);
  t.diagnostic(`${what}: ${summary}`);
  return result;
}

// In the page: a second socket that records every frame the server sends,
// so holds can be measured frame by frame whatever the page paints.
async function startRecorder(page) {
  await page.evaluate(() => {
    window.recorded = [];
    const socket = new WebSocket(new URL('socket', location.href).href.replace(/^http/, 'ws'));
    socket.onmessage = (event) => {
      const m = JSON.parse(event.data);
      if (m.type === 'frame') window.recorded.push({ frame: m.frame, held: m.held, red: m.vehicle && m.vehicle.primaryColor[0] });
    };
    window.recorder = socket;
    return new Promise((resolve) => (socket.onopen = resolve));
  });
}

// The same hold in the deterministic stand-in: torvane-sim run holding
// NUMPAD6 for `frames` frames in Paint > Custom Primary; how far red moved.
async function stepsOfScriptedHold(frames) {
  const dir = gameFolder();
  const script = [
    'tap F4', 'wait 300ms',
    ...Array(13).fill('tap NUMPAD2\nwait 200ms'), // Armor to Paint
    'tap NUMPAD5', 'wait 300ms', 'tap NUMPAD5', 'wait 300ms', 'dump',
    `hold NUMPAD6 ${frames}f`, 'wait 100ms', 'dump',
  ].join('\n');
  fs.writeFileSync(path.join(dir, 'hold.tvs'), script + '\n');
  const { stdout } = await promisify(execFile)(torvaneSim, ['run', '--game-dir', dir, path.join(dir, 'hold.tvs')]);
  fs.rmSync(dir, { recursive: true, force: true });
  const [before, after] = stdout.trim().split('\n').map((line) => JSON.parse(line));
  assert.equal(rowsOf(before).find((r) => r.title).text, 'Primary', 'the scripted walk reaches Primary');
  return after.vehicle.primaryColor[0] - before.vehicle.primaryColor[0];
}

test('torvane-sim web in headless Chromium', { timeout: 100000 }, async (t) => {
  fs.mkdirSync(artefacts, { recursive: true });
  const gameDir = gameFolder();
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'torvane-chromium-'));
  const server = await startServer(gameDir);
  let browser;
  t.after(async () => {
    if (browser) await browser.close().catch(() => {});
    if (server.child.exitCode === null) server.child.kill('SIGKILL');
    fs.rmSync(gameDir, { recursive: true, force: true });
    fs.rmSync(profile, { recursive: true, force: true });
  });

  browser = await puppeteer.launch({
    executablePath: chromium,
    headless: true,
    userDataDir: profile,
    defaultViewport: { width: 1600, height: 760 },
    args: ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
      '--disable-component-update', '--disable-sync'],
  });
  const page = await browser.newPage();
  const pageErrors = [];
  page.on('pageerror', (error) => pageErrors.push(error.message));
  await page.goto(server.url);
  await page.waitForFunction(() => window.torvane.painted > 0, { timeout: 10000 });

  await t.test('the first frame: no menu, the car in the panel, the canvas at the display size', async (t) => {
    const frame = await lastFrame(page);
    assert.equal(title(frame), undefined);
    assert.equal(await panelText(page, 'player'), 'in the vehicle');
    assert.equal(await panelText(page, 'held'), 'none');
    assert.equal(await panelText(page, 'connection'), 'Live');
    await assertCanvasMatchesPicture(page, 'no menu', t);
  });

  await t.test('F4: nothing while it is down, the menu slides in on its release', async (t) => {
    await page.keyboard.down('F4');
    await sleep(400);
    assert.equal(title(await lastFrame(page)), undefined, 'the menu opens on the release, not the press');
    assert.equal(await panelText(page, 'held'), 'F4');
    await keepPicture(page, 'withoutMenu');
    await page.evaluate(() => {
      window.lefts = [];
      const record = () => {
        const row = window.torvane.frame.draws.find((d) => d.kind === 'text' && d.font === 1);
        if (row && window.lefts.at(-1) !== row.x) window.lefts.push(row.x);
        if (window.lefts.length < 200) requestAnimationFrame(record);
      };
      requestAnimationFrame(record);
    });
    await page.keyboard.up('F4');
    const open = await waitForFrame(page, (f) => title(f) === 'Torvane v0.8', 'the main menu');
    await sleep(600);
    const lefts = await page.evaluate(() => window.lefts);
    assert.ok(lefts.length >= 4, `the title moved through ${lefts.length} places: ${lefts}`);
    for (let i = 1; i < lefts.length; ++i) assert.ok(lefts[i] > lefts[i - 1], `slides rightwards: ${lefts}`);
    assert.ok(lefts[0] < 0, 'it comes from off the screen');
    assert.equal(highlighted(open), 'Armor');
    assert.equal(await panelText(page, 'held'), 'none');
    assert.equal((await page.$$eval('#sounds li', (li) => li.map((e) => e.textContent)))[0], 'SELECT');
    await assertCanvasMatchesPicture(page, 'the main menu', t);
    // The tolerance still tells this frame from one without the menu.
    const other = await compareWithPicture(page, 'withoutMenu');
    assert.equal(other.error, undefined);
    assert.ok(other.worst > 2 * MAX_BLOCK_DIFFERENCE, `worst block ${other.worst} against the frame without the menu`);
    t.diagnostic(`against the frame without the menu: worst block ${other.worst.toFixed(1)}, worst flat block ${other.flatWorst.toFixed(1)}, mean ${other.mean.toFixed(3)}`);
  });

  await t.test('moving down: the arrows, the keypad and the digits all step the cursor', async (t) => {
    // Each of them moves the cursor down: the counter goes up.
    const counter = (f) => Number(rowsOf(f).filter((r) => r.title)[1].text.split('/')[0]);
    for (const key of ['ArrowDown', 'Numpad2', '2']) {
      const before = counter(await lastFrame(page));
      await press(page, key);
      const moved = counter(await waitForFrame(page, (f) => counter(f) !== before, `${key} moving the cursor`)) - before;
      assert.ok(moved >= 1 && moved <= 2, `${key} moved the cursor ${moved} rows`);
    }
    const frame = await pressUntilHighlighted(page, 'ArrowDown', 'Spoiler');
    assert.equal(rowsOf(frame).filter((r) => r.title)[1].text, '18/25');
    await assertCanvasMatchesPicture(page, 'Spoiler highlighted', t);
  });

  await t.test('changing the spoiler: the car and the panel follow', async (t) => {
    const before = (await lastFrame(page)).vehicle;
    await press(page, 'Enter', 50, 300);
    await waitForFrame(page, (f) => title(f) === 'Spoiler', 'the Spoiler menu');
    await press(page, 'ArrowDown', 50, 300);
    const frame = await waitForFrame(page, (f) => f.vehicle.mods['0'] !== before.mods['0'], 'a spoiler fitted');
    assert.ok(frame.vehicle.mods['0'] > before.mods['0'], 'the next variant');
    await press(page, 'Enter', 50, 300);
    const kept = await waitForFrame(page, (f) => rowsOf(f).some((r) => r.text.endsWith(' [SELECTED]') && r.highlighted),
      'the variant kept');
    assert.equal(await panelCell(page, 'Spoiler'), `${kept.vehicle.mods['0'] + 1}/${kept.vehicle.modCounts['0']}`);
    await assertCanvasMatchesPicture(page, 'the Spoiler menu', t);
    await page.screenshot({ path: path.join(artefacts, 'page.png') });
  });

  await t.test('a held key steps a colour at the menu\'s own rate', async (t) => {
    await backToMainMenu(page);
    await pressUntilHighlighted(page, 'ArrowUp', 'Paint');
    await press(page, 'Enter', 50, 300);
    await press(page, 'Enter', 50, 300);
    await waitForFrame(page, (f) => title(f) === 'Primary', 'the Primary menu');
    await startRecorder(page);
    // Held as a keyboard holds it: repeats after 500 ms, then every 33 ms.
    await page.keyboard.down('ArrowRight');
    await sleep(500);
    for (let i = 0; i < 15; ++i) {
      await page.keyboard.down('ArrowRight');
      await sleep(33);
    }
    await page.keyboard.up('ArrowRight');
    await sleep(300);
    const recorded = await page.evaluate(() => window.recorded);
    const heldFrames = recorded.filter((r) => r.held.includes('NUMPAD6'));
    // Counted in the game's frames, which the page's own timing cannot stretch.
    const frames = heldFrames.at(-1).frame - heldFrames[0].frame + 1;
    assert.ok(frames > 30, `held for ${frames} frames`);
    const steps = recorded.at(-1).red - recorded[0].red;
    const expected = await stepsOfScriptedHold(frames);
    assert.ok(Math.abs(steps - expected) <= 1, `${steps} steps in ${frames} frames; torvane-sim run steps ${expected} in as many`);
    t.diagnostic(`${steps} steps in ${frames} frames; torvane-sim run: ${expected}`);
    assert.equal(await panelText(page, 'held'), 'none');
    await page.evaluate(() => window.recorder.close());
  });

  await t.test('losing focus lets go of every key', async (t) => {
    await page.keyboard.down('ArrowLeft');
    await waitForFrame(page, (f) => f.held.includes('NUMPAD4'), 'Numpad 4 held');
    await page.evaluate(() => window.dispatchEvent(new Event('blur')));
    await waitForFrame(page, (f) => f.held.length === 0, 'no key held after the blur');
    await page.keyboard.up('ArrowLeft'); // the browser's own key-up, which the game no longer needs
  });

  await t.test('the plate editor: font 3\'s markers as the pictures draw them', async (t) => {
    await backToMainMenu(page);
    await pressUntilHighlighted(page, 'ArrowDown', 'Plate');
    await press(page, 'Enter', 50, 300);
    await waitForFrame(page, (f) => title(f) === 'Edit Plate', 'the Plate menu');
    await pressUntilHighlighted(page, 'ArrowDown', 'Plate Text');
    await press(page, 'Enter', 50, 400);
    const editor = await waitForFrame(page, (f) => f.draws.some((d) => d.kind === 'text' && d.font === 3), 'the markers');
    assert.ok(editor.draws.filter((d) => d.kind === 'text' && d.font === 3).length >= 2, 'an up and a down marker');
    await assertCanvasMatchesPicture(page, 'the plate editor', t);
  });

  await t.test('leaving the vehicle: "Not in vehicle." and the player on foot', async (t) => {
    await press(page, 'v');
    const frame = await waitForFrame(page, (f) => f.draws.some((d) => d.kind === 'text' && d.text === 'Not in vehicle.'),
      'the status text');
    assert.equal(title(frame), undefined, 'every menu closed');
    assert.equal(await panelText(page, 'player'), 'on foot');
    assert.equal(await panelText(page, 'statusText'), 'Not in vehicle.');
    assert.match(await panelText(page, 'notice'), /^Left the vehicle/);
    await assertCanvasMatchesPicture(page, 'Not in vehicle.', t);
    await page.screenshot({ path: path.join(artefacts, 'page-not-in-vehicle.png') });
  });

  await t.test('bad messages from a page are noted and ignored', async (t) => {
    const painted = await page.evaluate(() => window.torvane.frame.frame);
    await page.evaluate(async () => {
      const socket = new WebSocket(new URL('socket', location.href).href.replace(/^http/, 'ws'));
      await new Promise((resolve) => (socket.onopen = resolve));
      for (const text of ['not json', '[]', '{"type":"down"}', '{"type":"down","key":99999}', '{"type":"down","key":"F4"}',
        '{"type":"fly"}', '{"type":"up","key":-3}', '\u0000\u0001', '{"type":"down","key":1e400}'])
        socket.send(text);
      socket.send(new Uint8Array([0, 1, 2, 255]));
      await new Promise((resolve) => setTimeout(resolve, 200));
      socket.send('x'.repeat(100000)); // far over the limit: this socket is closed
      await new Promise((resolve) => (socket.onclose = resolve));
    });
    await waitForFrame(page, (f) => f.frame > painted + 30, 'frames go on');
    assert.equal(server.child.exitCode, null, 'the server is still running');
    assert.match(server.stderr, /ignored a message from the page \(not JSON\)/);
    assert.match(server.stderr, /ignored a message from the page \("key" must be a virtual-key code from 1 to 254\)/);
    assert.match(server.stderr, /ignored a message from the page \(unknown type "fly"\)/);
    assert.match(server.stderr, /ignored a binary message/);
    assert.match(server.stderr, /closed a page's socket: a message over 4096 bytes/);
    assert.equal(await panelText(page, 'held'), 'none', 'no bad message pressed a key');
  });

  await t.test('only its own files, only to the loopback host, only from its own page', async (t) => {
    const { port } = server;
    const cases = [
      ['/', 200], ['/web.js', 200], ['/fonts/DejaVuSans.ttf', 200], ['/screenshot.png', 200],
      ['/../CMakeLists.txt', 404], ['/%2e%2e/%2e%2e/CMakeLists.txt', 404], ['/fonts/../web.js', 404],
      ['/fonts/..%2f..%2f..%2fetc%2fpasswd', 404], ['//etc/passwd', 404], ['/web.js/..', 404], ['/fonts/', 404],
      ['/fonts/DejaVuSansMono.ttf', 404], ['/screenshot.png?frame=abc', 404], ['/screenshot.png?frame=1', 404],
      ['/screenshot.png?frame=99999999999999999999999', 404], ['/socket', 404], ['*', 404],
    ];
    for (const [target, status] of cases) {
      const answer = await request(port, { target });
      assert.equal(answer.status, status, target);
      assert.doesNotMatch(answer.body, /cmake_minimum_required|root:x:0/, target);
    }
    assert.equal((await request(port, { method: 'POST', target: '/' })).status, 405);
    assert.equal((await request(port, { target: '/', headers: { Host: 'torvane.example:80' } })).status, 403);
    const upgrade = { Connection: 'Upgrade', Upgrade: 'websocket', 'Sec-WebSocket-Version': '13',
      'Sec-WebSocket-Key': 'dGhlIHNhbXBsZSBub25jZQ==' };
    assert.equal((await request(port, { target: '/socket', headers: { ...upgrade, Origin: 'http://torvane.example' } })).status, 403);
    assert.equal((await request(port, { target: '/socket', headers: { ...upgrade, Origin: `http://127.0.0.1:${port}` } })).status, 101);
    assert.match(await rawRequest(port, 'NOT HTTP AT ALL\r\n\r\n'), /^HTTP\/1\.1 400/);
    assert.match(await rawRequest(port, Buffer.from([0, 255, 13, 10, 13, 10])), /^HTTP\/1\.1 400/);
    assert.equal(server.child.exitCode, null, 'the server is still running');
  });

  await t.test('the page raised no script error', () => assert.deepEqual(pageErrors, []));

  await t.test('Ctrl-C stops the server, which says so', async (t) => {
    await browser.close();
    browser = null;
    server.child.kill('SIGINT');
    const timer = setTimeout(() => server.child.kill('SIGKILL'), 5000);
    const [code, signal] = await server.exit;
    clearTimeout(timer);
    assert.equal(signal, null, 'stopped by itself, not killed');
    assert.equal(code, 0);
    assert.match(server.stdout, /torvane-sim web: stopped\./);
  });
});

test('a port in use: a clear message and exit 2', { timeout: 20000 }, async () => {
  const blocker = net.createServer();
  blocker.listen(0, '127.0.0.1');
  await once(blocker, 'listening');
  const { port } = blocker.address();
  const gameDir = gameFolder();
  try {
    const child = spawn(torvaneSim, ['web', '--port', String(port), '--game-dir', gameDir], { stdio: ['ignore', 'pipe', 'pipe'] });
    let stderr = '';
    child.stderr.on('data', (d) => (stderr += d));
    const [code] = await once(child, 'exit');
    assert.equal(code, 2);
    assert.match(stderr, new RegExp(`cannot listen on 127\\.0\\.0\\.1:${port}`));
  } finally {
    blocker.close();
    fs.rmSync(gameDir, { recursive: true, force: true });
  }
});

test('a game pad read through the Gamepad API', { timeout: 60000 }, async (t) => {
  const gameDir = gameFolder();
  fs.appendFileSync(path.join(gameDir, 'TorvaneConfig.ini'), '\n[extras]\ncontroller=1\n');
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'torvane-chromium-'));
  const server = await startServer(gameDir);
  let browser;
  t.after(async () => {
    if (browser) await browser.close().catch(() => {});
    if (server.child.exitCode === null) server.child.kill('SIGKILL');
    fs.rmSync(gameDir, { recursive: true, force: true });
    fs.rmSync(profile, { recursive: true, force: true });
  });
  browser = await puppeteer.launch({
    executablePath: chromium,
    headless: true,
    userDataDir: profile,
    args: ['--no-sandbox', '--disable-gpu', '--no-first-run', '--disable-background-networking'],
  });
  const page = await browser.newPage();
  const pageErrors = [];
  page.on('pageerror', (error) => pageErrors.push(error.message));
  // A synthetic pad in the standard mapping, in place of the browser's,
  // none until the test plugs it in.
  await page.evaluateOnNewDocument(() => {
    window.syntheticPad = null;
    navigator.getGamepads = () => [window.syntheticPad];
  });
  await page.goto(server.url);
  await page.waitForFunction(() => window.torvane.painted > 0, { timeout: 10000 });
  assert.match(await panelText(page, 'pad'), /no controller connected/);

  const plugIn = () =>
    page.evaluate(() => {
      window.syntheticPad = {
        id: 'Synthetic pad (standard mapping)',
        connected: true,
        mapping: 'standard',
        buttons: Array.from({ length: 17 }, () => ({ pressed: false, value: 0 })),
      };
    });
  const setButton = (index, pressed) =>
    page.evaluate(
      (index, pressed) => (window.syntheticPad.buttons[index] = { pressed, value: pressed ? 1 : 0 }),
      index,
      pressed,
    );
  const RB = 5, DPAD_RIGHT = 15, DPAD_DOWN = 13, A = 0, B = 1;
  const tapButton = async (index) => {
    await setButton(index, true);
    await sleep(80);
    await setButton(index, false);
    await sleep(250);
  };

  await plugIn();
  await page.waitForFunction(() => /connected: Synthetic pad/.test(document.getElementById('pad').textContent));

  // RB held, D-pad right pressed: nothing yet; the release opens the menu.
  await setButton(RB, true);
  await setButton(DPAD_RIGHT, true);
  await sleep(300);
  assert.equal(title(await lastFrame(page)), undefined, 'the menu opens on the release');
  assert.match(await panelText(page, 'held'), /pad RB/);
  await setButton(DPAD_RIGHT, false);
  await setButton(RB, false);
  const open = await waitForFrame(page, (f) => title(f) === 'Torvane v0.8', 'the main menu opened by the pad');
  assert.equal(highlighted(open), 'Armor');
  await sleep(300);

  await tapButton(DPAD_DOWN);
  await waitForFrame(page, (f) => highlighted(f) === 'Brakes', 'D-pad down moving the cursor');
  await tapButton(A);
  await waitForFrame(page, (f) => title(f) === 'Brakes', 'A opening Brakes');
  await tapButton(B);
  await waitForFrame(page, (f) => title(f) === 'Torvane v0.8', 'B going back');
  assert.deepEqual(pageErrors, []);
});
