// The static site's game: the plug-in, the stand-in host and the simulated
// game built to WebAssembly (torvane.js and torvane.wasm, preset "wasm"),
// run inside the page. web.js paints and sends keys as it does for
// torvane-sim web; this file takes the server's place: it runs the frames in
// real time, keeps the game's files in the browser's storage, and gives the
// player the extras, the vehicle presets and TorvaneConfig.ini to change.
//
// A change of extras or of TorvaneConfig.ini loads the plug-in again, as the
// game does on a reload: a new instance of the module (the plug-in starts from
// its first frame with nothing of the last load), the car carried over as it
// stood.
'use strict';

(function () {
  const GAME_DIR = '/game';
  const CONFIG = 'TorvaneConfig.ini';
  const SETUPS = 'TorvaneSetups.ini';
  // The browser's storage: the game's two files, as bytes, and the page's
  // own choices.
  const STORED = {
    [CONFIG]: 'torvane.TorvaneConfig.ini',
    [SETUPS]: 'torvane.TorvaneSetups.ini',
    presets: 'torvane.presets',
    vehicle: 'torvane.vehicle',
    car: 'torvane.car',
  };
  // How often the car as it stands goes to storage, in frames run.
  const CAR_KEPT_EVERY = 30;
  // Frames run at once at most, after the page was in the background.
  const MAX_CATCH_UP = 10;

  // [SECTION] Storage

  let storageWorks = true;

  function stored(key) {
    try {
      return window.localStorage.getItem(key);
    } catch (error) {
      storageWorks = false;
      return null;
    }
  }

  function store(key, value) {
    try {
      if (value === null) window.localStorage.removeItem(key);
      else window.localStorage.setItem(key, value);
    } catch (error) {
      storageWorks = false;
      say(`The browser keeps nothing of this page (${error.message}): saved setups last until it closes.`);
    }
  }

  // Files go to storage byte for byte, a character each, whatever their text.
  const bytesToString = (bytes) => {
    let text = '';
    for (let at = 0; at < bytes.length; at += 8192) text += String.fromCharCode.apply(null, bytes.subarray(at, at + 8192));
    return text;
  };
  const stringToBytes = (text) => Uint8Array.from(text, (c) => c.charCodeAt(0) & 0xff);
  // The editor shows a file as UTF-8 text and gives its text back as bytes.
  const asText = (bytes) => new TextDecoder().decode(stringToBytes(bytes));
  const asBytes = (text) => bytesToString(new TextEncoder().encode(text));

  // [SECTION] The module

  let compiled = null;  // the WebAssembly module, compiled once for every instance
  let fontFiles = null; // {dir, files: [[name, bytes]]}
  let shippedConfig = null;

  async function fetchBytes(url) {
    const response = await fetch(url);
    if (!response.ok) throw new Error(`${url}: ${response.status} ${response.statusText}`);
    return new Uint8Array(await response.arrayBuffer());
  }

  async function newInstance() {
    const module = await window.createTorvane({
      instantiateWasm(imports, done) {
        WebAssembly.instantiate(compiled, imports).then((instance) => done(instance, compiled));
        return {};
      },
      print: (text) => console.log(text),
      printErr: (text) => console.warn(text),
    });
    const call = (name, types, ...args) => {
      module.ccall(name, null, types, args);
      return module.UTF8ToString(module._torvane_answer());
    };
    return { module, call };
  }

  // The faces come with a list the site's build took from the module
  // (fonts/faces.json: {dir, files}), so that they load while it compiles.
  async function fetchFaces() {
    const response = await fetch('fonts/faces.json');
    if (!response.ok) throw new Error(`fonts/faces.json: ${response.status} ${response.statusText}`);
    const faces = await response.json();
    const bytes = await Promise.all(faces.files.map((file) => fetchBytes(`fonts/${encodeURIComponent(file)}`)));
    return { dir: faces.dir, files: faces.files.map((file, n) => [file, bytes[n]]) };
  }

  // Compiled as it downloads where the server names it application/wasm;
  // any other server's answer is compiled once it is all there.
  async function compileModule() {
    if (typeof WebAssembly.compileStreaming === 'function') {
      try {
        return await WebAssembly.compileStreaming(fetch('torvane.wasm'));
      } catch (error) {
        // Not served as application/wasm, or not there: as bytes, which says which.
      }
    }
    return WebAssembly.compile(await fetchBytes('torvane.wasm'));
  }

  async function prepare() {
    if (typeof WebAssembly !== 'object') throw new Error('this browser runs no WebAssembly');
    if (typeof window.createTorvane !== 'function') throw new Error('torvane.js did not load');
    let config;
    [compiled, fontFiles, config] = await Promise.all([compileModule(), fetchFaces(), fetchBytes(CONFIG)]);
    shippedConfig = bytesToString(config);
  }

  // [SECTION] The game

  let page = null;   // web.js: receive, lost, setConnection
  let game = null;   // the running instance: {module, call, hello, seen, presets}
  let next = 0;      // when the next frame is due (performance.now())
  const timing = { frames: 0, ms: 0 }; // frames run and the time they took, parsing included

  function writeFile(module, name, bytes) {
    module.FS.writeFile(`${GAME_DIR}/${name}`, stringToBytes(bytes));
  }

  // A file's identity: the save replaces it by renaming another over it, so
  // a new node or a new time means new bytes.
  function fileStamp(module, name) {
    try {
      const node = module.FS.lookupPath(`${GAME_DIR}/${name}`).node;
      return { node, time: node.timestamp };
    } catch (error) {
      return null;
    }
  }

  function sameStamp(a, b) {
    return a === b || (a !== null && b !== null && a.node === b.node && a.time === b.time);
  }

  // What the plug-in wrote (a setup saved or deleted, settings saved) goes
  // to storage as it lands.
  function keepFiles() {
    for (const name of [SETUPS, CONFIG]) {
      const stamp = fileStamp(game.module, name);
      if (sameStamp(stamp, game.seen[name])) continue;
      game.seen[name] = stamp;
      const bytes = stamp ? bytesToString(game.module.FS.readFile(`${GAME_DIR}/${name}`)) : null;
      store(STORED[name], bytes);
      if (name === CONFIG) showConfig(bytes === null ? '' : bytes);
    }
  }

  // Starts an instance on `config` (its bytes) with the presets' text and the vehicle,
  // carrying `carried` (the car of the instance before, as JSON). Returns the
  // game, or throws with the module's message.
  async function start(config, presets, vehicle, carried) {
    const instance = await newInstance();
    const { module } = instance;
    module.FS.mkdirTree(fontFiles.dir);
    for (const [file, bytes] of fontFiles.files) module.FS.writeFile(`${fontFiles.dir}/${file}`, bytes);
    module.FS.mkdirTree(GAME_DIR);
    writeFile(module, CONFIG, config);
    const setups = stored(STORED[SETUPS]);
    if (setups !== null) writeFile(module, SETUPS, setups);
    const answer = JSON.parse(instance.call('torvane_start', ['string', 'string', 'string'], presets, vehicle, carried));
    if (answer.type === 'error') throw new Error(answer.message);
    instance.hello = answer;
    instance.presets = presets;
    instance.seen = { [SETUPS]: fileStamp(module, SETUPS), [CONFIG]: fileStamp(module, CONFIG) };
    return instance;
  }

  function runFrames(now) {
    if (game && !game.stopped) {
      const period = 1000 / game.hello.fps;
      let due = 0;
      while (now >= next && due < MAX_CATCH_UP) {
        due += 1;
        next += period;
      }
      if (now - next > 10 * period) next = now + period;
      if (due > 0) {
        const begin = performance.now();
        const message = JSON.parse(game.call('torvane_frames', ['number'], due));
        timing.frames += due;
        timing.ms += performance.now() - begin;
        if (message.type === 'stopped') {
          game.stopped = true;
          page.lost(`Stopped: ${message.message}`);
        } else {
          page.receive(message);
        }
        keepFiles();
        if (Math.floor(timing.frames / CAR_KEPT_EVERY) !== Math.floor((timing.frames - due) / CAR_KEPT_EVERY)) keepCar();
      }
    }
    requestAnimationFrame(runFrames);
  }

  function send(message) {
    if (!game || game.stopped) return;
    const answer = JSON.parse(game.call('torvane_message', ['string'], JSON.stringify(message)));
    if (answer.type === 'refused') console.warn(`torvane: a message the game refused (${answer.message})`);
  }

  // The running game's TorvaneConfig.ini, as the plug-in may have rewritten it.
  function currentConfig() {
    try {
      return bytesToString(game.module.FS.readFile(`${GAME_DIR}/${CONFIG}`));
    } catch (error) {
      return '';
    }
  }

  // Loads the plug-in again with what the running game has, but for the
  // changes given (`config` as bytes). On a refusal the game that ran goes
  // on, and the message says why.
  async function restart(change) {
    if (!game) return false;
    const { config = currentConfig(), presets = game.presets, vehicle = game.hello.vehicle, carry } = change;
    keepFiles();
    let carried = '';
    if (carry && game) carried = game.call('torvane_vehicle', []);
    const seat = carried ? JSON.parse(carried).preset : vehicle;
    let started;
    try {
      started = await start(config, presets, seat, carried);
    } catch (error) {
      say(error.message, true);
      return false;
    }
    game = started;
    next = performance.now();
    store(STORED[CONFIG], config);
    store(STORED.presets, presets || null);
    store(STORED.vehicle, game.hello.vehicle);
    showConfig(config);
    showPresets(game.hello);
    say('');
    await page.receive(game.hello);
    return true;
  }

  // [SECTION] The page's controls

  const panel = document.createElement('section');
  panel.id = 'try';
  panel.innerHTML = `
    <h2>This page</h2>
    <p>The real plug-in and the stand-in game run in this page. Saved setups
      and the settings are kept in this browser.</p>
    <p id="tryMessage" role="status"></p>
    <h2>Vehicle</h2>
    <p><select id="tryVehicle" aria-label="Vehicle preset"></select></p>
    <h2>Extras</h2>
    <div id="tryExtras"></div>
    <details id="tryFiles">
      <summary>TorvaneConfig.ini and vehicle presets</summary>
      <textarea id="tryConfig" spellcheck="false" aria-label="TorvaneConfig.ini"></textarea>
      <p><button id="tryConfigApply">Load with this file</button>
        <button id="tryConfigReset">Back to the shipped file</button></p>
      <textarea id="tryPresets" spellcheck="false" aria-label="Vehicle presets (JSON)"
        placeholder='{"presets":[{"name":"mine","base":"default","primaryColor":[255,128,0]}]}'></textarea>
      <p><button id="tryPresetsApply">Load with these presets</button></p>
    </details>`;

  const byId = (id) => panel.querySelector(`#${id}`);

  function say(text, isError = false) {
    const element = byId('tryMessage');
    element.textContent = text;
    element.classList.toggle('error', isError);
  }

  function showConfig(bytes) {
    const area = byId('tryConfig');
    const text = asText(bytes);
    if (document.activeElement !== area) area.value = text;
    showExtras(text);
  }

  function showPresets(hello) {
    const select = byId('tryVehicle');
    const names = ['none', ...hello.presets];
    select.replaceChildren(...names.map((name) => new Option(name === 'none' ? 'none (on foot)' : name, name)));
    select.value = hello.vehicle;
  }

  // The switches: the on/off lines of [extras], read and switched by the
  // module with the plug-in's own INI rules (sim/drive/extras_switches.h).
  // The plug-in reads the file; this only shows it and writes it.
  function extrasIn(text) {
    if (!game) return [];
    return JSON.parse(game.call('torvane_extras', ['string'], text)).extras;
  }

  function switched(text, extra, on) {
    return JSON.parse(game.call('torvane_switch', ['string', 'string', 'number'], text, extra.name, on ? 1 : 0)).config;
  }

  function showExtras(text) {
    const box = byId('tryExtras');
    const extras = extrasIn(text);
    box.replaceChildren(...extras.map((extra) => {
      const label = document.createElement('label');
      label.title = extra.about;
      const input = document.createElement('input');
      input.type = 'checkbox';
      input.name = extra.name;
      input.checked = extra.on;
      input.addEventListener('change', () => {
        restart({ config: asBytes(switched(asText(currentConfig()), extra, input.checked)), carry: true })
          .then((ok) => ok || (input.checked = !input.checked));
      });
      label.append(input, ` ${extra.name}`);
      return label;
    }));
    if (extras.length === 0) box.textContent = 'TorvaneConfig.ini has no [extras] lines to switch.';
  }

  function wire() {
    // Each control changes one thing; the rest is the running game's.
    byId('tryVehicle').addEventListener('change', (event) => restart({ vehicle: event.target.value, carry: false }));
    byId('tryConfigApply').addEventListener('click', () => restart({ config: asBytes(byId('tryConfig').value), carry: true }));
    byId('tryConfigReset').addEventListener('click', () => {
      byId('tryConfig').value = asText(shippedConfig);
      restart({ config: shippedConfig, carry: true });
    });
    byId('tryPresetsApply').addEventListener('click', () => restart({ presets: byId('tryPresets').value, carry: false }));
    // The picture of a frame is the canvas's own here: there is no server to paint one.
    const picture = document.getElementById('picture');
    picture.addEventListener('click', (event) => {
      event.preventDefault();
      document.getElementById('frame').toBlob((blob) => blob && window.open(URL.createObjectURL(blob), '_blank'));
    });
  }

  // The car as it stands, kept so that opening the page again finds it as
  // it was left: now and then while frames run, and as the page goes.
  function keepCar() {
    if (game && !game.stopped) store(STORED.car, game.call('torvane_vehicle', []) || null);
  }
  window.addEventListener('pagehide', keepCar);

  // The car kept by the last visit, with the preset it came from; none when
  // nothing is kept or the player was on foot.
  function keptCar(vehicle) {
    const car = stored(STORED.car);
    if (!car || vehicle === 'none') return null;
    try {
      return { json: car, preset: JSON.parse(car).preset };
    } catch (error) {
      return null;
    }
  }

  // [SECTION] Starting

  async function begin() {
    page.setConnection('Loading the game…', false);
    try {
      await prepare();
    } catch (error) {
      // A page opened from disk may fetch nothing: the browser refuses it.
      const why = location.protocol === 'file:'
        ? 'this page was opened from a file, and browsers load nothing for such a page. Serve its folder with any ' +
          'static file server (python3 -m http.server in it) and open the address that gives'
        : error.message;
      page.lost(`The game could not load: ${why}`);
      say(`The game could not load: ${why}`, true);
      return;
    }
    const config = stored(STORED[CONFIG]) ?? shippedConfig;
    const presets = stored(STORED.presets) ?? '';
    const vehicle = stored(STORED.vehicle) ?? 'default';
    const car = keptCar(vehicle);
    byId('tryPresets').value = presets;
    // What the browser kept may be what the game refuses: then without the
    // car, then the shipped file and the built-in presets, and the page says
    // why.
    const attempts = [[config, presets, vehicle, ''], [config, '', 'default', ''], [shippedConfig, '', 'default', '']];
    if (car) attempts.unshift([config, presets, car.preset, car.json]);
    for (const [c, p, v, carried] of attempts) {
      try {
        game = await start(c, p, v, carried);
        byId('tryPresets').value = p;
        showConfig(c);
        showPresets(game.hello);
        break;
      } catch (error) {
        say(error.message, true);
      }
    }
    if (!game) {
      page.lost('The game did not start: see the message beside it.');
      return;
    }
    if (!storageWorks) say('This browser keeps nothing of this page: saved setups last until it closes.');
    next = performance.now();
    await page.receive(game.hello);
    requestAnimationFrame(runFrames);
  }

  window.torvaneLocal = {
    connect(web) {
      page = web;
      document.getElementById('panel').prepend(panel);
      wire();
      begin();
      return { send };
    },
  };
  // For whoever inspects the page (the browser test): the time frames take.
  window.torvaneTiming = timing;
})();
