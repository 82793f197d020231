// The web build's Extended (X87Extended over binary128) against the x87
// itself, result for result: the same extended-probe source built natively
// (NATIVE_PROBE) and with emscripten (WEB_PROBE) reads the same operations
// and must print the same exact values. The cases reach the places where a
// second rounding or the true pi would show: products and quotients of
// long significands, sums of far-apart magnitudes, denormals, decimal texts
// at and next to halfway points, sines and cosines of arguments up to 2^63.
//
// fsin and fcos themselves are not correctly rounded: about one result in a
// hundred is one unit in the last place off the exact sine's nearest value
// (measured on an AMD EPYC; Intel's microcode is said to err elsewhere), and
// the web build gives the nearest value. There the check is one unit; a
// reduction by any pi other than the x87's 66-bit one misses by thousands.

import { test } from 'node:test';
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';

const nativeProbe = process.env.NATIVE_PROBE ?? 'build/tests/web/extended-probe';
const webProbe = process.env.WEB_PROBE ?? 'build-web/cmake/extended-probe.js';

function probe(command, args, lines) {
  const result = spawnSync(command, args, { input: lines.join('\n') + '\n', maxBuffer: 1 << 28 });
  if (result.error) throw result.error;
  assert.equal(result.status, 0, result.stderr.toString());
  return result.stdout.toString().trimEnd().split('\n');
}

// The exact value of a probe's result as a significand and a power of two.
function exactValue(text) {
  const [sign, significand, exponent] = text.split(' ');
  return { negative: sign === '-', significand: BigInt(significand), exponent: Number(exponent) };
}

// Whether two results are within `units` units in the last place of the
// first: same sign, and the difference of their significands brought to the
// first's exponent.
function withinUnits(a, b, units) {
  if (a === b) return true;
  if (!/^[+-] /.test(a) || !/^[+-] /.test(b)) return false;
  const x = exactValue(a), y = exactValue(b);
  if (x.negative !== y.negative || Math.abs(x.exponent - y.exponent) > 1) return false;
  const shift = BigInt(x.exponent - y.exponent);
  const ySignificand = shift >= 0n ? y.significand >> shift : y.significand << -shift;
  const difference = x.significand - ySignificand;
  return (difference < 0n ? -difference : difference) <= BigInt(units);
}

function assertSameResults(lines, units = 0) {
  const native = probe(nativeProbe, [], lines);
  const web = probe(process.execPath, ['--no-experimental-fetch', webProbe], lines);
  assert.equal(native.length, lines.length);
  const agree = (i) => withinUnits(native[i], web[i], units);
  const differing = lines.filter((_, i) => !agree(i));
  const first = lines.findIndex((_, i) => !agree(i));
  assert.equal(differing.length, 0, first < 0 ? '' :
    `${differing.length} of ${lines.length} differ; first: ${lines[first]}\n` +
    `  x87:  ${native[first]}\n  web:  ${web[first]}`);
}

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

// A decimal text with up to 25 significant digits and an exponent in range.
function randomText(random, minExponent, maxExponent) {
  const digits = 1 + Math.floor(random() * 25);
  let mantissa = String(1 + Math.floor(random() * 9));
  for (let i = 1; i < digits; ++i) mantissa += Math.floor(random() * 10);
  const exponent = minExponent + Math.floor(random() * (maxExponent - minExponent + 1));
  const sign = random() < 0.3 ? '-' : '';
  return `${sign}${mantissa[0]}.${mantissa.slice(1) || '0'}e${exponent}`;
}

test('decimal texts become the x87 value nearest them', () => {
  const random = generator(1);
  const lines = [];
  for (let i = 0; i < 3000; ++i) lines.push(`parse ${randomText(random, -30, 30)}`);
  for (let i = 0; i < 500; ++i) lines.push(`parse ${randomText(random, -4951, -4920)}`);  // denormals
  for (let i = 0; i < 500; ++i) lines.push(`parse ${randomText(random, 4900, 4933)}`);  // to overflow
  // 1 + 2^-64 and 1 + 3 * 2^-64 are halfway points between 64-bit values;
  // texts a hair beyond them round away, a hair short of them back.
  for (const half of ['1.0000000000000000000542101086242752217003726400434970855712890625',
    '1.0000000000000000001626303258728256651011179201304912567138671875']) {
    lines.push(`parse ${half}`, `parse ${half}00000000000000000000000000001`);
    lines.push(`parse ${half.slice(0, -1)}49999999999999999999999999999`);
  }
  assertSameResults(lines);
});

test('sums, differences, products and quotients', () => {
  const random = generator(2);
  const lines = [];
  for (const op of ['add', 'sub', 'mul', 'div']) {
    for (let i = 0; i < 2500; ++i) lines.push(`${op} ${randomText(random, -20, 20)} ${randomText(random, -20, 20)}`);
    // Far-apart magnitudes: the smaller one only rounds the larger.
    for (let i = 0; i < 500; ++i) lines.push(`${op} ${randomText(random, 15, 25)} ${randomText(random, -25, -15)}`);
    // Near the ends of the range.
    for (let i = 0; i < 250; ++i) lines.push(`${op} ${randomText(random, -4940, -4900)} ${randomText(random, -10, 10)}`);
    for (let i = 0; i < 250; ++i) lines.push(`${op} ${randomText(random, 4920, 4932)} ${randomText(random, -10, 10)}`);
  }
  // Products of two 64-bit integers whose exact value lies a little above or
  // below a halfway point of the 64-bit grid but rounds onto it in 113 bits.
  for (const [a, b] of [['13935500888991235141', '15082015439299244585'],
    ['17385139117288923103', '17687499933639495465'], ['16407222510816761157', '16876083912963589782'],
    ['11662785334062570599', '16268028433919105293'], ['17736138445988525243', '14316668538515918850'],
    ['16292597762745975091', '16559012659889299771']])
    lines.push(`mul ${a} ${b}`, `mul -${a} ${b}`);
  // 2^64 + (1 + 2^-60): halfway in 113 bits, a little above it exactly.
  const justOverOne = '1.000000000000000000867361737988403547205962240695953369140625';
  lines.push(`add 18446744073709551616 ${justOverOne}`, `sub 18446744073709551616 -${justOverOne}`,
    `sub -18446744073709551616 ${justOverOne}`);
  assertSameResults(lines);
});

test('sine and cosine of tiny arguments: exactly as fsin and fcos', () => {
  const random = generator(4);
  const lines = [];
  for (const op of ['sin', 'cos'])
    for (let i = 0; i < 2000; ++i) lines.push(`${op} ${randomText(random, -4000, -3)}`);
  assertSameResults(lines);
});

test('sine and cosine as fsin and fcos reduce their arguments, within a unit', () => {
  const random = generator(3);
  const lines = [];
  for (const op of ['sin', 'cos']) {
    for (let i = 0; i < 2000; ++i) lines.push(`${op} ${randomText(random, -2, 1)}`);
    // Degrees of a typed angle far past the slider, as radians: up to 2^63.
    // Where the unit reduces at all: below 2^63.
    for (let i = 0; i < 3000; ++i) {
      const text = randomText(random, 2, 18);
      if (Math.abs(Number(text)) < 9.2e18) lines.push(`${op} ${text}`);
    }
    lines.push(`${op} 9.2233720368547758e18`, `${op} 1.5707963267948966192`,
      `${op} 3.14159265358979323851`, `${op} 0.7853981633974483096`);
  }
  assertSameResults(lines, 1);
});
