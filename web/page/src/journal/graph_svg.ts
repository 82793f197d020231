// One of the journal's four graphs as an SVG element, from the core's `view`
// answer (web/core/journal_api.cpp, journal/graphs): the title and which
// rows it holds, two axes with the report's round marks and their labels in
// the lab's number text, the theory's curve and the measured points, and a
// text legend. Plain SVG: a graph is a frame, a few lines, a polyline and
// circles, all from numbers the core already laid out, so a chart library
// would add weight and a second idea of axes without adding a thing shown.
// For a screen reader the graph is an image named by its title, with a
// description that lists the points.

interface JournalGraphAxis {
  min: number;
  max: number;
}

// A mark of an axis and its label in the lab's number text.
interface JournalGraphTick {
  value: number;
  text: string;
}

interface JournalGraph {
  kind: string;
  title: string;
  titleLines: string[];
  name: string;
  shows: string;
  xTitle: string;
  yTitle: string;
  x: JournalGraphAxis;
  y: JournalGraphAxis;
  xTicks: JournalGraphTick[];
  yTicks: JournalGraphTick[];
  points: [number, number][];
  description: string;
  curve: [number, number][];
  speed: number | null;
  angle: number | null;
  leftOut: number;
}

interface GraphSvgSize {
  width: number;
  height: number;
}

// The look of a graph, in CSS pixels: the desktop chart's colours.
const GraphLook = {
  font: 'DejaVu Sans, Lab Sans, sans-serif',
  titleSize: 12,
  labelSize: 10,
  curveColour: '#1f4e9a',
  curveWidth: 1.5,
  pointColour: '#c01c28',
  pointBorder: '#600e14',
  pointRadius: 4,
  gridColour: '#cdcdcd',
  tickLength: 4,
  // Room around the plot for the titles, labels and legend.
  marginLeft: 50,
  marginRight: 14,
  marginTop: 52,
  marginBottom: 56,
} as const;

const GraphTexts = {
  theory: 'Теория',
  measured: 'Измерения',
  noRows: ' — нет измерений',
  leftOut: 'Не на графике строк',
} as const;

const SvgNs = 'http://www.w3.org/2000/svg';
let graphSvgCount = 0;

function svgElement<K extends keyof SVGElementTagNameMap>(
  name: K, attributes: Record<string, string | number> = {}, parent?: Element): SVGElementTagNameMap[K] {
  const element = document.createElementNS(SvgNs, name);
  for (const [key, value] of Object.entries(attributes)) element.setAttribute(key, String(value));
  parent?.appendChild(element);
  return element;
}

function svgText(parent: Element, text: string, attributes: Record<string, string | number>): SVGTextElement {
  const element = svgElement('text', attributes, parent);
  element.textContent = text;
  return element;
}

// Which rows the graph holds, and says so when it has none of them.
function GraphShows(graph: JournalGraph): string {
  const empty = graph.points.length === 0 && (graph.speed !== null || graph.angle !== null);
  return graph.shows + (empty ? GraphTexts.noRows : '');
}

// The graph in words for a screen reader, after its name: the core's
// description (the desktop chart's: its points, at most twenty, and the
// theory's greatest value), and the rows not on it.
function GraphDescription(graph: JournalGraph): string {
  let text = `${graph.description}.`;
  if (graph.leftOut > 0) text += ` ${GraphTexts.leftOut}: ${graph.leftOut}.`;
  return text;
}

function GraphSvg(graph: JournalGraph, size: GraphSvgSize): SVGSVGElement {
  const id = `journal-graph-${++graphSvgCount}`;
  const L = GraphLook;
  const svg = svgElement('svg', {
    xmlns: SvgNs, width: size.width, height: size.height,
    viewBox: `0 0 ${size.width} ${size.height}`, role: 'img',
    'aria-labelledby': `${id}-title`, 'aria-describedby': `${id}-desc`,
    'font-family': L.font, class: 'journal-graph', 'data-kind': graph.kind,
  });
  svgElement('title', { id: `${id}-title` }, svg).textContent = graph.name;
  svgElement('desc', { id: `${id}-desc` }, svg).textContent = GraphDescription(graph);

  const plot = {
    left: L.marginLeft, top: L.marginTop,
    right: size.width - L.marginRight, bottom: size.height - L.marginBottom,
  };
  const spanX = graph.x.max - graph.x.min || 1;
  const spanY = graph.y.max - graph.y.min || 1;
  const px = (x: number) => plot.left + (x - graph.x.min) / spanX * (plot.right - plot.left);
  const py = (y: number) => plot.bottom - (y - graph.y.min) / spanY * (plot.bottom - plot.top);
  const round = (v: number) => Math.round(v * 100) / 100;

  // The title in the desktop's two lines (before «от», then from it).
  const title = svgText(svg, '', { x: size.width / 2, y: L.titleSize, 'text-anchor': 'middle',
    'font-size': L.titleSize, 'font-weight': 'bold', class: 'graph-title' });
  graph.titleLines.forEach((line, i) => {
    const span = svgElement('tspan', { x: size.width / 2, dy: i === 0 ? 0 : L.titleSize + 1 }, title);
    span.textContent = (i > 0 ? ' ' : '') + line;
  });
  const showsY = L.titleSize + graph.titleLines.length * (L.titleSize + 1) + 1;
  svgText(svg, GraphShows(graph), { x: size.width / 2, y: showsY, 'text-anchor': 'middle',
    'font-size': L.labelSize, class: 'graph-shows' });

  // The grid and the marks with their labels, then the frame over them.
  const axes = svgElement('g', { class: 'graph-axes', 'font-size': L.labelSize, fill: '#000' }, svg);
  for (const { value: tick, text } of graph.xTicks) {
    const x = round(px(tick));
    svgElement('line', { x1: x, y1: plot.top, x2: x, y2: plot.bottom, stroke: L.gridColour,
      'stroke-width': 0.6 }, axes);
    svgElement('line', { x1: x, y1: plot.bottom, x2: x, y2: plot.bottom + L.tickLength, stroke: '#000',
      class: 'x-tick', 'data-value': tick }, axes);
    svgText(axes, text, { x, y: plot.bottom + L.tickLength + L.labelSize + 1,
      'text-anchor': 'middle', class: 'x-label', 'data-value': tick });
  }
  for (const { value: tick, text } of graph.yTicks) {
    const y = round(py(tick));
    svgElement('line', { x1: plot.left, y1: y, x2: plot.right, y2: y, stroke: L.gridColour,
      'stroke-width': 0.6 }, axes);
    svgElement('line', { x1: plot.left - L.tickLength, y1: y, x2: plot.left, y2: y, stroke: '#000',
      class: 'y-tick', 'data-value': tick }, axes);
    svgText(axes, text, { x: plot.left - L.tickLength - 2, y: y + L.labelSize * 0.35,
      'text-anchor': 'end', class: 'y-label', 'data-value': tick });
  }
  svgElement('rect', { x: plot.left, y: plot.top, width: plot.right - plot.left,
    height: plot.bottom - plot.top, fill: 'none', stroke: '#000', 'stroke-width': 1 }, axes);
  svgText(axes, graph.xTitle, { x: (plot.left + plot.right) / 2,
    y: plot.bottom + L.tickLength + 2 * L.labelSize + 5, 'text-anchor': 'middle', class: 'x-title' });
  const yTitleX = 11;
  svgText(axes, graph.yTitle, { x: yTitleX, y: (plot.top + plot.bottom) / 2, 'text-anchor': 'middle',
    transform: `rotate(-90 ${yTitleX} ${(plot.top + plot.bottom) / 2})`, class: 'y-title' });

  // The curve and the points stay inside the plot.
  const clip = svgElement('clipPath', { id: `${id}-clip` }, svgElement('defs', {}, svg));
  svgElement('rect', { x: plot.left, y: plot.top, width: plot.right - plot.left,
    height: plot.bottom - plot.top }, clip);
  const inside = svgElement('g', { 'clip-path': `url(#${id}-clip)` }, svg);
  svgElement('polyline', {
    points: graph.curve.map(([x, y]) => `${round(px(x))},${round(py(y))}`).join(' '),
    fill: 'none', stroke: L.curveColour, 'stroke-width': L.curveWidth, 'stroke-linejoin': 'round',
    class: 'graph-curve',
  }, inside);
  const points = svgElement('g', { class: 'graph-points', fill: L.pointColour, stroke: L.pointBorder }, inside);
  for (const [x, y] of graph.points)
    svgElement('circle', { cx: round(px(x)), cy: round(py(y)), r: L.pointRadius }, points);

  // The legend: a stroke of the curve and a point, each with its word.
  const legend = svgElement('g', { class: 'graph-legend', 'font-size': L.labelSize }, svg);
  const legendY = size.height - 6;
  const middle = size.width / 2;
  svgElement('line', { x1: middle - 92, y1: legendY - 3.5, x2: middle - 72, y2: legendY - 3.5,
    stroke: L.curveColour, 'stroke-width': L.curveWidth }, legend);
  svgText(legend, GraphTexts.theory, { x: middle - 68, y: legendY });
  svgElement('circle', { cx: middle + 10, cy: legendY - 3.5, r: L.pointRadius, fill: L.pointColour,
    stroke: L.pointBorder }, legend);
  svgText(legend, GraphTexts.measured, { x: middle + 18, y: legendY });
  return svg;
}
