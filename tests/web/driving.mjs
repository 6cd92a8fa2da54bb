// What both browser tests do as a player at the page: read the frame it
// painted last, find the menu's rows in it, press keys as a person does and
// wait for the screen to answer. The page is a puppeteer page on
// torvane-sim web or on the static site; both paint with web.js.

import assert from 'node:assert/strict';

export const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// The frame the page painted last, read from the page.
export const lastFrame = (page) => page.evaluate(() => window.torvane.frame);

// The menu rows of a frame: a text followed by its band; the highlighted band
// is the lighter one.
export function rowsOf(frame) {
  const rows = [];
  for (let i = 0; i + 1 < frame.draws.length; ++i) {
    const [text, rect] = [frame.draws[i], frame.draws[i + 1]];
    if (text.kind !== 'text' || rect.kind !== 'rect') continue;
    rows.push({ text: text.text, x: text.x, title: text.font === 1, highlighted: rect.color.join() === '50,50,50,180' });
    ++i;
  }
  return rows;
}
export const highlighted = (frame) => rowsOf(frame).find((r) => r.highlighted)?.text;
export const title = (frame) => rowsOf(frame).find((r) => r.title)?.text;

// Waits, frame by frame, until the page's last frame passes the test.
export async function waitForFrame(page, check, what, timeout = 5000) {
  const start = Date.now();
  for (;;) {
    const frame = await lastFrame(page);
    if (frame && check(frame)) return frame;
    if (Date.now() - start > timeout) assert.fail(`${what}: not seen within ${timeout} ms (last frame ${JSON.stringify(frame && rowsOf(frame))})`);
    await sleep(30);
  }
}

export const panelCell = (page, field) =>
  page.$eval(`#vehicle tr[data-field="${field}"] td`, (td) => td.textContent);
export const panelText = (page, id) => page.$eval(`#${id}`, (e) => e.textContent);

// A key pressed as a person presses it: down, a moment, up.
export async function press(page, key, heldMs = 50, afterMs = 180) {
  await page.keyboard.down(key);
  await sleep(heldMs);
  await page.keyboard.up(key);
  await sleep(afterMs);
}

// Presses the key until the row is highlighted, as a player watching the
// screen does; each press must move the cursor (a slow machine may let a
// press last long enough to step twice).
export async function pressUntilHighlighted(page, key, row, limit = 25) {
  for (let i = 0; i < limit; ++i) {
    const before = await lastFrame(page);
    if (highlighted(before) === row) return before;
    await press(page, key);
    await waitForFrame(page, (f) => highlighted(f) !== highlighted(before), `${key} moving the cursor off ${highlighted(before)}`);
  }
  return waitForFrame(page, (f) => highlighted(f) === row, `${row} highlighted`);
}

// Back out to the main menu, menu by menu, watching the title; a back that
// lasted long enough to close the main menu too is made good with F4.
export async function backToMainMenu(page) {
  for (let i = 0; i < 6; ++i) {
    const before = title(await lastFrame(page));
    if (before === 'Torvane v0.8') return;
    await press(page, before === undefined ? 'F4' : 'Backspace', 30, 100);
    await waitForFrame(page, (f) => title(f) !== before, `leaving ${before}`);
    await sleep(300);
  }
  assert.fail('the main menu did not come back');
}
