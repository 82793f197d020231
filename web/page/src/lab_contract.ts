// What the lab and its journal agree on, as the desktop program's
// lab_contract/ declares it, for the page's side: the page implements the
// instruments and calls a listener as the desktop window does, so that the
// journal's page is built on the same contract as the desktop journal.
// ContractNames lists every field and method as the C++ headers name them;
// the page's test holds them to the headers. The data itself comes from the
// wasm core where the model makes it (a stopped flight, the speeds of time).

// lab_contract/stopped_flight.h: a flight as «стоп» left it, in the pupil's
// units.
interface StoppedFlight {
  speed: number;  // launch speed, cm/s (the speed slider's units)
  angle: number;  // launch angle, degrees
  timeS: number;  // the time readout, s
  // Where the ball is: back on the cart after its highest point, at the top
  // (within a tick of its highest point), or neither (StopMoment).
  moment: 'InFlight' | 'Top' | 'Landing';
}

// lab_contract/lab_listener.h: what the lab tells whoever follows the
// pupil's work, and nothing more.
interface LabListener {
  // «стоп» was pressed.
  FlightStopped(flight: StoppedFlight): void;
  // Single ticks were stepped after the last «стоп» (one call for each run
  // of them): the same flight at its new time and moment. Never once the
  // flight has run again, been reset or thrown anew since that stop.
  FlightStepped(flight: StoppedFlight): void;
  // Ctrl+J in the lab, on whatever screen it shows.
  JournalRequested(): void;
  // The lab is about to close («выход», the page's tab closing); false keeps
  // it open (the pupil chose to go back to unsaved work).
  LabMayClose(): boolean;
}

// lab_contract/lab_instruments.h: the instruments' state.
interface InstrumentState {
  slowdown: number;     // 1, 2, 4 or 10: a tick's real time ÷ its 20 ms
  traceShown: boolean;  // the path of the flight is drawn
  canStep: boolean;     // the flight is stopped: StepTicks runs ticks
}

// lab_contract/lab_instruments.h: the instruments as the journal drives
// them. All are off at start.
interface LabInstruments {
  // The speeds of time, from real time to the slowest.
  readonly Slowdowns: readonly number[];
  // One of Slowdowns; false (and nothing changed) for any other value.
  SetSlowdown(divisor: number): boolean;
  // While the flight is stopped, runs n ticks, each exactly as the timer
  // runs one; returns how many ran (0 while the flight runs).
  StepTicks(n: number): number;
  // The path of the flight: a dot at the ball's centre at every tick since
  // the last throw, crosses at the highest point and at the landing.
  SetTraceShown(shown: boolean): void;
  State(): InstrumentState;
  // Called after every change of State(), made here or by the lab's own
  // keys: speed, path shown, flight started or stopped.
  OnChange: ((state: InstrumentState) => void) | null;
}

const ContractNames = {
  StoppedFlight: ['speed', 'angle', 'timeS', 'moment'],
  InstrumentState: ['slowdown', 'traceShown', 'canStep'],
  LabListener: ['FlightStopped', 'FlightStepped', 'JournalRequested', 'LabMayClose'],
  LabInstruments: ['Slowdowns', 'SetSlowdown', 'StepTicks', 'SetTraceShown', 'State', 'OnChange'],
} as const;

// The listener the page has until the journal's page gives it another: it
// tells the document, as events on #lab (lab:stopped and lab:stepped with
// the stopped flight, lab:journal), and lets the lab close.
class DocumentListener implements LabListener {
  constructor(private readonly stage: HTMLElement) {}
  FlightStopped(flight: StoppedFlight): void {
    this.stage.dispatchEvent(new CustomEvent('lab:stopped', { detail: flight }));
  }
  FlightStepped(flight: StoppedFlight): void {
    this.stage.dispatchEvent(new CustomEvent('lab:stepped', { detail: flight }));
  }
  JournalRequested(): void { this.stage.dispatchEvent(new CustomEvent('lab:journal')); }
  LabMayClose(): boolean { return true; }
}
