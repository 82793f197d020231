// The faces of the controls as the desktop program's LabStyle (Qt's Fusion
// style with the program's palette and its own focus mark) draws them:
// push buttons, sliders, the group boxes' frames, the small panel used as a
// button and the dotted focus mark. Each face is drawn here pixel by pixel
// in device pixels, with the same shapes, colours, gradients and blending
// as the toolkit's raster painter, so that at devicePixelRatio 1 a face is
// the desktop's to within a level or two (its rounded corners, which the
// two antialias differently, to within a few more) and at 1.25, 1.5 and 2
// it is drawn anew, sharp, as the desktop draws on a scaled screen. The
// controls stay HTML elements; a face is their background picture.

type Rgba = readonly [number, number, number, number];

// The colours Fusion takes from the lab's palette (face 212, 208, 200).
const FaceColors = {
  face: [212, 208, 200, 255] as Rgba,
  outline: [151, 149, 143, 255] as Rgba,           // the window's colour, darker(140)
  disabledOutline: [174, 171, 164, 255] as Rgba,   // the outline, lighter(115)
  buttonTop: [255, 252, 245, 255] as Rgba,         // a button's gradient, top
  buttonBottom: [210, 207, 202, 255] as Rgba,      // and bottom
  buttonDown: [195, 192, 187, 255] as Rgba,        // a pressed button
  innerContrast: [255, 255, 255, 30] as Rgba,      // the light line inside an edge
  barOutline: [151, 149, 143, 180] as Rgba,        // a slider's lines
  barSubtleEdge: [151, 149, 143, 40] as Rgba,
  grooveEdge: [200, 197, 192, 255] as Rgba,        // a slider's track, at its top and bottom
  grooveMiddle: [204, 201, 196, 255] as Rgba,      // and between
  handleTop: [231, 228, 222, 255] as Rgba,         // the thumb and the arrow boxes, top
  handleBottom: [214, 211, 206, 255] as Rgba,      // and bottom
  handleDown: [229, 225, 220, 255] as Rgba,        // a thumb held down
  arrowDown: [214, 211, 206, 255] as Rgba,         // an arrow box held down
  arrow: [0, 0, 0, 160] as Rgba,                   // the arrow glyphs
  focusDot: [0, 0, 0, 255] as Rgba,
  highlight: [255, 255, 255, 255] as Rgba,         // a bevel's or frame's light edge
  shadow: [128, 128, 128, 255] as Rgba,            // and its dark one
};

// Qt's 8-bit arithmetic: x·a/255, rounded as the raster painter rounds.
const byteMul = (x: number, a: number) => {
  const t = x * a;
  return (t + (t >> 8) + 0x80) >> 8;
};

// A vertical linear gradient in layout pixels: the colour at y0 and y1 and
// the stops between (offsets 0..1); beyond its ends it keeps their colours.
interface Gradient { y0: number; y1: number; stops: [number, Rgba][] }

// A 16-bit channel to 8 bits, rounded, as QRgba64 does.
const div257 = (x: number) => (x - (x >> 8) + 0x80) >> 8;

// The gradient's 1024 colours as Qt's gradient cache makes them (opaque
// stops): two stops stepped in 16.16 fixed point, more interpolated with
// 8-bit weights, in 16-bit channels, then taken to 8 bits.
function gradientTable(stops: [number, Rgba][]): Rgba[] {
  const size = 1024;
  const wide = (c: Rgba) => [c[0] * 257, c[1] * 257, c[2] * 257, c[3] * 257];
  const table: number[][] = [];
  if (stops.length === 2) {
    const [first, second] = [wide(stops[0][1]), wide(stops[1][1])];
    const firstIndex = Math.round(stops[0][0] * (size - 1)), secondIndex = Math.round(stops[1][0] * (size - 1));
    let i = 0;
    for (; i <= Math.min(size, firstIndex); ++i) table[i] = first;
    if (i < secondIndex) {
      const reciprocal = 1 / (secondIndex - firstIndex);
      const at = first.map((c) => c * 65536 + (1 << 15));
      const delta = first.map((c, k) => Math.round((second[k] * 65536 - c * 65536) * reciprocal));
      for (; i < secondIndex; ++i) table[i] = at.map((v, k) => Math.floor((at[k] += delta[k]) / 65536));
    }
    for (; i < size; ++i) table[i] = second;
  } else {
    const incr = 1 / size, end = stops[stops.length - 1][0];
    let pos = 0, dpos = 1.5 * incr, current = 0;
    table[pos++] = wide(stops[0][1]);
    while (dpos <= stops[0][0]) { table[pos] = table[pos - 1]; ++pos; dpos += incr; }
    if (dpos < end) {
      while (dpos > stops[current + 1][0]) ++current;
      let c = 256 / (stops[current + 1][0] - stops[current][0]);
      let t = (dpos - stops[current][0]) * c, tDelta = incr * c;
      for (;;) {
        const dist = Math.round(t), idist = 256 - dist;
        const [a, b] = [wide(stops[current][1]), wide(stops[current + 1][1])];
        table[pos++] = a.map((v, k) => Math.floor((v * idist + b[k] * dist) / 256));
        dpos += incr;
        if (dpos >= end) break;
        t += tDelta;
        let skip = 0;
        while (dpos > stops[current + skip + 1][0]) ++skip;
        if (skip !== 0) {
          current += skip;
          c = 256 / (stops[current + 1][0] - stops[current][0]);
          t = (dpos - stops[current][0]) * c;
          tDelta = incr * c;
        }
      }
    }
    for (; pos < size; ++pos) table[pos] = wide(stops[stops.length - 1][1]);
  }
  return table.map((c) => c.map(div257) as unknown as Rgba);
}

type Paint = Rgba | Gradient;

// A face in device pixels: ratio device pixels to a layout pixel, on the
// face colour (or, cleared, on nothing); every operation takes layout
// coordinates. Pixels are premultiplied RGBA, as the toolkit paints them.
// A face for a control at (originX, originY) of the window covers the
// device pixels the browser gives the control's box there: from the
// nearest device pixel to its left edge to the nearest to its right.
class FacePainter {
  readonly width: number;
  readonly height: number;
  readonly rgba: Uint8ClampedArray;
  private readonly tables = new Map<Gradient, Rgba[]>();

  constructor(readonly layoutWidth: number, readonly layoutHeight: number, readonly ratio: number,
    private readonly originX = 0, private readonly originY = 0) {
    this.width = Math.max(1, this.d(layoutWidth));
    this.height = Math.max(1, this.dy(layoutHeight));
    this.rgba = new Uint8ClampedArray(this.width * this.height * 4);
    for (let i = 0; i < this.width * this.height; ++i) this.rgba.set(FaceColors.face, i * 4);
  }

  // Every pixel transparent.
  clear(): void { this.rgba.fill(0); }

  // The device pixel where a layout coordinate starts, across and down.
  d(x: number): number {
    return Math.round((this.originX + x) * this.ratio) - Math.round(this.originX * this.ratio);
  }
  dy(y: number): number {
    return Math.round((this.originY + y) * this.ratio) - Math.round(this.originY * this.ratio);
  }

  // The colour of a paint at a device pixel.
  private colourAt(paint: Paint, y: number): Rgba {
    if (!('stops' in paint)) return paint;
    let table = this.tables.get(paint);
    if (!table) this.tables.set(paint, table = gradientTable(paint.stops));
    // The pixel's centre, in layout pixels, along the gradient.
    const t = (this.layoutY(y + 0.5) - paint.y0) / (paint.y1 - paint.y0);
    return table[Math.min(1023, Math.max(0, Math.trunc(t * 1023 + 0.5)))];
  }

  // Blends a colour over a device pixel with a coverage of 0..255.
  blend(x: number, y: number, c: Rgba, coverage = 255): void {
    if (x < 0 || y < 0 || x >= this.width || y >= this.height || coverage <= 0) return;
    const alpha = byteMul(c[3], coverage);
    const i = (y * this.width + x) * 4;
    for (let k = 0; k < 3; ++k)
      this.rgba[i + k] = byteMul(byteMul(c[k], c[3]), coverage) + byteMul(this.rgba[i + k], 255 - alpha);
    this.rgba[i + 3] = alpha + byteMul(this.rgba[i + 3], 255 - alpha);
  }

  // A device coordinate in layout pixels.
  layoutX(dx: number): number { return (dx + Math.round(this.originX * this.ratio)) / this.ratio - this.originX; }
  layoutY(dy: number): number { return (dy + Math.round(this.originY * this.ratio)) / this.ratio - this.originY; }

  // Fills the device pixels of a layout rectangle, as an aliased fill; a
  // rectangle a pixel wide or high keeps a device pixel however small the
  // ratio (a page zoomed out), so that no line vanishes.
  fillRect(x: number, y: number, w: number, h: number, paint: Paint): void {
    const bottom = Math.max(this.dy(y + h), this.dy(y) + (h > 0 ? 1 : 0));
    const right = Math.max(this.d(x + w), this.d(x) + (w > 0 ? 1 : 0));
    for (let dy = this.dy(y); dy < bottom; ++dy) {
      const c = this.colourAt(paint, dy);
      for (let dx = this.d(x); dx < right; ++dx) this.blend(dx, dy, c);
    }
  }

  // An aliased outline along the layout pixels x..x+w and y..y+h (a
  // rectangle drawn with a one-pixel pen, as QPainter::drawRect(QRect) does).
  strokeRect(x: number, y: number, w: number, h: number, c: Rgba): void {
    this.fillRect(x, y, w + 1, 1, c);
    if (h > 0) this.fillRect(x, y + h, w + 1, 1, c);
    this.fillRect(x, y + 1, 1, h - 1, c);
    if (w > 0) this.fillRect(x + w, y + 1, 1, h - 1, c);
  }

  // Antialiased: the part of each device pixel inside a shape given by a
  // test on layout coordinates, sampled 16 × 16 times, over the pixels of a
  // layout box that can hold it; pixels a quick test finds wholly inside
  // are taken whole.
  // `inside` weighs a sample: 1 inside, 0 outside, ½ on the edge.
  private cover(x0: number, y0: number, x1: number, y1: number, inside: (x: number, y: number) => number,
    paint: Paint): void {
    const n = 16;
    for (let dy = Math.max(0, this.dy(y0) - 1); dy < Math.min(this.height, this.dy(y1) + 1); ++dy) {
      const c = this.colourAt(paint, dy);
      for (let dx = Math.max(0, this.d(x0) - 1); dx < Math.min(this.width, this.d(x1) + 1); ++dx) {
        let hits = 0;
        for (let sy = 0; sy < n; ++sy)
          for (let sx = 0; sx < n; ++sx)
            hits += inside(this.layoutX(dx + (sx + 0.5) / n), this.layoutY(dy + (sy + 0.5) / n));
        this.blend(dx, dy, c, Math.round(hits * 255 / (n * n)));
      }
    }
  }

  // The signed distance from a point to a rounded rectangle's edge
  // (negative inside).
  private static roundedDistance(x: number, y: number, left: number, top: number, right: number, bottom: number,
    radius: number): number {
    const cx = (left + right) / 2, cy = (top + bottom) / 2;
    const qx = Math.abs(x - cx) - ((right - left) / 2 - radius);
    const qy = Math.abs(y - cy) - ((bottom - top) / 2 - radius);
    return Math.hypot(Math.max(qx, 0), Math.max(qy, 0)) + Math.min(Math.max(qx, qy), 0) - radius;
  }

  fillRoundedRect(left: number, top: number, right: number, bottom: number, radius: number, paint: Paint): void {
    this.cover(left - 1, top - 1, right + 1, bottom + 1,
      (x, y) => FacePainter.roundedDistance(x, y, left, top, right, bottom, radius) <= 0 ? 1 : 0, paint);
  }

  // Its edge stroked with a one-pixel pen centred on it (at least a device
  // pixel wide on a page zoomed out).
  strokeRoundedRect(left: number, top: number, right: number, bottom: number, radius: number, c: Rgba): void {
    const half = Math.max(0.5, 0.5 / this.ratio);
    this.cover(left - 1, top - 1, right + 1, bottom + 1,
      (x, y) => Math.abs(FacePainter.roundedDistance(x, y, left, top, right, bottom, radius)) <= half ? 1 : 0, c);
  }

  fillTriangle(a: [number, number], b: [number, number], c: [number, number], colour: Rgba): void {
    const side = (p: [number, number], q: [number, number], x: number, y: number) =>
      (q[0] - p[0]) * (y - p[1]) - (q[1] - p[1]) * (x - p[0]);
    const s = Math.sign(side(a, b, c[0], c[1]));
    this.cover(Math.min(a[0], b[0], c[0]), Math.min(a[1], b[1], c[1]), Math.max(a[0], b[0], c[0]),
      Math.max(a[1], b[1], c[1]), (x, y) => {
        const sides = [side(a, b, x, y) * s, side(b, c, x, y) * s, side(c, a, x, y) * s];
        if (sides.some((v) => v < 0)) return 0;
        return sides.some((v) => v === 0) ? 0.5 : 1;
      }, colour);
  }

  // LabStyle's focus mark: every other layout pixel of a rectangle's edge
  // (x..x+w-1, y..y+h-1), black, in a checkerboard from its top-left corner.
  dottedRect(x: number, y: number, w: number, h: number): void {
    if (w <= 0 || h <= 0) return;
    const dot = (px: number, py: number) => {
      if ((px - x + py - y) % 2 === 0) this.fillRect(px, py, 1, 1, FaceColors.focusDot);
    };
    for (let px = x; px < x + w; ++px) {
      dot(px, y);
      if (h > 1) dot(px, y + h - 1);
    }
    for (let py = y + 1; py < y + h - 1; ++py) {
      dot(x, py);
      if (w > 1) dot(x + w - 1, py);
    }
  }

  // The face as a picture for a control's background.
  toCanvas(): HTMLCanvasElement {
    const canvas = document.createElement('canvas');
    canvas.width = this.width;
    canvas.height = this.height;
    // ImageData takes colours as they are, not premultiplied.
    const image = new ImageData(this.width, this.height);
    for (let i = 0; i < this.width * this.height * 4; i += 4) {
      const a = this.rgba[i + 3];
      for (let k = 0; k < 3; ++k) image.data[i + k] = a === 0 ? 0 : Math.round(this.rgba[i + k] * 255 / a);
      image.data[i + 3] = a;
    }
    canvas.getContext('2d')!.putImageData(image, 0, 0);
    return canvas;
  }
}

interface ButtonState { pressed?: boolean; focus?: boolean; disabled?: boolean }

// A push button: Fusion's rounded face (a soft gradient, or flat and darker
// while pressed), its outline and the light line inside it, drawn half a
// pixel right and up of the button's own pixels; LabStyle's dots two
// pixels inside its edge when it has the keyboard's focus.
function drawPushButton(p: FacePainter, w: number, h: number, state: ButtonState): void {
  const left = 0.5, top = 0.5, right = w - 0.5, bottom = h - 0.5;
  const gradient: Gradient = { y0: -0.5, y1: h - 1.5, stops: [[0, FaceColors.buttonTop], [1, FaceColors.buttonBottom]] };
  p.fillRoundedRect(left, top, right, bottom, 2, state.pressed ? FaceColors.buttonDown : gradient);
  p.strokeRoundedRect(left, top, right, bottom, 2, state.disabled ? FaceColors.disabledOutline : FaceColors.outline);
  p.strokeRoundedRect(left + 1, top + 1, right - 1, bottom - 1, 2, FaceColors.innerContrast);
  if (state.focus) p.dottedRect(2, 2, w - 4, h - 4);
}

// A slider's parts as LabStyle lays them out: arrow boxes as wide as the
// bar is high, a thumb as wide (the page size is 0), the track between.
interface SliderGeometry { button: number; grooveStart: number; grooveLength: number; thumbStart: number; thumb: number }

// QStyle::sliderPositionFromValue: the thumb's offset along its travel.
function sliderPosition(min: number, max: number, value: number, span: number): number {
  if (span <= 0 || value < min || max <= min) return 0;
  if (value > max) return span;
  const range = max - min, p = value - min;
  if (range > span) return Math.floor((2 * p * span + range) / (2 * range));
  const div = Math.floor(span / range), mod = span % range;
  return p * div + Math.floor((2 * p * mod + range) / (2 * range));
}

// QStyle::sliderValueFromPosition: the value at an offset along the travel.
function sliderValue(min: number, max: number, position: number, span: number): number {
  if (span <= 0 || position <= 0) return min;
  if (position >= span) return max;
  const range = max - min;
  if (span > range) return min + Math.floor((2 * position * range + span) / (2 * span));
  const div = Math.floor(range / span), mod = range % span;
  return min + position * div + Math.floor((2 * position * mod + span) / (2 * span));
}

function sliderGeometry(w: number, h: number, min: number, max: number, value: number): SliderGeometry {
  const button = Math.min(h, Math.floor(w / 2));
  const grooveLength = Math.max(0, w - 2 * button);
  const thumb = Math.min(h, grooveLength);
  return {
    button, grooveStart: button, grooveLength, thumb,
    thumbStart: button + sliderPosition(min, max, value, grooveLength - thumb),
  };
}

interface SliderState { value: number; min: number; max: number; focus?: boolean; held?: 'thumb' | 'add' | 'sub' | null }

// A horizontal slider as Fusion draws it under LabStyle's geometry: the
// track's gradient and lines, the thumb, the two arrow boxes with their
// arrows; the part held down drawn darker; the focus mark inside the thumb.
function drawSlider(p: FacePainter, w: number, h: number, s: SliderState): void {
  const g = sliderGeometry(w, h, s.min, s.max, s.value);
  const c = FaceColors;
  // The track.
  p.fillRect(0, 0, w, h, { y0: 0, y1: h - 1, stops: [[0, c.grooveEdge], [0.1, c.grooveMiddle], [0.9, c.grooveMiddle], [1, c.grooveEdge]] });
  p.fillRect(0, 0, w, 1, c.barOutline);
  // Its subtle edge, within the track less its last three rows.
  p.fillRect(g.grooveStart + 1, 0, g.grooveLength - 2, 1, c.barSubtleEdge);
  p.fillRect(g.grooveStart + 1, 1, 1, h - 4, c.barSubtleEdge);
  // The thumb, and the arrow boxes, which share its gradient.
  const handle: Gradient = { y0: 0, y1: h - 1, stops: [[0, c.handleTop], [1, c.handleBottom]] };
  const t0 = g.thumbStart - 1, t1 = g.thumbStart + g.thumb;  // its outline's columns
  p.fillRect(t0, 0, t1 - t0, h, s.held === 'thumb' ? c.handleDown : handle);
  p.fillRect(t0, 0, t1 - t0 + 1, 1, c.barOutline);
  p.fillRect(t0, 1, 1, h - 1, c.barOutline);
  p.fillRect(t1, 1, 1, h - 1, c.barOutline);
  p.strokeRect(g.thumbStart, 1, g.thumb - 1, h - 2, c.innerContrast);
  const arrowBox = (x: number, held: boolean, lineX: number, point: 'left' | 'right') => {
    p.fillRect(x, 1, g.button, h - 1, held ? c.arrowDown : handle);
    p.fillRect(lineX, 0, 1, h, c.barOutline);
    const inner = point === 'left' ? x : x + 1;
    p.strokeRect(inner, 1, g.button - 2, h - 2, c.innerContrast);
    // The arrow: 4 × 8 pixels, centred in the box's inner rectangle.
    const bx = inner + (g.button - 2 - 4) / 2, by = 1 + (h - 2 - 8) / 2;
    if (point === 'left') p.fillTriangle([bx + 4, by], [bx + 4, by + 8], [bx, by + 4], c.arrow);
    else p.fillTriangle([bx, by], [bx, by + 8], [bx + 4, by + 4], c.arrow);
  };
  arrowBox(0, s.held === 'sub', g.button - 1, 'left');
  arrowBox(w - g.button, s.held === 'add', w - g.button, 'right');
  if (s.focus) drawSliderFocus(p, w, h, s);
}

// LabStyle's focus mark of a slider: two pixels inside its thumb.
function drawSliderFocus(p: FacePainter, w: number, h: number, s: SliderState): void {
  const g = sliderGeometry(w, h, s.min, s.max, s.value);
  p.dottedRect(g.thumbStart + 2, 2, g.thumb - 4, h - 4);
}

// A group box without caption: the face, and an etched frame whose top
// stands half a text line down, where a caption's middle would be.
function drawGroupFrame(p: FacePainter, w: number, h: number): void {
  const top = 6;
  p.strokeRect(1, top + 1, w - 2, h - top - 2, FaceColors.highlight);
  p.strokeRect(0, top, w - 2, h - top - 2, FaceColors.shadow);
}

// A panel: the face and its raised one-pixel bevel; the focus mark two
// pixels inside its edge when it takes the focus.
function drawRaisedPanel(p: FacePainter, w: number, h: number, focus: boolean): void {
  p.fillRect(0, 0, w, 1, FaceColors.highlight);
  p.fillRect(0, 0, 1, h, FaceColors.highlight);
  p.fillRect(0, h - 1, w, 1, FaceColors.shadow);
  p.fillRect(w - 1, 0, 1, h, FaceColors.shadow);
  if (focus) p.dottedRect(2, 2, w - 4, h - 4);
}
