// The page's view of its WebAssembly core (web/core/lab_core.cpp): the
// desktop's flight model and texts. Each method is the model part of one of
// the window's handlers; one that returns false met a text that is not a
// number, and error() holds the message.

interface EmscriptenModule {
  ccall(name: string, returns: string | null, args: string[], values: unknown[]): unknown;
}
declare function createLabCore(): Promise<EmscriptenModule>;

interface FigureBox {
  left: number;
  top: number;
  width: number;
  height: number;
}

// The fields of the model's record, in the order lab_flight numbers them.
const FlightFields = ['ElapsedMs', 'Gravity', 'TimeStep', 'VelX', 'VelY', 'PosX', 'PosY',
  'Speed', 'AngleRad'] as const;
type FlightRecord = Record<typeof FlightFields[number], number>;

// A wrapped text as the desktop window lays it out: its font's size, the
// height of a line, the lines (a paragraph's line break kept at the end
// of its last line) and the width of each line's words.
interface LaidOutText {
  name: string;
  pixelSize: number;
  lineHeight: number;
  lines: string[];
  widths: number[];
}

class LabCore {
  readonly texts = new Map<string, string>();
  private readonly laidOut = new Map<string, LaidOutText>();

  private constructor(private readonly m: EmscriptenModule) {
    const count = this.call('lab_text_count', 'number') as number;
    for (let i = 0; i < count; ++i)
      this.texts.set(this.call('lab_text_name', 'string', ['number'], [i]) as string,
        this.call('lab_text', 'string', ['number'], [i]) as string);
    for (const text of JSON.parse(this.call('lab_laid_out_texts', 'string') as string) as LaidOutText[])
      this.laidOut.set(text.name, text);
  }

  static async Load(): Promise<LabCore> {
    return new LabCore(await createLabCore());
  }

  // The module itself, for the journal's calls (journal/journal_core.ts),
  // which share the lab's decimal separator.
  module(): EmscriptenModule { return this.m; }

  text(name: string): string {
    const text = this.texts.get(name);
    if (text === undefined) throw new Error(`no text named ${name}`);
    return text;
  }

  // The desktop's lines of a wrapped text, or none (the text is not one the
  // window wraps, or its lines no longer fit it).
  laidOutText(name: string): LaidOutText | undefined {
    const laidOut = this.laidOut.get(name);
    return laidOut && laidOut.lines.length > 0 ? laidOut : undefined;
  }

  setSeparator(separator: string): void {
    this.call('lab_set_separator', null, ['string'], [separator]);
  }

  error(): string { return this.call('lab_error', 'string') as string; }

  formCreate(speedPosition: number, angleText: string): boolean {
    return this.call('lab_form_create', 'number', ['number', 'string'], [speedPosition, angleText]) === 1;
  }
  reset(speedPosition: number, angleText: string): boolean {
    return this.call('lab_reset', 'number', ['number', 'string'], [speedPosition, angleText]) === 1;
  }
  step(): void { this.call('lab_step', null); }
  speedSliderLaunch(speedPosition: number, angleText: string): boolean {
    return this.call('lab_speed_slider_launch', 'number', ['number', 'string'],
      [speedPosition, angleText]) === 1;
  }
  angleSliderLaunch(speedText: string, angleText: string): boolean {
    return this.call('lab_angle_slider_launch', 'number', ['string', 'string'],
      [speedText, angleText]) === 1;
  }
  formatReal(value: number): string {
    return this.call('lab_format_real', 'string', ['number'], [value]) as string;
  }
  formatInt(value: number): string {
    return this.call('lab_format_int', 'string', ['number'], [value]) as string;
  }

  // 0 the ball, 1 the cart's body, 2 the rear wheel, 3 the front wheel.
  figure(index: number): FigureBox {
    const field = (f: number) => this.call('lab_figure', 'number', ['number', 'number'], [index, f]) as number;
    return { left: field(0), top: field(1), width: field(2), height: field(3) };
  }
  readout(): string { return this.call('lab_readout', 'string') as string; }
  timerInterval(): number { return this.call('lab_timer_interval', 'number') as number; }
  landingClampActs(): boolean { return this.call('lab_landing_clamp_acts', 'number') === 1; }
  flight(): FlightRecord {
    const record = {} as FlightRecord;
    FlightFields.forEach((name, i) => {
      record[name] = this.call('lab_flight', 'number', ['number'], [i]) as number;
    });
    return record;
  }
  // «стоп»: the flight as the lab's listener gets it, made by the model's
  // side of the contract (StoppedFlightOf).
  stoppedFlight(): StoppedFlight {
    return JSON.parse(this.call('lab_stopped_flight', 'string') as string) as StoppedFlight;
  }
  // The instruments' speeds of time, LabInstruments::Slowdowns.
  slowdowns(): number[] { return JSON.parse(this.call('lab_slowdowns', 'string') as string) as number[]; }

  // The path's marks (model/flight_marks.h): forgotten at a new throw; after
  // each tick, the top or the landing of the ball's figure if either has
  // just become known.
  marksNewThrow(): void { this.call('lab_marks_new_throw', null); }
  marksAfterTick(): { peak: { left: number; top: number } | null; landing: { left: number; top: number } | null } {
    const news = this.call('lab_marks_after_tick', 'number') as number;
    const mark = (m: number) => ({
      left: this.call('lab_mark', 'number', ['number', 'number'], [m, 0]) as number,
      top: this.call('lab_mark', 'number', ['number', 'number'], [m, 1]) as number,
    });
    return { peak: news & 1 ? mark(0) : null, landing: news & 2 ? mark(1) : null };
  }

  private call(name: string, returns: string | null, types: string[] = [], values: unknown[] = []): unknown {
    return this.m.ccall(name, returns, types, values);
  }
}
