// The journal's printed report (web/page/src/journal/report.ts with
// journal-print.css) printed to PDF in headless Chromium (page.pdf, the
// page's own @page size and margins, as the browser's «Save as PDF» does)
// and read back with poppler-utils, with the checks of the desktop report's
// test (tests/journal/report/report_test.cpp): its text layer holds what the
// pupil wrote and measured in the lab's number text and the graphs' titles;
// its pages are painted, the curves and the markers among them; a long
// journal runs over pages with the table's heading on each and numbered
// pages; an empty journal gives a form to fill in. The lab itself prints
// nothing of its screen. Expected numbers are worked out by hand. And word
// for word the report holds the desktop program's own report of the same
// journal (projectile-lab --export-pdf, LAB_PROGRAM), each dated the day
// it is made.

import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { launchBrowser, openLab } from './browser.mjs';
import { installJournalCore, pupilJournal } from './page_journal.mjs';

const program = process.env.LAB_PROGRAM ?? 'build/app/projectile-lab';
const scratch = mkdtempSync(join(tmpdir(), 'lab-report-test-'));
let session;
let page;
before(async () => {
  session = await launchBrowser();
  page = await openLab(session.browser);
});
after(async () => {
  await session?.close();
  rmSync(scratch, { recursive: true, force: true });
});

function run(command, args, env = process.env) {
  const r = spawnSync(command, args, { maxBuffer: 1 << 28, env });
  if (r.error) throw r.error;
  assert.equal(r.status, 0, `${command} ${args.join(' ')}: ${r.stderr}`);
  return r.stdout;
}

// The report of a journal as a PDF file, with the lab's separator given.
let printed = 0;
async function printReport(journal, separator = ',') {
  await installJournalCore(page, separator);
  await page.evaluate((journal) => { FillReport(journal, window.journalCore, new Date(2026, 11, 31)); }, journal);
  const path = join(scratch, `report-${++printed}.pdf`);
  await page.pdf({ path, preferCSSPageSize: true, printBackground: true });
  return path;
}

const pdfText = (path) => run('pdftotext', ['-enc', 'UTF-8', path, '-']).toString();
const pdfPages = (path) => Number(/Pages:\s+(\d+)/.exec(run('pdfinfo', [path]).toString())[1]);

// A page at a resolution as a PPM image: its width, height and RGB bytes.
function pdfPage(path, pageNumber, dpi) {
  const ppm = run('pdftoppm', ['-r', String(dpi), '-f', String(pageNumber), '-l', String(pageNumber), path]);
  const header = /^P6\s+(\d+)\s+(\d+)\s+255\s/.exec(ppm.subarray(0, 40).toString('latin1'));
  return { width: Number(header[1]), height: Number(header[2]), rgb: ppm.subarray(header[0].length) };
}

// Pixels near a colour (anti-aliasing blends the edges).
function pixelsNear(image, [r, g, b]) {
  let count = 0;
  for (let i = 0; i < image.rgb.length; i += 3)
    if (Math.abs(image.rgb[i] - r) < 40 && Math.abs(image.rgb[i + 1] - g) < 40 && Math.abs(image.rgb[i + 2] - b) < 40)
      ++count;
  return count;
}

// Each title in the two lines of a narrow chart, as the desktop's report
// prints them.
const graphTitles = ['Зависимость дальности полёта L', 'Зависимость времени полёта t',
  'Зависимость высоты подъёма H', 'от угла бросания α', 'от начальной скорости Vo'];

const separators = [
  {
    // 19,5 measured against 19,2: +1,6 %; H 4,7 against 4,8: −2,1 % (a
    // minus sign, not a hyphen); at
    // 50 cm/s L 30,5 against 30: +1,7 %.
    name: 'decimal comma', separator: ',',
    present: ['19,5', '0,68', '+1,6', '−2,1', '+1,7', 'при Vo = 40 см/с', '83⅓ см/с²'],
    absent: ['19.5', '0.68', '+1.6', '0.2', '-2,1'],
  },
  {
    name: 'decimal point', separator: '.',
    present: ['19.5', '0.68', '+1.6', '−2.1', '+1.7', 'при Vo = 40 см/с'],
    absent: ['19,5', '0,68', '+1,6', '0,2', '-2.1'],
  },
];

for (const c of separators) {
  test(`report: the text layer holds the journal, with a ${c.name}`, async () => {
    const path = await printReport(pupilJournal, c.separator);
    const text = pdfText(path);
    for (const s of ['Лабораторная работа', 'Движение тела, брошенного под углом к горизонту',
      'Выполнил(а): Иванова Мария', 'Класс: 9 «Б»', 'Дата: 31 декабря 2026 г.',
      'Дальность полёта наибольшая при угле 45°', 'Отклонения не больше трёх процентов.',
      'Момент', 'падение', 'Средние отклонения от теории', 'Выводы', ...graphTitles, ...c.present])
      assert.ok(text.includes(s), s);
    for (const s of c.absent) assert.ok(!text.includes(s), `no ${s}`);
    // Nothing of the lab's screen is printed.
    assert.ok(!text.includes('ДВИЖЕНИЕ ТЕЛА'), 'the lab\'s title screen is not printed');
    // A usual journal fits on two pages, numbered.
    const pages = pdfPages(path);
    assert.ok(pages <= 2, `${pages} pages`);
    assert.ok(text.includes(`Страница 1 из ${pages}`));
  });
}

test('report: the means are the rows\' deviations averaged', async () => {
  const text = pdfText(await printReport(pupilJournal, ','));
  // Heights at 40 cm/s: 2,5 against 2,4 (+4,2), 4,7/4,8 (−2,1), 7,1/7,2
  // (−1,4), 9,1/8,957 (+1,6), and at 30 cm/s 2,8/2,7 (+3,7): five rows,
  // mean +1,2, by magnitude 2,6.
  assert.match(text, /Высота подъёма H\s+5\s+\+1,2\s+2,6/);
});

test('report: its pages are painted with text, curves and markers', async () => {
  const path = await printReport(pupilJournal, ',');
  const pages = pdfPages(path);
  let ink = 0;
  let curve = 0;
  let markers = 0;
  for (let p = 1; p <= pages; ++p) {
    const image = pdfPage(path, p, 50);
    // A4 at 50 dpi.
    assert.ok(Math.abs(image.width - 413) <= 2, `width ${image.width}`);
    assert.ok(Math.abs(image.height - 585) <= 2, `height ${image.height}`);
    ink += image.width * image.height - pixelsNear(image, [255, 255, 255]);
    curve += pixelsNear(image, [30, 70, 160]);
    markers += pixelsNear(image, [200, 40, 30]);
  }
  assert.ok(ink > 413 * 585 / 20, `ink ${ink}`); // more than 5 % of one page
  assert.ok(curve > 100, `curve ${curve}`); // four curves
  assert.ok(markers > 20, `markers ${markers}`); // the rows' points
});

test('report: a long journal runs over numbered pages with the table\'s heading on each', async () => {
  const rows = [];
  for (let i = 0; i < 200; ++i)
    rows.push({ speed: 40, angle: 5 + (i % 17) * 5, time_s: 0.5, range_cm: 10, height_cm: 3 });
  rows[0].range_cm = 11.375;
  rows[99].range_cm = 12.625;
  rows[199].range_cm = 77.125;
  const path = await printReport({ ...pupilJournal, rows, conclusions: 'слово '.repeat(300) + 'конец' });
  const pages = pdfPages(path);
  assert.ok(pages >= 5, `${pages} pages`);
  const text = pdfText(path);
  for (const s of ['11,375', '12,625', '77,125', 'конец', '200'])
    assert.ok(text.includes(s), s);
  assert.ok(text.includes(`Страница 1 из ${pages}`));
  assert.ok(text.includes(`Страница ${pages} из ${pages}`));
  // 200 rows take at least four pages, each with the table's heading.
  assert.ok(text.split('ΔL, %').length - 1 >= 4, 'the heading on each page of the table');
});

test('report: an empty journal gives a form to fill in', async () => {
  const text = pdfText(await printReport({ format: 'projectile-lab-journal', version: 2,
    pupil: '', class: '', conclusions: '', rows: [] }));
  for (const s of ['Выполнил(а):', 'Класс:', 'Измерений нет', 'нет измерений', 'Выводы'])
    assert.ok(text.includes(s), s);
});

test('report: a pupil\'s texts are printed as text, never as markup', async () => {
  const text = pdfText(await printReport({ ...pupilJournal, pupil: '<b>Петров</b> & Co',
    conclusions: '<script>x</script>' }));
  assert.ok(text.includes('<b>Петров</b> & Co'));
  assert.ok(text.includes('<script>x</script>'));
});

test('report: on the screen the report stays hidden', async () => {
  await printReport(pupilJournal);
  const shown = await page.evaluate(() => getComputedStyle(document.getElementById('journal-report')).display);
  assert.equal(shown, 'none');
});

// The words of a report's text layer, each with how often it occurs, less
// the page numbers' lines (the two may break a page elsewhere) and the
// date's (each report is dated the day it is made).
function words(text) {
  const counts = new Map();
  const kept = text.replace(/Страница \d+ из \d+/g, '').replace(/Дата: \d+ \S+ \d+ г\./g, 'Дата:');
  for (const word of kept.split(/\s+/).filter(Boolean))
    counts.set(word, (counts.get(word) ?? 0) + 1);
  return counts;
}

// The desktop's report of a journal, exported as the program does it from
// the command line, in a locale of the separator's.
function desktopReport(journal, locale) {
  const file = join(scratch, `desktop-${++printed}.lab.json`);
  writeFileSync(file, JSON.stringify(journal));
  const pdf = join(scratch, `desktop-${printed}.pdf`);
  const env = { ...process.env, LC_ALL: locale };
  for (const name of ['DISPLAY', 'WAYLAND_DISPLAY', 'QT_QPA_PLATFORM']) delete env[name];
  run(program, ['--export-pdf', pdf, file], env);
  return pdf;
}

const sameAsDesktop = [
  { name: 'a pupil\'s rows, decimal comma', journal: pupilJournal, separator: ',', locale: 'ru_RU.UTF-8' },
  { name: 'a pupil\'s rows, decimal point', journal: pupilJournal, separator: '.', locale: 'en_US.UTF-8' },
  { name: 'an empty journal', separator: ',', locale: 'ru_RU.UTF-8',
    journal: { format: 'projectile-lab-journal', version: 2, pupil: '', class: '', conclusions: '', rows: [] } },
  {
    // Rows stopped at the top and in flight: their moments, a height read
    // at the top, cells left empty.
    name: 'rows of every moment', separator: ',', locale: 'ru_RU.UTF-8',
    journal: { ...pupilJournal, rows: [
      { speed: 40, angle: 45, time_s: 0.34, range_cm: null, height_cm: 4.8, moment: 'top' },
      { speed: 40, angle: 60, time_s: 0.3, range_cm: null, height_cm: null, moment: 'in_flight' },
      { speed: 40, angle: 45, time_s: 0.7, range_cm: 19.5, height_cm: null, moment: 'landing' },
    ] },
  },
];

for (const c of sameAsDesktop) {
  test(`report: word for word the desktop's report, ${c.name}`, async () => {
    const web = words(pdfText(await printReport(c.journal, c.separator)));
    const desktop = words(pdfText(desktopReport(c.journal, c.locale)));
    const differ = [...new Set([...web.keys(), ...desktop.keys()])]
      .filter((w) => (web.get(w) ?? 0) !== (desktop.get(w) ?? 0))
      .map((w) => `${w}: web ${web.get(w) ?? 0}, desktop ${desktop.get(w) ?? 0}`);
    assert.deepEqual(differ, []);
  });
}
