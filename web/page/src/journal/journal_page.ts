// The lab journal on the page, beside the lab where the page is wide enough
// and under it otherwise: the lab's listener (lab_contract.ts), as the
// desktop's LabJournal and its window are. Made hidden with the page and
// shown by Ctrl+J or the «Журнал» button; while it is hidden, «стоп» writes
// nothing and the lab is exactly as without it. The journal is kept in the
// file's own form and handed whole to the core (journal_core.ts) for every
// number, text, check and file.

class JournalPage implements LabListener {
  private readonly root: HTMLElement;
  private readonly content: HTMLDivElement;
  private readonly opener: HTMLButtonElement;
  private readonly heading: HTMLHeadingElement;
  private readonly pupil: HTMLInputElement;
  private readonly className: HTMLInputElement;
  private readonly conclusions: HTMLTextAreaElement;
  private readonly summary: HTMLDivElement;
  private readonly status: HTMLDivElement;
  private readonly undoButton: HTMLButtonElement;
  private readonly redoButton: HTMLButtonElement;
  private readonly fileInput: HTMLInputElement;
  private readonly table: JournalTable;
  private readonly graphs = new JournalGraphs();
  private readonly dialog: JournalDialog;
  private readonly history = new JournalHistory();
  private readonly recovery = new JournalRecovery();
  private journal: JournalData;
  private sortShown: SortShown = { column: -1, ascending: true };
  private modified = false;
  private fileName = '';
  // The row the last «стоп» made, and its values as the stop (or the ticks
  // after it) left them: single ticks go on measuring it until the pupil
  // changes its launch, time or moment.
  private followed: JournalRow | null = null;
  private followedValues: JournalRow | null = null;

  constructor(private readonly core: JournalCore) {
    this.journal = core.emptyJournal();
    this.opener = document.createElement('button');
    this.opener.type = 'button';
    this.opener.id = 'journalOpener';
    this.opener.className = 'journal-button';
    this.opener.textContent = JournalPageWords.openJournal;
    this.opener.setAttribute('aria-keyshortcuts', 'Control+J');
    this.opener.addEventListener('click', () => this.JournalRequested());

    this.root = document.createElement('aside');
    this.root.id = 'journal';
    this.root.hidden = true;
    this.root.setAttribute('aria-label', core.texts.caption);
    this.content = document.createElement('div');
    this.content.className = 'journal-content';
    this.root.appendChild(this.content);
    this.dialog = new JournalDialog(this.root, this.content, core.texts.caption);

    this.heading = document.createElement('h2');

    const bar = document.createElement('div');
    bar.className = 'journal-toolbar';
    bar.setAttribute('role', 'toolbar');
    const button = (id: string, text: string, action: () => void, keys = '') => {
      const b = document.createElement('button');
      b.type = 'button';
      b.id = id;
      b.className = 'journal-button';
      b.textContent = text;
      if (keys) b.setAttribute('aria-keyshortcuts', keys);
      b.addEventListener('click', action);
      bar.appendChild(b);
      return b;
    };
    this.fileInput = document.createElement('input');
    this.fileInput.type = 'file';
    this.fileInput.id = 'journalFile';
    // The file chooser matches one suffix: «.json» of «.lab.json».
    this.fileInput.accept = '.json,application/json';
    this.fileInput.hidden = true;
    this.fileInput.addEventListener('change', () => void this.OpenChosenFile());
    button('journalOpen', JournalWords.open, () => this.fileInput.click(), 'Control+O');
    button('journalSave', JournalWords.save, () => this.Save(), 'Control+S');
    button('journalCsv', JournalWords.exportCsv, () => this.ExportCsv());
    button('journalPrint', JournalWords.print, () => PrintReport(this.journal, this.core), 'Control+P');
    this.undoButton = button('journalUndo', JournalWords.undo, () => this.Undo(), 'Control+Z');
    this.redoButton = button('journalRedo', JournalWords.redo, () => this.Redo(), 'Control+Y');
    button('journalDelete', JournalWords.deleteRows, () => this.DeleteSelectedRows(), 'Delete');
    button('journalClose', JournalWords.close, () => this.Close());
    bar.appendChild(this.fileInput);

    const who = document.createElement('div');
    who.className = 'journal-who';
    const field = (id: string, label: string, maxLength: number) => {
      const l = document.createElement('label');
      l.htmlFor = id;
      l.textContent = label;
      const input = document.createElement('input');
      input.type = 'text';
      input.id = id;
      input.maxLength = maxLength;
      input.autocomplete = 'off';
      who.append(l, input);
      return input;
    };
    this.pupil = field('journalPupil', JournalWords.pupil, core.facts.pupil);
    this.className = field('journalClass', JournalWords.className, core.facts.class);
    this.pupil.addEventListener('input', () => { this.journal.pupil = this.pupil.value; this.Changed(false); });
    this.className.addEventListener('input', () => { this.journal.class = this.className.value; this.Changed(false); });

    this.table = new JournalTable(core.facts, core.texts, {
      commit: (row, column, text) => this.SetCellText(row, column, text),
      refused: (message) => void this.dialog.tell(message),
      remove: (rows) => this.RemoveRows(rows),
      sort: (column) => this.SortBy(column),
    });
    const tableBox = document.createElement('div');
    tableBox.className = 'journal-table-box';
    tableBox.appendChild(this.table.element);

    this.summary = document.createElement('div');
    this.summary.className = 'journal-summary';
    this.summary.id = 'journalSummary';
    // A stop of Tab, so that the keyboard reaches it and a screen reader
    // reads it there.
    this.summary.tabIndex = 0;
    this.summary.setAttribute('aria-label', core.texts.summaryName);

    const conclusionsLabel = document.createElement('label');
    conclusionsLabel.htmlFor = 'journalConclusions';
    conclusionsLabel.textContent = JournalWords.conclusions;
    this.conclusions = document.createElement('textarea');
    this.conclusions.id = 'journalConclusions';
    this.conclusions.maxLength = core.facts.conclusions;
    this.conclusions.rows = 4;
    this.conclusions.addEventListener('input', () => {
      this.journal.conclusions = this.conclusions.value;
      if (this.conclusions.value.length >= core.facts.conclusions)
        this.Say(fillWords(JournalWords.conclusionsLimit, core.facts.conclusionsText));
      this.Changed(false);
    });

    this.status = document.createElement('div');
    this.status.className = 'journal-status';
    this.status.id = 'journalStatus';
    this.status.setAttribute('role', 'status');

    const tablePart = document.createElement('div');
    tablePart.className = 'journal-table-part';
    tablePart.append(who, tableBox, this.summary, conclusionsLabel, this.conclusions);
    const parts = document.createElement('div');
    parts.className = 'journal-parts';
    parts.append(tablePart, this.graphs.element);
    this.graphs.onSpeedChosen = () => this.Redraw();
    this.content.append(this.heading, bar, parts, this.status);

    const lab = document.getElementById('lab')!;
    lab.after(this.opener, this.root);
    this.root.addEventListener('keydown', (e) => this.OnKey(e));
    window.addEventListener('beforeunload', (e) => {
      if (!this.HasUnsavedWork()) return;
      e.preventDefault();
      e.returnValue = '';
    });
    // The last moments' typing, when the page is left or hidden.
    window.addEventListener('pagehide', () => { if (this.copyTimer !== null) this.WriteRecoveryCopy(); });
    document.addEventListener('visibilitychange', () => {
      if (document.visibilityState === 'hidden' && this.copyTimer !== null) this.WriteRecoveryCopy();
    });
    window.addEventListener('languagechange', () => this.core.setSeparator(JournalPage.Separator()));
    this.Redraw();
    this.UpdateTitle();
  }

  // The lab's decimal separator, as the lab reads it from the locale.
  static Separator(): string {
    const part = new Intl.NumberFormat().formatToParts(1.5).find((p) => p.type === 'decimal');
    return part?.value ?? '.';
  }

  // -------------------------------------------------------------------------
  // The lab's listener.

  FlightStopped(flight: StoppedFlight): void {
    if (!this.IsShown()) return;
    this.followed = null;
    const moment = MomentOfStop(flight.moment);
    // The limits and the rows' number decide; the core says so in the
    // desktop's status line either way.
    const stop = this.core.stop(flight.speed, flight.angle, flight.timeS, moment, this.journal.rows.length);
    if (!stop.added) {
      this.Say(stop.message);
      return;
    }
    const row: JournalRow = {
      speed: flight.speed, angle: flight.angle, time_s: flight.timeS, range_cm: null, height_cm: null, moment,
    };
    this.journal.rows.push(row);
    this.followed = row;
    this.followedValues = { ...row };
    const at = this.journal.rows.length - 1;
    // The pupil who turns to the journal types the range straight away;
    // the lab keeps the keyboard until then.
    this.table.setCurrent({ row: at, column: RangeColumn });
    this.Changed(true);
    this.Say(stop.message);
  }

  FlightStepped(flight: StoppedFlight): void {
    if (!this.IsShown() || this.followed === null || this.followedValues === null) return;
    const at = this.journal.rows.indexOf(this.followed);
    const now = this.followed, then = this.followedValues;
    // The pupil's own changes win: a row whose launch, time or moment was
    // changed by hand is the pupil's from then on.
    const untouched = at >= 0 && now.speed === then.speed && now.angle === then.angle &&
      now.time_s === then.time_s && now.moment === then.moment;
    if (!untouched || !SameValue(flight.speed, now.speed) || !SameValue(flight.angle, now.angle) ||
        this.core.stopProblem(now.speed, now.angle, flight.timeS) !== null) {
      this.followed = null;
      return;
    }
    now.time_s = flight.timeS;
    now.moment = MomentOfStop(flight.moment);
    this.followedValues = { ...now };
    this.Changed(true);
    this.Say(this.core.stepMessage(at + 1, now.time_s, now.moment));
  }

  JournalRequested(): void {
    this.Show();
    this.table.focus();
  }

  // «выход» starts the lab again on the same page: the journal stays, with
  // its rows. The page's closing is warned of by beforeunload.
  LabMayClose(): boolean { return true; }

  // -------------------------------------------------------------------------
  // What the page's tests read.

  current(): JournalData { return JSON.parse(JSON.stringify(this.journal)) as JournalData; }
  isModified(): boolean { return this.modified; }
  message(): string | null { return this.dialog.message(); }
  view(): JournalView | null { return this.lastView; }

  // -------------------------------------------------------------------------
  // Showing.

  IsShown(): boolean { return !this.root.hidden; }

  Show(): void {
    this.root.hidden = false;
    document.body.classList.add('journal-open');
  }

  // Hidden, the journal keeps its rows and its copy; the lab is as it was.
  private Close(): void {
    this.root.hidden = true;
    document.body.classList.remove('journal-open');
    this.opener.focus();
  }

  // Offers back the copies pages that are gone left without saving, newest
  // first, as the desktop does at its start: taken, a copy shows as unsaved
  // work (and the rest wait for a later page); declined, it is kept aside
  // and the next is offered; unreadable, the pupil is told why and it is
  // kept aside too. The copies of pages still open are theirs, not offered.
  async OfferRecovery(): Promise<void> {
    for (const copy of await this.recovery.left()) {
      const read = this.core.read(new TextEncoder().encode(copy.text), 'recovery.lab.json');
      if ('error' in read) {
        this.Show();
        this.recovery.moveAside('unreadable', copy);
        await this.dialog.tell(fillWords(JournalWords.unreadableCopy, read.error));
        continue;
      }
      if (IsEmptyJournal(read.journal)) {
        this.recovery.drop(copy);
        continue;
      }
      this.Show();
      const answer = await this.dialog.ask(fillWords(JournalWords.restore, read.journal.rows.length),
        [JournalWords.restoreButton, JournalWords.declineButton]);
      if (answer === 0) {
        this.SetJournal(read.journal, '', true);
        if (!this.recovery.adopt(copy, read.journal)) this.Say(JournalPageWords.copyRefused);
        return;
      }
      this.recovery.moveAside('declined', copy);
      this.Close();
    }
  }

  // This page's recovery copy's key in localStorage (for the tests).
  RecoveryCopyKey(): string { return this.recovery.copyKey(); }

  // -------------------------------------------------------------------------
  // Editing.

  // A cell's typed text: null once taken (or unchanged), else the desktop's
  // sentence of why not.
  private SetCellText(at: number, column: number, text: string): string | null {
    const facts = this.core.facts.columns[column];
    const row = this.journal.rows[at];
    if (!row || facts.deviation) return this.core.texts.deviationNotTyped;
    if (facts.moment) {
      const moment = this.core.moment(text);
      if (moment === null) return this.core.texts.momentNotAWord;
      // A row of an old file keeps the moment its values tell until one is
      // set, and an undo gives it back that state.
      if (row.moment === moment) return null;
      this.Push(EditStep(row, { moment: row.moment }, { moment }));
      return null;
    }
    const answer = this.core.value(facts.quantity, text);
    if (!answer.accepted) return answer.message;
    const key = RowKeys[facts.quantity];
    if (row[key] === answer.value) return null;
    this.Push(EditStep(row, { [key]: row[key] }, { [key]: answer.value }));
    return null;
  }

  private RemoveRows(positions: number[]): void {
    const inside = positions.filter((at) => at >= 0 && at < this.journal.rows.length);
    if (inside.length === 0) return;
    this.Push(DeleteStep(inside, this.journal.rows));
  }

  private DeleteSelectedRows(): void { this.RemoveRows(this.table.rowsToRemove()); }

  // A heading's click: from the lowest value first, the same heading again
  // the other way.
  private SortBy(column: number): void {
    const ascending = !(this.sortShown.column === column && this.sortShown.ascending);
    const order = this.core.sortOrder(this.journal, column, ascending);
    const after = { column, ascending };
    if (order.every((from, to) => from === to)) {
      this.sortShown = after;  // already in that order: nothing to undo
      this.Redraw();
      return;
    }
    this.Push(SortStep(order, { ...this.sortShown }, after, (shown) => { this.sortShown = shown; }));
  }

  private Push(step: HistoryStep): void {
    this.history.push(step, this.journal.rows);
    this.Changed(true);
  }

  private Undo(): void { if (this.history.undo(this.journal.rows)) this.Changed(true); }
  private Redo(): void { if (this.history.redo(this.journal.rows)) this.Changed(true); }

  // Every change: drawn again (the rows), marked unsaved, copied. A row is
  // copied at once; typing is copied when it pauses (and when the page is
  // left), so that a journal of thousands of rows is not written again at
  // every key.
  private Changed(rowsChanged: boolean): void {
    if (rowsChanged) this.Redraw();
    this.modified = true;
    this.UpdateTitle();
    if (rowsChanged) {
      this.WriteRecoveryCopy();
    } else {
      if (this.copyTimer !== null) window.clearTimeout(this.copyTimer);
      this.copyTimer = window.setTimeout(() => this.WriteRecoveryCopy(), TypingCopyPauseMs);
    }
  }
  private copyTimer: number | null = null;

  private WriteRecoveryCopy(): void {
    if (this.copyTimer !== null) window.clearTimeout(this.copyTimer);
    this.copyTimer = null;
    if (!this.modified || IsEmptyJournal(this.journal)) {
      this.recovery.remove();
      return;
    }
    if (!this.recovery.write(this.journal)) this.Say(JournalPageWords.copyRefused);
  }

  private Redraw(): void {
    const view = this.core.view(this.journal, this.graphs.chosenSpeed);
    this.lastView = view;
    this.table.show(view, this.sortShown);
    this.summary.textContent = view.summaryText;
    this.graphs.show(view, this.journal.rows);
    this.undoButton.disabled = !this.history.canUndo();
    this.redoButton.disabled = !this.history.canRedo();
  }
  private lastView: JournalView | null = null;

  private SetJournal(journal: JournalData, fileName: string, modified: boolean): void {
    this.journal = journal;
    this.pupil.value = journal.pupil;
    this.className.value = journal.class;
    this.conclusions.value = journal.conclusions;
    this.history.clear();
    this.sortShown = { column: -1, ascending: true };
    this.followed = null;
    this.graphs.chosenSpeed = null;
    this.table.setCurrent({ row: journal.rows.length > 0 ? 0 : -1, column: 0 });
    this.fileName = fileName;
    this.modified = modified;
    this.Redraw();
    this.UpdateTitle();
    if (modified) this.WriteRecoveryCopy();
  }

  private HasUnsavedWork(): boolean { return this.modified && !IsEmptyJournal(this.journal); }

  private UpdateTitle(): void {
    this.heading.textContent = this.core.texts.caption + (this.fileName ? ` — ${this.fileName}` : '') +
      (this.HasUnsavedWork() ? ' *' : '');
  }

  private Say(text: string): void { this.status.textContent = text; }

  // -------------------------------------------------------------------------
  // Files.

  // The name «Сохранить» and the CSV suggest: the file's own, else the
  // pupil's name.
  private BaseName(): string {
    const suffix = this.core.facts.suffix;
    if (this.fileName.endsWith(suffix)) return this.fileName.slice(0, -suffix.length);
    return JournalFiles.safeName(this.journal.pupil, 'journal');
  }

  private Save(): boolean {
    const name = this.BaseName() + this.core.facts.suffix;
    const written = this.core.write(this.journal, name);
    if ('error' in written) {
      void this.dialog.tell(written.error);
      return false;
    }
    JournalFiles.download(written.text, name, 'application/json');
    this.fileName = name;
    this.modified = false;
    this.WriteRecoveryCopy();  // saved: the copy goes
    this.UpdateTitle();
    this.Say(fillWords(JournalWords.saved, name));
    return true;
  }

  private ExportCsv(): void {
    const name = `${this.BaseName()}.csv`;
    JournalFiles.download(this.core.csv(this.journal, JournalPage.Separator()), name, 'text/csv');
    this.Say(fillWords(JournalWords.csvSaved, name));
  }

  // «Открыть…»: the file is read and checked first; unsaved work asks to
  // be saved only once there is a journal to replace it, and nothing is
  // lost on any other path.
  private async OpenChosenFile(): Promise<void> {
    const file = this.fileInput.files?.[0];
    this.fileInput.value = '';
    if (!file) return;
    // A file over the limit is refused unread: its first bytes past the
    // limit are enough for the core to say so.
    const bytes = new Uint8Array(await file.slice(0, this.core.facts.fileBytes + 1).arrayBuffer());
    const read = this.core.read(bytes, file.name);
    if ('error' in read) {
      await this.dialog.tell(read.error);
      return;
    }
    if (this.HasUnsavedWork()) {
      const answer = await this.dialog.ask(JournalWords.unsaved,
        [JournalWords.saveButton, JournalWords.discardButton, JournalWords.cancelButton]);
      if (answer === 2 || (answer === 0 && !this.Save())) return;
    }
    this.recovery.remove();
    this.SetJournal(read.journal, file.name, false);
    this.Say(fillWords(JournalWords.opened, file.name));
  }

  // -------------------------------------------------------------------------
  // Keys.

  private OnKey(e: KeyboardEvent): void {
    if (!e.ctrlKey || e.altKey || e.metaKey || this.dialog.isOpen()) return;
    const typing = e.target instanceof HTMLInputElement || e.target instanceof HTMLTextAreaElement;
    const key = e.code;
    if (key === 'KeyS') { e.preventDefault(); this.Save(); }
    else if (key === 'KeyO') { e.preventDefault(); this.fileInput.click(); }
    else if (typing) return;  // the field's own undo
    else if (key === 'KeyZ' && !e.shiftKey) { e.preventDefault(); this.Undo(); }
    else if (key === 'KeyY' || (key === 'KeyZ' && e.shiftKey)) { e.preventDefault(); this.Redo(); }
  }
}

const RangeColumn = 4;
// How long typing pauses before its recovery copy is written, ms.
const TypingCopyPauseMs = 500;

function MomentOfStop(moment: StoppedFlight['moment']): JournalMoment {
  return moment === 'Landing' ? 'landing' : moment === 'Top' ? 'top' : 'in_flight';
}

// The journal's SameValue (journal/model/speed_choice): equal but for the
// last bits.
function SameValue(a: number, b: number): boolean {
  return Math.abs(a - b) <= 1e-9 * Math.max(Math.abs(a), Math.abs(b));
}

function IsEmptyJournal(journal: JournalData): boolean {
  return journal.rows.length === 0 && journal.pupil === '' && journal.class === '' && journal.conclusions === '';
}
