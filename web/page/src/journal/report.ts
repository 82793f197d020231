// The pupil's report for print, laid out as the desktop's (journal/report):
// the work's title, name, class and the date, the table of rows with the
// moment and the deviations, the formulas' note, the four graphs
// (graph_svg.ts), the mean deviations and the conclusions. It is built into
// #journal-report, which journal-print.css hides on the screen and shows
// alone in print, with «Страница N из M» in the pages' margins; the
// browser's own «Save as PDF» then makes the hand-in. Every number and text
// comes from the journal's core (`view`, `facts`), in the lab's number text.

// A journal in the file's own form (doc/journal-format.md), as the page
// keeps it.
interface ReportJournal {
  pupil: string;
  class: string;
  conclusions: string;
  rows: unknown[];
}

interface ReportSummaryLine {
  rows: number;
  meanText: string;
  meanAbsoluteText: string;
}

interface ReportView {
  rows: { cells: string[] }[];
  summary: Record<'time' | 'range' | 'height', ReportSummaryLine>;
  graphs: JournalGraph[];
}

interface ReportFacts {
  columns: { title: string }[];
  tableNote: string;
}

// The journal's calls the report needs (doc/web-journal-core.md), as the
// panel's client of the page's core gives them: `view` (with no speed
// picked: the report shows the rows' default speed, as the desktop's) and
// the `facts` answer.
interface ReportCore {
  readonly facts: ReportFacts;
  view(journal: ReportJournal, speed: number | null): ReportView;
}

const ReportTexts = {
  kind: 'Лабораторная работа',
  work: 'Движение тела, брошенного под углом к горизонту',
  pupil: 'Выполнил(а):',
  className: 'Класс:',
  date: 'Дата:',
  measurements: '1. Измерения',
  graphs: '2. Графики',
  means: '3. Средние отклонения от теории',
  conclusions: '4. Выводы',
  number: '№',
  noRows: 'Измерений нет',
  empty: '—',
  summaryColumns: ['Величина', 'Число измерений', 'Среднее отклонение, %', 'Среднее по модулю, %'],
  summaryLines: [['time', 'Время полёта t'], ['range', 'Дальность L'], ['height', 'Высота подъёма H']],
} as const;

// A graph's size on paper, in CSS pixels (96 per inch): two side by side
// across the 180 mm between an A4 page's margins, 68 mm high, as the
// desktop's report places them.
const ReportGraphSize = { width: 328, height: 257 } as const;

// Lines left to write the conclusions in by hand.
const ReportRuledLines = 6;

const ReportElementId = 'journal-report';

function reportElement<K extends keyof HTMLElementTagNameMap>(
  name: K, className: string, text?: string, parent?: HTMLElement): HTMLElementTagNameMap[K] {
  const element = document.createElement(name);
  if (className) element.className = className;
  if (text !== undefined) element.textContent = text;
  parent?.appendChild(element);
  return element;
}

// "Выполнил(а): Иванова Мария", or the label and a line to fill in by hand.
function PupilLine(parent: HTMLElement, label: string, value: string): void {
  const line = reportElement('p', 'report-pupil', undefined, parent);
  line.append(`${label} `);
  if (value) line.append(value);
  else reportElement('span', 'report-blank', undefined, line);
}

function ReportTable(parent: HTMLElement, titles: string[], rows: string[][], className: string): HTMLTableElement {
  const table = reportElement('table', className, undefined, parent);
  const head = reportElement('tr', '', undefined, reportElement('thead', '', undefined, table));
  for (const title of titles) reportElement('th', '', title, head).setAttribute('scope', 'col');
  const body = reportElement('tbody', '', undefined, table);
  for (const row of rows) {
    const line = reportElement('tr', '', undefined, body);
    for (const cell of row) reportElement('td', '', cell || ReportTexts.empty, line);
  }
  return table;
}

function Heading(parent: HTMLElement, text: string): void {
  reportElement('h2', 'report-heading', text, parent);
}

function RowsTable(parent: HTMLElement, view: ReportView, facts: ReportFacts): void {
  const titles = [ReportTexts.number, ...facts.columns.map((c) => c.title)];
  if (view.rows.length === 0) {
    const table = ReportTable(parent, titles, [], 'report-rows');
    const cell = reportElement('td', 'report-no-rows', ReportTexts.noRows,
      reportElement('tr', '', undefined, table.tBodies[0]));
    cell.colSpan = titles.length;
    return;
  }
  ReportTable(parent, titles, view.rows.map((row, i) => [String(i + 1), ...row.cells]), 'report-rows');
}

function SummaryTable(parent: HTMLElement, view: ReportView): void {
  ReportTable(parent, [...ReportTexts.summaryColumns], ReportTexts.summaryLines.map(([key, name]) => {
    const line = view.summary[key];
    return [name, String(line.rows), line.meanText, line.meanAbsoluteText];
  }), 'report-summary');
}

function GraphsBlock(parent: HTMLElement, view: ReportView): void {
  for (let pair = 0; pair < 2; ++pair) {
    const row = reportElement('div', 'report-graphs', undefined, parent);
    for (const graph of view.graphs.slice(2 * pair, 2 * pair + 2)) row.appendChild(GraphSvg(graph, ReportGraphSize));
  }
}

function Conclusions(parent: HTMLElement, text: string): void {
  if (text) {
    reportElement('p', 'report-conclusions', text, parent);
    return;
  }
  for (let i = 0; i < ReportRuledLines; ++i) reportElement('div', 'report-ruled', undefined, parent);
}

// «31 декабря 2026 г.»: the day the report is printed.
function ReportDate(date: Date): string {
  return new Intl.DateTimeFormat('ru-RU', { day: 'numeric', month: 'long', year: 'numeric' }).format(date);
}

// Builds the report of the journal into #journal-report (made on first
// use, emptied on each), and returns that element.
function FillReport(journal: ReportJournal, core: ReportCore, date: Date = new Date()): HTMLElement {
  const view = core.view(journal, null);
  const facts = core.facts;
  let report = document.getElementById(ReportElementId);
  if (!report) {
    report = reportElement('section', 'journal-report');
    report.id = ReportElementId;
    document.body.appendChild(report);
  }
  report.replaceChildren();
  report.setAttribute('lang', 'ru');

  reportElement('p', 'report-kind', ReportTexts.kind, report);
  reportElement('h1', 'report-title', ReportTexts.work, report);
  reportElement('hr', 'report-rule', undefined, report);
  PupilLine(report, ReportTexts.pupil, journal.pupil);
  PupilLine(report, ReportTexts.className, journal.class);
  reportElement('p', 'report-date', `${ReportTexts.date} ${ReportDate(date)}`, report);

  Heading(report, ReportTexts.measurements);
  RowsTable(report, view, facts);
  reportElement('p', 'report-note', facts.tableNote, report);

  Heading(report, ReportTexts.graphs);
  GraphsBlock(report, view);

  Heading(report, ReportTexts.means);
  SummaryTable(report, view);

  Heading(report, ReportTexts.conclusions);
  Conclusions(report, journal.conclusions);
  return report;
}

// «Печать…»: the report of the journal, then the browser's print dialog,
// where «Save as PDF» makes the file to hand in.
function PrintReport(journal: ReportJournal, core: ReportCore): void {
  FillReport(journal, core);
  window.print();
}
