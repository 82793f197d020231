// The journal's four graphs in tabs (the desktop's narrow arrangement), each
// drawn by GraphSvg from the core's `view`, and above them the list of
// speeds for the graphs against the angle, shown where the rows hold more
// than one speed.

class JournalGraphs {
  readonly element: HTMLDivElement;
  private readonly speedRow: HTMLDivElement;
  private readonly speedList: HTMLSelectElement;
  private readonly tabs: HTMLButtonElement[] = [];
  private readonly panel: HTMLDivElement;
  private graphs: JournalGraph[] = [];
  private shown = 0;
  // The pupil's pick of the speed list, or null: the rows' default.
  chosenSpeed: number | null = null;
  onSpeedChosen: (() => void) | null = null;

  constructor() {
    this.element = document.createElement('div');
    this.element.className = 'journal-graphs';
    this.speedRow = document.createElement('div');
    this.speedRow.className = 'journal-speeds';
    const label = document.createElement('label');
    label.textContent = JournalWords.speedList;
    label.htmlFor = 'journalSpeed';
    this.speedList = document.createElement('select');
    this.speedList.id = 'journalSpeed';
    this.speedList.setAttribute('aria-label', JournalWords.speedListName);
    this.speedList.addEventListener('change', () => {
      this.chosenSpeed = Number(this.speedList.value);
      this.onSpeedChosen?.();
    });
    this.speedRow.append(label, this.speedList);
    this.speedRow.hidden = true;

    const tabList = document.createElement('div');
    tabList.className = 'journal-tabs';
    tabList.setAttribute('role', 'tablist');
    tabList.setAttribute('aria-label', JournalWords.graphs);
    this.panel = document.createElement('div');
    this.panel.className = 'journal-graph-panel';
    this.panel.id = 'journalGraphPanel';
    this.panel.setAttribute('role', 'tabpanel');
    for (const kind of Object.keys(GraphTabNames)) {
      const tab = document.createElement('button');
      tab.type = 'button';
      tab.className = 'journal-tab';
      tab.setAttribute('role', 'tab');
      tab.setAttribute('aria-controls', this.panel.id);
      tab.dataset.kind = kind;
      tab.textContent = GraphTabNames[kind];
      const i = this.tabs.length;
      tab.addEventListener('click', () => this.select(i));
      tab.addEventListener('keydown', (e) => {
        const step = e.key === 'ArrowRight' ? 1 : e.key === 'ArrowLeft' ? -1 : 0;
        if (step === 0) return;
        e.preventDefault();
        this.select((i + step + this.tabs.length) % this.tabs.length);
        this.tabs[this.shown].focus();
      });
      tabList.appendChild(tab);
      this.tabs.push(tab);
    }
    this.element.append(this.speedRow, tabList, this.panel);
  }

  // `rows`: the journal's rows the view was made of, for the speeds' texts.
  show(view: JournalView, rows: JournalRow[]): void {
    this.graphs = view.graphs;
    this.speedRow.hidden = view.speeds.length < 2;
    const options = view.speeds.map((speed) => {
      const option = document.createElement('option');
      option.value = String(speed);
      // The speed as the rows' cells write it.
      const at = rows.findIndex((row) => row.speed === speed);
      option.textContent = at >= 0 ? view.rows[at].cells[0] : String(speed);
      return option;
    });
    this.speedList.replaceChildren(...options);
    if (view.shownSpeed !== null) this.speedList.value = String(view.shownSpeed);
    this.select(this.shown);
  }

  private select(i: number): void {
    this.shown = i;
    this.tabs.forEach((tab, t) => {
      tab.setAttribute('aria-selected', String(t === i));
      tab.tabIndex = t === i ? 0 : -1;
    });
    const graph = this.graphs[i];
    if (!graph) {
      this.panel.replaceChildren();
      return;
    }
    this.panel.setAttribute('aria-label', graph.title);
    this.panel.replaceChildren(GraphSvg(graph, { width: 460, height: 320 }));
  }
}
