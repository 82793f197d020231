// Headless Chromium for the page's tests and benchmark, driven by
// puppeteer-core: Debian's /usr/bin/chromium, or the one found on PATH, or
// LAB_CHROMIUM; never a browser of puppeteer's own. One binary, pinned:
// the headless shell rasterises text differently.

import { existsSync, mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve, delimiter } from 'node:path';
import { pathToFileURL } from 'node:url';
import puppeteer from 'puppeteer-core';

export function chromiumPath() {
  if (process.env.LAB_CHROMIUM) return process.env.LAB_CHROMIUM;
  if (existsSync('/usr/bin/chromium')) return '/usr/bin/chromium';
  for (const dir of (process.env.PATH ?? '').split(delimiter)) {
    const candidate = join(dir, 'chromium');
    if (dir && existsSync(candidate)) return candidate;
  }
  throw new Error('no chromium: install Debian\'s chromium or set LAB_CHROMIUM');
}

// Waits are for events and conditions; this bound only turns a hang into a
// failure with a message, minutes after anything a busy machine may take
// (LAB_WAIT_SECONDS, as the shell tests' x_until).
export const hangBoundMs = 1000 * Number(process.env.LAB_WAIT_SECONDS ?? 180);

export const siteDir = resolve(process.env.LAB_SITE ?? 'build-web/site');
export const pageUrl = pathToFileURL(join(siteDir, 'index.html')).href;

// A browser with a fresh profile; close() also removes the profile.
export async function launchBrowser() {
  const profile = mkdtempSync(join(tmpdir(), 'lab-chromium-'));
  const args = ['--disable-gpu', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync', '--disable-quic', `--user-data-dir=${profile}`,
    '--font-render-hinting=none'];
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.launch({
    executablePath: chromiumPath(), headless: true, args, timeout: hangBoundMs,
    protocolTimeout: hangBoundMs,
  });
  return {
    browser,
    async close() {
      await browser.close();
      rmSync(profile, { recursive: true, force: true });
    },
  };
}

// A new page on the lab at a device pixel ratio and locale, once the page
// says lab:ready.
export async function openLab(browser, { ratio = 1, locale = 'ru-RU' } = {}) {
  const page = await browser.newPage();
  page.setDefaultTimeout(hangBoundMs);  // waitForFunction, goto, click and the rest
  await page.setViewport({ width: 800, height: 600, deviceScaleFactor: ratio });
  const cdp = await page.createCDPSession();
  await cdp.send('Emulation.setLocaleOverride', { locale });
  await page.evaluateOnNewDocument(() => {
    window.labReady = new Promise((resolve) => {
      document.addEventListener('DOMContentLoaded', () => {
        document.getElementById('lab').addEventListener('lab:ready', () => resolve(true));
      });
    });
  });
  await page.goto(pageUrl);
  // Every tick's state, in order, from the page's own lab:tick.
  await page.evaluate(() => window.labReady.then(() => {
    window.labTicks = [];
    document.getElementById('lab').addEventListener('lab:tick', (e) => window.labTicks.push(e.detail));
  }));
  return page;
}
