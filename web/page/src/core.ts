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

class LabCore {
  readonly texts = new Map<string, string>();

  private constructor(private readonly m: EmscriptenModule) {
    const count = this.call('lab_text_count', 'number') as number;
    for (let i = 0; i < count; ++i)
      this.texts.set(this.call('lab_text_name', 'string', ['number'], [i]) as string,
        this.call('lab_text', 'string', ['number'], [i]) as string);
  }

  static async Load(): Promise<LabCore> {
    return new LabCore(await createLabCore());
  }

  text(name: string): string {
    const text = this.texts.get(name);
    if (text === undefined) throw new Error(`no text named ${name}`);
    return text;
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
  // The launch in the pupil's units, as a stopped flight reports it.
  launchValues(): { speed: number; angle: number } {
    const value = (f: number) => this.call('lab_launch_value', 'number', ['number'], [f]) as number;
    return { speed: value(0), angle: value(1) };
  }

  private call(name: string, returns: string | null, types: string[] = [], values: unknown[] = []): unknown {
    return this.m.ccall(name, returns, types, values);
  }
}
