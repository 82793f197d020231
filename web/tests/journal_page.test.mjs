// The journal on the lab's web page in headless Chromium, driven by real
// clicks and keys: opening it (Ctrl+J, «Журнал») beside or under the lab,
// the rows «стоп» offers and the single ticks after it follow, typed
// values and moments with the desktop's messages, the spoken cells, undo
// and redo, sorting, the summary, the graphs' tabs and speed list, the
// files (saved bytes caught as a real download and read by the native
// core, desktop files opened on the page, both CSV exports of one file),
// the recovery copy and the warning before the page closes; and the words
// the page has of its own held to the desktop journal window's source (the
// rest are the core's). Every wait is for an event of
// the page or a condition, never a time.

import { test, before, after, afterEach } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync, writeFileSync, mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { launchBrowser, openLab } from './browser.mjs';
import { catchDownloads, native, desktopTexts } from './journal_page_helpers.mjs';

const files = 'tests/journal/files';
const scratch = mkdtempSync(join(tmpdir(), 'lab-journal-page-'));
let session;
let downloads;
before(async () => {
  session = await launchBrowser();
  downloads = await catchDownloads(session.browser);
});
const openPages = [];
afterEach(async () => {
  for (const page of openPages.splice(0)) {
    // A page left with unsaved work would ask before it closes.
    await page.evaluate(() => localStorage.clear()).catch(() => {});
    await page.close();
  }
});
after(async () => {
  await session?.close();
  rmSync(scratch, { recursive: true, force: true });
  rmSync(downloads.folder, { recursive: true, force: true });
});

async function labPage(viewport = { width: 1400, height: 900 }) {
  const page = await openLab(session.browser);
  openPages.push(page);
  await page.setViewport(viewport);
  await page.bringToFront();
  page.on('pageerror', (e) => { throw e; });
  return page;
}

// The workspace with the journal shown by Ctrl+J.
async function journalPage(viewport) {
  const page = await labPage(viewport);
  await page.evaluate(() => localStorage.clear());
  await page.click('#Button8');
  await ctrl(page, 'KeyJ');
  await page.waitForFunction(() => !document.getElementById('journal').hidden);
  return page;
}

async function ctrl(page, code, shift = false) {
  await page.keyboard.down('Control');
  if (shift) await page.keyboard.down('Shift');
  await page.keyboard.press(code);
  if (shift) await page.keyboard.up('Shift');
  await page.keyboard.up('Control');
}

// «пуск», `ticks` ticks of the flight, «стоп»: the readout it stopped at.
async function throwAndStop(page, ticks) {
  await page.click('#Button1');
  await page.waitForFunction((n) => window.labTicks.length >= n, {}, ticks);
  await page.evaluate(() => { window.labTicks.length = 0; });
  await page.click('#Button3');
  return page.evaluate(() => window.lab.state().readout);
}

const cells = (page) => page.evaluate(() =>
  [...document.querySelectorAll('#journal tbody tr')].map((tr) => [...tr.querySelectorAll('td')].map((td) => td.textContent)));
const spoken = (page) => page.evaluate(() =>
  [...document.querySelectorAll('#journal tbody tr')].map((tr) => [...tr.querySelectorAll('td')].map((td) => td.getAttribute('aria-label'))));
const status = (page) => page.$eval('#journalStatus', (e) => e.textContent);
const boxMessage = (page) => page.evaluate(() => window.journal.message());

// Focuses a cell (row and column from 0) and types into it, then Enter.
async function typeCell(page, row, column, text) {
  await page.click(`#journal tbody tr:nth-child(${row + 1}) td:nth-of-type(${column + 1})`);
  await page.keyboard.press('F2');
  await page.keyboard.down('Control');
  await page.keyboard.press('KeyA');
  await page.keyboard.up('Control');
  await page.keyboard.press('Backspace');
  await page.keyboard.type(text);
  await page.keyboard.press('Enter');
}

// ---------------------------------------------------------------------------
// Opening.

test('never opened, the journal is hidden and «стоп» writes nothing', async () => {
  const page = await labPage({ width: 800, height: 600 });
  await page.click('#Button8');
  const lab = await page.$eval('#lab', (e) => e.getBoundingClientRect().toJSON());
  // The lab stands in the middle of the page, as without a journal.
  assert.equal(lab.left, Math.floor((800 - 632) / 2));
  assert.equal(lab.top, 0);
  assert.equal(await page.$eval('#journal', (e) => e.hidden), true);
  await throwAndStop(page, 5);
  assert.deepEqual(await page.evaluate(() => window.journal.current().rows), []);
  // The «Журнал» button shows it.
  assert.equal(await page.$eval('#journalOpener', (e) => e.textContent), 'Журнал');
  await page.click('#journalOpener');
  assert.equal(await page.$eval('#journal', (e) => e.hidden), false);
});

for (const { name, width, beside } of [
  { name: 'a wide page: beside the lab', width: 1400, beside: true },
  { name: 'a school laptop\'s 1024 px: under it', width: 1024, beside: false },
  { name: 'a phone\'s 390 px: under it, the page scrolls', width: 390, beside: false },
]) {
  test(`the journal on ${name}`, async () => {
    const page = await journalPage({ width, height: 800 });
    const [lab, journal] = await page.evaluate(() => ['lab', 'journal'].map((id) =>
      document.getElementById(id).getBoundingClientRect().toJSON()));
    if (beside) {
      assert.ok(journal.left >= lab.right, JSON.stringify({ lab, journal }));
      assert.equal(journal.top, lab.top);
      assert.ok(journal.right <= width);
    } else {
      assert.ok(journal.top >= lab.bottom, JSON.stringify({ lab, journal }));
    }
    if (width < 632) {
      assert.ok(await page.evaluate(() => document.documentElement.scrollWidth > window.innerWidth));
      assert.ok(journal.width <= width);
    }
    // «Закрыть журнал» gives the lab its place back.
    await page.click('#journalClose');
    assert.equal(await page.$eval('#lab', (e) => e.getBoundingClientRect().left), Math.max(0, Math.floor((width - 632) / 2)));
  });
}

// ---------------------------------------------------------------------------
// Rows.

test('a «стоп» offers a row, the ticks after it follow it until the pupil changes its time', async () => {
  const page = await journalPage();
  const readout = await throwAndStop(page, 12);
  let rows = await cells(page);
  assert.equal(rows.length, 1);
  assert.deepEqual(rows[0].slice(0, 3), ['40', '45', readout]);
  assert.deepEqual(rows[0].slice(4), ['', '', '', '', '']);
  assert.equal(await status(page),
    `Новая строка 1: Vo = 40 см/с, α = 45°, t = ${readout} с, ${rows[0][3]}. Введите L и H, измеренные по линейкам.`);
  // The lab keeps the keyboard: '.' is its single tick.
  assert.equal(await page.evaluate(() => document.getElementById('lab').contains(document.activeElement)), true);
  await page.keyboard.press('.');
  const after = await page.evaluate(() => window.lab.state().readout);
  assert.notEqual(after, readout);
  rows = await cells(page);
  assert.equal(rows[0][2], after);
  assert.equal(await status(page),
    `Строка 1: t = ${after} с, ${rows[0][3]} — по тактам после «стоп». L и H не изменились.`);

  // The range typed in keeps the row followed; a typed time ends it.
  await typeCell(page, 0, 4, '19,5');
  await page.click('#Button1');  // focus back to the lab: «пуск» swaps with «стоп»
  await page.click('#Button3');
  assert.equal((await cells(page)).length, 2);
  await typeCell(page, 1, 2, '0,5');
  await page.focus('#Button1');
  await page.keyboard.press('.');
  assert.equal((await cells(page))[1][2], '0,5');
  assert.equal((await cells(page))[0][4], '19,5');
});

test('a «стоп» past the limits is not written, and says why', async () => {
  const page = await journalPage();
  // No flight of the lab runs that long: the listener is told of one.
  await page.evaluate(() => window.journal.FlightStopped({ speed: 40, angle: 45, timeS: 1e9, moment: 'InFlight' }));
  assert.deepEqual(await cells(page), []);
  assert.match(await status(page), /^Остановка не записана в журнал: [а-яё]/);
  assert.match(await status(page), /\.$/);
});

test('a «стоп» into a journal of the most rows is not written, and says so', async () => {
  const page = await journalPage();
  const row = { speed: 40, angle: 45, time_s: 0.5, range_cm: null, height_cm: null, moment: 'landing' };
  const journal = { format: 'projectile-lab-journal', version: 2, pupil: '', class: '', conclusions: '',
    rows: Array.from({ length: 10000 }, () => row) };
  const [written] = native([`call\t${JSON.stringify({ call: 'write', journal, fileName: 'full.lab.json' })}`]);
  const path = join(scratch, 'full.lab.json');
  writeFileSync(path, written.text);
  await (await page.$('#journalFile')).uploadFile(path);
  await page.waitForFunction(() => document.getElementById('journalStatus').textContent === 'Журнал открыт: full.lab.json');
  await page.evaluate(() => window.journal.FlightStopped({ speed: 40, angle: 30, timeS: 0.4, moment: 'Landing' }));
  assert.equal(await status(page), 'Остановка не записана в журнал: в нём уже 10 000 строк, больше не ' +
    'помещается; сохраните журнал и создайте новый.');
  assert.equal(await page.evaluate(() => window.journal.current().rows.length), 10000);
});

// Typed cells, as the desktop's: the value taken with its deviation, or
// refused with the desktop's sentence in the journal's box.
for (const { name, column, text, shown, message } of [
  { name: 'a range', column: 4, text: '19,5', shown: '19,5' },
  { name: 'a range cleared', column: 4, text: '', shown: '' },
  { name: 'a word for a range', column: 4, text: 'abc', message: '«abc» — не число. Введите число, например 19,5.' },
  { name: 'a moment', column: 3, text: 'верхняя точка', shown: 'верхняя точка' },
  { name: 'a word for a moment', column: 3, text: 'вверху', message: 'Момент — одно из: «падение», «верхняя точка», «в полёте».' },
  { name: 'a deviation', column: 7, text: null, message: 'Отклонение считается по теории, его нельзя ввести.' },
]) {
  test(`a typed cell: ${name}`, async () => {
    const page = await journalPage();
    await page.evaluate(() => window.journal.FlightStopped({ speed: 40, angle: 45, timeS: 0.68, moment: 'Landing' }));
    if (text === null) {
      await page.click(`#journal tbody tr:nth-child(1) td:nth-of-type(${column + 1})`);
      await page.keyboard.press('F2');
    } else {
      await typeCell(page, 0, column, text);
    }
    if (message) {
      assert.equal(await boxMessage(page), message);
      assert.equal(await page.evaluate(() => document.activeElement.textContent), 'OK');
      // The box is the journal's alone: the lab's «пуск» still works.
      await page.click('#Button1');
      assert.equal(await page.evaluate(() => window.lab.state().running), true);
      await page.click('#Button3');
      await page.click('.journal-box-buttons button');
      await page.waitForFunction(() => window.journal.message() === null);
      assert.equal((await cells(page))[0][column], column === 3 ? 'падение' : '');
    } else {
      assert.equal((await cells(page))[0][column], shown);
    }
  });
}

test('cells speak their quantity and unit; the deviations and the summary follow', async () => {
  const page = await journalPage();
  await page.evaluate(() => window.journal.FlightStopped({ speed: 40, angle: 45, timeS: 0.68, moment: 'Landing' }));
  await typeCell(page, 0, 4, '19,5');
  // By hand: at 40 cm/s and 45° the theory gives L = 19,2 cm, t = 0,679 s:
  // ΔL = (19,5 − 19,2) / 19,2 = +1,6 %, Δt = (0,68 − 0,6788) / 0,6788 = +0,2 %.
  const [row] = await spoken(page);
  assert.deepEqual(row, ['Vo = 40 см/с', 'α = 45°', 't = 0,68 с', 'Момент: падение', 'L = 19,5 см',
    'H не измерена', 'Δt = +0,2 %', 'ΔL = +1,6 %', 'ΔH не определено']);
  assert.equal(await page.$eval('#journalSummary', (e) => e.textContent),
    'Среднее отклонение от теории: Δt = +0,2 % (по модулю 0,2 %, строк: 1); ' +
    'ΔL = +1,6 % (по модулю 1,6 %, строк: 1); ΔH — нет измерений.');
  // Real table markup.
  assert.equal(await page.$eval('#journal table caption', (e) => e.textContent), 'Таблица измерений');
  assert.deepEqual(await page.$$eval('#journal thead th', (ths) => ths.map((th) => th.scope)), Array(9).fill('col'));
  assert.equal(await page.$eval('#journal tbody th', (th) => th.scope), 'row');
});

test('the keyboard: arrows, Enter and F2 edit, Escape cancels, Delete removes, Tab leaves', async () => {
  const page = await journalPage();
  for (const timeS of [0.5, 0.6, 0.7])
    await page.evaluate((t) => window.journal.FlightStopped({ speed: 40, angle: 45, timeS: t, moment: 'Landing' }), timeS);
  const focused = () => page.evaluate(() => document.activeElement.getAttribute('aria-label'));
  await ctrl(page, 'KeyJ');  // to the table, on the last row's L
  assert.equal(await focused(), 'L не измерена');
  await page.keyboard.press('ArrowLeft');
  await page.keyboard.press('ArrowLeft');
  assert.equal(await focused(), 't = 0,7 с');
  await page.keyboard.press('ArrowUp');
  assert.equal(await focused(), 't = 0,6 с');
  // Escape gives the cell its text back.
  await page.keyboard.press('Enter');
  await page.keyboard.type('9');
  await page.keyboard.press('Escape');
  assert.equal((await cells(page))[1][2], '0,6');
  assert.equal(await focused(), 't = 0,6 с');
  // Typing starts an edit with what was typed.
  await page.keyboard.press('ArrowRight');
  await page.keyboard.press('ArrowRight');
  await page.keyboard.type('15');
  await page.keyboard.press('Enter');
  assert.equal((await cells(page))[1][4], '15');
  // Delete removes the row.
  await page.keyboard.press('Delete');
  assert.deepEqual((await cells(page)).map((r) => r[2]), ['0,5', '0,7']);
  // The headings: up from the first row; Enter sorts by t, again the other way.
  await page.keyboard.press('ArrowUp');
  await page.keyboard.press('ArrowUp');
  await page.keyboard.press('ArrowLeft');
  await page.keyboard.press('ArrowLeft');
  assert.equal(await page.evaluate(() => document.activeElement.textContent), 't, с');
  await page.keyboard.press('Enter');
  await page.keyboard.press('Enter');
  assert.deepEqual((await cells(page)).map((r) => r[2]), ['0,7', '0,5']);
  assert.equal(await page.evaluate(() => document.activeElement.getAttribute('aria-sort')), 'descending');
  // Tab leaves the table for the summary.
  await page.keyboard.press('Tab');
  assert.equal(await page.evaluate(() => document.activeElement.id), 'journalSummary');
});

test('undo and redo: an edit, a deletion, a sort; a new row stays meanwhile', async () => {
  const page = await journalPage();
  for (const angle of [60, 30, 45])
    await page.evaluate((a) => window.journal.FlightStopped({ speed: 40, angle: a, timeS: 0.5, moment: 'Landing' }), angle);
  const angles = async () => (await cells(page)).map((r) => r[1]);
  await typeCell(page, 0, 4, '12');
  await page.click('#journal thead th:nth-of-type(2)');  // α, from the lowest
  assert.deepEqual(await angles(), ['30', '45', '60']);
  await page.click('#journal tbody tr:nth-child(1) td:nth-of-type(1)');
  await page.keyboard.press('Delete');
  assert.deepEqual(await angles(), ['45', '60']);
  await page.evaluate(() => window.journal.FlightStopped({ speed: 40, angle: 15, timeS: 0.5, moment: 'Landing' }));
  await ctrl(page, 'KeyZ');
  assert.deepEqual(await angles(), ['30', '45', '60', '15']);
  await ctrl(page, 'KeyZ');
  assert.deepEqual(await angles(), ['60', '30', '45', '15']);
  assert.equal((await cells(page))[0][4], '12');
  await ctrl(page, 'KeyZ');
  assert.equal((await cells(page))[0][4], '');
  await ctrl(page, 'KeyY');
  await ctrl(page, 'KeyZ', true);
  assert.deepEqual(await angles(), ['30', '45', '60', '15']);
  assert.equal((await cells(page))[2][4], '12');
  await page.click('#journalUndo');
  await page.click('#journalRedo');
  assert.deepEqual(await angles(), ['30', '45', '60', '15']);
});

test('several rows selected go in one step, and come back in one', async () => {
  const page = await journalPage();
  for (const angle of [15, 30, 45, 60, 75])
    await page.evaluate((a) => window.journal.FlightStopped({ speed: 40, angle: a, timeS: 0.5, moment: 'Landing' }), angle);
  const angles = async () => (await cells(page)).map((r) => r[1]);
  await page.click('#journal tbody tr:nth-child(2) td:nth-of-type(2)');
  await page.keyboard.down('Shift');
  await page.keyboard.press('ArrowDown');
  await page.keyboard.press('ArrowDown');
  await page.keyboard.up('Shift');
  await page.keyboard.press('Delete');
  assert.deepEqual(await angles(), ['15', '75']);
  await ctrl(page, 'KeyZ');
  assert.deepEqual(await angles(), ['15', '30', '45', '60', '75']);
  // Ctrl+A in the table and the tool bar's «Удалить строки»: all of them.
  await page.click('#journal tbody tr:nth-child(1) td:nth-of-type(1)');
  await ctrl(page, 'KeyA');
  await page.click('#journalDelete');
  assert.deepEqual(await angles(), []);
  await page.click('#journalUndo');
  assert.deepEqual(await angles(), ['15', '30', '45', '60', '75']);
});

test('the graphs: four tabs, and the speed list once the rows hold two speeds', async () => {
  const page = await journalPage();
  await page.evaluate(() => window.journal.FlightStopped({ speed: 40, angle: 45, timeS: 0.68, moment: 'Landing' }));
  assert.deepEqual(await page.$$eval('#journal [role=tab]', (t) => t.map((e) => e.textContent)), ['L(α)', 't(α)', 'H(α)', 'L(Vo)']);
  assert.equal(await page.$eval('.journal-speeds', (e) => e.hidden), true);
  await typeCell(page, 0, 4, '19,5');
  assert.equal(await page.$$eval('#journalGraphPanel svg .graph-points circle', (c) => c.length), 1);
  await page.click('#journal [role=tab]:nth-child(4)');
  assert.equal(await page.$eval('#journalGraphPanel svg', (e) => e.dataset.kind), 'range-by-speed');
  await page.evaluate(() => window.journal.FlightStopped({ speed: 30, angle: 45, timeS: 0.5, moment: 'Landing' }));
  assert.equal(await page.$eval('.journal-speeds', (e) => e.hidden), false);
  assert.deepEqual(await page.$$eval('#journalSpeed option', (o) => o.map((e) => e.textContent)), ['30', '40']);
  await page.click('#journal [role=tab]:nth-child(1)');
  await page.select('#journalSpeed', '30');
  assert.match(await page.$eval('#journalGraphPanel svg .graph-shows', (e) => e.textContent), /30/);
});

// ---------------------------------------------------------------------------
// Files.

test('a journal made on the page saves the bytes the native core reads back alike', async () => {
  const page = await journalPage();
  await page.type('#journalPupil', 'Иванова Мария');
  await page.type('#journalClass', '9Б');
  await throwAndStop(page, 14);
  await typeCell(page, 0, 4, '19,5');
  await typeCell(page, 0, 5, '4,7');
  // A second throw at 60°, typed into the lab's angle field.
  await page.click('#Edit2', { clickCount: 3 });
  await page.keyboard.press('Backspace');
  await page.keyboard.type('60');
  await page.click('#Button2');
  await throwAndStop(page, 10);
  await typeCell(page, 1, 3, 'верхняя точка');
  await typeCell(page, 1, 5, '7,3');
  const shown = await cells(page);
  const saved = downloads.next();
  await page.click('#journalSave');
  const file = await saved;
  assert.equal(file.name, 'Иванова Мария.lab.json');
  assert.equal(await status(page), 'Журнал сохранён: Иванова Мария.lab.json');
  const path = join(scratch, 'made-on-the-page.lab.json');
  writeFileSync(path, file.bytes);
  // The desktop's reader takes it; its view has the same cells, and its
  // graphs the same points as the page's.
  const [, read] = native(['separator\t,', `read\t${path}\tmade-on-the-page.lab.json`]);
  assert.ok(read.journal, JSON.stringify(read));
  assert.equal(read.journal.pupil, 'Иванова Мария');
  const [, view] = native(['separator\t,', `call\t${JSON.stringify({ call: 'view', journal: read.journal })}`]);
  assert.deepEqual(view.rows.map((r) => r.cells), shown);
  const pagePoints = await page.evaluate(() => window.journal.view().graphs.map((g) => g.points));
  assert.deepEqual(view.graphs.map((g) => g.points), pagePoints);
  // Written again by the desktop's writer: the same bytes.
  const [written] = native([`call\t${JSON.stringify({ call: 'write', journal: read.journal, fileName: 'x.lab.json' })}`]);
  assert.equal(written.text, file.bytes.toString('utf8'));
  // Saved: nothing to warn of.
  assert.equal(await page.evaluate(() => window.journal.isModified()), false);
});

test('desktop files open on the page with the cells the native core shows; both CSV exports agree', async () => {
  const page = await journalPage();
  const expected = JSON.parse(readFileSync(join(files, 'expected.json'), 'utf8'));
  for (const { journal: name, decimal, csv } of expected.csv.filter((c) => c.decimal === ',' && !c.made)) {
    const path = resolve(files, name);
    await (await page.$('#journalFile')).uploadFile(path);
    const base = name.split('/').pop();
    await page.waitForFunction((b) => document.getElementById('journalStatus').textContent === `Журнал открыт: ${b}`, {}, base);
    const [, read] = native(['separator\t,', `read\t${path}\t${base}`]);
    const [, view] = native(['separator\t,', `call\t${JSON.stringify({ call: 'view', journal: read.journal })}`]);
    assert.deepEqual(await cells(page), view.rows.map((r) => r.cells), name);
    assert.equal(await page.$eval('#journalPupil', (e) => e.value), read.journal.pupil);
    const exported = downloads.next();
    await page.click('#journalCsv');
    const got = await exported;
    assert.equal(got.name, base.replace(/\.lab\.json$/, '.csv'));
    // The page's export, byte for byte the desktop's.
    assert.deepEqual(got.bytes, readFileSync(join(files, csv)), `${name} ${decimal}`);
  }
});

test('a refused file shows the desktop loader\'s message and leaves the journal as it was', async () => {
  const page = await journalPage();
  await page.evaluate(() => window.journal.FlightStopped({ speed: 40, angle: 45, timeS: 0.68, moment: 'Landing' }));
  const expected = JSON.parse(readFileSync(join(files, 'expected.json'), 'utf8'));
  for (const { file, message } of expected.refused.filter((r) => !r.made).slice(0, 12)) {
    await (await page.$('#journalFile')).uploadFile(resolve(files, file));
    await page.waitForFunction(() => window.journal.message() !== null);
    assert.equal(await boxMessage(page), message, file);
    await page.keyboard.press('Enter');
    await page.waitForFunction(() => window.journal.message() === null);
    assert.equal((await cells(page)).length, 1);
  }
});

test('opening over unsaved work asks first; «Отмена» keeps it', async () => {
  const page = await journalPage();
  await page.evaluate(() => window.journal.FlightStopped({ speed: 40, angle: 45, timeS: 0.68, moment: 'Landing' }));
  await (await page.$('#journalFile')).uploadFile(resolve(files, 'good/v2-example.lab.json'));
  await page.waitForFunction(() => window.journal.message() !== null);
  assert.equal(await boxMessage(page), 'В журнале есть несохранённые изменения. Сохранить их?');
  await page.keyboard.press('Escape');
  assert.equal((await cells(page)).length, 1);
  await (await page.$('#journalFile')).uploadFile(resolve(files, 'good/v2-example.lab.json'));
  await page.waitForFunction(() => window.journal.message() !== null);
  const buttons = await page.$$('.journal-box-buttons button');
  await buttons[1].click();  // «Не сохранять»
  await page.waitForFunction(() => document.getElementById('journalStatus').textContent.startsWith('Журнал открыт'));
  assert.equal((await cells(page)).length, 2);
});

// ---------------------------------------------------------------------------
// The recovery copy and the page's closing.

test('the recovery copy: written at each change, offered back, taken or declined', async () => {
  const page = await journalPage();
  await page.evaluate(() => window.journal.FlightStopped({ speed: 40, angle: 45, timeS: 0.68, moment: 'Landing' }));
  await typeCell(page, 0, 4, '19,5');
  const copy = () => page.evaluate(() => JSON.parse(localStorage.getItem(window.journal.RecoveryCopyKey())));
  assert.equal((await copy()).rows[0].range_cm, 19.5);
  // Typing is copied once it pauses.
  await page.type('#journalConclusions', 'Вывод');
  await page.waitForFunction(() => JSON.parse(localStorage.getItem(window.journal.RecoveryCopyKey())).conclusions === 'Вывод');

  // Opened again (past the warning of unsaved work): the question, then
  // the rows back as unsaved work.
  let warned = 0;
  page.on('dialog', (d) => { warned += d.type() === 'beforeunload'; return d.accept(); });
  const reopen = async () => {
    await page.reload();
    await page.evaluate(() => window.labReady);
    await page.waitForFunction(() => window.journal?.message() != null);
    return boxMessage(page);
  };
  assert.equal(await reopen(), 'Журнал прошлой работы не был сохранён (строк в нём: 1). Восстановить его?');
  await page.click('.journal-box-buttons button:nth-child(1)');
  assert.equal((await cells(page))[0][4], '19,5');
  assert.equal(await page.$eval('#journalConclusions', (e) => e.value), 'Вывод');
  assert.equal(await page.evaluate(() => window.journal.isModified()), true);

  assert.equal(warned, 1);
  // Declined: kept aside, not offered again.
  assert.equal(await reopen(), 'Журнал прошлой работы не был сохранён (строк в нём: 1). Восстановить его?');
  await page.click('.journal-box-buttons button:nth-child(2)');
  assert.equal(await page.$eval('#journal', (e) => e.hidden), true);
  assert.deepEqual(await pageCopies(page), []);
  assert.ok(await page.evaluate(() => localStorage.getItem('projectile-lab.journal.recovery.declined')));
  await page.reload();
  await page.evaluate(() => window.labReady);
  assert.equal(await page.evaluate(() => window.journal.message()), null);
});

// The keys of the pages' own copies now in the storage.
function pageCopies(page) {
  return page.evaluate(() => Object.keys(localStorage)
    .filter((k) => k.startsWith('projectile-lab.journal.recovery.page.') && !k.endsWith('.written')));
}

// Two tabs of the lab share one storage: each keeps its own copy, a tab that
// opens offers none of a tab still open, and a tab closed without saving
// leaves its copy for the next one to offer.
test('two tabs keep two copies, and only a closed tab\'s copy is offered', async () => {
  const first = await journalPage();
  await first.evaluate(() => window.journal.FlightStopped({ speed: 40, angle: 45, timeS: 0.68, moment: 'Landing' }));
  await typeCell(first, 0, 4, '19,5');
  const firstKey = await first.evaluate(() => window.journal.RecoveryCopyKey());

  // A second tab: nothing to offer, the first one's rows are live.
  const second = await labPage();
  await second.evaluate(() => window.labReady);
  await second.evaluate(() => window.journal.OfferRecovery());
  assert.equal(await second.evaluate(() => window.journal.message()), null);
  await second.click('#Button8');
  await ctrl(second, 'KeyJ');
  await second.waitForFunction(() => !document.getElementById('journal').hidden);
  await second.evaluate(() => window.journal.FlightStopped({ speed: 40, angle: 30, timeS: 0.48, moment: 'Landing' }));
  await typeCell(second, 0, 4, '16,5');
  const secondKey = await second.evaluate(() => window.journal.RecoveryCopyKey());
  assert.notEqual(firstKey, secondKey);
  // Each copy is its own tab's work.
  const rangeIn = (page, key) => page.evaluate((k) => JSON.parse(localStorage.getItem(k)).rows[0].range_cm, key);
  assert.equal(await rangeIn(second, firstKey), 19.5);
  assert.equal(await rangeIn(second, secondKey), 16.5);

  // The first tab closed without saving (past its warning): a third tab
  // offers its copy, and only its.
  first.on('dialog', (d) => d.accept());
  openPages.splice(openPages.indexOf(first), 1);
  await first.close({ runBeforeUnload: true });
  await second.waitForFunction((k) => navigator.locks.query().then((s) => !s.held.some((l) => l.name === k)), {}, firstKey);
  const third = await labPage();
  await third.evaluate(() => window.labReady);
  await third.waitForFunction(() => window.journal?.message() != null);
  assert.equal(await boxMessage(third), 'Журнал прошлой работы не был сохранён (строк в нём: 1). Восстановить его?');
  await third.click('.journal-box-buttons button:nth-child(1)');
  assert.equal((await cells(third))[0][4], '19,5');
  // Taken back, the copy is the third tab's; the second's is untouched.
  const thirdKey = await third.evaluate(() => window.journal.RecoveryCopyKey());
  assert.deepEqual((await pageCopies(third)).sort(), [secondKey, thirdKey].sort());
  assert.equal(await rangeIn(third, thirdKey), 19.5);
  assert.equal(await rangeIn(third, secondKey), 16.5);
});

test('an unreadable copy is told of and kept aside', async () => {
  const page = await labPage();
  await page.evaluate(() => localStorage.setItem('projectile-lab.journal.recovery.page.gone', '{"format": 1}'));
  await page.reload();
  await page.evaluate(() => window.labReady);
  await page.waitForFunction(() => window.journal?.message() != null);
  assert.match(await boxMessage(page), /^Копию журнала прошлой работы нельзя восстановить\. Не удалось открыть журнал/);
  assert.equal(await page.evaluate(() => localStorage.getItem('projectile-lab.journal.recovery.unreadable')), '{"format": 1}');
});

test('the page warns before it closes with unsaved rows, not once they are saved', async () => {
  const page = await journalPage();
  await page.evaluate(() => window.journal.FlightStopped({ speed: 40, angle: 45, timeS: 0.68, moment: 'Landing' }));
  const asked = new Promise((resolve) => page.once('dialog', async (d) => { resolve(d.type()); await d.dismiss(); }));
  await page.close({ runBeforeUnload: true });
  assert.equal(await asked, 'beforeunload');
  assert.equal(page.isClosed(), false);
  const saved = downloads.next();
  await page.click('#journalSave');
  await saved;
  let askedAgain = false;
  page.on('dialog', async (d) => { askedAgain = true; await d.dismiss(); });
  const closed = new Promise((resolve) => page.once('close', resolve));
  await page.close({ runBeforeUnload: true });
  await closed;
  assert.equal(askedAgain, false);
  openPages.splice(openPages.indexOf(page), 1);
});

// ---------------------------------------------------------------------------
// The words.

test('every word of the page\'s journal is the desktop journal\'s own', async () => {
  const page = await labPage();
  const words = await page.evaluate(() => ({ JournalWords, GraphTabNames }));
  const desktop = desktopTexts();
  const paragraphs = new Set([...desktop].flatMap((t) => {
    const parts = t.split('\n\n');
    return parts.map((_, i) => parts.slice(0, i + 1).join('\n\n'));
  }));
  const missing = [];
  for (const [key, text] of Object.entries(words.JournalWords))
    if (!desktop.has(text) && !paragraphs.has(text)) missing.push(`${key}: ${text}`);
  for (const text of Object.values(words.GraphTabNames)) if (!desktop.has(text)) missing.push(text);
  assert.deepEqual(missing, []);
});
