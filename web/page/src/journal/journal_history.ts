// Undo and redo of the pupil's changes to the rows, as the desktop's
// QUndoStack holds them: a cell's edit, a deletion (of one row or several,
// one step) and a sort. Each step keeps how to do and undo itself on the
// rows by their positions, so that rows a «стоп» adds at the end meanwhile
// stay where they are. A new step drops the steps undone before it.

interface HistoryStep {
  redo(rows: JournalRow[]): void;
  undo(rows: JournalRow[]): void;
}

class JournalHistory {
  private readonly steps: HistoryStep[] = [];
  private done = 0;

  clear(): void {
    this.steps.length = 0;
    this.done = 0;
  }
  canUndo(): boolean { return this.done > 0; }
  canRedo(): boolean { return this.done < this.steps.length; }

  // Does the step and keeps it.
  push(step: HistoryStep, rows: JournalRow[]): void {
    this.steps.length = this.done;
    step.redo(rows);
    this.steps.push(step);
    this.done = this.steps.length;
  }
  undo(rows: JournalRow[]): boolean {
    if (!this.canUndo()) return false;
    this.steps[--this.done].undo(rows);
    return true;
  }
  redo(rows: JournalRow[]): boolean {
    if (!this.canRedo()) return false;
    this.steps[this.done++].redo(rows);
    return true;
  }
}

// A cell's new value (or moment), made on the row itself: a row keeps
// being the same row wherever a sort or a deletion moves it.
function EditStep(row: JournalRow, before: Partial<JournalRow>, after: Partial<JournalRow>): HistoryStep {
  return {
    redo: () => { Object.assign(row, after); },
    undo: () => { Object.assign(row, before); },
  };
}

// Rows removed at their positions, put back where they were.
function DeleteStep(positions: number[], rows: JournalRow[]): HistoryStep {
  const ascending = [...new Set(positions)].filter((at) => at >= 0 && at < rows.length).sort((a, b) => a - b);
  const removed = ascending.map((at) => rows[at]);
  return {
    redo: (r) => { for (let i = ascending.length - 1; i >= 0; --i) r.splice(ascending[i], 1); },
    undo: (r) => { ascending.forEach((at, i) => r.splice(at, 0, removed[i])); },
  };
}

// Which heading's order the rows are in, if any.
interface SortShown {
  column: number;  // -1: none
  ascending: boolean;
}

// The rows in a new order (`order[to]` is the position the row comes from);
// rows added after it stay after them. The heading's arrow follows.
function SortStep(order: number[], before: SortShown, after: SortShown, show: (shown: SortShown) => void): HistoryStep {
  const back: number[] = [];
  order.forEach((from, to) => { back[from] = to; });
  const reorder = (rows: JournalRow[], by: number[]) => {
    const moved = by.map((from) => rows[from]);
    rows.splice(0, by.length, ...moved);
  };
  return {
    redo: (rows) => { reorder(rows, order); show(after); },
    undo: (rows) => { reorder(rows, back); show(before); },
  };
}
