// The journal's table: real table markup (a caption, headings with
// scope, each row headed by its number) over the core's `view`, each cell
// named as the desktop's spoken cells («L = 19,5 см», «L не измерена»,
// «Момент: падение») and with its tip, both the core's. One Tab stop, as a spreadsheet's dialog has: the
// arrows move between the cells and onto the headings (Enter or Space
// there sorts), Enter or F2 edits a cell, typing starts an edit with what
// is typed, Escape cancels it; Shift with the arrows up and down selects
// rows, Ctrl+A all of them, and Delete removes the selected rows (or the
// current one) in one step.

interface JournalTableActions {
  // A cell's typed text: null once taken, else why it was refused.
  commit(row: number, column: number, text: string): string | null;
  refused(message: string): void;
  remove(rows: number[]): void;
  sort(column: number): void;
}

interface CellPlace {
  row: number;     // -1: the headings
  column: number;  // 0..8
}

class JournalTable {
  readonly element: HTMLTableElement;
  private readonly head: HTMLTableRowElement;
  private readonly body: HTMLTableSectionElement;
  private readonly headings: HTMLTableCellElement[] = [];
  private view: JournalView | null = null;
  private current: CellPlace = { row: -1, column: 0 };
  private editor: HTMLInputElement | null = null;
  // The rows selected, from the anchor to the current row, or none.
  private anchor: number | null = null;
  private selected: number[] = [];
  // Each shown row's texts, to tell which rows a new view changed.
  private shownRows: string[] = [];

  constructor(private readonly facts: JournalFacts, private readonly texts: JournalTexts,
    private readonly actions: JournalTableActions) {
    this.element = document.createElement('table');
    this.element.className = 'journal-table';
    const caption = this.element.createCaption();
    caption.textContent = JournalWords.table;
    const thead = this.element.createTHead();
    this.head = thead.insertRow();
    const corner = document.createElement('td');
    corner.className = 'row-number';
    this.head.appendChild(corner);
    facts.columns.forEach((column, c) => {
      const th = document.createElement('th');
      th.scope = 'col';
      th.textContent = column.title;
      th.tabIndex = -1;
      th.setAttribute('aria-sort', 'none');
      if (column.moment) th.title = texts.momentTip;
      th.addEventListener('click', () => { this.moveTo({ row: -1, column: c }); this.actions.sort(c); });
      this.head.appendChild(th);
      this.headings.push(th);
    });
    this.body = this.element.createTBody();
    this.element.addEventListener('keydown', (e) => this.onKey(e));
    this.element.addEventListener('click', (e) => this.onClick(e));
    this.element.addEventListener('dblclick', (e) => {
      const place = this.placeOf(e.target);
      if (place && place.row >= 0) this.edit('');
    });
    this.setTabStop();
  }

  rowCount(): number { return this.view?.rows.length ?? 0; }
  editing(): boolean { return this.editor !== null; }

  // The rows and the heading's order as they now are; the current cell
  // keeps its place (the keyboard's focus too, if it was in the table).
  show(view: JournalView, sort: SortShown): void {
    const hadFocus = this.element.contains(document.activeElement);
    this.editor = null;
    this.view = view;
    this.headings.forEach((th, c) => {
      th.setAttribute('aria-sort', sort.column !== c ? 'none' : sort.ascending ? 'ascending' : 'descending');
    });
    // Only the rows whose texts changed are made again: a «стоп» or an
    // edit touches one row of hundreds.
    const before = this.shownRows;
    this.shownRows = view.rows.map((row) => JSON.stringify([row.cells, row.spoken, row.tips]));
    const body = this.body;
    while (body.rows.length > view.rows.length) body.deleteRow(-1);
    view.rows.forEach((row, r) => {
      if (r < body.rows.length && before[r] === this.shownRows[r]) return;
      const tr = this.makeRow(row, r);
      if (r < body.rows.length) body.replaceChild(tr, body.rows[r]);
      else body.appendChild(tr);
    });
    // The rows have changed: the selection is gone with them.
    this.select(null, []);
    this.current.row = Math.min(this.current.row, view.rows.length - 1);
    this.current.column = Math.max(0, this.current.column);
    this.setTabStop();
    if (hadFocus) this.cellAt(this.current).focus();
  }

  private makeRow(row: JournalView['rows'][number], r: number): HTMLTableRowElement {
    const tr = document.createElement('tr');
    const number = document.createElement('th');
    number.scope = 'row';
    number.className = 'row-number';
    number.textContent = String(r + 1);
    tr.appendChild(number);
    row.cells.forEach((text, c) => {
      const td = document.createElement('td');
      td.textContent = text;
      td.tabIndex = -1;
      td.setAttribute('aria-label', row.spoken[c]);
      const tip = row.tips[c];
      if (tip) td.title = tip;
      if (!this.facts.columns[c].moment) td.className = 'number';
      if (this.facts.columns[c].deviation) td.classList.add('deviation');
      tr.appendChild(td);
    });
    return tr;
  }

  // Makes a cell the current one (the table's Tab stop), without the focus.
  setCurrent(place: CellPlace): void {
    this.current = { ...place };
    this.setTabStop();
  }
  focus(): void { this.cellAt(this.current).focus(); }

  // A place past the rows drawn so far (a row about to be drawn) is its
  // column's heading until then.
  private cellAt(place: CellPlace): HTMLElement {
    if (place.row < 0 || place.row >= this.body.rows.length) return this.headings[place.column];
    return this.body.rows[place.row].cells[place.column + 1];
  }

  private setTabStop(): void {
    this.element.querySelectorAll<HTMLElement>('[tabindex="0"]').forEach((e) => { e.tabIndex = -1; });
    this.cellAt(this.current).tabIndex = 0;
  }

  private moveTo(place: CellPlace): void {
    const last = this.rowCount() - 1;
    this.current = {
      row: Math.max(-1, Math.min(last, place.row)),
      column: Math.max(0, Math.min(this.facts.columns.length - 1, place.column)),
    };
    this.setTabStop();
    this.cellAt(this.current).focus();
  }

  private placeOf(target: EventTarget | null): CellPlace | null {
    const cell = (target as Element | null)?.closest?.('td, th');
    if (!cell || !this.element.contains(cell) || cell.classList.contains('row-number')) return null;
    const tr = cell.parentElement as HTMLTableRowElement;
    const column = (cell as HTMLTableCellElement).cellIndex - 1;
    return { row: tr === this.head ? -1 : tr.sectionRowIndex, column };
  }

  private onClick(e: MouseEvent): void {
    if (this.editor && e.target === this.editor) return;
    const place = this.placeOf(e.target);
    if (place && place.row >= 0) this.moveTo(place);
  }

  private onKey(e: KeyboardEvent): void {
    if (this.editor) return;  // the editor's own keys
    if (e.altKey || e.metaKey) return;
    const at = this.current;
    const moves: Record<string, CellPlace> = {
      ArrowUp: { row: at.row - 1, column: at.column }, ArrowDown: { row: at.row + 1, column: at.column },
      ArrowLeft: { row: at.row, column: at.column - 1 }, ArrowRight: { row: at.row, column: at.column + 1 },
      Home: { row: e.ctrlKey ? 0 : at.row, column: 0 },
      End: { row: e.ctrlKey ? this.rowCount() - 1 : at.row, column: this.facts.columns.length - 1 },
    };
    if (moves[e.key] && !e.shiftKey) {
      e.preventDefault();
      this.select(null, []);
      this.moveTo(moves[e.key]);
      return;
    }
    if (e.shiftKey && (e.key === 'ArrowUp' || e.key === 'ArrowDown') && at.row >= 0) {
      e.preventDefault();
      const anchor = this.anchor ?? at.row;
      this.moveTo({ row: Math.max(0, at.row + (e.key === 'ArrowUp' ? -1 : 1)), column: at.column });
      this.selectRange(anchor, this.current.row);
      return;
    }
    if (e.ctrlKey && e.code === 'KeyA' && this.rowCount() > 0) {
      e.preventDefault();
      this.selectRange(0, this.rowCount() - 1);
      return;
    }
    if (e.ctrlKey) return;
    if (at.row < 0) {
      if (e.key === 'Enter' || e.key === ' ') {
        e.preventDefault();
        this.actions.sort(at.column);
      }
      return;
    }
    if (e.key === 'Enter' || e.key === 'F2') {
      e.preventDefault();
      this.edit(null);
    } else if (e.key === 'Delete') {
      e.preventDefault();
      this.actions.remove(this.selected.length > 0 ? [...this.selected] : [at.row]);
    } else if (e.key.length === 1 && e.key !== ' ') {
      e.preventDefault();
      this.edit(e.key);
    }
  }

  private selectRange(from: number, to: number): void {
    const rows: number[] = [];
    for (let r = Math.min(from, to); r <= Math.max(from, to); ++r) rows.push(r);
    this.select(from, rows);
  }

  private select(anchor: number | null, rows: number[]): void {
    for (const r of this.selected) this.body.rows[r]?.classList.remove('selected');
    this.anchor = anchor;
    this.selected = rows;
    for (const r of rows) this.body.rows[r]?.classList.add('selected');
  }

  // The rows «Удалить строки» removes: the selected ones, or the current.
  rowsToRemove(): number[] {
    if (this.selected.length > 0) return [...this.selected];
    return this.current.row >= 0 ? [this.current.row] : [];
  }

  // Opens the current cell's editor: on its text (null) or on what was
  // typed. The deviations are the theory's: they say so instead.
  private edit(typed: string | null): void {
    const at = { ...this.current };
    if (at.row < 0 || !this.view) return;
    if (this.facts.columns[at.column].deviation) {
      this.actions.refused(this.texts.deviationNotTyped);
      return;
    }
    const cell = this.cellAt(at);
    const editor = document.createElement('input');
    editor.type = 'text';
    editor.className = 'cell-editor';
    editor.spellcheck = false;
    editor.autocomplete = 'off';
    editor.setAttribute('aria-label', this.facts.columns[at.column].title);
    editor.value = typed ?? this.view.rows[at.row].cells[at.column];
    cell.replaceChildren(editor);
    this.editor = editor;
    editor.focus();
    editor.setSelectionRange(editor.value.length, editor.value.length);
    let closed = false;
    const close = (commit: boolean) => {
      if (closed) return;
      closed = true;
      this.editor = null;
      if (!commit) {
        cell.textContent = this.view!.rows[at.row].cells[at.column];
        cell.focus();
        return;
      }
      cell.focus();
      const refusal = this.actions.commit(at.row, at.column, editor.value);
      if (refusal !== null) {
        cell.textContent = this.view!.rows[at.row].cells[at.column];
        this.actions.refused(refusal);
      }
    };
    editor.addEventListener('keydown', (e) => {
      // The editor's keys end here: the table would take Enter again.
      if (e.key === 'Enter' || e.key === 'Escape') {
        e.preventDefault();
        e.stopPropagation();
        close(e.key === 'Enter');
      } else if (e.key === 'Tab') {
        close(true);
      }
    });
    editor.addEventListener('blur', () => {
      if (!closed && document.contains(editor)) {
        closed = true;
        this.editor = null;
        const refusal = this.actions.commit(at.row, at.column, editor.value);
        if (refusal !== null) {
          cell.textContent = this.view!.rows[at.row].cells[at.column];
          this.actions.refused(refusal);
        }
      }
    });
  }
}
