// projectile-table.js (the model compiled to WebAssembly, run by node)
// against the native projectile-table: every set of flights prints the same
// bytes on stdout and stderr and ends with the same status. The sets reach
// where binary128 and the x87 part ways: typed angles far beyond the slider
// (sine and cosine of huge arguments), typed speeds and angles with many
// digits (the last bit of every product), and the number grammar's edges.
//
// NATIVE_TABLE and WEB_TABLE name the two tools (scripts/stages/60-web.sh).

import { test } from 'node:test';
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';

const nativeTable = process.env.NATIVE_TABLE ?? 'build/tools/projectile-table';
const webTable = process.env.WEB_TABLE ?? 'build-web/projectile-table.js';

function run(command, args) {
  const result = spawnSync(command, args, { maxBuffer: 1 << 30 });
  if (result.error) throw result.error;
  return { status: result.status, stdout: result.stdout, stderr: result.stderr.toString() };
}

const runNative = (args) => run(nativeTable, args);
const runWeb = (args) => run(process.execPath, ['--no-experimental-fetch', webTable, ...args]);

// The first differing line of two outputs, for a message a person can read.
function firstDifference(a, b) {
  const left = a.toString().split('\n');
  const right = b.toString().split('\n');
  for (let i = 0; i < Math.max(left.length, right.length); ++i)
    if (left[i] !== right[i]) return `line ${i + 1}:\n  native: ${left[i]}\n  web:    ${right[i]}`;
  return 'none';
}

function assertSameRun(args, { rows } = {}) {
  const native = runNative(args);
  const web = runWeb(args);
  assert.equal(web.status, native.status, `exit status for ${args.join(' ')}`);
  assert.equal(web.stderr, native.stderr, `stderr for ${args.join(' ')}`);
  assert.ok(web.stdout.equals(native.stdout),
    `stdout for ${args.join(' ').slice(0, 200)}: ${firstDifference(native.stdout, web.stdout)}`);
  if (rows !== undefined) {
    // A set that printed nothing would compare equal and prove nothing.
    assert.equal(native.stdout.toString().trimEnd().split('\n').length - 1, rows);
  }
  return native;
}

// A small seeded generator (mulberry32), so every run checks the same texts.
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

// A decimal text with `digits` significant digits, from `low` to `high`.
function decimalText(random, low, high, digits) {
  const value = low + random() * (high - low);
  return Number(value.toPrecision(digits)).toString();
}

// Lists for --speeds and --angles are split into chunks so that no argument
// comes near the kernel's limit of 128 KiB for one argument.
function chunks(items, size) {
  const out = [];
  for (let i = 0; i < items.length; i += size) out.push(items.slice(i, i + size));
  return out;
}

test('the grid of every whole speed and angle, in pixels and in ruler units', () => {
  assertSameRun(['--grid'], { rows: 36 * 91 });
  assertSameRun(['--grid', '--units', 'ruler', '--lang', 'ru', '--separator', ',',
    '--csv-separator', ';'], { rows: 36 * 91 });
});

test('traces of the default flight and of flights off the slider', () => {
  for (const [speed, angle, ticks] of [['40', '45', null], ['40', '90', null], ['5', '0', '30'],
    ['40', '1e17', '60'], ['23.731', '-30.25', '40'], ['40', '1000000000000000000', '60']]) {
    const args = ['--trace', '--speed', speed, '--angle', angle];
    if (ticks) args.push('--ticks', ticks);
    assertSameRun(args);
  }
});

test('random typed speeds and angles with many digits', () => {
  const random = generator(20);
  const speeds = [];
  const angles = [];
  for (let i = 0; i < 100; ++i) speeds.push(decimalText(random, 0.5, 60, 1 + Math.floor(random() * 17)));
  for (let i = 0; i < 100; ++i) angles.push(decimalText(random, -100, 190, 1 + Math.floor(random() * 17)));
  assertSameRun(['--speeds', speeds.join(';'), '--angles', angles.join(';')], { rows: 100 * 100 });
});

test('typed angles from 91 to 1e18 degrees', () => {
  const random = generator(18);
  const angles = [];
  for (let i = 0; i < 12000; ++i) {
    const exponent = 2 + random() * 16;  // 10^1.96 ≈ 91 up to 10^18
    const value = Math.max(91, 10 ** exponent);
    angles.push(value >= 1e17 ? BigInt(Math.round(value)).toString()
      : Number(value.toPrecision(1 + Math.floor(random() * 17))).toString());
  }
  angles.push('1e18', '-1e18', '999999999999999999', '5.28e17');
  for (const list of chunks(angles, 3000))
    assertSameRun(['--speeds', '40;17;5', '--angles', list.join(';')], { rows: 3 * list.length });
});

// The number grammar's edge texts, read as the angle field's and as a typed
// speed, with either decimal separator: accepted or refused alike, with the
// same message.
const edgeTexts = [
  ['whole', '45'], ['spaces around', '  45  '], ['plus', '+45'], ['minus', '-45'],
  ['point fraction', '45.5'], ['comma fraction', '45,5'], ['separator alone', '.'],
  ['comma alone', ','], ['trailing separator', '45.'], ['leading separator', '.5'],
  ['exponent without digits', '1e'], ['exponent sign without digits', '1e+'],
  ['small exponent', '4.5E1'], ['negative exponent', '4500e-2'], ['empty', ''],
  ['spaces only', '   '], ['sign alone', '-'], ['letters', 'abc'], ['degree sign', '45°'],
  ['two separators', '1.2.3'], ['tab', '\t45'], ['hexadecimal', '0x2D'], ['infinity', 'inf'],
  ['not a number', 'nan'], ['largest extended', '1.18973149535723176502e4932'],
  ['beyond extended', '1.2e4932'], ['denormal', '3.6e-4951'], ['below denormals', '1e-4960'],
  ['huge exponent', '1e99999999999999999999'], ['many zeros', '0000000000000000000000045'],
  ['long digits', '45.000000000000000000000000000000000000000000000000000000000001'],
  // 1 + 2^-64: exactly halfway between two 64-bit values (ties to even), and
  // just above and below it, where a second rounding would go astray.
  ['halfway', '1.0000000000000000000542101086242752217003726400434970855712890625'],
  ['just above halfway', '1.00000000000000000005421010862427522170037264004349708557128906250001'],
  ['just below halfway', '1.00000000000000000005421010862427522170037264004349708557128906249999'],
  ['halfway above even', '1.0000000000000000001626303258728256651011179201304912567138671875'],
  ['degrees of 2^63 radians', '528460276054860710000'],
];

for (const separator of ['.', ',']) {
  for (const [name, text] of edgeTexts) {
    test(`edge text "${name}" with the separator ${separator}`, () => {
      const sep = ['--separator', separator];
      assertSameRun([...sep, '--angle', text]);
      assertSameRun([...sep, '--speed', text]);
      assertSameRun([...sep, '--trace', '--ticks', '3', '--angle', text]);
    });
  }
}

test('bad options, help and version', () => {
  for (const args of [['--bogus'], ['--speed'], ['--grid', '--trace'], ['--ticks', '3'],
    ['--max-ticks', '0'], ['--help'], ['--version'], ['--angle=30', '--units', 'ruler']])
    assertSameRun(args);
});

test('output that cannot be written: status 1 and the message', () => {
  const args = ['--grid'];
  const fd = (cmd) => spawnSync('sh', ['-c', `${cmd} >/dev/full`]);
  const native = fd(`'${nativeTable}' ${args.join(' ')}`);
  const web = fd(`'${process.execPath}' --no-experimental-fetch '${webTable}' ${args.join(' ')}`);
  assert.equal(native.status, 1);
  assert.equal(web.status, native.status);
  assert.equal(web.stderr.toString(), native.stderr.toString());
});
