// The desktop's pixel rules for what the page draws on canvases: figures,
// the path, panel bevels and ruler marks, in device pixels, so that at
// devicePixelRatio 1 every pixel is the desktop window's and at 1.25, 1.5
// and 2 lines stay solid and circles round (toolkit/shape.cpp,
// toolkit/image.cpp, toolkit/bevel.cpp, toolkit/dot_trace.cpp).

type Rgb = readonly [number, number, number];

const Colors = {
  btnFace: [212, 208, 200] as Rgb,
  btnHighlight: [255, 255, 255] as Rgb,
  btnShadow: [128, 128, 128] as Rgb,
  window: [255, 255, 255] as Rgb,
  black: [0, 0, 0] as Rgb,
  white: [255, 255, 255] as Rgb,
  navy: [0, 0, 128] as Rgb,
  cream: [255, 251, 240] as Rgb,
  pathDot: [0, 0, 128] as Rgb,
  pathMarker: [160, 0, 0] as Rgb,
};

// A colour as one pixel word of ImageData (bytes R, G, B, A in memory, on the
// little-endian machines every browser runs on).
const packed = (c: Rgb) => ((255 << 24) | (c[2] << 16) | (c[1] << 8) | c[0]) >>> 0;

const css = (c: Rgb) => `rgb(${c[0]}, ${c[1]}, ${c[2]})`;

// The device pixel at which a window coordinate starts: the nearest one.
function deviceStart(coordinate: number, ratio: number): number {
  return Math.floor(coordinate * ratio + 0.5);
}

// A canvas that covers one control: `bounds` in window pixels, its backing
// store in device pixels from the device pixel where the control starts.
class DevicePicture {
  readonly image: ImageData;
  private readonly words: Uint32Array;  // the image's pixels, one word each
  private readonly x0: number;
  private readonly y0: number;

  constructor(readonly canvas: HTMLCanvasElement, readonly bounds: Bounds, readonly ratio: number) {
    this.x0 = deviceStart(bounds.left, ratio);
    this.y0 = deviceStart(bounds.top, ratio);
    const width = deviceStart(bounds.left + bounds.width, ratio) - this.x0;
    const height = deviceStart(bounds.top + bounds.height, ratio) - this.y0;
    canvas.width = width;
    canvas.height = height;
    canvas.style.width = `${bounds.width}px`;
    canvas.style.height = `${bounds.height}px`;
    this.image = new ImageData(width, height);
    this.words = new Uint32Array(this.image.data.buffer);
  }

  // Device x and y of a pixel of the control.
  dx(x: number): number { return deviceStart(this.bounds.left + x, this.ratio) - this.x0; }
  dy(y: number): number { return deviceStart(this.bounds.top + y, this.ratio) - this.y0; }

  setDevicePixel(x: number, y: number, c: Rgb): void {
    if (x < 0 || y < 0 || x >= this.image.width || y >= this.image.height) return;
    this.words[y * this.image.width + x] = packed(c);
  }

  // Whole rows at a time: a repaint of the field fills 280 000 pixels.
  fillDevice(x0: number, y0: number, x1: number, y1: number, c: Rgb): void {
    const w = this.image.width;
    const left = Math.max(0, x0), right = Math.min(x1, w);
    if (right <= left) return;
    const word = packed(c);
    for (let y = Math.max(0, y0); y < Math.min(y1, this.image.height); ++y)
      this.words.fill(word, y * w + left, y * w + right);
  }

  // A rectangle of the control's pixels, as QPainter::fillRect fills it.
  fillRect(x: number, y: number, w: number, h: number, c: Rgb): void {
    this.fillDevice(this.dx(x), this.dy(y), this.dx(x + w), this.dy(y + h), c);
  }

  show(): CanvasRenderingContext2D {
    const context = this.canvas.getContext('2d')!;
    context.putImageData(this.image, 0, 0);
    return context;
  }
}

// A panel's raised one-pixel bevel around its own rectangle.
function drawRaisedBevel(p: DevicePicture, w: number, h: number): void {
  p.fillRect(0, 0, w, 1, Colors.btnHighlight);
  p.fillRect(0, 0, 1, h, Colors.btnHighlight);
  p.fillRect(0, h - 1, w, 1, Colors.btnShadow);
  p.fillRect(w - 1, 0, 1, h, Colors.btnShadow);
}

// A circle figure, chosen pixel by pixel in device pixels: a pixel belongs
// to it when its centre lies inside the ellipse whose half-axes are the
// box's less a fifth of a pixel; it is outline when a pixel within `pen`
// pixels of it lies outside. null marks the pixels outside the figure.
function circleSprite(width: number, height: number, pen: number): (Rgb | null)[][] {
  const a = width / 2 - 0.2, b = height / 2 - 0.2;
  const inside = (x: number, y: number) => {
    if (x < 0 || y < 0 || x >= width || y >= height) return false;
    const dx = (x + 0.5 - width / 2) / a, dy = (y + 0.5 - height / 2) / b;
    return dx * dx + dy * dy <= 1;
  };
  const rows: (Rgb | null)[][] = [];
  for (let y = 0; y < height; ++y) {
    const row: (Rgb | null)[] = [];
    for (let x = 0; x < width; ++x) {
      if (!inside(x, y)) { row.push(null); continue; }
      let edge = false;
      for (let dy = -pen; dy <= pen && !edge; ++dy)
        for (let dx = -pen; dx <= pen && !edge; ++dx)
          edge = dx * dx + dy * dy <= pen * pen && !inside(x + dx, y + dy);
      row.push(edge ? Colors.black : Colors.white);
    }
    rows.push(row);
  }
  return rows;
}

const sprites = new Map<string, (Rgb | null)[][]>();

function drawCircle(p: DevicePicture, box: FigureBox): void {
  const r = p.ratio;
  const width = Math.max(1, Math.floor(box.width * r + 1e-6));
  const height = Math.max(1, Math.floor(box.height * r + 1e-6));
  const pen = Math.max(1, Math.floor(r + 1e-6));
  const key = `${width}x${height}/${pen}`;
  let sprite = sprites.get(key);
  if (!sprite) sprites.set(key, sprite = circleSprite(width, height, pen));
  const x0 = p.dx(box.left), y0 = p.dy(box.top);
  sprite.forEach((row, y) => row.forEach((c, x) => { if (c) p.setDevicePixel(x0 + x, y0 + y, c); }));
}

// A rectangle figure: white, its outline along the inside of its box, as
// thick as a one-pixel line at the scale.
function drawRectangle(p: DevicePicture, box: FigureBox): void {
  const x0 = p.dx(box.left), y0 = p.dy(box.top);
  const x1 = p.dx(box.left + box.width), y1 = p.dy(box.top + box.height);
  const pen = Math.max(1, Math.floor(p.ratio + 1e-6));
  p.fillDevice(x0, y0, x1, y1, Colors.black);
  p.fillDevice(x0 + pen, y0 + pen, x1 - pen, y1 - pen, Colors.white);
}

// A drawing of one-pixel strokes on white paper, as TCanvas draws it: a line
// includes its start point, not its end point.
class StrokeBitmap {
  readonly ink: Uint8Array;
  private penX = 0;
  private penY = 0;

  constructor(readonly width: number, readonly height: number) {
    this.ink = new Uint8Array(width * height);
  }

  inked(x: number, y: number): boolean {
    return x >= 0 && y >= 0 && x < this.width && y < this.height && this.ink[y * this.width + x] === 1;
  }

  moveTo(x: number, y: number): void { this.penX = x; this.penY = y; }

  lineTo(x: number, y: number): void {
    let x0 = this.penX, y0 = this.penY;
    const dx = Math.abs(x - x0), sx = x0 < x ? 1 : -1;
    const dy = -Math.abs(y - y0), sy = y0 < y ? 1 : -1;
    let err = dx + dy;
    while (x0 !== x || y0 !== y) {
      if (x0 >= 0 && y0 >= 0 && x0 < this.width && y0 < this.height) this.ink[y0 * this.width + x0] = 1;
      const e2 = 2 * err;
      if (e2 >= dy) { err += dy; x0 += sx; }
      if (e2 <= dx) { err += dx; y0 += sy; }
    }
    this.penX = x;
    this.penY = y;
  }

  // Onto a picture at the control's pixel (left, top): every inked pixel a
  // dot of floor(ratio) device pixels at the start of its cell, joined to
  // its inked neighbours across the rest of the cell, so that a line stays
  // one solid line wherever it lies. `paper` fills the rest, or nothing.
  render(p: DevicePicture, left: number, top: number, paper: Rgb | null): void {
    const dot = Math.max(1, Math.floor(p.ratio));
    if (paper) p.fillRect(left, top, this.width, this.height, paper);
    const sx = (x: number) => p.dx(left + x), sy = (y: number) => p.dy(top + y);
    for (let y = 0; y < this.height; ++y)
      for (let x = 0; x < this.width; ++x) {
        if (!this.inked(x, y)) continue;
        const l = sx(x), dotRight = l + dot, cellRight = sx(x + 1);
        const t = sy(y), dotBottom = t + dot, cellBottom = sy(y + 1);
        const ink = Colors.black;
        p.fillDevice(l, t, dotRight, dotBottom, ink);
        const right = this.inked(x + 1, y), down = this.inked(x, y + 1), up = this.inked(x, y - 1);
        if (right) p.fillDevice(dotRight, t, cellRight, dotBottom, ink);
        if (down) p.fillDevice(l, dotBottom, dotRight, cellBottom, ink);
        const downRight = this.inked(x + 1, y + 1);
        if (downRight && right === down) p.fillDevice(dotRight, dotBottom, cellRight, cellBottom, ink);
        if (y > 0 && this.inked(x + 1, y - 1) && !right && !up)
          p.fillDevice(dotRight, sy(y - 1) + dot, cellRight, t, ink);
      }
  }
}

// The marks of both rulers, drawn once, as DrawRulers draws them.
function drawRulerMarks(h: StrokeBitmap, v: StrokeBitmap): void {
  h.moveTo(0, 10);
  h.lineTo(640, 10);  // base lines
  v.moveTo(10, 0);
  v.lineTo(10, 640);
  for (let i = 0; i <= 220; ++i) {
    const d = 3 * i;
    h.moveTo(d, 10);
    h.lineTo(d, 5);
    v.moveTo(10, d - 5);
    v.lineTo(5, d - 5);
    if (i % 10 === 0) h.lineTo(d, 0);
    if (i % 5 === 0) h.lineTo(d, 3);
    if (i % 10 === 0) v.lineTo(0, d - 5);
    if (i % 5 === 0) v.lineTo(3, d - 5);
  }
}

// The ink box of a text in the layout's font, relative to the top-left of
// a label that shows it (its first baseline one ascent below its top).
interface InkBox { left: number; top: number; width: number; height: number; ascent: number }

function inkOf(context: CanvasRenderingContext2D, text: string): InkBox {
  const m = context.measureText(text);
  const ascent = Math.round(m.fontBoundingBoxAscent);
  return {
    left: -m.actualBoundingBoxLeft,
    top: ascent - m.actualBoundingBoxAscent,
    width: m.actualBoundingBoxLeft + m.actualBoundingBoxRight,
    height: m.actualBoundingBoxAscent + m.actualBoundingBoxDescent,
    ascent,
  };
}

const nearest = (v: number) => Math.floor(v + 0.5);
