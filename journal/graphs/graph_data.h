#pragma once
// What one of the journal's four graphs shows, ready for any drawing: its
// titles, the axes' ranges, the measured points and the theory's curve over
// the whole horizontal axis. Texts are UTF-8 with the lab's decimal separator.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "journal/model/journal.h"
#include "journal/model/speed_choice.h"

namespace lab::journal {

// The graphs of the procedure's steps 5 to 8: range, time and height against
// the angle at one speed, and range against the speed at 45°.
enum class GraphKind { RangeByAngle, TimeByAngle, HeightByAngle, RangeBySpeed };

inline constexpr std::array<GraphKind, 4> GraphKinds = {
    GraphKind::RangeByAngle, GraphKind::TimeByAngle, GraphKind::HeightByAngle,
    GraphKind::RangeBySpeed};

struct GraphPoint {
  double x = 0;
  double y = 0;
  bool operator==(const GraphPoint&) const = default;
};

struct AxisRange {
  double min = 0;
  double max = 1;
  bool operator==(const AxisRange&) const = default;
};

// A mark on an axis and its label, in the table's number text: "0,5", "−30".
struct AxisTick {
  double value = 0;
  std::string text;
  bool operator==(const AxisTick&) const = default;
};

struct GraphData {
  GraphKind kind = GraphKind::RangeByAngle;
  std::string title;  // "Зависимость дальности полёта L от угла бросания α"
  size_t titleBreak = 0;  // where a narrow chart breaks its title: the space before «от»
  std::string shows;      // which rows it holds: "при Vo = 40 см/с", "при α = 45°"
  std::string xTitle;     // with the unit: "Угол α, °"
  std::string yTitle;     // "Дальность L, см"
  AxisRange x;
  AxisRange y;
  std::vector<AxisTick> xTicks;  // AxisTicks of each axis
  std::vector<AxisTick> yTicks;
  std::vector<GraphPoint> points;  // the rows' measurements, in the rows' order
  std::vector<GraphPoint> curve;   // the theory, from x.min to x.max, ascending x
  std::optional<double> speed;     // the speed of the graphs against the angle
  std::optional<double> angle;     // the angle of the graph against the speed
  std::vector<double> speeds;      // the speeds the rows hold, for the pupil's choice
  int leftOut = 0;                 // rows with nothing on this graph
};

// The graph of one kind over the journal's rows. `speed` picks the rows of
// the graphs against the angle; without it they show the speed of most rows
// (DefaultSpeed). A row is on a graph when it belongs to it (its speed, or
// 45° for the graph against the speed) and holds the value graphed; a row
// stopped at the top (a height and no range) holds the time of the rise, not
// of the flight, and stays off the graph of the time.
GraphData MakeGraph(GraphKind kind, const Journal& journal,
                    std::optional<double> speed = std::nullopt);
// The same with the rows' speeds counted already (CountSpeeds of the same
// journal): the four graphs of one change count them once.
GraphData MakeGraph(GraphKind kind, const Journal& journal, std::optional<double> speed,
                    const SpeedCounts& speeds);

// The marks of an axis: the multiples of a round step that lie on it, about
// five over the axis (every 15° or, over more than 90°, 30° on an axis of
// angles; otherwise 1, 2, 2.5 or 5 times a power of ten). However long the
// axis, there are never more than a dozen; an axis without length, or one
// whose step no double can hold, has none.
// Their labels have the program's decimal separator, or the one given.
std::vector<AxisTick> AxisTicks(const AxisRange& range, bool angles);
std::vector<AxisTick> AxisTicks(const AxisRange& range, bool angles, const std::string& separator);

// What the graph shows, in words, for a pupil who cannot see it (a screen
// reader reads it): its points, at most twenty, and the theory's greatest
// value: "5 точек: при 15° — 9,5 см; при 30° — 16,5 см; …; теория:
// наибольшая дальность 19,2 см при 45°".
std::string GraphDescription(const GraphData& graph);

// The title in the two lines of a narrow chart: up to `titleBreak` (the
// space before «от») and the rest.
std::array<std::string, 2> GraphTitleLines(const GraphData& graph);

// What a screen reader calls the chart: its title and which rows it holds,
// "Зависимость дальности полёта L от угла бросания α, при Vo = 40 см/с".
std::string GraphName(const GraphData& graph);

// Which rows a graph holds, "при Vo = 40,5 см/с", with the decimal
// separator given: what MakeGraph puts in `shows` with the program's.
std::string ShowsText(const GraphData& graph, const std::string& separator);

// The smallest of 1, 2, 2.5, 5 times a power of ten that is at least
// `value` (1 for a value not above 0): an axis's end that reads well.
double NiceAxisEnd(double value);

}  // namespace lab::journal
