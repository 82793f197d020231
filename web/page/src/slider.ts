// A horizontal slider that works as the desktop's TScrollBar: a real
// <input type="range"> (so the browser gives it focus and a screen reader
// its value), but moved as the desktop bar moves: arrows 1, a press in the
// track 5 towards the press, the thumb dragged through every position;
// Right, Down and Page Down increase, Left, Up and Page Up decrease, Home
// and End go to the ends. onChange fires for the pupil's changes only, never
// for a position the program sets.

const ArrowWidth = 12;  // px at each end of the bar
const ThumbWidth = 8;

class LabSlider {
  onChange: (() => void) | null = null;
  private dragging: number | null = null;  // the pointer dragging the thumb

  constructor(readonly input: HTMLInputElement, readonly min: number, readonly max: number,
    private readonly smallChange: number, private readonly largeChange: number) {
    input.type = 'range';
    input.min = String(min);
    input.max = String(max);
    input.step = '1';
    input.addEventListener('keydown', (e) => this.onKey(e));
    input.addEventListener('pointerdown', (e) => this.onPointerDown(e));
    input.addEventListener('pointermove', (e) => this.onPointerMove(e));
    input.addEventListener('pointerup', () => this.cancelDrag());
    input.addEventListener('lostpointercapture', () => { this.dragging = null; });
    // The browser's own changes (a wheel, an assistive tool's increment) are
    // the pupil's too.
    input.addEventListener('input', () => this.changed());
  }

  get position(): number { return Number(this.input.value); }
  set position(value: number) { this.input.value = String(value); }

  // Lets go of a dragged thumb (an error box is about to show).
  cancelDrag(): void {
    if (this.dragging !== null && this.input.hasPointerCapture(this.dragging))
      this.input.releasePointerCapture(this.dragging);
    this.dragging = null;
  }

  private moveBy(delta: number): void { this.moveTo(this.position + delta); }

  private moveTo(value: number): void {
    const clamped = Math.min(this.max, Math.max(this.min, value));
    if (clamped === this.position) return;
    this.position = clamped;
    this.changed();
  }

  private changed(): void { this.onChange?.(); }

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

  // The thumb's left edge, in the bar's pixels, at a position.
  private thumbLeft(value: number): number {
    const travel = this.input.clientWidth - 2 * ArrowWidth - ThumbWidth;
    return ArrowWidth + travel * (value - this.min) / (this.max - this.min);
  }

  private valueAt(x: number): number {
    const travel = this.input.clientWidth - 2 * ArrowWidth - ThumbWidth;
    const t = (x - ArrowWidth - ThumbWidth / 2) / travel;
    return Math.round(this.min + t * (this.max - this.min));
  }

  private onPointerDown(e: PointerEvent): void {
    if (e.button !== 0) return;
    e.preventDefault();  // not the browser's jump to the press
    this.input.focus({ preventScroll: true });
    const x = e.offsetX;
    const width = this.input.clientWidth;
    const thumb = this.thumbLeft(this.position);
    if (x < ArrowWidth) this.moveBy(-this.smallChange);
    else if (x >= width - ArrowWidth) this.moveBy(this.smallChange);
    else if (x < thumb) this.moveBy(-this.largeChange);
    else if (x >= thumb + ThumbWidth) this.moveBy(this.largeChange);
    else {
      this.dragging = e.pointerId;
      this.input.setPointerCapture(e.pointerId);
    }
  }

  private onPointerMove(e: PointerEvent): void {
    if (this.dragging !== e.pointerId) return;
    this.moveTo(this.valueAt(e.offsetX));
  }
}
