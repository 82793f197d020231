// The page's instruments (LabInstruments of lab_contract.ts), as the
// desktop's FormInstruments (workspace/form_instruments.*), all off at
// start:
// - time control: the timer ticks 2, 4 or 10 times as far apart in real
//   time, while the model still counts 20 ms per tick;
// - single ticks: while the flight is stopped, exactly n ticks, each the
//   same as one of the timer's;
// - the path of the flight: a dot at the ball's centre at every tick since
//   the last «начало» or throw, crosses at the highest point and at the
//   landing, which the model's FlightMarks reads (through the core).
// Keys: `[` slower, `]` faster, `.` one tick, Shift+`.` ten ticks, `T` the
// path (HandleKey).

interface PathPoint { x: number; y: number }

// What the instruments need of the lab page.
interface InstrumentsHost {
  running(): boolean;
  // One tick, exactly as the timer runs it.
  runTick(): void;
  // The timer's real interval is the tick's 20 ms times this; the page's
  // title says so.
  setTimerSlowdown(divisor: number): void;
  // The path is to be drawn again (shown, hidden or cleared).
  redrawPath(): void;
  // Runs a handler as the page runs every handler (an error shows the box).
  guard(handler: () => void): void;
  // Single ticks ran (one call for each run of them).
  stepped(): void;
}

class PageInstruments implements LabInstruments {
  readonly Slowdowns: readonly number[];
  OnChange: ((state: InstrumentState) => void) | null = null;
  private slowdown = 1;
  private traceShown = false;
  // The path since the last throw: its dots and crosses, recorded whether
  // shown or not.
  private dots: PathPoint[] = [];
  private markers: PathPoint[] = [];
  private started = false;

  constructor(private readonly core: LabCore, private readonly host: InstrumentsHost) {
    this.Slowdowns = core.slowdowns();
  }

  SetSlowdown(divisor: number): boolean {
    if (!this.Slowdowns.includes(divisor)) return false;
    if (divisor === this.slowdown) return true;
    this.slowdown = divisor;
    this.host.setTimerSlowdown(divisor);
    this.Changed();
    return true;
  }

  Slower(): void {
    const at = this.Slowdowns.indexOf(this.slowdown);
    if (at + 1 < this.Slowdowns.length) this.SetSlowdown(this.Slowdowns[at + 1]);
  }

  Faster(): void {
    const at = this.Slowdowns.indexOf(this.slowdown);
    if (at > 0) this.SetSlowdown(this.Slowdowns[at - 1]);
  }

  StepTicks(n: number): number {
    let ran = 0;
    // An error box shown by a tick lets the pupil start the flight
    // meanwhile: the steps end there.
    for (; ran < n && this.CanStep(); ++ran) this.host.runTick();
    if (ran > 0) this.host.guard(() => this.host.stepped());
    return ran;
  }

  CanStep(): boolean { return !this.host.running(); }

  SetTraceShown(shown: boolean): void {
    if (shown === this.traceShown) return;
    this.traceShown = shown;
    this.host.redrawPath();
    this.Changed();
  }

  TraceShown(): boolean { return this.traceShown; }

  State(): InstrumentState {
    return { slowdown: this.slowdown, traceShown: this.traceShown, canStep: this.CanStep() };
  }

  // The path as recorded, for drawing it.
  Path(): { dots: PathPoint[]; markers: PathPoint[] } { return { dots: this.dots, markers: this.markers }; }

  // What the page tells the instruments.
  NewThrow(): void {  // «начало», or a launch changed by a slider
    this.dots = [];
    this.markers = [];
    this.started = false;
    this.core.marksNewThrow();
    if (this.traceShown) this.host.redrawPath();
  }

  BeforeTick(): void {
    if (this.started) return;
    // The first tick since the throw: the point it starts from.
    this.addDot(this.ballCentre());
    this.started = true;
  }

  AfterTick(): void {
    const at = this.ballCentre();
    this.addDot(at);
    const news = this.core.marksAfterTick();
    if (news.peak) this.markers.push(this.bottomMiddleOf(news.peak));
    if (news.landing) this.markers.push(this.bottomLeftOf(news.landing));
  }

  RunStateChanged(): void { this.Changed(); }  // «пуск» or «стоп»

  // An instrument key, as the page passes it on when no control took it
  // and no field has the focus; false for any other key. Keys are told
  // apart by their place on the keyboard too, so that a Russian layout's
  // х ъ ю е work as [ ] . T.
  HandleKey(e: KeyboardEvent): boolean {
    if (e.ctrlKey || e.altKey || e.metaKey) return false;
    const code = e.code;
    const key = e.key.toLowerCase();
    if (code === 'BracketLeft' || key === '[' || key === 'х') {
      this.Slower();
    } else if (code === 'BracketRight' || key === ']' || key === 'ъ') {
      this.Faster();
    } else if (code === 'Period' || code === 'NumpadDecimal' || key === '.' || key === '>' || key === 'ю') {
      this.StepTicks(e.shiftKey || key === '>' ? 10 : 1);
    } else if (code === 'KeyT' || key === 't' || key === 'е') {
      if (!e.repeat) this.SetTraceShown(!this.traceShown);  // a held key does not make it blink
    } else {
      return false;
    }
    return true;
  }

  private ballCentre(): PathPoint { return this.centreOf(this.core.figure(0)); }

  private centreOf(box: { left: number; top: number }): PathPoint {
    const ball = this.core.figure(0);
    return { x: box.left + Math.floor(ball.width / 2), y: box.top + Math.floor(ball.height / 2) };
  }

  // The rulers measure heights from the ball's bottom and the range from its
  // left edge: the crosses stand where a pupil reads them, the top's at the
  // middle of the ball's bottom, the landing's at its left edge on the cart.
  private bottomMiddleOf(box: { left: number; top: number }): PathPoint {
    const ball = this.core.figure(0);
    return { x: box.left + Math.floor(ball.width / 2), y: box.top + ball.height };
  }

  private bottomLeftOf(box: { left: number; top: number }): PathPoint {
    return { x: box.left, y: box.top + this.core.figure(0).height };
  }

  // A dot, unless it repeats the last one or lies wholly outside the
  // window's client area (toolkit/dot_trace.cpp).
  private addDot(p: PathPoint): void {
    const last = this.dots[this.dots.length - 1];
    if (last && last.x === p.x && last.y === p.y) return;
    if (p.x + 2 <= 0 || p.y + 2 <= 0 || p.x - 1 >= Layout.client.width || p.y - 1 >= Layout.client.height) return;
    this.dots.push(p);
  }

  private Changed(): void {
    const onChange = this.OnChange;
    if (onChange) this.host.guard(() => onChange(this.State()));
  }
}
