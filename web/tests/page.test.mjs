// The lab page in headless Chromium against the desktop program: the same
// texts and places (desktop-lab layout), the same flights tick for tick
// (projectile-table --trace, from the page's state and from its canvas), the
// same pixels of figures and rulers at stopped states (desktop-lab grab), the
// desktop's keyboard order, typed values and the error box. Every wait is
// for a signal of the page (lab:ready, lab:tick) or a condition, never a
// time.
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
after(async () => {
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

// The desktop's keyboard table (tests/desktop/keyboard_test.cpp) where it
// applies: screen, control focused first, key, focus after, screen after.
const controls = {
  '«начало»': 'Button2', '«пуск»': 'Button1', '«стоп»': 'Button3', '«ход работы»': 'Button4',
  '«выход»': 'Button5', 't': 'Edit3', 'Vo': 'Edit1', 'Alfa': 'Edit2', 'Vo slider': 'ScrollBar1',
  'Alfa slider': 'ScrollBar2', 'vertical ruler': 'Panel2', '«описание работы»': 'Button7',
  '«эксперимент»': 'Button8', '«OK»': 'Panel8', '«ОК»': 'Button6',
};
for (let n = 1; n <= 9; ++n) controls[`step ${n}`] = `step${n}`;
const keyboardOrder = [
  ['title', '', '', '«описание работы»', 'title'],
  ['theory', '', '', '«OK»', 'theory'],
  ['workspace', '', '', '«начало»', 'workspace'],
  ['procedure', '', '', 'step 1', 'procedure'],
  ['title', '«описание работы»', 'Tab', '«эксперимент»', 'title'],
  ['title', '«эксперимент»', 'Tab', '«описание работы»', 'title'],
  ['title', '«описание работы»', 'Shift+Tab', '«эксперимент»', 'title'],
  ['title', '«описание работы»', 'Enter', '«OK»', 'theory'],
  ['title', '«описание работы»', 'Space', '«OK»', 'theory'],
  ['title', '«эксперимент»', 'Space', '«начало»', 'workspace'],
  ['theory', '«OK»', 'Tab', '«OK»', 'theory'],
  ['theory', '«OK»', 'Enter', '«начало»', 'workspace'],
  ['theory', '«OK»', 'Space', '«начало»', 'workspace'],
  ['workspace', '«начало»', 'Tab', '«пуск»', 'workspace'],
  ['workspace', '«пуск»', 'Tab', '«ход работы»', 'workspace'],
  ['workspace', '«ход работы»', 'Tab', '«выход»', 'workspace'],
  ['workspace', '«выход»', 'Tab', 't', 'workspace'],
  ['workspace', 't', 'Tab', 'Vo', 'workspace'],
  ['workspace', 'Vo', 'Tab', 'Alfa', 'workspace'],
  ['workspace', 'Alfa', 'Tab', 'Vo slider', 'workspace'],
  ['workspace', 'Vo slider', 'Tab', 'Alfa slider', 'workspace'],
  ['workspace', 'Alfa slider', 'Tab', 'vertical ruler', 'workspace'],
  ['workspace', 'vertical ruler', 'Tab', '«начало»', 'workspace'],
  ['workspace', '«начало»', 'Shift+Tab', 'vertical ruler', 'workspace'],
  ['workspace', 'vertical ruler', 'Shift+Tab', 'Alfa slider', 'workspace'],
  ['workspace', 'Vo', 'Shift+Tab', 't', 'workspace'],
  ['workspace', '«пуск»', 'Shift+Tab', '«начало»', 'workspace'],
  ['workspace', 'vertical ruler', 'ArrowLeft', 'vertical ruler', 'workspace'],
  ['workspace', 'vertical ruler', 'Enter', 'vertical ruler', 'workspace'],
  ['workspace', '«пуск»', 'Space', '«стоп»', 'running'],
  ['workspace', '«пуск»', 'Enter', '«стоп»', 'running'],
  ['running', '«стоп»', 'Space', '«пуск»', 'workspace'],
  ['running', '«начало»', 'Tab', '«стоп»', 'running'],
  ['running', '«стоп»', 'Tab', '«ход работы»', 'running'],
  ['workspace', '«ход работы»', 'Enter', 'step 1', 'procedure'],
  ['procedure', 'step 9', 'Tab', '«ОК»', 'procedure'],
  ['procedure', '«ОК»', 'Tab', 'step 1', 'procedure'],
  ['procedure', 'step 1', 'Shift+Tab', '«ОК»', 'procedure'],
  ['procedure', '«ОК»', 'Enter', '«ход работы»', 'workspace'],
  ['procedure', 'step 1', 'ArrowUp', 'step 1', 'procedure'],
  ['procedure', 'step 9', 'ArrowDown', 'step 9', 'procedure'],
  ['procedure', 'step 4', 'Enter', 'step 4', 'procedure'],
  ['procedure', 'step 4', 'ArrowDown', 'step 5', 'procedure'],
  ['procedure', 'step 5', 'ArrowLeft', 'step 4', 'procedure'],
];

async function onScreen(page, screen) {
  if (screen === 'title') return;
  if (screen === 'theory') { await page.click('#Button7'); return; }
  await page.click('#Button8');
  if (screen === 'procedure') await page.click('#Button4');
  if (screen === 'running') await page.click('#Button1');
}

const screenOf = (s) => (s.screen === 'workspace' && s.running ? 'running' : s.screen);

test('the desktop\'s keyboard order and keys', async () => {
  const page = await openLab(session.browser);
  for (const [screen, from, key, focus, after] of keyboardOrder) {
    const where = `${screen}: from ${from || 'the start'}, key ${key || 'none'}`;
    await page.evaluate(() => document.getElementById('lab').dispatchEvent(new CustomEvent('lab:exit')));
    await page.waitForFunction(() => window.lab !== null && document.activeElement?.id === 'Button7');
    await onScreen(page, screen);
    if (from) await page.focus(`#${controls[from]}`);
    if (key) {
      const [modifier, k] = key.includes('+') ? key.split('+') : [null, key];
      if (modifier) await page.keyboard.down(modifier);
      await page.keyboard.press(k);
      if (modifier) await page.keyboard.up(modifier);
    }
    assert.equal(await page.evaluate(() => document.activeElement?.id), controls[focus], where);
    assert.equal(screenOf(await state(page)), after, where);
    await page.evaluate(() => window.lab.stop());
  }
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

test('the speed slider to 30: the field shows 30, Speed is 17.7', async () => {
  const page = await workspace();
  await page.focus('#ScrollBar1');
  for (let i = 0; i < 2; ++i) await page.keyboard.press('PageUp');
  const s = await state(page);
  assert.deepEqual([s.speedSlider, s.speedField], [30, '30']);
  assert.equal((await page.evaluate(() => window.lab.flight())).Speed, 17.7);
});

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
