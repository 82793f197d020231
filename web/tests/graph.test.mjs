// The journal's graphs as SVG (web/page/src/journal/graph_svg.ts) in
// headless Chromium, drawn from the core's own `view` of a seeded journal:
// each point sits where the drawn axis marks put its values, the theory's
// curve starts and ends where its numbers say, the marks' labels are the
// round steps in the lab's number text, and a screen reader gets the
// graph's name and a description that lists the points. The expected
// numbers are worked out by hand from the journal's rows and the flight's
// formulas (g = 250/3 cm/s²), never from the code under test.

import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { launchBrowser, openLab } from './browser.mjs';
import { installJournalCore, pupilJournal } from './page_journal.mjs';

let session;
let page;
before(async () => {
  session = await launchBrowser();
  page = await openLab(session.browser);
  await installJournalCore(page, ',');
});
after(async () => { await session?.close(); });

// Draws graph `index` of the pupil's journal at 400 × 300 and reads back
// what the browser laid out: the marks' places and labels, the points'
// centres, the curve's ends, the titles and the legend.
async function drawn(index) {
  return page.evaluate((journal, index) => {
    const view = window.journalCore.call({ call: 'view', journal });
    document.querySelectorAll('svg.journal-graph').forEach((s) => s.remove());
    const svg = GraphSvg(view.graphs[index], { width: 400, height: 300 });
    document.body.appendChild(svg);
    const centre = (e) => { const r = e.getBoundingClientRect(); return [(r.left + r.right) / 2, (r.top + r.bottom) / 2]; };
    const origin = svg.getBoundingClientRect();
    const local = ([x, y]) => [x - origin.left, y - origin.top];
    const marks = (cls) => [...svg.querySelectorAll(`line.${cls}`)].map((l) => ({
      value: Number(l.dataset.value),
      at: cls === 'x-tick' ? Number(l.getAttribute('x1')) : Number(l.getAttribute('y1')),
    }));
    const curve = svg.querySelector('polyline.graph-curve').getAttribute('points').trim().split(/\s+/)
      .map((p) => p.split(',').map(Number));
    return {
      xMarks: marks('x-tick'), yMarks: marks('y-tick'),
      xLabels: [...svg.querySelectorAll('text.x-label')].map((t) => t.textContent),
      yLabels: [...svg.querySelectorAll('text.y-label')].map((t) => t.textContent),
      points: [...svg.querySelectorAll('.graph-points circle')].map((c) => local(centre(c))),
      curveStart: curve[0], curveEnd: curve[curve.length - 1], curveLength: curve.length,
      title: svg.querySelector('.graph-title').textContent,
      titleLines: [...svg.querySelectorAll('.graph-title tspan')].map((t) => t.textContent.trim()),
      shows: svg.querySelector('.graph-shows').textContent,
      xTitle: svg.querySelector('.x-title').textContent,
      yTitle: svg.querySelector('.y-title').textContent,
      legend: [...svg.querySelectorAll('.graph-legend text')].map((t) => t.textContent),
      role: svg.getAttribute('role'),
      desc: svg.querySelector('desc').textContent,
    };
  }, pupilJournal, index);
}

// Where a value falls between two of the drawn marks, as a ruler reads it.
function along(marks, value) {
  const sorted = [...marks].sort((a, b) => a.value - b.value);
  const i = Math.max(0, sorted.findIndex((m) => m.value >= value) - 1);
  const [a, b] = [sorted[i], sorted[i + 1]];
  return a.at + (value - a.value) / (b.value - a.value) * (b.at - a.at);
}

const cases = [
  {
    name: 'range against the angle at 40 cm/s',
    index: 0, title: 'Зависимость дальности полёта L от угла бросания α', shows: 'при Vo = 40 см/с',
    xTitle: 'Угол α, °', yTitle: 'Дальность L, см',
    xLabels: ['0', '15', '30', '45', '60', '75', '90'],
    // The highest point, 19,5, ends the axis at the round 20, in steps of 5.
    yLabels: ['0', '5', '10', '15', '20'],
    points: [[15, 9.8], [30, 16.5], [45, 19.5], [60, 16.9], [75, 9.4]],
    // L = v² sin 2α / g: 0 at 0° and at 90°.
    curveStart: [0, 0], curveEnd: [90, 0],
    desc: ['при 15° — 9,8 см', 'при 45° — 19,5 см', 'при 75° — 9,4 см', 'наибольшая дальность 19,2 см при 45°'],
  },
  {
    name: 'time against the angle, in tenths',
    index: 1, title: 'Зависимость времени полёта t от угла бросания α', shows: 'при Vo = 40 см/с',
    xTitle: 'Угол α, °', yTitle: 'Время t, с',
    xLabels: ['0', '15', '30', '45', '60', '75', '90'],
    // The longest flight, 0,94 s, ends the axis at 1, in steps of 0,2.
    yLabels: ['0', '0,2', '0,4', '0,6', '0,8', '1'],
    points: [[15, 0.26], [30, 0.48], [45, 0.68], [60, 0.82], [75, 0.94]],
    // t = 2v sin α / g: 0 at 0°, 2·40/(250/3) = 0,96 s at 90°.
    curveStart: [0, 0], curveEnd: [90, 0.96],
    desc: ['при 15° — 0,26 с', 'при 75° — 0,94 с', 'наибольшее время полёта 0,96 с при 90°'],
  },
  {
    name: 'height against the angle, only the rows that read it',
    index: 2, title: 'Зависимость высоты подъёма H от угла бросания α', shows: 'при Vo = 40 см/с',
    xTitle: 'Угол α, °', yTitle: 'Высота H, см',
    xLabels: ['0', '15', '30', '45', '60', '75', '90'],
    // H = v² sin² α / 2g: 9,6 cm at 90°, so the axis ends at 10, steps of 2.
    yLabels: ['0', '2', '4', '6', '8', '10'],
    points: [[30, 2.5], [45, 4.7], [60, 7.1], [75, 9.1]],
    curveStart: [0, 0], curveEnd: [90, 9.6],
    desc: ['4 точки', 'при 30° — 2,5 см', 'при 75° — 9,1 см'],
  },
  {
    name: 'range against the speed at 45°',
    index: 3, title: 'Зависимость дальности полёта L от начальной скорости Vo', shows: 'при α = 45°',
    xTitle: 'Скорость Vo, см/с', yTitle: 'Дальность L, см',
    // The fastest row, 50 cm/s, ends the axis; L(50) = 30 cm, the point 30,5.
    xLabels: ['0', '10', '20', '30', '40', '50'],
    yLabels: ['0', '10', '20', '30', '40', '50'],
    points: [[40, 19.5], [50, 30.5], [30, 10.6]],
    curveStart: [0, 0], curveEnd: [50, 30],
    desc: ['при 40 см/с — 19,5 см', 'при 50 см/с — 30,5 см', 'при 30 см/с — 10,6 см'],
  },
];

for (const c of cases) {
  test(`graph: ${c.name}`, async () => {
    const g = await drawn(c.index);
    assert.equal(g.title, c.title);
    // In two lines, the second from «от».
    assert.equal(g.titleLines.length, 2);
    assert.ok(g.titleLines[1].startsWith('от '), g.titleLines[1]);
    assert.equal(g.shows, c.shows);
    assert.equal(g.xTitle, c.xTitle);
    assert.equal(g.yTitle, c.yTitle);
    assert.deepEqual(g.xLabels, c.xLabels);
    assert.deepEqual(g.yLabels, c.yLabels);
    assert.deepEqual(g.legend, ['Теория', 'Измерения']);
    // Each point's drawn centre, half a pixel near where the marks put it.
    assert.equal(g.points.length, c.points.length);
    c.points.forEach(([x, y], i) => {
      assert.ok(Math.abs(g.points[i][0] - along(g.xMarks, x)) < 0.5, `point ${i} x: ${g.points[i][0]}`);
      assert.ok(Math.abs(g.points[i][1] - along(g.yMarks, y)) < 0.5, `point ${i} y: ${g.points[i][1]}`);
    });
    // The curve spans the whole horizontal axis.
    assert.ok(g.curveLength > 50);
    assert.ok(Math.abs(g.curveStart[0] - along(g.xMarks, c.curveStart[0])) < 0.05);
    assert.ok(Math.abs(g.curveStart[1] - along(g.yMarks, c.curveStart[1])) < 0.05);
    assert.ok(Math.abs(g.curveEnd[0] - along(g.xMarks, c.curveEnd[0])) < 0.05);
    assert.ok(Math.abs(g.curveEnd[1] - along(g.yMarks, c.curveEnd[1])) < 0.05, `curve end ${g.curveEnd}`);
    assert.equal(g.role, 'img');
    for (const s of c.desc) assert.ok(g.desc.includes(s), `${s} in ${g.desc}`);
  });
}

test('graph: a screen reader gets the title as its name and the points as its description', async () => {
  await drawn(0);
  const cdp = await page.createCDPSession();
  const { nodes } = await cdp.send('Accessibility.getFullAXTree');
  const image = nodes.find((n) => n.role?.value === 'image' &&
    n.name?.value === 'Зависимость дальности полёта L от угла бросания α, при Vo = 40 см/с');
  assert.ok(image, 'an image named by the graph\'s title');
  const description = image.description?.value ?? '';
  assert.ok(description.includes('5 точек: при 15° — 9,8 см; при 30° — 16,5 см; при 45° — 19,5 см; ' +
    'при 60° — 16,9 см; при 75° — 9,4 см; теория: наибольшая дальность 19,2 см при 45°'), description);
  await cdp.detach();
});

test('graph: with no rows of its speed it says so and draws no point', async () => {
  const g = await page.evaluate(() => {
    const journal = { format: 'projectile-lab-journal', version: 2, pupil: '', class: '', conclusions: '',
      rows: [{ speed: 40, angle: 30, time_s: 0.5, range_cm: 17, height_cm: null }] };
    const view = window.journalCore.call({ call: 'view', journal });
    const svg = GraphSvg(view.graphs[3], { width: 300, height: 220 });
    return { shows: svg.querySelector('.graph-shows').textContent,
      points: svg.querySelectorAll('.graph-points circle').length,
      desc: svg.querySelector('desc').textContent };
  });
  assert.equal(g.shows, 'при α = 45° — нет измерений');
  assert.equal(g.points, 0);
  assert.ok(g.desc.includes('нет точек'), g.desc);
  // The row at 30° is not on the graph at 45°.
  assert.ok(g.desc.includes('Не на графике строк: 1.'), g.desc);
});
