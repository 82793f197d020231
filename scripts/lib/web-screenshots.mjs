// The web lab's pictures for the README, in Debian's headless Chromium
// (scripts/screenshots runs it after scripts/build-web):
//   OUT/journal.png  the page, wide enough for the journal beside the lab,
//                    with a pupil's journal open: the rows left in the
//                    browser's storage by an earlier visit, offered back
//                    and taken («Восстановить»), the journal shown (Ctrl+J);
//   OUT/report.png   the first page of its printed report (page.pdf, as the
//                    browser's «Save as PDF» makes it), by pdftoppm.
// Every wait is for a signal of the page (lab:ready) or its next frames.
//   node scripts/lib/web-screenshots.mjs OUT

import { spawnSync } from 'node:child_process';
import { mkdirSync, mkdtempSync, rmSync, renameSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { launchBrowser, openLab } from '../../web/tests/browser.mjs';
import { installJournalCore } from '../../web/tests/page_journal.mjs';

const out = process.argv[2] ?? 'doc/screenshots/web';
mkdirSync(out, { recursive: true });
const scratch = mkdtempSync(join(tmpdir(), 'lab-web-shots-'));

// A pupil's rows at 40 cm/s over five angles and at 45° over three speeds,
// as the desktop's journal picture has them.
const journal = {
  format: 'projectile-lab-journal', version: 2, pupil: 'Петрова Анна', class: '9 А',
  conclusions: 'Дальность полёта наибольшая при угле 45°; при углах 30° и 60° дальности почти ' +
    'равны. Измеренные значения отличаются от теории не больше чем на 3 %.',
  rows: [
    { speed: 40, angle: 15, time_s: 0.26, range_cm: 9.5, height_cm: 0.6 },
    { speed: 40, angle: 30, time_s: 0.48, range_cm: 16.5, height_cm: 2.4 },
    { speed: 40, angle: 45, time_s: 0.68, range_cm: 19, height_cm: 4.7 },
    { speed: 40, angle: 60, time_s: 0.84, range_cm: 16.4, height_cm: 7.1 },
    { speed: 40, angle: 75, time_s: 0.94, range_cm: 9.4, height_cm: 8.8 },
    { speed: 30, angle: 45, time_s: 0.52, range_cm: 10.7, height_cm: 2.7 },
    { speed: 35, angle: 45, time_s: 0.6, range_cm: 14.5, height_cm: 3.6 },
  ],
};

const frames = (page) => page.evaluate(() =>
  new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));

const session = await launchBrowser();
try {
  // The rows an earlier visit left: the copy of a page that is gone (its
  // key, the page's recovery copy's, with the time it was written).
  const first = await openLab(session.browser);
  await first.evaluate((text) => {
    localStorage.setItem('projectile-lab.journal.recovery.page.earlier', text);
    localStorage.setItem('projectile-lab.journal.recovery.page.earlier.written', '1');
  }, JSON.stringify(journal));
  await first.close();

  const page = await openLab(session.browser);
  await page.setViewport({ width: 1280, height: 720, deviceScaleFactor: 1 });
  // The page offers the rows back: «Восстановить».
  const take = await page.waitForFunction(() =>
    [...document.querySelectorAll('button')].find((b) => b.textContent === 'Восстановить' && b.offsetParent));
  await take.click();
  await page.waitForFunction(() =>
    ![...document.querySelectorAll('button')].some((b) => b.textContent === 'Восстановить' && b.offsetParent));
  await page.click('#Button8');  // «эксперимент»: the workspace
  await page.keyboard.down('Control');
  await page.keyboard.press('KeyJ');
  await page.keyboard.up('Control');
  await frames(page);
  await page.screenshot({ path: join(out, 'journal.png'), fullPage: true });
  console.log(join(out, 'journal.png'));

  await installJournalCore(page, ',');
  await page.evaluate((j) => { FillReport(j, window.journalCore, new Date(2026, 8, 15)); }, journal);
  const pdf = join(scratch, 'report.pdf');
  await page.pdf({ path: pdf, preferCSSPageSize: true, printBackground: true });
  const r = spawnSync('pdftoppm', ['-png', '-r', '60', '-f', '1', '-l', '1', '-singlefile', pdf, join(scratch, 'report')]);
  if (r.status !== 0) throw new Error(`pdftoppm: ${r.stderr}`);
  renameSync(join(scratch, 'report.png'), join(out, 'report.png'));
  console.log(join(out, 'report.png'));
} finally {
  await session.close();
  rmSync(scratch, { recursive: true, force: true });
}
