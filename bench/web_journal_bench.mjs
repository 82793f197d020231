// The web journal's figures in headless Chromium, for bench/run's rows
// beside the desktop journal's:
//   open      a journal of 200 rows shown: the core's `view`, the rows' table
//             built from its cells and the four graphs drawn (graph_svg.ts),
//             until the browser has painted them (two animation frames);
//   stop      a «стоп» at 200 rows: the 201st row taken in, the `view` again,
//             the table and the four graphs drawn again, until painted;
//   view      the core's `view` call alone on those 200 rows, beside the
//             JSON parse of its answer;
//   memory    the page's JavaScript heap (CDP Performance.getMetrics,
//             JSHeapUsedSize, after a garbage collection) with that journal
//             shown, beside the same page with the journal closed.
// Each time is the median of RUNS, beside its reference measured in the same
// page: the same table and four SVGs (a polyline and the points' circles)
// built from numbers the script prepared, with no core call, no axes, marks,
// labels or descriptions: what any drawing of them costs.
// Times are given twice: built and laid out (the script and the layout it
// forces, exact), and until painted (the frame after it, so a frame's
// granularity, 16.7 ms in headless Chromium). Prints one line per figure,
// "name value reference", for bench/run.
//   node bench/web_journal_bench.mjs RUNS

import { launchBrowser, openLab } from '../web/tests/browser.mjs';
import { installJournalCore } from '../web/tests/page_journal.mjs';

const runs = Number(process.argv[2] ?? 21);

// 200 rows as a pupil's steps leave them: five angles at three speeds.
function journalOf(count) {
  const rows = [];
  for (let i = 0; i < count; ++i) {
    const speed = [30, 40, 50][i % 3];
    const angle = 15 * (1 + (i % 5));
    rows.push({ speed, angle, time_s: 0.5 + (i % 7) / 100, range_cm: 10 + (i % 11), height_cm: 2 + (i % 5) / 2 });
  }
  return { format: 'projectile-lab-journal', version: 2, pupil: 'Иванова Мария', class: '9Б', conclusions: '', rows };
}

const session = await launchBrowser();
try {
  const page = await openLab(session.browser);
  await installJournalCore(page, ',');
  const cdp = await page.createCDPSession();
  await cdp.send('Performance.enable');
  const heap = async () => {
    await cdp.send('HeapProfiler.collectGarbage');
    const { metrics } = await cdp.send('Performance.getMetrics');
    return metrics.find((m) => m.name === 'JSHeapUsedSize').value;
  };

  await page.evaluate(() => {
    const painted = () => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve)));
    const panel = document.createElement('section');
    panel.id = 'bench-journal';
    document.body.appendChild(panel);
    const table = (cells) => {
      const t = document.createElement('table');
      const body = t.createTBody();
      for (const row of cells) {
        const tr = body.insertRow();
        for (const cell of row) tr.insertCell().textContent = cell;
      }
      return t;
    };
    // The journal as the page shows it, from the core.
    window.showJournal = (journal) => {
      const view = window.journalCore.call({ call: 'view', journal });
      panel.replaceChildren(table(view.rows.map((r) => r.cells)),
        ...view.graphs.map((g) => GraphSvg(g, { width: 320, height: 240 })));
    };
    // The reference: the same cells and points drawn bare.
    window.showBare = (data) => {
      const ns = 'http://www.w3.org/2000/svg';
      panel.replaceChildren(table(data.cells), ...data.graphs.map((g) => {
        const svg = document.createElementNS(ns, 'svg');
        svg.setAttribute('width', '320');
        svg.setAttribute('height', '240');
        const line = document.createElementNS(ns, 'polyline');
        line.setAttribute('points', g.curve.map(([x, y]) => `${x},${y}`).join(' '));
        line.setAttribute('fill', 'none');
        line.setAttribute('stroke', '#1f4e9a');
        svg.appendChild(line);
        for (const [x, y] of g.points) {
          const c = document.createElementNS(ns, 'circle');
          c.setAttribute('cx', String(x));
          c.setAttribute('cy', String(y));
          c.setAttribute('r', '4');
          svg.appendChild(c);
        }
        return svg;
      }));
    };
    // The bare drawing's data: the view's cells and its graphs placed in
    // pixels beforehand, outside the timing.
    window.bareData = (journal) => {
      const view = window.journalCore.call({ call: 'view', journal });
      const place = (g) => (points) => points.map(([x, y]) => [
        (x - g.x.min) / (g.x.max - g.x.min) * 320, 240 - (y - g.y.min) / (g.y.max - g.y.min) * 240]);
      return { cells: view.rows.map((r) => r.cells),
        graphs: view.graphs.map((g) => ({ curve: place(g)(g.curve), points: place(g)(g.points) })) };
    };
    // [built and laid out, painted]: the work and the layout it forces,
    // timed exactly, then until the frame after it (a frame's granularity).
    window.timed = async (work) => {
      const start = performance.now();
      work();
      void panel.getBoundingClientRect().height;
      const laidOut = performance.now() - start;
      await painted();
      return [laidOut, performance.now() - start];
    };
    window.closeJournal = async () => { panel.replaceChildren(); await painted(); };
  });

  const median = (v, i) => { const s = v.map((x) => x[i]).sort((a, b) => a - b); return s[Math.floor(s.length / 2)].toFixed(2); };
  const journal200 = journalOf(200);
  const journal201 = journalOf(201);
  const open = [], openBare = [], stop = [], stopBare = [];
  for (let i = 0; i < runs; ++i) {
    await page.evaluate(() => window.closeJournal());
    open.push(await page.evaluate((j) => window.timed(() => window.showJournal(j)), journal200));
    // «стоп»: the 201st row into the shown journal.
    stop.push(await page.evaluate((j) => window.timed(() => window.showJournal(j)), journal201));
    await page.evaluate(() => window.closeJournal());
    openBare.push(await page.evaluate((j) => { const d = window.bareData(j); return window.timed(() => window.showBare(d)); }, journal200));
    stopBare.push(await page.evaluate((j) => { const d = window.bareData(j); return window.timed(() => window.showBare(d)); }, journal201));
  }
  // Of which the core's `view` alone (wasm, the request's JSON and the
  // answer's), beside parsing the same answer's JSON text.
  const call = await page.evaluate((journal, runs) => {
    const times = [], parses = [];
    for (let i = 0; i < runs; ++i) {
      let start = performance.now();
      const view = window.journalCore.call({ call: 'view', journal });
      times.push(performance.now() - start);
      const text = JSON.stringify(view);
      start = performance.now();
      JSON.parse(text);
      parses.push(performance.now() - start);
    }
    return times.map((t, i) => [t, parses[i]]);
  }, journal200, runs);
  await page.evaluate(() => window.closeJournal());
  const closed = await heap();
  const nodes = async () => (await cdp.send('Performance.getMetrics')).metrics.find((m) => m.name === 'Nodes').value;
  const closedNodes = await nodes();
  await page.evaluate((j) => { window.showJournal(j); }, journal200);
  await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
  const shown = await heap();
  const shownNodes = await nodes();

  console.log(`open-built ${median(open, 0)} ${median(openBare, 0)}`);
  console.log(`open-painted ${median(open, 1)} ${median(openBare, 1)}`);
  console.log(`view-call ${median(call, 0)} ${median(call, 1)}`);
  console.log(`stop-built ${median(stop, 0)} ${median(stopBare, 0)}`);
  console.log(`stop-painted ${median(stop, 1)} ${median(stopBare, 1)}`);
  console.log(`heap-mb ${(shown / 1048576).toFixed(2)} ${(closed / 1048576).toFixed(2)}`);
  console.log(`nodes ${shownNodes} ${closedNodes}`);
} finally {
  await session.close();
}
