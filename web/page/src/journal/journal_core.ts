// The page's client of the journal's calls in the WebAssembly core
// (doc/web-journal-core.md): the journal travels whole, in the file's own
// form, with each request; a file's bytes and a request's UTF-8 are copied
// into the module's memory (never through ccall's stack, which a journal of
// megabytes would overflow) and freed after the call.

interface JournalModule {
  ccall(name: string, returns: string | null, args: string[], values: unknown[]): unknown;
  _malloc(size: number): number;
  _free(at: number): void;
  HEAPU8: Uint8Array;
}

type JournalMoment = 'landing' | 'top' | 'in_flight';
type JournalQuantity = 'speed' | 'angle' | 'time' | 'range' | 'height';

// A row as the file holds it.
interface JournalRow {
  speed: number;
  angle: number;
  time_s: number;
  range_cm: number | null;
  height_cm: number | null;
  moment?: JournalMoment;
}

// A journal as the file holds it.
interface JournalData {
  format: string;
  version: number;
  pupil: string;
  class: string;
  conclusions: string;
  rows: JournalRow[];
}

interface JournalColumnFacts {
  title: string;
  quantity: JournalQuantity;
  deviation: boolean;
  moment: boolean;
}

interface JournalFacts {
  format: string;
  version: number;
  suffix: string;
  fileBytes: number;
  rows: number;
  rowsText: string;
  pupil: number;
  class: number;
  conclusions: number;
  conclusionsText: string;
  columns: JournalColumnFacts[];
  tableNote: string;
}

// The journal's own words (texts/journal_texts.h), those of them the page
// shows.
interface JournalTexts {
  caption: string;
  momentTip: string;
  deviationNotTyped: string;
  momentNotAWord: string;
  summaryName: string;
}

// What a «стоп» makes of the journal: a row or not, and the status line.
interface StopAnswer {
  problem: string | null;
  added: boolean;
  message: string;
}

interface JournalSummaryPart {
  mean: number | null;
  meanAbsolute: number | null;
  meanText: string;
  meanAbsoluteText: string;
  rows: number;
}

interface JournalView {
  rows: { moment: JournalMoment; cells: string[]; spoken: string[]; tips: (string | null)[] }[];
  summary: { time: JournalSummaryPart; range: JournalSummaryPart; height: JournalSummaryPart };
  summaryText: string;
  speeds: number[];
  defaultSpeed: number | null;
  shownSpeed: number | null;
  graphs: JournalGraph[];
}

type ValueAnswer = { accepted: true; value: number | null } | { accepted: false; message: string };

// The keys of a row's values in the file, by quantity.
const RowKeys: Record<JournalQuantity, 'speed' | 'angle' | 'time_s' | 'range_cm' | 'height_cm'> = {
  speed: 'speed', angle: 'angle', time: 'time_s', range: 'range_cm', height: 'height_cm',
};

class JournalCore {
  readonly facts: JournalFacts;
  readonly texts: JournalTexts;

  constructor(private readonly m: JournalModule) {
    this.facts = this.call({ call: 'facts' }) as unknown as JournalFacts;
    this.texts = this.call({ call: 'texts' }) as unknown as JournalTexts;
  }

  // The lab's decimal separator, for the journal's number texts.
  setSeparator(separator: string): void {
    this.m.ccall('lab_set_separator', null, ['string'], [separator]);
  }

  emptyJournal(): JournalData {
    return { format: this.facts.format, version: this.facts.version, pupil: '', class: '', conclusions: '', rows: [] };
  }

  // «Открыть…»: a file's bytes, checked as the desktop's loader checks them.
  read(bytes: Uint8Array, fileName: string): { journal: JournalData } | { error: string } {
    return JSON.parse(this.withBytes(bytes, (at, length) =>
      this.m.ccall('lab_journal_read', 'string', ['number', 'number', 'string'], [at, length, fileName]) as string));
  }

  write(journal: JournalData, fileName: string): { text: string } | { error: string } {
    return this.call({ call: 'write', journal, fileName }) as { text: string } | { error: string };
  }
  csv(journal: JournalData, decimal: string): string {
    return (this.call({ call: 'csv', journal, decimal }) as { text: string }).text;
  }
  view(journal: JournalData, speed: number | null): JournalView {
    return this.call(speed === null ? { call: 'view', journal } : { call: 'view', journal, speed }) as unknown as JournalView;
  }
  value(quantity: JournalQuantity, text: string): ValueAnswer {
    return this.call({ call: 'value', quantity, text }) as unknown as ValueAnswer;
  }
  moment(text: string): JournalMoment | null {
    return (this.call({ call: 'moment', text }) as { moment: JournalMoment | null }).moment;
  }
  // A «стоп» offered to a journal of `rows` rows.
  stop(speed: number, angle: number, time: number, moment: JournalMoment, rows: number): StopAnswer {
    return this.call({ call: 'stop', speed, angle, time, moment, rows }) as unknown as StopAnswer;
  }
  // Why a row's launch and time are past their limits, or null.
  stopProblem(speed: number, angle: number, time: number): string | null {
    return (this.call({ call: 'stop', speed, angle, time }) as { problem: string | null }).problem;
  }
  // The status line once single ticks moved the row (from 1) of the last
  // «стоп».
  stepMessage(row: number, time: number, moment: JournalMoment): string {
    return (this.call({ call: 'step', row, time, moment }) as { message: string }).message;
  }
  sortOrder(journal: JournalData, column: number, ascending: boolean): number[] {
    return (this.call({ call: 'sort', journal, column, ascending }) as { order: number[] }).order;
  }

  // A request the page got wrong is a fault of its code: thrown, never
  // shown to the pupil as if it were theirs.
  private call(request: Record<string, unknown>): Record<string, unknown> {
    const answer = JSON.parse(this.withBytes(new TextEncoder().encode(JSON.stringify(request)), (at, length) =>
      this.m.ccall('lab_journal_call', 'string', ['number', 'number'], [at, length]) as string));
    if (typeof answer.fault === 'string') throw new Error(`journal core: ${answer.fault}`);
    return answer;
  }

  private withBytes(bytes: Uint8Array, use: (at: number, length: number) => string): string {
    const at = this.m._malloc(Math.max(bytes.length, 1));
    try {
      this.m.HEAPU8.set(bytes, at);
      return use(at, bytes.length);
    } finally {
      this.m._free(at);
    }
  }
}
