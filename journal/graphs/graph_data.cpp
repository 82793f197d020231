#include "journal/graphs/graph_data.h"

#include <algorithm>
#include <cmath>

#include "journal/model/deviation.h"
#include "journal/model/speed_choice.h"
#include "journal/model/theory.h"
#include "journal/model/value_text.h"
#include "model/number_text.h"
#include "texts/journal_texts.h"

namespace lab::journal {

namespace {

// Samples of the curve: every half degree over 0..90°, 100 steps of speed.
constexpr int CurveSteps = 180;

// The titles of a graph of one kind: GraphTitles is in the order of GraphKind.
const texts::GraphWords& TextsOf(GraphKind kind) {
  return texts::GraphTitles.at(static_cast<std::size_t>(kind));
}

Quantity GraphedQuantity(GraphKind kind) {
  switch (kind) {
    case GraphKind::TimeByAngle: return Quantity::Time;
    case GraphKind::HeightByAngle: return Quantity::Height;
    case GraphKind::RangeByAngle:
    case GraphKind::RangeBySpeed: return Quantity::Range;
  }
  return Quantity::Range;
}

// The row's point on the graph, none when it does not belong to it.
std::optional<GraphPoint> PointOf(GraphKind kind, const Measurement& row,
                                  std::optional<double> speed) {
  const bool belongs = kind == GraphKind::RangeBySpeed ? SameValue(row.angle, SpeedGraphAngle)
                                                       : speed && SameValue(row.speed, *speed);
  if (!belongs) return std::nullopt;
  // The time of flight is the landing's; a value counts where the row's
  // moment compares it with the theory.
  if (kind == GraphKind::TimeByAngle && MomentOf(row) != StopMoment::Landing) return std::nullopt;
  if (!ComparedWithTheory(row, GraphedQuantity(kind))) return std::nullopt;
  const std::optional<double> y = ValueOf(row, GraphedQuantity(kind));
  if (!y) return std::nullopt;
  return GraphPoint{kind == GraphKind::RangeBySpeed ? row.speed : row.angle, *y};
}

// About a fifth of the axis, rounded up to 1, 2, 2.5 or 5 times a power of ten.
double TickStep(double span, bool angles) {
  if (angles) return span > 90 ? 30 : 15;
  const double raw = span / 5;
  const double power = std::pow(10.0, std::floor(std::log10(raw)));
  for (double m : {1.0, 2.0, 2.5, 5.0})
    if (m * power >= raw * (1 - 1e-9)) return m * power;
  return 10 * power;
}

// The fewest decimals that write every multiple of the step (2 for 0,25);
// none (-1) for a step too small for fixed decimals.
int StepDecimals(double step) {
  double scaled = step;
  for (int decimals = 0; decimals <= 15; ++decimals, scaled *= 10)
    if (std::fabs(scaled - std::round(scaled)) <= 1e-6 * scaled) return decimals;
  return -1;
}

constexpr double MostTickSteps = 12;

// «точка» after a number: 1 точка, 2 точки, 5 точек, 21 точка.
std::string Points(size_t count) {
  const size_t last = count % 10;
  const size_t lastTwo = count % 100;
  const char* word = (last == 1 && lastTwo != 11)                                 ? "точка"
                     : (last >= 2 && last <= 4 && (lastTwo < 12 || lastTwo > 14)) ? "точки"
                                                                                  : "точек";
  return std::to_string(count) + " " + word;
}

// The points the description lists before it says how many more.
constexpr size_t DescribedPoints = 20;

}  // namespace

std::string GraphDescription(const GraphData& graph) {
  const bool bySpeed = graph.kind == GraphKind::RangeBySpeed;
  const auto at = [&](double x) { return ValueText(x) + (bySpeed ? " см/с" : "°"); };
  const std::string unit = graph.kind == GraphKind::TimeByAngle ? " с" : " см";
  std::string text;
  if (graph.points.empty()) {
    text = "нет точек";
  } else {
    text = Points(graph.points.size()) + ":";
    for (size_t i = 0; i < graph.points.size() && i < DescribedPoints; ++i)
      text += std::string(i == 0 ? " " : "; ") + "при " + at(graph.points[i].x) + " — " +
              ValueText(graph.points[i].y) + unit;
    if (graph.points.size() > DescribedPoints)
      text += "; и ещё " + std::to_string(graph.points.size() - DescribedPoints);
  }
  if (graph.curve.empty()) return text;
  const auto top =
      std::max_element(graph.curve.begin(), graph.curve.end(),
                       [](const GraphPoint& a, const GraphPoint& b) { return a.y < b.y; });
  const char* greatest = graph.kind == GraphKind::TimeByAngle ? "наибольшее время полёта"
                         : graph.kind == GraphKind::HeightByAngle ? "наибольшая высота подъёма"
                                                                  : "наибольшая дальность";
  return text + "; теория: " + greatest + " " + RoundedText(top->y, 3) + unit + " при " +
         at(top->x);
}

std::vector<AxisTick> AxisTicks(const AxisRange& range, bool angles) {
  return AxisTicks(range, angles, DecimalSeparator());
}

std::vector<AxisTick> AxisTicks(const AxisRange& range, bool angles, const std::string& separator) {
  const double span = range.max - range.min;
  if (!(span > 0) || !std::isfinite(span)) return {};
  const double step = TickStep(span, angles);
  if (!(step > 0) || !std::isfinite(step)) return {};
  const double first = std::ceil(range.min / step - 1e-9);
  const double last = std::floor(range.max / step + 1e-9);
  if (!(last - first <= MostTickSteps)) return {};  // NaN too: below the doubles' steps
  const int decimals = StepDecimals(step);
  std::vector<AxisTick> ticks;
  const int steps = static_cast<int>(last - first);
  for (int i = 0; i <= steps; ++i) {
    const double value = std::clamp((first + i) * step, range.min, range.max);
    ticks.push_back({value, decimals < 0 ? ValueText(value, separator)
                                         : RoundedText(value, decimals, separator)});
  }
  return ticks;
}

double NiceAxisEnd(double value) {
  if (!(value > 0)) return 1;
  if (!std::isfinite(value)) return value;
  const double power = std::pow(10.0, std::floor(std::log10(value)));
  for (double step : {1.0, 2.0, 2.5, 5.0, 10.0})
    if (step * power >= value * (1 - 1e-12)) return std::max(step * power, value);
  // Below the normal doubles (1e-308) powers of ten are not exact: the value
  // ends its own axis.
  return value;
}

std::array<std::string, 2> GraphTitleLines(const GraphData& graph) {
  const std::string_view title(graph.title);
  const size_t at = std::min(graph.titleBreak, title.size());
  std::string_view rest = title.substr(at);
  while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
  return {std::string(title.substr(0, at)), std::string(rest)};
}

std::string GraphName(const GraphData& graph) { return graph.title + ", " + graph.shows; }

std::string ShowsText(const GraphData& graph, const std::string& separator) {
  if (graph.angle) return "при α = " + ValueText(*graph.angle, separator) + "°";
  if (graph.speed) return "при Vo = " + ValueText(*graph.speed, separator) + " см/с";
  return std::string(texts::NoMeasurementsYet);
}

GraphData MakeGraph(GraphKind kind, const Journal& journal, std::optional<double> speed) {
  return MakeGraph(kind, journal, speed, CountSpeeds(journal));
}

GraphData MakeGraph(GraphKind kind, const Journal& journal, std::optional<double> speed,
                    const SpeedCounts& speeds) {
  GraphData graph;
  graph.kind = kind;
  const texts::GraphWords& words = TextsOf(kind);
  graph.titleBreak = words.what.size();
  graph.title = std::string(words.what) + " " + std::string(words.against);
  graph.xTitle = words.xTitle;
  graph.yTitle = words.yTitle;
  graph.speeds = speeds.speeds;

  const bool bySpeed = kind == GraphKind::RangeBySpeed;
  if (bySpeed) {
    graph.angle = SpeedGraphAngle;
  } else {
    graph.speed = speed ? speed : DefaultSpeed(speeds);
  }
  graph.shows = ShowsText(graph, DecimalSeparator());

  for (const Measurement& row : journal.rows) {
    if (auto point = PointOf(kind, row, graph.speed))
      graph.points.push_back(*point);
    else
      ++graph.leftOut;
  }

  // The horizontal axis: 0..90° (from -90° when a point lies below the
  // horizon), or 0 up to the fastest point's speed (50 cm/s without points).
  double xMax = bySpeed ? 50 : 90;
  double xMin = 0;
  if (bySpeed && !graph.points.empty()) {
    double fastest = 0;
    for (const GraphPoint& p : graph.points) fastest = std::max(fastest, p.x);
    xMax = NiceAxisEnd(fastest);
  }
  if (!bySpeed && std::any_of(graph.points.begin(), graph.points.end(),
                              [](const GraphPoint& p) { return p.x < 0; }))
    xMin = -90;
  graph.x = {xMin, xMax};

  if (bySpeed || graph.speed) {
    const Quantity q = GraphedQuantity(kind);
    graph.curve.reserve(CurveSteps + 1);
    for (int i = 0; i <= CurveSteps; ++i) {
      // The step's rounding may carry a sample past the axis's end (at
      // speeds of 1e-302 cm/s, say): the samples stay within it.
      const double x = std::min(xMax, xMin + (xMax - xMin) * i / CurveSteps);
      const Theory theory = bySpeed ? TheoryOf(x, SpeedGraphAngle) : TheoryOf(*graph.speed, x);
      graph.curve.push_back({x, TheoryValue(theory, q)});
    }
  }

  // The vertical axis from 0 (or the lowest point below it) to a round value
  // above both the curve and the points.
  double yMin = 0;
  double yMax = 0;
  for (const std::vector<GraphPoint>* list : {&graph.points, &graph.curve})
    for (const GraphPoint& p : *list) {
      yMin = std::min(yMin, p.y);
      yMax = std::max(yMax, p.y);
    }
  graph.y = {yMin < 0 ? -NiceAxisEnd(-yMin) : 0.0, NiceAxisEnd(yMax)};
  graph.xTicks = AxisTicks(graph.x, !bySpeed);
  graph.yTicks = AxisTicks(graph.y, false);
  return graph;
}

}  // namespace lab::journal
