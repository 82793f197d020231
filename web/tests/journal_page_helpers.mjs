// Helpers of the journal page's tests: downloads caught as files through
// Chromium's own download path, the native journal core's answers, and the
// desktop journal window's texts as its C++ source writes them.

import { spawnSync } from 'node:child_process';
import { mkdtempSync, readFileSync, readdirSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

// Every download of the browser goes to a folder of its own; `next()`
// waits for the next one to complete and gives its name and bytes.
export async function catchDownloads(browser) {
  const folder = mkdtempSync(join(tmpdir(), 'lab-journal-downloads-'));
  const cdp = await browser.target().createCDPSession();
  await cdp.send('Browser.setDownloadBehavior', { behavior: 'allowAndName', downloadPath: folder, eventsEnabled: true });
  const begun = new Map();
  const waiting = [];
  const done = [];
  cdp.on('Browser.downloadWillBegin', (e) => begun.set(e.guid, e.suggestedFilename));
  cdp.on('Browser.downloadProgress', (e) => {
    if (e.state !== 'completed') return;
    const download = { name: begun.get(e.guid), bytes: readFileSync(join(folder, e.guid)) };
    const w = waiting.shift();
    if (w) w(download); else done.push(download);
  });
  return {
    folder,
    next() {
      if (done.length > 0) return Promise.resolve(done.shift());
      return new Promise((resolve) => waiting.push(resolve));
    },
    files() { return readdirSync(folder); },
  };
}

const nativeCore = process.env.NATIVE_JOURNAL_CORE ?? 'build/tests/web/journal-core-native';

// The native core's answers (the desktop's loader, writer, model and
// graphs), one per line given.
export function native(lines) {
  const r = spawnSync(nativeCore, [], { input: lines.join('\n') + '\n', maxBuffer: 1 << 28 });
  if (r.error) throw r.error;
  if (r.status !== 0) throw new Error(`${nativeCore}: ${r.stderr}`);
  return r.stdout.toString().trim().split('\n').map((line) => JSON.parse(line));
}

// The texts of the desktop journal's window as its source writes them:
// each C++ string literal, adjacent literals joined, the menus' & marks
// left out.
export function desktopTexts(folder = process.env.DESKTOP_JOURNAL_WINDOW ?? 'journal/window') {
  const texts = new Set();
  for (const file of readdirSync(folder).filter((f) => f.endsWith('.cpp'))) {
    const source = readFileSync(join(folder, file), 'utf8');
    // A run of literals with only white space between them is one text.
    for (const run of source.matchAll(/"(?:[^"\\\n]|\\.)*"(?:\s*"(?:[^"\\\n]|\\.)*")*/g)) {
      const joined = [...run[0].matchAll(/"((?:[^"\\\n]|\\.)*)"/g)].map((m) => m[1]).join('')
        .replace(/\\n/g, '\n').replace(/\\"/g, '"').replace(/\\\\/g, '\\');
      texts.add(joined);
      texts.add(joined.replace(/&(?=[^&\s])/g, ''));
    }
  }
  return texts;
}
