// The page of torvane-sim web, and of the static site (scripts/try), where
// local.js runs the game inside the page instead of the server. It paints
// each frame the game sends on the canvas the way torvane-sim's pictures are
// painted (same faces, sizes, positions, colours and alpha, at the display
// size the game announces), shows the player, the vehicle, the keys held and
// the last sounds, and sends the browser's key presses and releases to the
// game as they happen.
'use strict';

// What the page knows, also for whoever inspects it: the game's hello, the
// last frame painted, how many have been, the time painting them took and
// when the first was.
const torvane = (window.torvane = { hello: null, frame: null, painted: 0, paintMs: 0, readyAt: null, fontsReady: null });

// [SECTION] Painting the display list

const canvas = document.getElementById('frame');
const context = canvas.getContext('2d');
let backdropCanvas = null;

const clampByte = (v) => Math.min(255, Math.max(0, v | 0));
const rgba = (c) => `rgba(${clampByte(c[0])},${clampByte(c[1])},${clampByte(c[2])},${clampByte(c[3]) / 255})`;
const f32 = Math.fround;

// A soft grey sky over a darker ground, row by row as the pictures make it.
function backdrop(width, height) {
  const layer = document.createElement('canvas');
  layer.width = width;
  layer.height = height;
  const g = layer.getContext('2d');
  const image = g.createImageData(width, height);
  const top = [132, 142, 152];
  const bottom = [86, 90, 96];
  for (let y = 0; y < height; ++y) {
    const t = height > 1 ? f32(y / (height - 1)) : 0;
    const row = top.map((v, c) => Math.round(f32(v + f32((bottom[c] - v) * t))));
    for (let x = 0; x < width; ++x) {
      const at = (y * width + x) * 4;
      image.data[at] = row[0];
      image.data[at + 1] = row[1];
      image.data[at + 2] = row[2];
      image.data[at + 3] = 255;
    }
  }
  g.putImageData(image, 0, 0);
  return layer;
}

function paintRect(d, width, height) {
  const w = Math.abs(d.w) * width;
  const h = Math.abs(d.h) * height;
  const left = d.x * width - w / 2;
  const top = d.y * height - h / 2;
  if (![left, top, w, h].every(Number.isFinite)) return;
  context.fillStyle = rgba(d.color);
  context.fillRect(left, top, w, h);
}

// Lines as the game's measure wraps them (in its single-precision sums): at
// most as many characters as fit the wrap span at the metric's character
// width, broken at blanks where possible.
function wrapLines(chars, d, charWidthPerScale) {
  const start = d.centre ? f32(d.wrap[0]) : Math.max(f32(d.x), f32(d.wrap[0]));
  const span = f32(f32(d.wrap[1]) - start);
  const charWidth = f32(f32(charWidthPerScale) * f32(d.scale));
  let perLine = chars.length;
  if (span > 0 && charWidth > 0 && f32(chars.length * charWidth) > span) perLine = Math.max(1, Math.floor(f32(span / charWidth)));
  const lines = [];
  let at = 0;
  while (at < chars.length) {
    let end = Math.min(chars.length, at + perLine);
    if (end < chars.length) {
      let blank = end;
      while (blank > at && chars[blank] !== ' ') --blank;
      if (blank > at) end = blank;
    }
    lines.push(chars.slice(at, end).join(''));
    at = end;
    while (at < chars.length && chars[at] === ' ' && end < chars.length) ++at;
  }
  return lines.length ? lines : [''];
}

function paintText(d, width, height) {
  const metrics = torvane.hello.text;
  const lineHeight = d.scale * metrics.lineHeightPerScale * height;
  if (!Number.isFinite(lineHeight) || lineHeight < 1 || lineHeight > 4 * height) return;
  if (!Number.isFinite(d.x) || !Number.isFinite(d.y)) return;
  const fonts = torvane.hello.fonts;
  const fontKey = String(d.font) in fonts ? String(d.font) : '0';
  const face = fonts[fontKey];
  // The symbol font draws "3" and "4" as the plate editor's up and down
  // markers; the rest of it is not used.
  let chars = Array.from(d.text);
  if (d.font === 3) chars = chars.map((c) => (c === '3' ? '\u25B2' : c === '4' ? '\u25BC' : c));
  const lines = wrapLines(chars, d, metrics.charWidthPerScale);

  context.font = `${face.emPerLine * lineHeight}px TorvaneFont${fontKey}`;
  const squeeze = face.widthFactor;
  const placed = lines.map((text, n) => {
    const lineWidth = context.measureText(text).width * squeeze;
    return {
      text,
      x: d.x * width - (d.centre ? lineWidth / 2 : 0),
      baseline: d.y * height + (metrics.leadingLines + n) * lineHeight + face.ascentPerLine * lineHeight,
    };
  });
  // Outline and shadow sizes are pixels of a 1080-line screen.
  const unit = height / 1080;
  const size = (v) => Math.max(1, Math.round(Math.min(v, 16) * unit));
  const layers = [];
  if (d.dropShadow[0] > 0 && d.dropShadow[4] > 0) {
    const dist = size(d.dropShadow[0]);
    layers.push({ color: d.dropShadow.slice(1), dx: dist, dy: dist });
  }
  // The game's outline: thin and black.
  if (d.outline) layers.push({ color: [0, 0, 0, 255], stroke: 2 * size(1) });
  layers.push({ color: d.color });
  // Layer by layer over all lines: a line's shadow never covers the line above.
  for (const layer of layers) {
    for (const line of placed) {
      context.setTransform(squeeze, 0, 0, 1, line.x + (layer.dx || 0), 0);
      if (layer.stroke) {
        context.lineJoin = 'round';
        context.lineWidth = layer.stroke;
        context.strokeStyle = rgba(layer.color);
        context.strokeText(line.text, 0, line.baseline + (layer.dy || 0));
      } else {
        context.fillStyle = rgba(layer.color);
        context.fillText(line.text, 0, line.baseline + (layer.dy || 0));
      }
    }
  }
  context.setTransform(1, 0, 0, 1, 0, 0);
}

// Rectangles in a pass before texts, as the game draws them.
function paint(frame) {
  const { width, height } = torvane.hello.display;
  if (canvas.width !== width || canvas.height !== height || !backdropCanvas) {
    canvas.width = width;
    canvas.height = height;
    backdropCanvas = backdrop(width, height);
  }
  context.setTransform(1, 0, 0, 1, 0, 0);
  context.drawImage(backdropCanvas, 0, 0);
  for (const d of frame.draws) if (d.kind === 'rect') paintRect(d, width, height);
  context.textBaseline = 'alphabetic';
  context.fontKerning = 'normal';
  for (const d of frame.draws) if (d.kind === 'text') paintText(d, width, height);
}

// [SECTION] The panel

const onOff = (on) => (on ? 'on' : 'off');
const colour = (c) => `<span class="swatch" style="background: rgb(${c.map(clampByte).join(',')})"></span>${c.join(',')}`;
const escape = (s) => String(s).replace(/[&<>"]/g, (c) => ({ '&': '&amp;', '<': '&lt;', '>': '&gt;', '"': '&quot;' })[c]);

// Everything the menus can change, numbered as the menus number it (0 the
// stock part); the slots as the server names them.
function vehicleRows(v) {
  const rows = torvane.hello.modSlots.map(([type, name]) => [name, `${v.mods[type] + 1}/${v.modCounts[type]}`]);
  rows.push(
    ['Turbo', onOff(v.toggles['18'])],
    ['Tyre smoke', onOff(v.toggles['20'])],
    ['Xenon', onOff(v.toggles['22'])],
    ['Wheel type', String(v.wheelCategory)],
    ['Window tint', String(v.windowTint)],
    ['Livery', `${v.livery + 1}/${v.liveryCount}`],
    ['Plate', `"${escape(v.plateText)}"`],
    ['Plate style', String(v.plateStyle + 1)],
    ['Primary', colour(v.primaryColor)],
    ['Secondary', colour(v.secondaryColor)],
    ['Pearlescent', String(v.pearlescent)],
    ['Extra', String(v.secondExtra)],
    // 0,0,0 is the game's red, white and blue "patriot" smoke.
    ['Smoke', (v.smokeColor.every((c) => c === 0) ? 'patriot ' : '') + colour(v.smokeColor)],
    ['Underglow', ['left', 'right', 'front', 'back'].filter((_, i) => v.underglow[i]).join(' ') || 'off'],
    ['Glow colour', colour(v.underglowColor)],
    ['Tyres', (v.tyresCanBurst ? 'can burst' : 'bulletproof') + (v.customTires ? ', custom' : '')],
    ['Body', v.damaged ? 'damaged' : 'undamaged'],
  );
  return rows;
}

const shown = new Map(); // panel cell -> its last text, so only changes touch the page

function setText(element, text, asHtml = false) {
  if (shown.get(element) === text) return false;
  shown.set(element, text);
  if (asHtml) element.innerHTML = text;
  else element.textContent = text;
  return true;
}

let lastSoundCount = 0;
let lastSoundAt = -1e9;

function showPanel(frame) {
  const p = frame.player;
  setText(document.getElementById('player'),
    [p.inVehicle ? 'in the vehicle' : 'on foot', p.dead && 'dead', p.arrested && 'under arrest'].filter(Boolean).join(', '));
  const v = frame.vehicle;
  setText(document.getElementById('vehicleName'), v ? `#${v.handle} ${v.preset}${v.modKit ? '' : ' (no mod kit)'}` : 'none');
  const body = document.querySelector('#vehicle tbody');
  const rows = v ? vehicleRows(v) : [];
  if (body.rows.length !== rows.length) {
    body.replaceChildren(...rows.map(([name]) => {
      const tr = document.createElement('tr');
      tr.dataset.field = name;
      tr.innerHTML = `<th>${name}</th><td></td>`;
      return tr;
    }));
    shown.clear();
  }
  // What just changed stays marked for a second.
  const now = performance.now();
  rows.forEach(([, value], i) => {
    const tr = body.rows[i];
    if (setText(tr.cells[1], value, true) && torvane.painted > 1) tr.dataset.changedAt = String(now);
    tr.classList.toggle('changed', now - Number(tr.dataset.changedAt || -1e9) < 1000);
  });
  setText(document.getElementById('held'), frame.held.length ? frame.held.join(' ') : 'none');
  const list = document.getElementById('sounds');
  if (setText(list, frame.lastSounds.join('\n'))) {
    list.replaceChildren(...frame.lastSounds.slice().reverse().map((name) => {
      const li = document.createElement('li');
      li.textContent = name;
      return li;
    }));
  }
  if (frame.soundCount !== lastSoundCount) lastSoundAt = now;
  lastSoundCount = frame.soundCount;
  if (list.firstChild) list.firstChild.classList.toggle('new', now - lastSoundAt < 1000);

  // The status text is the frame's one centred text.
  const status = frame.draws.find((d) => d.kind === 'text' && d.centre);
  setText(document.getElementById('statusText'), status ? status.text : '');
  setText(document.getElementById('notice'), frame.notice || '');
  setText(document.getElementById('clock'), `frame ${frame.frame} · tick ${frame.tick}`);
  document.getElementById('picture').href = `screenshot.png?frame=${frame.frame}`;
}

// [SECTION] Frames from the server

let pending = null;

function show() {
  const frame = pending;
  pending = null;
  if (!frame) return;
  const start = performance.now();
  paint(frame);
  torvane.frame = frame;
  torvane.painted += 1;
  showPanel(frame);
  torvane.paintMs += performance.now() - start;
  // Since the page began loading: when the player first saw the game.
  if (torvane.readyAt === null) torvane.readyAt = performance.now();
}

async function loadFonts(hello) {
  const loads = Object.entries(hello.fonts).map(async ([key, face]) => {
    const font = new FontFace(`TorvaneFont${key}`, `url(fonts/${encodeURIComponent(face.file)})`);
    document.fonts.add(await font.load());
  });
  await Promise.all(loads);
}

// [SECTION] Keys

// Keys by the physical key pressed (event.code), so a layout or Shift does
// not change what is sent. The arrows, Enter, Backspace and M follow the
// bindings the server read from TorvaneConfig.ini.
const BOUND = {
  ArrowUp: 'up', ArrowDown: 'down', ArrowLeft: 'left', ArrowRight: 'right',
  Enter: 'select', NumpadEnter: 'select', Backspace: 'back', Delete: 'back', Escape: 'back', KeyM: 'menu',
};
const OTHER = { NumpadMultiply: 0x6a, NumpadAdd: 0x6b, NumpadSubtract: 0x6d, NumpadDecimal: 0x6e, NumpadDivide: 0x6f, Space: 0x20 };

function virtualKey(code) {
  const bindings = torvane.hello && torvane.hello.bindings;
  if (!bindings) return null;
  if (code in BOUND) return bindings[BOUND[code]];
  let m;
  if ((m = /^(?:Digit|Numpad)([0-9])$/.exec(code))) return 0x60 + Number(m[1]);
  if ((m = /^F([1-9]|1[0-9]|2[0-4])$/.exec(code))) return 0x6f + Number(m[1]);
  if ((m = /^Key([A-Z])$/.exec(code))) return m[1].charCodeAt(0);
  return code in OTHER ? OTHER[code] : null;
}

// The browser's own use of a key is kept unless the game needs it: F5 still
// reloads, unless F5 is bound.
function ownedByGame(code, key) {
  if (code in BOUND || /^(Digit|Numpad)/.test(code) || code === 'Space') return true;
  return Object.values(torvane.hello.bindings).includes(key);
}

const down = new Map(); // event.code -> virtual key, for every key the game was told is down

function send(message) {
  if (transport) transport.send(message);
}

// A key typed into the page's own controls (a text box, a list, a button) is
// theirs: it never reaches the game.
function typedIntoPage(event) {
  const target = event.target;
  return target instanceof Element && (target.isContentEditable || target.closest('input, textarea, select, button') !== null);
}

function onKeyDown(event) {
  if (!torvane.hello || typedIntoPage(event)) return;
  if ((event.ctrlKey || event.metaKey || event.altKey) && !down.has(event.code)) return;
  if (event.code === 'KeyV') {
    event.preventDefault();
    if (!event.repeat) send({ type: 'vehicle' });
    return;
  }
  const key = virtualKey(event.code);
  if (key === null) return;
  if (ownedByGame(event.code, key)) event.preventDefault();
  // An auto-repeat goes as a held key's repeat: another key-down.
  down.set(event.code, key);
  send({ type: 'down', key });
}

function onKeyUp(event) {
  const key = down.get(event.code);
  if (key === undefined) return;
  event.preventDefault();
  down.delete(event.code);
  // Two physical keys may stand for one game key (ArrowDown and Numpad 2):
  // it goes up when the last of them does.
  if (![...down.values()].includes(key)) send({ type: 'up', key });
}

// The page hears no key-up once it has lost focus, so nothing stays held.
function releaseAll() {
  if (down.size === 0 && padDown.size === 0) return;
  down.clear();
  padDown.clear();
  send({ type: 'release' });
}

window.addEventListener('keydown', onKeyDown);
window.addEventListener('keyup', onKeyUp);
window.addEventListener('blur', releaseAll);
document.addEventListener('visibilitychange', () => document.hidden && releaseAll());

// [SECTION] The game pad

// The browser's standard mapping numbers the buttons; these are the pad's
// buttons the game knows, by the names the server reads.
const PAD_BUTTONS = {
  0: 'A', 1: 'B', 2: 'X', 3: 'Y', 4: 'LB', 5: 'RB', 6: 'LT', 7: 'RT', 8: 'BACK', 9: 'START',
  12: 'DPAD_UP', 13: 'DPAD_DOWN', 14: 'DPAD_LEFT', 15: 'DPAD_RIGHT',
};
const padDown = new Set(); // names of the buttons the game was told are down
let padName = null;

function setPad(name) {
  if (name === padName) return;
  padName = name;
  document.getElementById('pad').textContent =
    name === null ? 'no controller connected (press a button on it)' : `connected: ${name}`;
}

// A browser tells a pad's state only when asked, so it is asked every
// animation frame; a button changed since is sent as a press or a release.
function pollPad() {
  const pads = navigator.getGamepads ? [...navigator.getGamepads()].filter((p) => p && p.connected) : [];
  const pad = pads[0] || null;
  setPad(pad ? pad.id : null);
  if (torvane.hello && !document.hidden) {
    for (const [index, name] of Object.entries(PAD_BUTTONS)) {
      const button = pad && pad.buttons[Number(index)];
      const pressed = Boolean(button && button.pressed);
      if (pressed && !padDown.has(name)) {
        padDown.add(name);
        send({ type: 'down', pad: name });
      } else if (!pressed && padDown.has(name)) {
        padDown.delete(name);
        send({ type: 'up', pad: name });
      }
    }
  }
  requestAnimationFrame(pollPad);
}
requestAnimationFrame(pollPad);

// [SECTION] The connection

// The game is torvane-sim web's, over a WebSocket, or one inside the page:
// the static site (scripts/try) loads local.js before this file, which runs
// the plug-in and the stand-in game as WebAssembly and takes the same
// messages. Either way a transport has send(message) and hands the game's
// messages to receive().
let transport = null;

function setConnection(text, ok) {
  const element = document.getElementById('connection');
  element.textContent = text;
  element.classList.toggle('down', !ok);
}

async function receive(message) {
  if (message.type === 'hello') {
    torvane.fontsReady = loadFonts(message);
    await torvane.fontsReady;
    torvane.hello = message;
    setConnection('Live', true);
  } else if (message.type === 'frame' && torvane.hello) {
    if (!pending) requestAnimationFrame(show);
    pending = message;
  }
}

// The game went away (the server stopped, or the page's game stopped): no
// key stays held for when it is back.
function lost(text) {
  down.clear();
  padDown.clear();
  setConnection(text, false);
}

function connect() {
  const url = new URL('socket', window.location.href);
  url.protocol = url.protocol === 'https:' ? 'wss:' : 'ws:';
  const socket = new WebSocket(url);
  transport = {
    send: (message) => socket.readyState === WebSocket.OPEN && socket.send(JSON.stringify(message)),
  };
  socket.addEventListener('message', (event) => receive(JSON.parse(event.data)));
  socket.addEventListener('close', () => {
    lost('Not connected: is torvane-sim web still running? Trying again…');
    setTimeout(connect, 1000);
  });
}

if (window.torvaneLocal) transport = window.torvaneLocal.connect({ receive, lost, setConnection });
else connect();
