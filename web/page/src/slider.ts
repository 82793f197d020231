// A horizontal slider that works as the desktop's TScrollBar: a real
// <input type="range"> (so the browser gives it focus and a screen reader
// its value), but laid out, drawn and moved as the desktop bar: arrow boxes
// as wide as the bar is high, a square thumb (control_faces.ts); a press
// on an arrow moves 1 and shows the arrow held down, a press in the track
// 5 towards the press, the thumb dragged through every position; Right,
// Down and Page Down increase, Left, Up and Page Up decrease, Home and End
// go to the ends. onChange fires for the pupil's changes only, never for a
// position the program sets.

class LabSlider {
  onChange: (() => void) | null = null;
  private dragging: number | null = null;  // the pointer dragging the thumb
  private grab = 0;                        // where on the thumb it holds it, px
  private held: 'thumb' | 'add' | 'sub' | null = null;

  constructor(readonly input: HTMLInputElement, readonly min: number, readonly max: number,
    private readonly smallChange: number, private readonly largeChange: number, bounds: Bounds,
    looks: ControlLooks) {
    input.type = 'range';
    input.min = String(min);
    input.max = String(max);
    input.step = '1';
    input.addEventListener('keydown', (e) => this.onKey(e));
    input.addEventListener('pointerdown', (e) => this.onPointerDown(e));
    input.addEventListener('pointermove', (e) => this.onPointerMove(e));
    input.addEventListener('pointerup', () => this.cancelDrag());
    input.addEventListener('lostpointercapture', () => this.letGo());
    // The browser's own changes (a wheel, an assistive tool's increment) are
    // the pupil's too.
    input.addEventListener('input', () => this.changed());
    looks.slider(input, bounds.width, bounds.height, () => ({
      value: this.position, min: this.min, max: this.max, held: this.held,
    }));
  }

  get position(): number { return Number(this.input.value); }
  set position(value: number) {
    this.input.value = String(value);
    this.repaint();
  }

  // Lets go of a dragged thumb or a held arrow (an error box is about to
  // show, or the button came up).
  cancelDrag(): void {
    if (this.dragging !== null && this.input.hasPointerCapture(this.dragging))
      this.input.releasePointerCapture(this.dragging);
    this.letGo();
  }

  private letGo(): void {
    this.dragging = null;
    if (this.held === null) return;
    this.held = null;
    this.repaint();
  }

  private repaint(): void { this.input.dispatchEvent(new Event('lab:restyle')); }

  private geometry(): SliderGeometry {
    return sliderGeometry(this.input.clientWidth, this.input.clientHeight, this.min, this.max, this.position);
  }

  private moveBy(delta: number): void { this.moveTo(this.position + delta); }

  private moveTo(value: number): void {
    const clamped = Math.min(this.max, Math.max(this.min, value));
    if (clamped === this.position) return;
    this.position = clamped;
    this.changed();
  }

  private changed(): void {
    this.repaint();
    this.onChange?.();
  }

  private onKey(e: KeyboardEvent): void {
    if (e.altKey || e.ctrlKey || e.metaKey) return;
    const steps: Record<string, () => void> = {
      ArrowRight: () => this.moveBy(this.smallChange),
      ArrowDown: () => this.moveBy(this.smallChange),
      ArrowLeft: () => this.moveBy(-this.smallChange),
      ArrowUp: () => this.moveBy(-this.smallChange),
      PageDown: () => this.moveBy(this.largeChange),
      PageUp: () => this.moveBy(-this.largeChange),
      Home: () => this.moveTo(this.min),
      End: () => this.moveTo(this.max),
    };
    const step = steps[e.key];
    if (!step) return;
    e.preventDefault();
    step();
  }

  private onPointerDown(e: PointerEvent): void {
    if (e.button !== 0) return;
    e.preventDefault();  // not the browser's jump to the press
    this.input.focus({ preventScroll: true });
    const x = e.offsetX;
    const g = this.geometry();
    const width = this.input.clientWidth;
    // The part held shows held down until the button comes up.
    this.input.setPointerCapture(e.pointerId);
    this.dragging = e.pointerId;
    if (x < g.button) {
      this.held = 'sub';
      this.moveBy(-this.smallChange);
    } else if (x >= width - g.button) {
      this.held = 'add';
      this.moveBy(this.smallChange);
    } else if (x < g.thumbStart) {
      this.moveBy(-this.largeChange);
    } else if (x >= g.thumbStart + g.thumb) {
      this.moveBy(this.largeChange);
    } else {
      this.held = 'thumb';
      this.grab = x - g.thumbStart;
    }
    this.repaint();
  }

  // The thumb follows the pointer, as the desktop's: the value whose thumb
  // stands where the pointer holds it.
  private onPointerMove(e: PointerEvent): void {
    if (this.dragging !== e.pointerId || this.held !== 'thumb') return;
    const g = this.geometry();
    this.moveTo(sliderValue(this.min, this.max, e.offsetX - this.grab - g.grooveStart, g.grooveLength - g.thumb));
  }
}
