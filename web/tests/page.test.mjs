// The lab page in headless Chromium against the desktop program: the same
// texts and places (desktop-lab layout), the wrapped texts' lines
// (desktop-lab lines), the same flights tick for tick (projectile-table
// --trace, from the page's state and from its canvas), the same pixels of
// figures and rulers at stopped states (desktop-lab grab) and of each
// control in each state (desktop-lab control), the angle field's texts
// (desktop-lab field), the desktop's keyboard order (its own file), the
// lab's contract (lab_contract/), typed values and the error box. Every
// wait is for a signal of the page (lab:ready, lab:tick) or a condition,
// never a time.
//
// DESKTOP_LAB and NATIVE_TABLE name the native helpers
// (scripts/stages/60-web.sh); the page is build-web/site.

import { test, before, after, afterEach } from 'node:test';
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { launchBrowser, openLab as openLabPage } from './browser.mjs';

const desktopLab = process.env.DESKTOP_LAB ?? 'build/tests/web/desktop-lab';
const nativeTable = process.env.NATIVE_TABLE ?? 'build/tools/projectile-table';
const scratch = mkdtempSync(join(tmpdir(), 'lab-page-test-'));

let session;
before(async () => { session = await launchBrowser(); });
// Every page a test opened is closed after it, passed or failed.
const openPages = [];
afterEach(async () => { for (const page of openPages.splice(0)) await page.close(); });
async function openLab(browser, options) {
  const page = await openLabPage(browser, options);
  openPages.push(page);
  await page.bringToFront();
  return page;
}
// The keyboard order's rows share one page.
let keyboardPage = null;
after(async () => {
  await keyboardPage?.close();
  await session?.close();
  rmSync(scratch, { recursive: true, force: true });
});

function run(command, args) {
  const r = spawnSync(command, args, { maxBuffer: 1 << 28, env: { ...process.env, QT_QPA_PLATFORM: 'offscreen' } });
  if (r.error) throw r.error;
  assert.equal(r.status, 0, `${command} ${args.join(' ')}: ${r.stderr}`);
  return r.stdout;
}

// The native trace of a flight: one object per tick.
function nativeTrace(angle, ticks) {
  const rows = run(nativeTable, ['--trace', '--separator', ',', '--csv-separator', ';',
    '--angle', angle, '--ticks', String(ticks)]).toString().trim().split('\n').slice(1);
  return rows.map((row) => {
    const [tick, time, left, top, cart, rear, front] = row.split(';');
    return { tick: Number(tick), readout: time, left: Number(left), top: Number(top),
      cart: Number(cart), rearWheel: Number(rear), frontWheel: Number(front) };
  });
}

async function workspace(options) {
  const page = await openLab(session.browser, options);
  await page.click('#Button8');
  return page;
}

// Types a text into a field as the pupil does: select all, type.
async function typeInto(page, id, text) {
  await page.click(`#${id}`, { clickCount: 3 });
  await page.keyboard.press('End');
  await page.keyboard.down('Shift');
  await page.keyboard.press('Home');
  await page.keyboard.up('Shift');
  await page.keyboard.press('Backspace');
  if (text) await page.keyboard.type(text);
}

const state = (page) => page.evaluate(() => window.lab.state());

// The states of the ticks after the first `from` ones, once there are `n`.
async function ticksAfter(page, from, n) {
  await page.waitForFunction((count) => window.labTicks.length >= count, {}, from + n);
  return page.evaluate((from, n) => window.labTicks.slice(from, from + n), from, n);
}

// Presses a key that runs one tick and returns that tick's state.
async function stepOnce(page) {
  const from = await page.evaluate(() => window.labTicks.length);
  await page.keyboard.press('.');
  return (await ticksAfter(page, from, 1))[0];
}

// The window's surface as the page paints it, 632 × 446 RGBA: the field,
// then the two rulers' canvases where they stand (the controls above them
// are HTML and not part of it).
async function paintedSurface(page, fieldOnly = false) {
  const base64 = await page.evaluate((fieldOnly) => {
    const out = document.createElement('canvas');
    out.width = 632;
    out.height = 446;
    const c = out.getContext('2d');
    const at = (id) => document.getElementById(id);
    c.drawImage(at('field'), 0, 0);
    if (!fieldOnly) {
      c.drawImage(at('Panel1'), -10, 384);
      const ruler = at('Panel2');
      c.drawImage(ruler.querySelector('canvas'), parseInt(ruler.style.left), -15);
    }
    const data = c.getImageData(0, 0, 632, 446).data;
    let s = '';
    for (let i = 0; i < data.length; i += 4) s += String.fromCharCode(data[i], data[i + 1], data[i + 2]);
    return btoa(s);
  }, fieldOnly);
  return { width: 632, height: 446, rgb: Buffer.from(base64, 'base64') };
}

function readPpm(path) {
  const bytes = readFileSync(path);
  const header = bytes.subarray(0, 20).toString('latin1').split(/\s+/);
  const [width, height] = [Number(header[1]), Number(header[2])];
  return { width, height, rgb: bytes.subarray(bytes.length - width * height * 3) };
}

// The page's pixels in a region of the lab (window coordinates) as the
// screen shows them, RGB: a screenshot, decoded by the browser.
async function shownPixels(page, { left, top, width, height }) {
  const [x, y] = await page.evaluate(() => {
    const r = document.getElementById('lab').getBoundingClientRect();
    return [r.left, r.top];
  });
  const png = await page.screenshot({ clip: { x: x + left, y: y + top, width, height }, encoding: 'base64' });
  const rgb = await page.evaluate(async (png, width, height) => {
    const image = new Image();
    image.src = `data:image/png;base64,${png}`;
    await image.decode();
    const canvas = document.createElement('canvas');
    canvas.width = width;
    canvas.height = height;
    const c = canvas.getContext('2d');
    c.drawImage(image, 0, 0);
    const data = c.getImageData(0, 0, width, height).data;
    let s = '';
    for (let i = 0; i < data.length; i += 4) s += String.fromCharCode(data[i], data[i + 1], data[i + 2]);
    return btoa(s);
  }, png, width, height);
  return { width, height, rgb: Buffer.from(rgb, 'base64') };
}

// The part of an image at (left, top), width × height.
function cropped(image, left, top, width, height) {
  const rgb = Buffer.alloc(width * height * 3);
  for (let y = 0; y < height; ++y)
    image.rgb.copy(rgb, y * width * 3, ((top + y) * image.width + left) * 3, ((top + y) * image.width + left + width) * 3);
  return { width, height, rgb };
}

const pixel = (image, x, y) => {
  const i = (y * image.width + x) * 3;
  return (image.rgb[i] << 16) | (image.rgb[i + 1] << 8) | image.rgb[i + 2];
};

// The ball's and the cart's lefts and the ball's top, read from the
// painted field: the ball's black outline above the cart's top (row 370),
// the cart's body in row 370.
function figuresFromPixels(image) {
  let left = Infinity, top = Infinity, cart = Infinity;
  for (let y = 0; y < 370; ++y)
    for (let x = 0; x < image.width; ++x)
      if (pixel(image, x, y) === 0) { left = Math.min(left, x); top = Math.min(top, y); }
  for (let x = 0; x < image.width; ++x) if (pixel(image, x, 370) === 0) { cart = x; break; }
  return { left, top, cart };
}

test('every text and place of the window as the desktop has it', async () => {
  const desktop = run(desktopLab, ['layout']).toString().trim().split('\n').map((l) => JSON.parse(l));
  const page = await openLab(session.browser);
  const shown = await page.evaluate((ids) => {
    const stage = document.getElementById('lab').getBoundingClientRect();
    const out = {};
    for (const id of ids) {
      if (id === 'window') { out[id] = { text: document.title }; continue; }
      const e = document.getElementById(id);
      if (!e) continue;
      const r = e.getBoundingClientRect();
      const img = e.querySelector('img');
      out[id] = {
        left: r.left - stage.left, top: r.top - stage.top, width: e.offsetWidth, height: e.offsetHeight,
        text: e instanceof HTMLInputElement ? (e.type === 'range' ? e.getAttribute('aria-label') : e.value)
          : img ? img.alt : e.getAttribute('role') === 'slider' ? e.getAttribute('aria-label') : e.textContent,
      };
    }
    return out;
  }, desktop.map((d) => d.id));
  // Hidden elements have no box: they are measured with everything shown.
  const hiddenBoxes = await page.evaluate((ids) => {
    const out = {};
    const hidden = [...document.querySelectorAll('#lab [hidden]')];
    hidden.forEach((e) => { e.hidden = false; });
    const stage = document.getElementById('lab').getBoundingClientRect();
    for (const id of ids) {
      const e = document.getElementById(id);
      if (!e) continue;
      const r = e.getBoundingClientRect();
      out[id] = { left: r.left - stage.left, top: r.top - stage.top, width: e.offsetWidth, height: e.offsetHeight };
    }
    hidden.forEach((e) => { e.hidden = true; });
    return out;
  }, desktop.map((d) => d.id));
  // Labels that size themselves to their text take the width and height of
  // their font's rendering; their place is the layout's.
  const sizedToText = /^(Label[124579]|Label29|step\d)$/;
  for (const d of desktop) {
    const p = shown[d.id];
    assert.ok(p, `the page has no ${d.id}`);
    if (d.text !== '') assert.equal(p.text, d.text, `text of ${d.id}`);
    if (d.id === 'window') continue;
    const box = hiddenBoxes[d.id];
    assert.deepEqual([box.left, box.top], [d.left, d.top], `place of ${d.id}`);
    if (!sizedToText.test(d.id)) assert.deepEqual([box.width, box.height], [d.width, d.height], `size of ${d.id}`);
  }
});

// The wrapped texts line for line as the desktop window lays them out
// (desktop-lab lines): the same lines at the same font size, one line
// height apart, each as wide as the desktop's (its letters spread to the
// desktop's hinted advances, to within half a pixel) and none wider than
// its box, so that none is cut off.
test('every wrapped text breaks its lines where the desktop does', async () => {
  const desktop = run(desktopLab, ['lines']).toString().trim().split('\n').map((l) => JSON.parse(l));
  assert.ok(desktop.length > 0);
  const page = await openLab(session.browser);
  const shown = await page.evaluate((ids) => {
    const out = {};
    for (const e of document.querySelectorAll('#lab [hidden]')) e.hidden = false;
    for (const id of ids) {
      const box = document.getElementById(id);
      if (!box) continue;
      const lines = [...box.querySelectorAll('.line')];
      out[id] = {
        fontSize: parseFloat(getComputedStyle(box).fontSize),
        width: box.clientWidth,
        lines: lines.map((l) => l.textContent.replace(/\n$/, '')),
        tops: lines.map((l) => l.getBoundingClientRect().top - box.getBoundingClientRect().top),
        // The width of each line's words: up to its trailing spaces.
        widths: lines.map((l) => {
          const text = l.firstChild;
          const range = document.createRange();
          range.setStart(text, 0);
          range.setEnd(text, text.textContent.trimEnd().length);
          return range.getBoundingClientRect().right - box.getBoundingClientRect().left;
        }),
      };
    }
    return out;
  }, desktop.map((d) => d.id));
  for (const d of desktop) {
    const p = shown[d.id];
    assert.ok(p, `the page has no ${d.id}`);
    assert.deepEqual(p.lines, d.lines, `lines of ${d.id} (${d.name})`);
    assert.equal(p.fontSize, d.pixelSize, `font size of ${d.id}`);
    assert.deepEqual(p.tops, d.lines.map((_, i) => i * d.lineHeight), `line tops of ${d.id}`);
    p.widths.forEach((w, i) => {
      const where = `${d.id} line ${i + 1}`;
      assert.ok(Math.abs(w - d.widths[i]) <= 0.5, `${where} is ${w} px wide, on the desktop ${d.widths[i]}`);
      assert.ok(w <= p.width, `${where} is ${w} px wide, its box ${p.width}`);
    });
  }
});

test('the default flight, run by the timer, gives the native trace tick for tick', async () => {
  const expected = nativeTrace('45', 38);
  const page = await workspace();
  await page.click('#Button1');
  const seen = await ticksAfter(page, 0, 38);
  await page.click('#Button3');
  assert.equal((await state(page)).running, false);
  seen.forEach((s, i) => {
    const e = expected[i + 1];
    assert.deepEqual([s.readout, s.ball.left, s.ball.top, s.cart, s.rearWheel, s.frontWheel],
      [e.readout, e.left, e.top, e.cart, e.rearWheel, e.frontWheel], `tick ${e.tick}`);
  });
});

// Flights stepped one tick at a time ('.'), each tick read from the page's
// state and from the pixels of its canvas.
const flights = [
  ['the defaults', '45', 38],
  ['a low throw', '15', 17],
  ['a steep throw', '75', 50],
  ['straight up', '90', 52],
  ['thrown downward', '-30', 6],
  ['a typed fraction', '33,3', 30],
  ['an angle far past the slider', '1e17', 40],
];
for (const [name, angle, ticks] of flights) {
  test(`${name} (angle ${angle}), tick by tick: page state and canvas pixels`, async () => {
    const expected = nativeTrace(angle.replace(',', ','), ticks);
    const page = await workspace();
    await typeInto(page, 'Edit2', angle);
    await page.click('#Button2');
    for (let tick = 1; tick <= ticks; ++tick) {
      const s = await stepOnce(page);
      const e = expected[tick];
      assert.deepEqual([s.readout, s.ball.left, s.ball.top, s.cart, s.frontWheel],
        [e.readout, e.left, e.top, e.cart, e.frontWheel], `state at tick ${tick}`);
      if (e.top >= 0 && e.left >= 0 && e.left <= 600) {
        const seen = figuresFromPixels(await paintedSurface(page, true));
        assert.deepEqual([seen.left, seen.top], [e.left, e.top], `ball's pixels at tick ${tick}`);
        if (e.cart >= 0 && e.cart < 600) assert.equal(seen.cart, e.cart, `cart's pixels at tick ${tick}`);
      }
    }
  });
}

// Stopped states: the page's figures and rulers pixel for pixel the desktop
// window's grab. The regions compared are those the canvases show: not the
// control groups (HTML), and not the rulers' numbers (text, which Qt and
// Chromium smooth differently).
const stoppedStates = [
  ['at rest', '45', 0, -1, '0'],
  ['at the highest point', '45', 17, -1, '0'],
  ['landed, the ruler moved', '45', 35, 300, '0'],
  ['a low throw with its path', '15', 14, 150, '1'],
  ['a steep throw with its path, the ruler at the left', '75', 30, 20, '1'],
  ['the ruler over the control groups', '60', 10, 500, '0'],
];
for (const [name, angle, ticks, ruler, path] of stoppedStates) {
  test(`stopped: ${name}, the desktop's pixels`, async () => {
    const grabPath = join(scratch, 'grab.ppm');
    run(desktopLab, ['grab', grabPath, angle, String(ticks), String(ruler), path]);
    const desktop = readPpm(grabPath);
    assert.deepEqual([desktop.width, desktop.height], [632, 446]);
    const page = await workspace();
    await typeInto(page, 'Edit2', angle);
    await page.click('#Button2');
    for (let i = 0; i < ticks; ++i) await stepOnce(page);
    if (ruler >= 0) await page.mouse.click(...await stagePoint(page, ruler, 300));
    if (path === '1') await page.keyboard.press('t');
    const s = await state(page);
    if (ruler >= 0) assert.equal(s.rulerLeft, ruler);
    const painted = await paintedSurface(page);
    const rulerLeft = s.rulerLeft;
    const masked = (x, y) =>
      (x >= 456 && x < 585 && y >= 2 && y < 211 && !(x >= rulerLeft && x < rulerLeft + 33 && y < 370)) ||
      (y >= 398 && y < 417) ||  // the horizontal ruler's numbers
      (x >= rulerLeft + 11 && x < rulerLeft + 33 && (Math.abs(y - 70) <= 9 || Math.abs(y - 220) <= 9));
    let differing = 0, first = null;
    for (let y = 0; y < 446; ++y)
      for (let x = 0; x < 632; ++x) {
        if (masked(x, y)) continue;
        if (pixel(painted, x, y) !== pixel(desktop, x, y)) {
          ++differing;
          first ??= `(${x}, ${y}): page ${pixel(painted, x, y).toString(16)}, desktop ${pixel(desktop, x, y).toString(16)}`;
        }
      }
    assert.equal(differing, 0, `differing pixels, first at ${first}`);
  });
}

async function stagePoint(page, x, y) {
  const box = await page.evaluate(() => {
    const r = document.getElementById('lab').getBoundingClientRect();
    return { left: r.left, top: r.top };
  });
  return [box.left + x + 0.5, box.top + y + 0.5];
}

// The desktop's keyboard order, the same file its test reads
// (tests/desktop/keyboard_order.txt): screen, control focused first, key,
// focus after, screen after; every row runs on the page, each a test of its
// own.
const controls = {
  '«начало»': 'Button2', '«пуск»': 'Button1', '«стоп»': 'Button3', '«ход работы»': 'Button4',
  '«выход»': 'Button5', 't': 'Edit3', 'Vo': 'Edit1', 'Alfa': 'Edit2', 'Vo slider': 'ScrollBar1',
  'Alfa slider': 'ScrollBar2', 'vertical ruler': 'Panel2', '«описание работы»': 'Button7',
  '«эксперимент»': 'Button8', '«OK»': 'Panel8', '«ОК»': 'Button6',
};
for (let n = 1; n <= 9; ++n) controls[`step ${n}`] = `step${n}`;
// The file's key names as puppeteer presses them (Enter is the keypad's).
const keys = {
  Tab: ['Tab'], Backtab: ['Shift', 'Tab'], Return: ['Enter'], Enter: ['NumpadEnter'], Space: ['Space'],
  Left: ['ArrowLeft'], Right: ['ArrowRight'], Up: ['ArrowUp'], Down: ['ArrowDown'],
};
const keyboardOrderFile = new URL('../../tests/desktop/keyboard_order.txt', import.meta.url);
const keyboardOrder = readFileSync(keyboardOrderFile, 'utf8').split('\n')
  .map((text, i) => ({ line: i + 1, cells: text.split('|').map((c) => c.trim()) }))
  .filter(({ cells }) => cells[0] !== '' && !cells[0].startsWith('#'));

async function onScreen(page, screen) {
  if (screen === 'title') return;
  if (screen === 'theory') { await page.click('#Button7'); return; }
  await page.click('#Button8');
  if (screen === 'procedure') await page.click('#Button4');
  if (screen === 'running') await page.click('#Button1');
}

const screenOf = (s) => (s.screen === 'workspace' && s.running ? 'running' : s.screen);

// One page for all the rows (keyboardPage), its lab started again from the
// title screen (as «выход» does) before each.
for (const { line, cells } of keyboardOrder) {
  const [screen, from, key, focus, after] = cells;
  test(`keyboard order, line ${line}: ${screen}, from ${from || 'the start'}, key ${key || 'none'}`, async () => {
    assert.equal(cells.length, 5, `line ${line} has ${cells.length} columns`);
    for (const name of [from, focus]) if (name) assert.ok(controls[name], `no control named ${name}`);
    if (key) assert.ok(keys[key], `no key named ${key}`);
    keyboardPage ??= await openLabPage(session.browser);
    const page = keyboardPage;
    await page.bringToFront();
    await page.evaluate(() => document.getElementById('lab').dispatchEvent(new CustomEvent('lab:exit')));
    await page.waitForFunction(() => window.lab !== null && document.activeElement?.id === 'Button7');
    await onScreen(page, screen);
    if (from) await page.focus(`#${controls[from]}`);
    if (key) {
      const pressed = keys[key];
      for (const k of pressed.slice(0, -1)) await page.keyboard.down(k);
      await page.keyboard.press(pressed[pressed.length - 1]);
      for (const k of pressed.slice(0, -1)) await page.keyboard.up(k);
    }
    assert.equal(await page.evaluate(() => document.activeElement?.id), controls[focus]);
    assert.equal(screenOf(await state(page)), after);
    await page.evaluate(() => window.lab.stop());
  });
}
// The page's side of the lab's contract (web/page/src/lab_contract.ts)
// against the C++ headers it mirrors (lab_contract/*.h): every field and
// method by name, then the page's listener calls and instruments at work.
const contractDir = new URL('../../lab_contract/', import.meta.url);
function contractHeader(file) { return readFileSync(new URL(file, contractDir), 'utf8'); }
// The body of `struct Name { ... };` or `class Name { ... };` in a header.
function declaration(header, name) {
  const start = header.search(new RegExp(`(struct|class) ${name} (: [^{]*)?\\{`));
  assert.ok(start >= 0, `no declaration of ${name}`);
  return header.slice(start, header.indexOf('\n};', start));
}
// Data members (a type, a name, perhaps a default), not operators.
// The type is a number, a flag or one of the contract's own (an enum).
const fieldsOf = (body) => [...body.matchAll(/^\s*(?:double|int|bool|float|[A-Z]\w*)\s+(\w+)\s*(?:=[^;(]*)?;/gm)].map((m) => m[1]);
const membersOf = (body) => [
  ...[...body.matchAll(/static constexpr [^;]*?\b(\w+)\{[^}]*\};/g)].map((m) => m[1]),
  ...[...body.matchAll(/virtual [\w:<>&\s]*?\b(\w+)\(/g)].map((m) => m[1]),
  ...[...body.matchAll(/std::function<[^;]*>\s+(\w+);/g)].map((m) => m[1]),
];

test('the page\'s contract names every field and method as lab_contract/ does', async () => {
  const instruments = contractHeader('lab_instruments.h');
  const expected = {
    StoppedFlight: fieldsOf(declaration(contractHeader('stopped_flight.h'), 'StoppedFlight')),
    InstrumentState: fieldsOf(declaration(instruments, 'InstrumentState')),
    LabListener: membersOf(declaration(contractHeader('lab_listener.h'), 'LabListener')),
    LabInstruments: membersOf(declaration(instruments, 'LabInstruments')),
  };
  for (const names of Object.values(expected)) assert.ok(names.length > 0);
  const page = await openLab(session.browser);
  const mirrored = await page.evaluate(() => ContractNames);
  for (const [name, names] of Object.entries(expected))
    assert.deepEqual([...mirrored[name]].sort(), [...names].sort(), `the names of ${name}`);
  // The instruments the page hands on have every member, the state every
  // field, and the speeds of time are the header's.
  const seen = await page.evaluate(() => ({
    members: ContractNames.LabInstruments.filter((m) => !(m in window.lab.instruments)),
    state: Object.keys(window.lab.instruments.State()),
    slowdowns: [...window.lab.instruments.Slowdowns],
  }));
  assert.deepEqual(seen.members, [], 'members the page\'s instruments lack');
  assert.deepEqual(seen.state.sort(), [...expected.InstrumentState].sort());
  const slowdowns = instruments.match(/Slowdowns\{([^}]*)\}/)[1].split(',').map(Number);
  assert.deepEqual(seen.slowdowns, slowdowns);
});

// A listener set on the page hears what the desktop window's hears, and
// the instruments tell their changes through OnChange.
test('the listener hears «стоп», Ctrl+J and «выход»; the instruments tell their changes', async () => {
  const page = await workspace();
  await page.evaluate(() => {
    window.heard = [];
    window.mayClose = false;
    window.lab.setListener({
      FlightStopped: (flight) => window.heard.push(['FlightStopped', flight]),
      FlightStepped: (flight) => window.heard.push(['FlightStepped', flight]),
      JournalRequested: () => window.heard.push(['JournalRequested']),
      LabMayClose: () => { window.heard.push(['LabMayClose']); return window.mayClose; },
    });
    window.lab.instruments.OnChange = (state) => window.heard.push(['OnChange', state]);
  });
  const heard = () => page.evaluate(() => window.heard.splice(0));

  // Ten ticks, then «пуск» and «стоп» at once: the flight as it stopped, in
  // the pupil's units, and the readout's time.
  for (let i = 0; i < 10; ++i) await stepOnce(page);
  await page.click('#Button1');
  await page.click('#Button3');
  const s = await state(page);
  const calls = await heard();
  const stopped = calls.find(([call]) => call === 'FlightStopped');
  assert.ok(stopped, JSON.stringify(calls));
  assert.deepEqual(Object.keys(stopped[1]).sort(), ['angle', 'moment', 'speed', 'timeS']);
  assert.deepEqual([stopped[1].speed, stopped[1].angle], [40, 45]);
  assert.equal(stopped[1].timeS, Number(s.readout.replace(',', '.')));
  assert.ok(['InFlight', 'Top', 'Landing'].includes(stopped[1].moment), stopped[1].moment);
  assert.deepEqual(calls.filter(([call]) => call === 'OnChange').map(([, st]) => st.canStep), [false, true]);

  // A single tick after «стоп» reaches the listener as the same flight at
  // the readout's new time; after «начало» it no longer does.
  await page.keyboard.press('.');
  const stepped = (await heard()).filter(([call]) => call === 'FlightStepped');
  assert.equal(stepped.length, 1);
  assert.deepEqual([stepped[0][1].speed, stepped[0][1].angle], [40, 45]);
  assert.equal(stepped[0][1].timeS, Number((await state(page)).readout.replace(',', '.')));
  await page.click('#Button2');
  await page.keyboard.press('.');
  assert.deepEqual((await heard()).filter(([call]) => call === 'FlightStepped'), []);

  await page.keyboard.down('Control');
  await page.keyboard.press('KeyJ');
  await page.keyboard.up('Control');
  assert.deepEqual(await heard(), [['JournalRequested']]);

  // A slower time and the path: each change once, through OnChange.
  assert.equal(await page.evaluate(() => window.lab.instruments.SetSlowdown(3)), false);
  assert.equal(await page.evaluate(() => window.lab.instruments.SetSlowdown(4)), true);
  await page.keyboard.press('t');
  assert.deepEqual(await heard(), [
    ['OnChange', { slowdown: 4, traceShown: false, canStep: true }],
    ['OnChange', { slowdown: 4, traceShown: true, canStep: true }],
  ]);
  assert.match((await state(page)).title, /×¼$/);

  // «выход» asks the listener first: refused, the lab stays as it is.
  await page.click('#Button5');
  assert.deepEqual(await heard(), [['LabMayClose']]);
  assert.equal((await state(page)).screen, 'workspace');
  await page.evaluate(() => { window.mayClose = true; });
  const exited = page.evaluate(() => new Promise((resolve) =>
    document.getElementById('lab').addEventListener('lab:exit', () => resolve(true), { once: true })));
  await page.click('#Button5');
  assert.equal(await exited, true);
});

// Typed values and the error box, as the number-text tests list them.
const typedAngles = [
  // locale, angle text, the error box's text (null: accepted)
  ['ru-RU', '45', null],
  ['ru-RU', '  30  ', null],
  ['ru-RU', '45,5', null],
  ['ru-RU', '45.5', '\'45.5\' is not a valid floating point value.'],
  ['ru-RU', '', '\'\' is not a valid floating point value.'],
  ['ru-RU', '45°', '\'45°\' is not a valid floating point value.'],
  ['en-US', '45.5', null],
  ['en-US', '45,5', '\'45,5\' is not a valid floating point value.'],
  ['en-US', ',', '\',\' is not a valid floating point value.'],
  ['en-US', '.', null],
];
for (const [locale, angle, message] of typedAngles) {
  test(`«начало» with the angle "${angle}" (${locale})`, async () => {
    const page = await workspace({ locale });
    for (let i = 0; i < 5; ++i) await stepOnce(page);
    const before = await state(page);
    await typeInto(page, 'Edit2', angle);
    await page.click('#Button2');
    const s = await state(page);
    if (message === null) {
      assert.equal(s.errorBox, null);
      assert.deepEqual([s.ball.left, s.ball.top, s.cart, s.readout], [0, 353, 0, '0']);
      const sep = locale === 'ru-RU' ? ',' : '.';
      const row = run(nativeTable, ['--separator', sep, '--angle', angle, '--csv-separator', ';'])
        .toString().trim().split('\n')[1].split(';');
      for (let i = 0; i < Number(row[2]); ++i) await stepOnce(page);
      assert.equal((await state(page)).ball.left, Number(row[4]), 'the landing as the native tool has it');
    } else {
      assert.deepEqual(s.errorBox, { caption: 'projectile-lab', text: message });
      // The reset stopped at the angle: ball at rest, clock at zero, the cart
      // where it was.
      assert.deepEqual([s.ball.left, s.ball.top, s.readout, s.cart], [0, 353, '0', before.cart]);
      assert.equal(await page.evaluate(() => document.activeElement?.id), 'errorOk');
      await page.keyboard.press('Enter');
      assert.equal((await state(page)).errorBox, null);
      assert.equal(await page.evaluate(() => document.activeElement?.id), 'Button2');
    }
  });
}

test('a cleared speed field and the angle slider: the field echoes, then the error box', async () => {
  const page = await workspace();
  const before = await page.evaluate(() => window.lab.flight());
  await typeInto(page, 'Edit1', '');
  await page.focus('#ScrollBar2');
  await page.keyboard.press('ArrowRight');
  const s = await state(page);
  assert.equal(s.angleField, '46');
  assert.deepEqual(s.errorBox, { caption: 'projectile-lab', text: '\'\' is not a valid floating point value.' });
  const after = await page.evaluate(() => window.lab.flight());
  assert.deepEqual([after.Speed, after.AngleRad, after.VelX, after.VelY],
    [before.Speed, before.AngleRad, before.VelX, before.VelY]);
});

// A text's ink in an image of a field (navy on the face colour): its
// columns and rows, and its mass (the sum of each pixel's darkness), which
// falls when a glyph is cut off by the field's edge.
function inkOf(image) {
  let left = Infinity, right = -Infinity, top = Infinity, bottom = -Infinity, mass = 0;
  for (let y = 0; y < image.height; ++y)
    for (let x = 0; x < image.width; ++x) {
      const i = (y * image.width + x) * 3;
      const darkness = Math.max(0, 200 - (image.rgb[i] + image.rgb[i + 1] + image.rgb[i + 2]) / 3);
      mass += darkness;
      if (darkness > 72) {
        left = Math.min(left, x); right = Math.max(right, x);
        top = Math.min(top, y); bottom = Math.max(bottom, y);
      }
    }
  return { left, right, top, bottom, mass };
}

// The same characters, whole, at the same places: each edge of the ink
// within a pixel of the desktop's (the two rasterisers smooth a glyph's
// edge differently) and as much ink, to within a fifth (a glyph cut off
// by the field's edge loses a third of its ink or more).
function assertShownAlike(page, desktop, where) {
  const p = inkOf(page), d = inkOf(desktop);
  for (const edge of ['left', 'right', 'top', 'bottom'])
    assert.ok(Math.abs(p[edge] - d[edge]) <= 1, `${where}: ink ${edge} ${p[edge]}, on the desktop ${d[edge]}`);
  const ratio = p.mass / d.mass;
  assert.ok(ratio > 0.8 && ratio < 1.25, `${where}: ${Math.round(ratio * 100)} % of the desktop's ink`);
}

// The angle field (15 × 21 pixels, laid out for a narrower font) shows
// every angle the slider writes as the desktop does, and so typed texts
// wider than the field, which show their end as the focus leaves them
// after typing (desktop-lab field).
const angleField = { left: 456 + 43, top: 146 + 40, width: 15, height: 21 };
test('the angle field shows every angle of the slider, 0 to 90, whole, as the desktop does', async () => {
  const angles = Array.from({ length: 91 }, (_, i) => String(i));
  const stripPath = join(scratch, 'angles.ppm');
  run(desktopLab, ['field', stripPath, 'set', ...angles]);
  const strip = readPpm(stripPath);
  const page = await workspace();
  await page.focus('#ScrollBar2');
  await page.keyboard.press('Home');
  for (const angle of angles) {
    if (angle !== '0') await page.keyboard.press('ArrowRight');
    const s = await state(page);
    assert.equal(s.angleField, angle);
    const fits = await page.evaluate(() => {
      const field = document.getElementById('Edit2');
      return field.scrollWidth <= field.clientWidth;
    });
    assert.ok(fits, `${angle} is wider than the field`);
    assertShownAlike(await shownPixels(page, angleField), cropped(strip, 0, Number(angle) * 21, 15, 21),
      `the angle ${angle}`);
  }
});

const typedAngleTexts = ['45', '-30', '33,3', '1e17', '-12,5'];
test('typed angles wider than the field show their end, as the desktop shows them', async () => {
  const stripPath = join(scratch, 'typed.ppm');
  run(desktopLab, ['field', stripPath, 'typed', ...typedAngleTexts]);
  const strip = readPpm(stripPath);
  const page = await workspace();
  for (const [i, text] of typedAngleTexts.entries()) {
    await typeInto(page, 'Edit2', text);
    await page.focus('#Button2');
    assert.equal((await state(page)).angleField, text);
    assertShownAlike(await shownPixels(page, angleField), cropped(strip, 0, i * 21, 15, 21), `typed ${text}`);
  }
});

test('the speed slider to 30: the field shows 30, Speed is 17.7', async () => {
  const page = await workspace();
  await page.focus('#ScrollBar1');
  for (let i = 0; i < 2; ++i) await page.keyboard.press('PageUp');
  const s = await state(page);
  assert.deepEqual([s.speedSlider, s.speedField], [30, '30']);
  assert.equal((await page.evaluate(() => window.lab.flight())).Speed, 17.7);
});

// Each control as the desktop's style draws it, at rest, focused (after a
// key, as the desktop marks the focus only once the keyboard is used),
// pressed and disabled: the control's region of the page against the
// desktop window's grab in the same state (desktop-lab control). The
// control's text is masked: the pixels that change when its text is
// blanked, on either side, and their neighbours, since Qt and Chromium
// smooth glyphs differently. Elsewhere a pixel may differ by 2 levels in a
// channel: the page's faces repeat the toolkit's gradient tables and 8-bit
// blending, which leaves at most a level of rounding, and Chromium shows
// the picture unscaled at ratio 1. In the 4 × 4 pixels at each corner of a
// button's rounded face, 24: the toolkit strokes the rounded corner with
// its thin-line stroker, segment by segment, the page by the area the pen
// covers, which gives those few pixels a slightly darker edge.
const controlStates = [
  // control, state, the slider's position (none: as laid out)
  ['Button2', 'rest'], ['Button2', 'focus'], ['Button2', 'pressed'], ['Button2', 'disabled'],
  ['Button1', 'rest'], ['Button4', 'focus'], ['Button5', 'pressed'],
  ['Button6', 'rest'], ['Button6', 'focus'], ['Button6', 'pressed'],
  ['Button7', 'rest'], ['Button7', 'focus'], ['Button8', 'pressed'], ['Button8', 'disabled'],
  ['Panel8', 'rest'], ['Panel8', 'focus'],
  ['ScrollBar1', 'rest'], ['ScrollBar1', 'focus'], ['ScrollBar1', 'pressed'], ['ScrollBar1', 'arrow'],
  ['ScrollBar1', 'rest', 5], ['ScrollBar1', 'rest', 22], ['ScrollBar1', 'disabled', 30],
  ['ScrollBar2', 'rest'], ['ScrollBar2', 'focus'], ['ScrollBar2', 'pressed'], ['ScrollBar2', 'arrow'],
  ['ScrollBar2', 'rest', 0], ['ScrollBar2', 'focus', 0], ['ScrollBar2', 'rest', 90], ['ScrollBar2', 'arrow', 89],
  ['ScrollBar2', 'pressed', 70],
  ['GroupBox1', 'rest'], ['GroupBox2', 'rest'],
  ['Edit1', 'focus'], ['Edit2', 'focus'], ['Edit3', 'focus'],
  ['Panel2', 'focus'],
];
const screenOfControl = (id) => ({ Button6: 'procedure', Panel8: 'theory', Button7: 'title', Button8: 'title' }[id] ?? 'workspace');
let desktopPlaces = null;  // desktop-lab layout, by id

// Where the compared pixels are, in the control's box: all of it, but a
// group box's frame alone (its controls are compared on their own), a
// field's edge alone (where its focus mark runs; inside it the desktop
// draws a blinking cursor), and the ruler's mark alone, as the mark of
// the desktop's focus tests runs.
function comparedPart(id, w, h) {
  if (id.startsWith('GroupBox')) return (x, y) => x < 3 || x > w - 4 || y < 9 || y > h - 4;
  if (id.startsWith('Edit')) return (x, y) => x === 0 || y === 0 || x === w - 1 || y === h - 1;
  // The ruler's region starts at the window's top, 15 pixels into it; its
  // numbers (text, rows 61 to 79 and 211 to 229) are left out.
  if (id === 'Panel2') {
    return (x, y) => ((x === 2 || x === 29) && y >= 2 && y <= 367 || (y === 2 || y === 367) && x >= 2 && x <= 29) &&
      !(x >= 11 && (Math.abs(y - 70) <= 9 || Math.abs(y - 220) <= 9));
  }
  return () => true;
}

for (const [id, state, at] of controlStates) {
  test(`${id} ${state}${at === undefined ? '' : ` at ${at}`} looks as on the desktop`, async () => {
    desktopPlaces ??= Object.fromEntries(run(desktopLab, ['layout']).toString().trim().split('\n')
      .map((l) => JSON.parse(l)).map((d) => [d.id, d]));
    // The control's box, as far as it lies in the window.
    const place = desktopPlaces[id];
    const left = Math.max(0, place.left), top = Math.max(0, place.top);
    const region = {
      left, top, width: Math.min(632, place.left + place.width) - left, height: Math.min(446, place.top + place.height) - top,
    };
    const grab = (caption) => {
      const path = join(scratch, `control-${caption}.ppm`);
      run(desktopLab, ['control', path, id, state, caption, ...(at === undefined ? [] : [String(at)])]);
      return cropped(readPpm(path), region.left, region.top, region.width, region.height);
    };
    const desktop = grab('1'), desktopBlank = grab('0');

    const page = await openLab(session.browser);
    const screen = screenOfControl(id);
    if (screen !== 'title') await page.click('#Button7');
    if (screen === 'workspace' || screen === 'procedure') await page.click('#Panel8');
    if (screen === 'procedure') await page.click('#Button4');
    const selector = `#${id}`;
    if (at !== undefined) await page.evaluate((id, at) => { document.getElementById(id).value = String(at); }, id, at);
    if (at !== undefined) await page.evaluate((id) => document.getElementById(id).dispatchEvent(new Event('lab:restyle')), id);
    if (state === 'focus') {
      await page.keyboard.press('Shift');  // a key: the focus mark shows from now on
      await page.focus(selector);
    } else if (state === 'disabled') {
      await page.evaluate((id) => { document.getElementById(id).disabled = true; }, id);
    } else if (state === 'pressed' || state === 'arrow') {
      // The button's middle; on a slider, its thumb's or its right arrow's.
      const point = await page.evaluate((id, state) => {
        const e = document.getElementById(id), r = e.getBoundingClientRect();
        if (e.type !== 'range') return [r.left + Math.floor((r.width - 1) / 2), r.top + Math.floor((r.height - 1) / 2)];
        const g = sliderGeometry(r.width, r.height, Number(e.min), Number(e.max), Number(e.value));
        const x = state === 'arrow' ? r.width - g.button + Math.floor((g.button - 1) / 2) : g.thumbStart + Math.floor((g.thumb - 1) / 2);
        return [r.left + x + 0.5, r.top + Math.floor((r.height - 1) / 2) + 0.5];
      }, id, state);
      await page.mouse.move(...point);
      await page.mouse.down();
    }
    const shown = await shownPixels(page, region);
    await page.evaluate((id) => { document.getElementById(id).style.color = 'transparent'; }, id);
    const shownBlank = await shownPixels(page, region);
    if (state === 'pressed' || state === 'arrow') await page.mouse.up();

    const { width: w, height: h } = region;
    const differs = (a, b, x, y) => [0, 1, 2].some((k) => a.rgb[(y * w + x) * 3 + k] !== b.rgb[(y * w + x) * 3 + k]);
    const text = new Set();
    for (let y = 0; y < h; ++y)
      for (let x = 0; x < w; ++x)
        if (differs(desktop, desktopBlank, x, y) || differs(shown, shownBlank, x, y))
          for (let dy = -1; dy <= 1; ++dy) for (let dx = -1; dx <= 1; ++dx) text.add(`${x + dx},${y + dy}`);
    const rounded = id.startsWith('Button');
    const corner = (x, y) => rounded && (x < 4 || x >= w - 4) && (y < 4 || y >= h - 4);
    const compared = comparedPart(id, w, h);
    let worst = null, count = 0;
    for (let y = 0; y < h; ++y)
      for (let x = 0; x < w; ++x) {
        if (text.has(`${x},${y}`) || !compared(x, y)) continue;
        ++count;
        const i = (y * w + x) * 3;
        const diff = Math.max(...[0, 1, 2].map((k) => Math.abs(shown.rgb[i + k] - desktop.rgb[i + k])));
        const allowed = corner(x, y) ? 24 : 2;
        if (diff > allowed && !worst) worst = `(${x}, ${y}): page ${[...shown.rgb.subarray(i, i + 3)]}, desktop ${[...desktop.rgb.subarray(i, i + 3)]}`;
      }
    assert.ok(count > 0, 'no pixels compared');
    assert.equal(worst, null, `${id} ${state}: first differing pixel`);
  });
}

for (const ratio of [1.25, 1.5, 2]) {
  test(`crisp at devicePixelRatio ${ratio}: canvases in device pixels, figures without grey`, async () => {
    const page = await workspace({ ratio });
    const seen = await page.evaluate(() => {
      const field = document.getElementById('field');
      const data = field.getContext('2d').getImageData(0, 0, field.width, field.height).data;
      const colours = new Set();
      for (let i = 0; i < data.length; i += 4) colours.add((data[i] << 16) | (data[i + 1] << 8) | data[i + 2]);
      return { width: field.width, height: field.height, colours: [...colours] };
    });
    assert.deepEqual([seen.width, seen.height], [Math.round(632 * ratio), Math.round(446 * ratio)]);
    // Face, black and white only: no smoothed edge anywhere on the field.
    assert.deepEqual(seen.colours.sort(), [0x000000, 0xd4d0c8, 0xffffff].sort());
  });
}

// The controls' faces are shown unscaled at every ratio: the stage's left
// edge on a whole device pixel (in a window of odd width too) and each
// face's picture as many device pixels as the browser gives its control's
// box (from the device pixel nearest its left edge to the one nearest its
// right, and so down); a picture of another size would be resampled, and
// blurred.
for (const ratio of [1, 1.25, 1.5, 2]) {
  test(`the controls' faces at devicePixelRatio ${ratio} lie on device pixels, unscaled`, async () => {
    const page = await workspace({ ratio });
    await page.setViewport({ width: 801, height: 600, deviceScaleFactor: ratio });
    // The window's resize is handled before the next frame is drawn.
    await page.waitForFunction(() => window.innerWidth === 801);
    await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(resolve)));
    const stageLeft = await page.evaluate(() => document.getElementById('lab').getBoundingClientRect().left);
    assert.ok(Math.abs(stageLeft * ratio - Math.round(stageLeft * ratio)) < 1e-6, `the stage's left at ${stageLeft}`);
    const faces = await page.evaluate(async (r) => {
      const stage = document.getElementById('lab').getBoundingClientRect();
      const out = [];
      for (const e of document.querySelectorAll('#lab .button, #lab .group, #lab .slider')) {
        if (e.offsetParent === null) continue;  // hidden («стоп»)
        const url = getComputedStyle(e).getPropertyValue('--face').trim().replace(/^url\("?|"?\)$/g, '');
        const image = new Image();
        image.src = url;
        await image.decode();
        const b = e.getBoundingClientRect();
        const x = b.left - stage.left, y = b.top - stage.top;
        // The picture's size on the page, in device pixels.
        const shown = getComputedStyle(e).getPropertyValue('--face-size').trim().split(/\s+/).map((v) => parseFloat(v) * r);
        out.push({
          id: e.id, picture: [image.naturalWidth, image.naturalHeight], shown: shown.map((v) => Math.round(v * 1000) / 1000),
          box: [Math.round((x + b.width) * r) - Math.round(x * r), Math.round((y + b.height) * r) - Math.round(y * r)],
        });
      }
      return out;
    }, ratio);
    assert.ok(faces.length > 0);
    for (const f of faces) {
      assert.deepEqual(f.picture, f.box, `the face of ${f.id}`);
      assert.deepEqual(f.shown, f.box, `the face of ${f.id} as shown`);
    }
  });
}
