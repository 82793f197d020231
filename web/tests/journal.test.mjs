// The journal's core in WebAssembly (lab-core.js) against the desktop: the
// table of journal files (tests/journal/files, expected.json), which the
// desktop's loader runs too, gives the same messages and the same bytes;
// and every call answers as the same core built natively
// (journal-core-native, whose reader and writer the desktop's tests hold
// to Qt's own) answers, on the table's files and on seeded journals of every
// kind of value and text.
//
// LAB_CORE and NATIVE_JOURNAL_CORE name the two builds
// (scripts/stages/60-web.sh).

import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { basename, join } from 'node:path';
import { loadJournalCore } from './journal_core.mjs';

const coreJs = process.env.LAB_CORE ?? 'build-web/cmake/lab-core.js';
const nativeCore = process.env.NATIVE_JOURNAL_CORE ?? 'build/tests/web/journal-core-native';
const files = new URL('../../tests/journal/files/', import.meta.url).pathname;
const expected = JSON.parse(readFileSync(join(files, 'expected.json'), 'utf8'));
const scratch = mkdtempSync(join(tmpdir(), 'lab-journal-test-'));
after(() => rmSync(scratch, { recursive: true, force: true }));

let core;
before(async () => { core = await loadJournalCore(coreJs); });

// A table entry's bytes and the name the messages call it by: one of the
// folder's files, or one made from its parts.
function entryFile(entry) {
  if (entry.file) return { bytes: readFileSync(join(files, entry.file)), name: basename(entry.file) };
  const bytes = Buffer.from(entry.made.map(([text, times]) => text.repeat(times)).join(''), 'utf8');
  return { bytes, name: entry.name };
}

function pathOf(entry) {
  if (entry.file) return join(files, entry.file);
  const path = join(scratch, entry.name);
  writeFileSync(path, entryFile(entry).bytes);
  return path;
}

// The native core's answers to lines of journal-core-native's protocol.
function native(lines) {
  const r = spawnSync(nativeCore, [], { input: lines.join('\n') + '\n', maxBuffer: 1 << 30 });
  if (r.error) throw r.error;
  assert.equal(r.status, 0, r.stderr.toString());
  const answers = r.stdout.toString().split('\n');
  assert.equal(answers.pop(), '');
  assert.equal(answers.length, lines.length);
  return answers;
}

// The wasm core's answer text to a request, with the separator given.
function wasmCall(separator, request) {
  core.setSeparator(separator);
  return core.callText(JSON.stringify(request));
}

for (const entry of expected.refused) {
  test(`refused: ${entry.case}`, () => {
    const { bytes, name } = entryFile(entry);
    assert.deepEqual(core.read(bytes, name), { error: entry.message });
  });
}

for (const entry of expected.read) {
  test(`read and written: ${entry.case}`, () => {
    const { bytes, name } = entryFile(entry);
    const read = core.read(bytes, name);
    assert.ok(read.journal, read.error);
    const written = core.call({ call: 'write', journal: read.journal, fileName: name });
    const want = entry.written ? readFileSync(join(files, entry.written)) : bytes;
    assert.ok(Buffer.from(written.text, 'utf8').equals(want), written.text.slice(0, 300));
  });
}

for (const entry of expected.csv) {
  test(`csv: ${entry.case}`, () => {
    const read = core.read(readFileSync(join(files, entry.journal)), 'x.lab.json');
    const csv = core.call({ call: 'csv', journal: read.journal, decimal: entry.decimal });
    assert.ok(Buffer.from(csv.text, 'utf8').equals(readFileSync(join(files, entry.csv))), csv.text);
  });
}

// The requests of every call for one journal, with both separators. A
// journal of thousands of rows has each call once: its size is what it
// checks, the calls' variants are the small journals'.
function requestsFor(journal) {
  const requests = [];
  const large = journal.rows.length > 1000;
  for (const separator of large ? [','] : [',', '.']) {
    const speeds = large ? [undefined] : [undefined, journal.rows[0]?.speed, 12345];
    for (const speed of speeds)
      requests.push([separator, { call: 'view', journal, ...(speed === undefined ? {} : { speed }) }]);
    requests.push([separator, { call: 'csv', journal }]);
  }
  requests.push([',', { call: 'csv', journal, decimal: '\u066b' }]);
  requests.push([',', { call: 'write', journal, fileName: 'x.lab.json' }]);
  for (let column = 0; column < 9; column += large ? 3 : 1)
    for (const ascending of [true, false])
      requests.push([',', { call: 'sort', journal, column, ascending }]);
  return requests;
}

// Whether two numbers are within a few units in the last place.
function nearlyEqual(a, b) {
  return Math.abs(a - b) <= 4 * Number.EPSILON * Math.max(Math.abs(a), Math.abs(b));
}

// The first place two answers differ beyond what the C libraries' sines may
// (a few units in the last place of the theory's values and of what follows
// from them: deviations, the curves, an axis's end), as a path; none when
// they agree, texts exactly.
function viewDifference(a, b, path = '') {
  if (typeof a === 'number' && typeof b === 'number')
    return nearlyEqual(a, b) ? null : `${path}: ${a} against ${b}`;
  if (typeof a !== typeof b || Array.isArray(a) !== Array.isArray(b) || (a === null) !== (b === null))
    return `${path}: ${JSON.stringify(a)} against ${JSON.stringify(b)}`;
  if (typeof a !== 'object' || a === null) return a === b ? null : `${path}: ${a} against ${b}`;
  const keys = Object.keys(a);
  if (keys.join() !== Object.keys(b).join()) return `${path}: keys ${keys} against ${Object.keys(b)}`;
  for (const key of keys) {
    const difference = viewDifference(a[key], b[key], `${path}.${key}`);
    if (difference) return difference;
  }
  return null;
}

// Runs requests through both builds and compares the answers' texts: the
// same bytes, but for a view's numbers, where the theory's sine is the C
// library's (glibc natively, musl in the browser) and may differ in the last
// bits (its texts, and all the other calls, are the same bytes).
function assertSameAnswers(requests) {
  const lines = [];
  for (const [separator, request] of requests)
    lines.push(`separator\t${separator}`, `call\t${JSON.stringify(request)}`);
  const answers = native(lines);
  requests.forEach(([separator, request], i) => {
    const wasm = wasmCall(separator, request);
    const nativeAnswer = answers[2 * i + 1];
    assert.ok(!wasm.startsWith('{"fault"'), wasm);
    if (request.call === 'view') {
      const difference = viewDifference(JSON.parse(nativeAnswer), JSON.parse(wasm));
      assert.equal(difference, null, `view (${separator})`);
      return;
    }
    if (wasm !== nativeAnswer) {
      let at = 0;
      while (wasm[at] === nativeAnswer[at]) ++at;
      assert.fail(`${request.call} (${separator}) differs at ${at}:\n` +
        `  native: …${nativeAnswer.slice(Math.max(0, at - 60), at + 60)}\n` +
        `  wasm:   …${wasm.slice(Math.max(0, at - 60), at + 60)}`);
    }
  });
}

test('every file of the table reads as the native core reads it', () => {
  const entries = [...expected.refused, ...expected.read];
  const answers = native(entries.map((e) => `read\t${pathOf(e)}\t${entryFile(e).name}`));
  entries.forEach((entry, i) => {
    const { bytes, name } = entryFile(entry);
    assert.equal(core.readText(bytes, name), answers[i], entry.case);
  });
});

test('every call on the good files answers as the native core answers', () => {
  for (const entry of expected.read) {
    const { bytes, name } = entryFile(entry);
    const { journal } = core.read(bytes, name);
    assertSameAnswers(requestsFor(journal));
  }
});

// A small seeded generator (mulberry32), so every run checks the same
// journals.
function generator(seed) {
  let a = seed >>> 0;
  return () => {
    a = (a + 0x6d2b79f5) >>> 0;
    let t = a;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

// A double of any bit pattern with a magnitude of at most `limit`, or a
// value a pupil types (a few digits), or one of the limits themselves.
function valueUpTo(random, limit, { positive = false } = {}) {
  const kind = random();
  let v;
  if (kind < 0.4) {
    const bits = new DataView(new ArrayBuffer(8));
    bits.setUint32(0, Math.floor(random() * 2 ** 32));
    bits.setUint32(4, Math.floor(random() * 2 ** 32));
    v = bits.getFloat64(0);
    if (!Number.isFinite(v) || Math.abs(v) > limit) v = (v % limit) || limit / 3;
    if (!Number.isFinite(v)) v = limit / 7;
  } else if (kind < 0.9) {
    v = Math.round(random() * limit * 100) / (10 ** Math.floor(random() * 5));
    if (Math.abs(v) > limit) v = limit;
  } else {
    v = [limit, 5e-324, 1e-310, 0.1 + 0.2, 1 / 3][Math.floor(random() * 5)];
  }
  if (positive) return Math.abs(v) || 1;
  return random() < 0.3 ? -Math.abs(v) : Math.abs(v);
}

const Texts = ['', 'Иванова Мария', '9 «Б»', '=HYPERLINK("x")', '+7 900', '-1', '@SUM',
  '\tотступ', 'два\nряда', 'ученик "А"; Петров', '\u0001\u001f\u007f\u2028', '😀 ё', '\\/'];

function randomJournal(random) {
  const pick = (list) => list[Math.floor(random() * list.length)];
  const rows = [];
  const speeds = [40, valueUpTo(random, 1000, { positive: true })];
  for (let n = Math.floor(random() * 12); n > 0; --n) {
    const row = {
      speed: random() < 0.6 ? pick(speeds) : valueUpTo(random, 1000, { positive: true }),
      angle: random() < 0.5 ? pick([15, 30, 45, 60, 75, 90, 0, -30]) : valueUpTo(random, 90),
      time_s: Math.abs(valueUpTo(random, 1e6)),
      range_cm: random() < 0.3 ? null : valueUpTo(random, 1e6),
      height_cm: random() < 0.3 ? null : valueUpTo(random, 1e6),
    };
    const moment = pick(['landing', 'top', 'in_flight', undefined]);
    if (moment) row.moment = moment;
    rows.push(row);
  }
  return { format: 'projectile-lab-journal', version: 2, pupil: pick(Texts),
    class: pick(Texts), conclusions: pick(Texts) + pick(Texts), rows };
}

test('seeded journals of every kind of value answer as natively', () => {
  const random = generator(2105);
  const requests = [];
  for (let n = 0; n < 60; ++n) requests.push(...requestsFor(randomJournal(random)));
  assertSameAnswers(requests);
});

test('written files read back to the same numbers, written in the same digits', () => {
  const random = generator(17);
  const journal = randomJournal(random);
  journal.rows = [];
  for (let n = 0; n < 4000; ++n)
    journal.rows.push({ speed: valueUpTo(random, 1000, { positive: true }),
      angle: valueUpTo(random, 90), time_s: Math.abs(valueUpTo(random, 1e6)),
      range_cm: valueUpTo(random, 1e6), height_cm: valueUpTo(random, 1e6) });
  const { text } = core.call({ call: 'write', journal, fileName: 'x.lab.json' });
  const back = JSON.parse(text).rows;
  journal.rows.forEach((row, i) => {
    for (const key of ['speed', 'angle', 'time_s', 'range_cm', 'height_cm'])
      assert.ok(Object.is(back[i][key], row[key] === 0 ? 0 : row[key]), `${key} ${row[key]}`);
  });
  assertSameAnswers([[',', { call: 'write', journal, fileName: 'x.lab.json' }]]);
});

test('typed values, moments, stops and the facts answer as natively', () => {
  const requests = [];
  const texts = ['19,5', '19.5', ' -2,5e1 ', '', '   ', '1e400', '0', '1000', '1000,0001',
    '-90', '90,5', 'abc', '1,2,3', '٤٥', '0,0000001', '12345678901234567890'];
  for (const quantity of ['speed', 'angle', 'time', 'range', 'height'])
    for (const text of texts)
      for (const separator of [',', '.']) requests.push([separator, { call: 'value', quantity, text }]);
  for (const text of ['падение', ' верхняя точка ', 'в полёте', 'Падение', 'landing', ''])
    requests.push([',', { call: 'moment', text }]);
  for (const [speed, angle, time] of [[40, 45, 0.7], [0, 45, 1], [40, 91, 1], [40, 45, -1],
    [1000, -90, 1e6], [1e-300, 45, 0]])
    requests.push([',', { call: 'stop', speed, angle, time }]);
  for (const [moment, rows] of [['landing', 0], ['top', 9999], ['in_flight', 10000], [null, 3]])
    for (const separator of [',', '.'])
      requests.push([separator, { call: 'stop', speed: 12.5, angle: -30, time: 0.25, moment, rows }]);
  requests.push([',', { call: 'stop', speed: 40, angle: 91, time: 1, rows: 10000 }]);
  for (const moment of ['landing', 'top', 'in_flight'])
    requests.push([',', { call: 'step', row: 3, time: 0.72, moment }]);
  requests.push([',', { call: 'facts' }]);
  requests.push([',', { call: 'texts' }]);
  assertSameAnswers(requests);
});

// The row of doc/web-journal-core.md, its theory by hand: g = 1 pixel per
// tick² = 250/3 cm/s², so at 40 cm/s and 45° the flight lasts
// 2·40·sin 45°/g = 0.678823 s, goes 40²/g = 19.2 cm and rises 4.8 cm.
test('a view gives the desktop\'s cells, spoken cells, tips, ticks and descriptions', () => {
  core.setSeparator(',');
  const journal = { format: 'projectile-lab-journal', version: 2, pupil: '', class: '',
    conclusions: '', rows: [{ speed: 40, angle: 45, time_s: 0.7, range_cm: 19.5,
      height_cm: null, moment: 'landing' }] };
  const view = core.call({ call: 'view', journal });
  const [row] = view.rows;
  assert.deepEqual(row.cells, ['40', '45', '0,7', 'падение', '19,5', '', '+3,1', '+1,6', '']);
  assert.deepEqual(row.spoken, ['Vo = 40 см/с', 'α = 45°', 't = 0,7 с', 'Момент: падение',
    'L = 19,5 см', 'H не измерена', 'Δt = +3,1 %', 'ΔL = +1,6 %', 'ΔH не определено']);
  const momentTip = 'Падение: отклонения по всему полёту; верхняя точка: время по подъёму и ' +
    'высота; в полёте: отклонений нет.';
  assert.deepEqual(row.tips, [null, null, 'По теории t = 0,679 с', momentTip,
    'По теории L = 19,2 см', 'По теории H = 4,8 см', 'По теории t = 0,679 с',
    'По теории L = 19,2 см', 'По теории H = 4,8 см']);
  assert.equal(view.summaryText, 'Среднее отклонение от теории: Δt = +3,1 % (по модулю 3,1 %, ' +
    'строк: 1); ΔL = +1,6 % (по модулю 1,6 %, строк: 1); ΔH — нет измерений.');
  const range = view.graphs[0];
  assert.deepEqual(range.titleLines, ['Зависимость дальности полёта L', 'от угла бросания α']);
  assert.equal(range.name, 'Зависимость дальности полёта L от угла бросания α, при Vo = 40 см/с');
  assert.deepEqual(range.xTicks, [0, 15, 30, 45, 60, 75, 90].map((v) => ({ value: v, text: `${v}` })));
  for (const tick of range.yTicks) assert.equal(tick.text, `${tick.value}`.replace('.', ','));
  assert.equal(range.description,
    '1 точка: при 45° — 19,5 см; теория: наибольшая дальность 19,2 см при 45°');
  assert.deepEqual(view.graphs.map((g) => g.titleLines[1]), ['от угла бросания α',
    'от угла бросания α', 'от угла бросания α', 'от начальной скорости Vo']);
});

test('a stop says what the desktop\'s status line says', () => {
  core.setSeparator(',');
  assert.deepEqual(core.call({ call: 'stop', speed: 40, angle: 91, time: 1, rows: 2 }), {
    problem: 'Угол α должен быть от −90 до 90°', added: false,
    message: 'Остановка не записана в журнал: угол α должен быть от −90 до 90°.' });
  assert.deepEqual(core.call({ call: 'stop', speed: 40, angle: 45, time: 0.7, rows: 10000 }), {
    problem: null, added: false, message: 'Остановка не записана в журнал: в нём уже 10 000 ' +
      'строк, больше не помещается; сохраните журнал и создайте новый.' });
  assert.deepEqual(core.call({ call: 'stop', speed: 40, angle: -30, time: 0.7, moment: 'top',
    rows: 2 }), { problem: null, added: true, message: 'Новая строка 3: Vo = 40 см/с, ' +
      'α = −30°, t = 0,7 с, верхняя точка. Введите L и H, измеренные по линейкам.' });
  assert.deepEqual(core.call({ call: 'step', row: 3, time: 0.72, moment: 'in_flight' }), {
    message: 'Строка 3: t = 0,72 с, в полёте — по тактам после «стоп». L и H не изменились.' });
  const texts = core.call({ call: 'texts' });
  assert.deepEqual(texts.moments, { landing: 'падение', top: 'верхняя точка', in_flight: 'в полёте' });
  assert.deepEqual(texts.headings, ['Vo, см/с', 'α, °', 't, с', 'Момент', 'L, см', 'H, см',
    'Δt, %', 'ΔL, %', 'ΔH, %']);
  assert.equal(texts.pupilHeading, 'Фамилия, имя');
  assert.match(texts.graphsNote, /^Теоретические кривые \(полёт без сопротивления воздуха\): /);
});

test('a request the page gets wrong is a fault, not an answer', () => {
  const journal = { format: 'projectile-lab-journal', version: 2, pupil: '', class: '',
    conclusions: '', rows: [] };
  const faults = [
    ['not JSON', '{"call": "view",'],
    ['not an object', '[1]'],
    ['no call', '{}'],
    ['an unknown call', '{"call": "print"}'],
    ['no journal', '{"call": "view"}'],
    ['a journal not in the file\'s form', JSON.stringify({ call: 'view', journal: { rows: [] } })],
    ['a row past the limits', JSON.stringify({ call: 'csv', journal: { ...journal,
      rows: [{ speed: 0, angle: 45, time_s: 1, range_cm: null, height_cm: null }] } })],
    ['an unknown quantity', '{"call": "value", "quantity": "mass", "text": "1"}'],
    ['a column past the table', JSON.stringify({ call: 'sort', journal, column: 9, ascending: true })],
    ['an unknown moment', '{"call": "step", "row": 1, "time": 1, "moment": "top "}'],
    ['no moment for a step', '{"call": "step", "row": 1, "time": 1}'],
    ['a row count that is no count', '{"call": "stop", "speed": 40, "angle": 45, "time": 1, "rows": 1.5}'],
    ['a lone surrogate', '{"call": "moment", "text": "\\ud800"}'],
  ];
  for (const [what, text] of faults) {
    const answer = JSON.parse(core.callText(text));
    assert.equal(typeof answer.fault, 'string', `${what}: ${JSON.stringify(answer)}`);
  }
});

test('saving past the limits is refused as the desktop refuses it', () => {
  const journal = { format: 'projectile-lab-journal', version: 2, pupil: 'Я'.repeat(301),
    class: '', conclusions: '', rows: [] };
  assert.deepEqual(core.call({ call: 'write', journal, fileName: 'работа.lab.json' }), {
    error: 'Не удалось сохранить журнал «работа.lab.json»: имя ученика длиннее 300 знаков ' +
      '(их 301). Прежний файл, если он был, не изменён.' });
  const rows = Array.from({ length: 10001 }, () =>
    ({ speed: 40, angle: 45, time_s: 0.7, range_cm: null, height_cm: null }));
  assert.match(core.call({ call: 'write', journal: { ...journal, pupil: '', rows },
    fileName: 'a.lab.json' }).error, /в журнале больше 10 000 строк \(их 10 001\)/);
});
