// The page's frame time during a flight, in headless Chromium: the handler of
// each tick (model, readout, the field's repaint) as the page times it, and
// the time between the browser's frames while the flight runs, beside the
// same frames on the page with its timer off. Prints two lines for bench/run.
//   node bench/web_bench.mjs TICKS

import { launchBrowser, openLab } from '../web/tests/browser.mjs';

const ticks = Number(process.argv[2] ?? 200);
const median = (v) => { const s = [...v].sort((a, b) => a - b); return s[Math.floor(s.length / 2)]; };
const session = await launchBrowser();
try {
  const page = await openLab(session.browser);
  await page.click('#Button8');
  const frames = (n) => page.evaluate((n) => new Promise((resolve) => {
    const times = [];
    const frame = (t) => { times.push(t); if (times.length > n) resolve(times.slice(1).map((x, i) => x - times[i])); else requestAnimationFrame(frame); };
    requestAnimationFrame(frame);
  }), n);
  const idle = await frames(60);
  await page.click('#Button1');
  const flying = await frames(60);
  await page.waitForFunction((n) => window.labTicks.length >= n, { timeout: 0 }, ticks);
  await page.click('#Button3');
  const costs = await page.evaluate(() => window.lab.tickCosts);
  console.log(`page tick handler: median ${median(costs).toFixed(3)} ms, max ${Math.max(...costs).toFixed(3)} ms over ${costs.length} ticks`);
  console.log(`page frame interval: ${median(flying).toFixed(2)} ms in flight vs ${median(idle).toFixed(2)} ms idle (median of 60)`);
} finally {
  await session.close();
}
