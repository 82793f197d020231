#include "journal/graphs/graph_data.h"

#include <algorithm>
#include <cmath>

#include "journal/model/deviation.h"
#include "journal/model/speed_choice.h"
#include "journal/model/theory.h"
#include "journal/model/value_text.h"
#include "model/number_text.h"

namespace lab::journal {

namespace {

// Samples of the curve: every half degree over 0..90°, 100 steps of speed.
constexpr int CurveSteps = 180;

struct GraphTexts {
  const char* title;
  const char* xTitle;
  const char* yTitle;
};

GraphTexts TextsOf(GraphKind kind) {
  switch (kind) {
    case GraphKind::RangeByAngle:
      return {"Дальность полёта L от угла α", "Угол α, °", "Дальность L, см"};
    case GraphKind::TimeByAngle: return {"Время полёта t от угла α", "Угол α, °", "Время t, с"};
    case GraphKind::HeightByAngle:
      return {"Высота подъёма H от угла α", "Угол α, °", "Высота H, см"};
    case GraphKind::RangeBySpeed:
      return {"Дальность L от скорости Vo", "Скорость Vo, см/с", "Дальность L, см"};
  }
  return {"", "", ""};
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

}  // namespace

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

std::string ShowsText(const GraphData& graph, const std::string& separator) {
  if (graph.angle) return "при α = " + ValueText(*graph.angle, separator) + "°";
  if (graph.speed) return "при Vo = " + ValueText(*graph.speed, separator) + " см/с";
  return "измерений пока нет";
}

GraphData MakeGraph(GraphKind kind, const Journal& journal, std::optional<double> speed) {
  GraphData graph;
  graph.kind = kind;
  const GraphTexts texts = TextsOf(kind);
  graph.title = texts.title;
  graph.xTitle = texts.xTitle;
  graph.yTitle = texts.yTitle;
  graph.speeds = DistinctSpeeds(journal);

  const bool bySpeed = kind == GraphKind::RangeBySpeed;
  if (bySpeed) {
    graph.angle = SpeedGraphAngle;
  } else {
    graph.speed = speed ? speed : DefaultSpeed(journal);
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
  return graph;
}

}  // namespace lab::journal
