/*
 * Answers the page's requests about a journal with JSON texts. JournalRead turns a file's bytes
 * into a journal object or an error. JournalCall checks that a request is UTF-8, JSON and an
 * object, opens the answer's object and lets Answer pick a handler by the member "call"; the
 * handler takes its arguments through Request and writes its keys into that open object. Nothing
 * is kept here between calls, so a request about a journal carries it whole. A request the page
 * got wrong ends in a "fault" answer, while refusals meant for the pupil are ordinary members such
 * as "error" or "message".
 */
#include "web/core/journal_api.h"

#include <algorithm>
#include <array>
#include <optional>
#include <stdexcept>
#include <vector>

#include "journal/format/journal_csv.h"
#include "journal/format/journal_format.h"
#include "journal/format/journal_keys.h"
#include "journal/format/journal_reader.h"
#include "journal/format/journal_writer.h"
#include "journal/format/json_reader.h"
#include "journal/format/json_writer.h"
#include "journal/format/utf8_text.h"
#include "journal/graphs/graph_data.h"
#include "journal/model/deviation.h"
#include "journal/model/deviation_summary.h"
#include "journal/model/journal_column.h"
#include "journal/model/journal_limits.h"
#include "journal/model/journal_sentences.h"
#include "journal/model/row_order.h"
#include "journal/model/speed_choice.h"
#include "journal/model/theory.h"
#include "journal/model/value_limits.h"
#include "journal/model/value_text.h"
#include "model/number_text.h"
#include "model/theory_note.h"
#include "texts/journal_texts.h"

namespace lab::web {

using namespace lab::journal;

namespace {

// A request the page got wrong: a fault of the page's code, never the
// pupil's, so its words are the developer's.
struct Fault : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The three quantities a row measures, with their names in the answers.
struct Measured {
  Quantity quantity;
  std::string_view name;
};
constexpr std::array<Measured, 3> MeasuredQuantities = {
    Measured{Quantity::Time, "time"}, {Quantity::Range, "range"}, {Quantity::Height, "height"}};

// Indexed by the value of Quantity, so the order must follow the enumerators. QuantityName reads
// it forwards and Request::TheQuantity searches it backwards; a name out of place would be wrong
// in both directions.
constexpr std::array<std::string_view, 5> QuantityNames = {"speed", "angle", "time", "range",
                                                           "height"};

std::string_view QuantityName(Quantity q) { return QuantityNames[static_cast<std::size_t>(q)]; }

std::string_view GraphName(GraphKind kind) {
  switch (kind) {
    case GraphKind::RangeByAngle: return "range-by-angle";
    case GraphKind::TimeByAngle: return "time-by-angle";
    case GraphKind::HeightByAngle: return "height-by-angle";
    case GraphKind::RangeBySpeed: return "range-by-speed";
  }
  // Reached only by a value outside the four cases. With no default label, a compiler can warn
  // when a new kind has no name here.
  return {};
}

// Writes null for an absent number, so the key written before it still gets a value and the page
// finds the same members in each answer.
void Optional(JsonWriter& out, std::optional<double> value) {
  if (value)
    out.Number(*value);
  else
    out.Null();
}

void OptionalText(JsonWriter& out, const std::optional<std::string>& text) {
  if (text)
    out.Text(*text);
  else
    out.Null();
}

// Takes views, not copies: the strings behind them must live until the call returns, as the local
// array of title lines in Graph does.
void Texts(JsonWriter& out, std::initializer_list<std::string_view> texts) {
  out.BeginList();
  for (const std::string_view text : texts) out.Text(text);
  out.EndList();
}

void Numbers(JsonWriter& out, const std::vector<double>& values) {
  out.BeginList();
  for (const double v : values) out.Number(v);
  out.EndList();
}

// The request's members, each looked up by the call that needs it.
class Request {
 public:
  // Keeps a reference, so the parsed JSON must outlive the Request. JournalCall holds it in a
  // local for the whole call.
  explicit Request(const JsonValue& object) : object_(object) {}

  // Only a missing key faults here. A member that is present but null passes, and is then refused
  // by the kind check of Text, Number or Boolean.
  const JsonValue& Need(std::string_view key) const {
    const JsonValue* value = object_.Find(key);
    if (value == nullptr) throw Fault("the request has no \"" + std::string(key) + "\"");
    return *value;
  }
  // Gives a null pointer for a missing key only. MaybeMoment and MaybeNumber treat an explicit
  // null as missing too, but Csv and Stop test just the pointer, so "decimal": null or "rows":
  // null goes on to Text or Count and faults.
  const JsonValue* Maybe(std::string_view key) const { return object_.Find(key); }

  std::string Text(std::string_view key) const {
    const JsonValue& value = Need(key);
    if (!value.IsText()) throw Fault("\"" + std::string(key) + "\" is not a text");
    return value.text;
  }
  double Number(std::string_view key) const {
    const JsonValue& value = Need(key);
    if (!value.IsNumber() || value.outOfRange)
      throw Fault("\"" + std::string(key) + "\" is not a number a double holds");
    return value.number;
  }
  // A count or a position: a whole number from 0 up to 2^53.
  std::size_t Count(std::string_view key) const {
    const double value = Number(key);
    // The negated range test also refuses NaN, for which both comparisons are false. It must come
    // before the cast, because converting a double that long long cannot hold is undefined. For
    // 2.5 the range test passes, the cast gives 2, and 2 differs from 2.5, so it faults; 3 comes
    // back as 3 and passes.
    if (!(value >= 0 && value <= 9007199254740992.0) ||
        value != static_cast<double>(static_cast<long long>(value)))
      throw Fault("\"" + std::string(key) + "\" is not a whole number from 0");
    return static_cast<std::size_t>(value);
  }
  std::optional<StopMoment> MaybeMoment(std::string_view key) const {
    const JsonValue* value = Maybe(key);
    if (value == nullptr || value->kind == JsonValue::Kind::Null) return std::nullopt;
    // Past this point the member counts as given, so a value that is not a text, or a name
    // MomentOfName does not know, is a fault and not "no moment".
    const std::string name = Text(key);
    if (const std::optional<StopMoment> moment = MomentOfName(name)) return moment;
    throw Fault("no moment is called \"" + name + "\"");
  }
  std::optional<double> MaybeNumber(std::string_view key) const {
    const JsonValue* value = Maybe(key);
    if (value == nullptr || value->kind == JsonValue::Kind::Null) return std::nullopt;
    return Number(key);
  }
  bool Boolean(std::string_view key) const {
    const JsonValue& value = Need(key);
    if (value.kind != JsonValue::Kind::Boolean)
      throw Fault("\"" + std::string(key) + "\" is not true or false");
    return value.boolean;
  }

  // The journal, in the file's form, held to every check of a file but the
  // limits on its texts and rows (which saving checks in its own words).
  Journal TheJournal() const {
    JournalReading read = ReadJournalObject(Need("journal"), "journal", LimitsCheck::Waived);
    // A journal that cannot be read is a Fault here, unlike in JournalRead: there the bytes come
    // from a file, here the page itself built the object.
    if (!read.journal) throw Fault("\"journal\" is not a journal: " + read.error);
    // The journal is part of a local, not a local itself, so without the move the return would
    // copy all its rows.
    return std::move(*read.journal);
  }

  Quantity TheQuantity() const {
    const std::string name = Text("quantity");
    // The position of the matching name is the enumerator's value: "time" is found at 2 and
    // becomes the Quantity whose value is 2. The match is exact, letter case included.
    for (std::size_t q = 0; q < QuantityNames.size(); ++q)
      if (name == QuantityNames[q]) return static_cast<Quantity>(q);
    throw Fault("no quantity is called \"" + name + "\"");
  }

 private:
  const JsonValue& object_;
};

// write: the file's bytes as «Сохранить» writes them, or why not.
void Write(const Request& request, JsonWriter& out) {
  const Journal journal = request.TheJournal();
  // A journal that may not be saved is an expected outcome, answered under "error" in place of
  // "text". The page gets exactly one of the two keys, and no bytes are made when there is a
  // problem.
  if (const std::optional<std::string> problem = SaveProblem(journal, request.Text("fileName"))) {
    out.Key("error");
    out.Text(*problem);
    return;
  }
  out.Key("text");
  out.Text(JournalFileBytes(journal));
}

// csv: the journal's CSV with the decimal separator given, else the page's.
void Csv(const Request& request, JsonWriter& out) {
  const std::string decimal =
      request.Maybe("decimal") != nullptr ? request.Text("decimal") : DecimalSeparator();
  out.Key("text");
  out.Text(JournalCsvBytes(request.TheJournal(), decimal));
}

// A row as the table shows it: its cells' texts, the moment it records, its
// deviations and the theory beside them.
void RowView(JsonWriter& out, const Measurement& row) {
  // "cells", "spoken" and "tips" each get one entry per column in the same order, so one index
  // serves all three. A cell without a tip is written as null and not skipped, which would shift
  // the later ones.
  out.BeginObject();
  out.Key("moment");
  out.Text(MomentName(MomentOf(row)));
  out.Key("cells");
  out.BeginList();
  for (int c = 0; c < JournalColumnCount; ++c)
    out.Text(CellText(row, static_cast<JournalColumn>(c)));
  out.EndList();
  out.Key("spoken");
  out.BeginList();
  for (int c = 0; c < JournalColumnCount; ++c)
    out.Text(SpokenCellText(row, static_cast<JournalColumn>(c)));
  out.EndList();
  out.Key("tips");
  out.BeginList();
  for (int c = 0; c < JournalColumnCount; ++c)
    OptionalText(out, CellTip(row, static_cast<JournalColumn>(c)));
  out.EndList();
  const Theory theory = TheoryOf(row.speed, row.angle);
  out.Key("deviations");
  out.BeginObject();
  for (const Measured& m : MeasuredQuantities) {
    out.Key(m.name);
    // A deviation may be null, while the theory below is written as a number for each of the three
    // quantities.
    Optional(out, RowDeviation(row, m.quantity));
  }
  out.EndObject();
  out.Key("theory");
  out.BeginObject();
  for (const Measured& m : MeasuredQuantities) {
    out.Key(m.name);
    out.Number(TheoryValue(theory, m.quantity));
  }
  out.EndObject();
  out.EndObject();
}

void Summary(JsonWriter& out, const Journal& journal) {
  out.BeginObject();
  for (const Measured& m : MeasuredQuantities) {
    const MeanDeviation mean = MeanDeviationOf(journal, m.quantity);
    out.Key(m.name);
    out.BeginObject();
    out.Key("mean");
    Optional(out, mean.percent);
    const MeanDeviation magnitude = MeanAbsoluteDeviationOf(journal, m.quantity);
    out.Key("meanAbsolute");
    Optional(out, magnitude.percent);
    // As the report writes them: to one decimal, the mean with its sign,
    // the magnitude's mean without; "" where no row has a deviation.
    out.Key("meanText");
    // The texts are empty where the numbers above are null, so both forms tell the page that there
    // is no mean.
    out.Text(mean.percent ? DeviationText(*mean.percent) : std::string());
    out.Key("meanAbsoluteText");
    std::string magnitudeText =
        magnitude.percent ? DeviationText(*magnitude.percent) : std::string();
    // DeviationText puts a plus before a positive number, which a magnitude goes without: "+2"
    // becomes "2". The test for empty comes first because front() of an empty string is undefined.
    if (!magnitudeText.empty() && magnitudeText.front() == '+') magnitudeText.erase(0, 1);
    out.Text(magnitudeText);
    out.Key("rows");
    // The row count belongs to the signed mean; the one that came with the magnitude is not
    // written.
    out.Number(mean.rows);
    out.EndObject();
  }
  out.EndObject();
}

// Each point is a bare pair and not an object: the points (30, 12.5) and (45, 14) become
// [[30,12.5],[45,14]]. The page must read x first.
void Points(JsonWriter& out, const std::vector<GraphPoint>& points) {
  out.BeginList();
  for (const GraphPoint& p : points) {
    out.BeginList();
    out.Number(p.x);
    out.Number(p.y);
    out.EndList();
  }
  out.EndList();
}

void Axis(JsonWriter& out, const AxisRange& axis) {
  out.BeginObject();
  out.Key("min");
  out.Number(axis.min);
  out.Key("max");
  out.Number(axis.max);
  out.EndObject();
}

void Ticks(JsonWriter& out, const std::vector<AxisTick>& ticks) {
  out.BeginList();
  for (const AxisTick& tick : ticks) {
    out.BeginObject();
    out.Key("value");
    out.Number(tick.value);
    out.Key("text");
    out.Text(tick.text);
    out.EndObject();
  }
  out.EndList();
}

void Graph(JsonWriter& out, const GraphData& graph) {
  out.BeginObject();
  out.Key("kind");
  // The argument chooses the function: a GraphKind gives the fixed identifier from the switch
  // above, while the GraphData passed for "name" further down gives the graph's name in words.
  out.Text(GraphName(graph.kind));
  out.Key("title");
  out.Text(graph.title);
  out.Key("shows");
  out.Text(graph.shows);
  out.Key("xTitle");
  out.Text(graph.xTitle);
  out.Key("yTitle");
  out.Text(graph.yTitle);
  out.Key("x");
  Axis(out, graph.x);
  out.Key("y");
  Axis(out, graph.y);
  out.Key("points");
  Points(out, graph.points);
  out.Key("curve");
  Points(out, graph.curve);
  out.Key("speed");
  Optional(out, graph.speed);
  out.Key("angle");
  Optional(out, graph.angle);
  out.Key("leftOut");
  out.Number(graph.leftOut);
  out.Key("titleLines");
  // The array needs a name of its own because Texts gets views into its two strings.
  const std::array<std::string, 2> lines = GraphTitleLines(graph);
  Texts(out, {lines[0], lines[1]});
  out.Key("name");
  out.Text(GraphName(graph));
  out.Key("xTicks");
  Ticks(out, graph.xTicks);
  out.Key("yTicks");
  Ticks(out, graph.yTicks);
  out.Key("description");
  out.Text(GraphDescription(graph));
  out.EndObject();
}

// view: all the page draws of a journal: the rows, the summary, the speeds
// with the one the graphs against the angle show, the four graphs.
void View(const Request& request, JsonWriter& out) {
  // The whole view is built anew from the journal in the request, so rows, summary and graphs of
  // one answer agree with each other.
  const Journal journal = request.TheJournal();
  out.Key("rows");
  out.BeginList();
  for (const Measurement& row : journal.rows) RowView(out, row);
  out.EndList();
  out.Key("summary");
  Summary(out, journal);
  out.Key("summaryText");
  out.Text(SummaryText(journal));

  // The pupil's pick stays while the rows still hold that speed.
  const std::vector<double> speeds = DistinctSpeeds(journal);
  const std::optional<double> picked = request.MaybeNumber("speed");
  // Compares with SameValue and not ==, so the pick is matched by the journal's own notion of
  // equal values. The test of picked comes first, since the lambda reads *picked, which is
  // undefined when it is empty.
  const bool held = picked && std::any_of(speeds.begin(), speeds.end(),
                                          [&](double s) { return SameValue(s, *picked); });
  // With speeds 10 and 20 and a pick of 20, 20 is shown. Once the last row at 20 is gone, the same
  // pick no longer matches and the default takes its place. A kept pick is the number from the
  // request, not the entry of speeds it matched.
  const std::optional<double> shown = held ? picked : DefaultSpeed(journal);
  out.Key("speeds");
  Numbers(out, speeds);
  out.Key("defaultSpeed");
  Optional(out, DefaultSpeed(journal));
  out.Key("shownSpeed");
  Optional(out, shown);
  out.Key("graphs");
  out.BeginList();
  // Each kind gets the same shown speed, and the graphs come in the order of GraphKinds, the order
  // JournalWords also uses for their titles.
  for (const GraphKind kind : GraphKinds) Graph(out, MakeGraph(kind, journal, shown));
  out.EndList();
}

// value: a typed cell's text, read with the lab's number grammar and the
// row's limits.
void Value(const Request& request, JsonWriter& out) {
  // Typed text that breaks the grammar or the limits is an answer with "accepted" false and a
  // message. Only an unknown quantity or a member of the wrong kind is a fault.
  const ValueInput input = ReadValueText(request.TheQuantity(), request.Text("text"));
  out.Key("accepted");
  out.Boolean(input.accepted);
  if (input.accepted) {
    out.Key("value");
    // Goes through Optional, so an accepted input that holds no number is told apart from a
    // refused one: "accepted" is true and "value" is null.
    Optional(out, input.value);
  } else {
    out.Key("message");
    out.Text(input.message);
  }
}

// moment: a typed moment, one of the three words.
void Moment(const Request& request, JsonWriter& out) {
  // An unknown word gives null and no fault, because it was typed by the pupil. MaybeMoment is the
  // strict counterpart for names the page sends itself.
  const std::optional<StopMoment> moment = ReadMomentText(request.Text("text"));
  out.Key("moment");
  if (moment)
    out.Text(MomentName(*moment));
  else
    out.Null();
}

// stop: whether a stopped flight makes a row, by the rows' limits and, with
// the journal's number of rows, its size; and the status line the desktop
// shows then.
void Stop(const Request& request, JsonWriter& out) {
  // Only speed, angle, time and moment are filled in from the request; the measured range and
  // height are not part of this call.
  Measurement row;
  row.speed = request.Number("speed");
  row.angle = request.Number("angle");
  row.timeS = request.Number("time");
  row.moment = request.MaybeMoment("moment");
  // Without "rows" the journal counts as empty, so the message speaks of row 1. With "rows" at 4
  // the new row is number 5.
  const std::size_t rows = request.Maybe("rows") != nullptr ? request.Count("rows") : 0;
  out.Key("problem");
  OptionalText(out, CheckRow(row));
  // "problem" judges the row alone, while this also weighs the number of rows. So "problem" can be
  // null although "added" is false; the page should go by "added".
  const std::optional<std::string> refusal = StopRefusal(row, rows);
  out.Key("message");
  out.Text(refusal ? *refusal : NewRowText(rows + 1, row));
  out.Key("added");
  out.Boolean(!refusal);
}

// step: the status line when single ticks moved the row of the last «стоп».
void Step(const Request& request, JsonWriter& out) {
  const std::optional<StopMoment> moment = request.MaybeMoment("moment");
  // MaybeMoment lets a missing or null moment through, but the status line needs one, so both
  // cases fault here.
  if (!moment) throw Fault("the request has no \"moment\"");
  out.Key("message");
  out.Text(StepRowText(request.Count("row"), request.Number("time"), *moment));
}

// texts: the journal's own words, as the desktop shows them.
void JournalWords(JsonWriter& out) {
  out.Key("caption");
  out.Text(texts::JournalCaption);
  out.Key("headings");
  out.BeginList();
  for (const std::string_view heading : texts::ColumnHeadings) out.Text(heading);
  out.EndList();
  out.Key("pupilHeading");
  out.Text(texts::PupilHeading);
  out.Key("classHeading");
  out.Text(texts::ClassHeading);
  out.Key("moments");
  out.BeginObject();
  // Keyed by the same names that RowView writes as a row's "moment", so the page can look up a
  // row's word directly.
  for (const StopMoment m : {StopMoment::Landing, StopMoment::Top, StopMoment::InFlight}) {
    out.Key(MomentName(m));
    out.Text(MomentText(m));
  }
  out.EndObject();
  out.Key("momentTip");
  out.Text(texts::MomentTip);
  out.Key("spoken");
  out.BeginList();
  for (const texts::SpokenColumn& column : texts::SpokenColumns) {
    out.BeginObject();
    out.Key("name");
    out.Text(column.name);
    out.Key("unit");
    out.Text(column.unit);
    out.Key("missing");
    out.Text(column.missing);
    out.EndObject();
  }
  out.EndList();
  out.Key("deviationNotTyped");
  out.Text(texts::DeviationNotTyped);
  out.Key("momentNotAWord");
  out.Text(texts::MomentNotAWord);
  out.Key("blankNotAllowed");
  out.Text(texts::BlankNotAllowed);
  out.Key("limits");
  out.BeginObject();
  // The keys repeat the spellings of QuantityNames, which the page also sends as "quantity"; a
  // change to one must be made in the other.
  const std::pair<std::string_view, std::string_view> limits[] = {{"speed", texts::SpeedLimit},
                                                                  {"angle", texts::AngleLimit},
                                                                  {"time", texts::TimeLimit},
                                                                  {"range", texts::RangeLimit},
                                                                  {"height", texts::HeightLimit}};
  for (const auto& [name, limit] : limits) {
    out.Key(name);
    out.Text(limit);
  }
  out.EndObject();
  out.Key("graphsNote");
  out.Text(GraphsNoteText());
  out.Key("graphs");
  out.BeginList();
  for (const GraphKind kind : GraphKinds) {
    // GraphTitles is indexed by the kind's value, so its entries must stand in the order of the
    // enumerators.
    const texts::GraphWords& words = texts::GraphTitles.at(static_cast<std::size_t>(kind));
    out.BeginObject();
    out.Key("kind");
    out.Text(GraphName(kind));
    out.Key("titleLines");
    Texts(out, {words.what, words.against});
    out.Key("xTitle");
    out.Text(words.xTitle);
    out.Key("yTitle");
    out.Text(words.yTitle);
    out.EndObject();
  }
  out.EndList();
  out.Key("noMeasurementsYet");
  out.Text(texts::NoMeasurementsYet);
  out.Key("summaryName");
  out.Text(texts::SummaryName);
}

// sort: the rows' order by one column, as a heading's click sorts them.
void Sort(const Request& request, JsonWriter& out) {
  const double column = request.Number("column");
  // The range is tested before the cast to int, which is undefined for a double int cannot hold,
  // and the negated form refuses NaN as well. A column of 2.5 is cut to 2, differs from it and
  // faults. The upper bound is exclusive.
  if (!(column >= 0 && column < JournalColumnCount) || column != static_cast<int>(column))
    throw Fault("\"column\" is not a column's number, 0 to 8");
  // The temporary journal lives until this whole statement ends, long enough for SortedOrder to
  // read its rows. The order in which arguments are evaluated is not fixed, so when both "journal"
  // and "ascending" are wrong, either fault may be the one reported.
  const std::vector<std::size_t> order = SortedOrder(
      request.TheJournal().rows, static_cast<JournalColumn>(column), request.Boolean("ascending"));
  out.Key("order");
  out.BeginList();
  // The answer holds positions and not rows, so the page rearranges the rows it already has.
  for (const std::size_t i : order) out.Number(static_cast<double>(i));
  out.EndList();
}

// facts: what the page needs to know of the format and the table.
void Facts(JsonWriter& out) {
  out.Key("format");
  out.Text(JournalFormat);
  out.Key("version");
  out.Number(JournalVersion);
  out.Key("suffix");
  out.Text(JournalSuffix);
  out.Key("fileBytes");
  out.Number(static_cast<double>(MaxJournalFileBytes));
  out.Key("rows");
  out.Number(static_cast<double>(MaxRows));
  for (const JournalText text : JournalTexts) {
    // These keys stand beside "format", "version", "rows" and the others in one object, so a
    // text's key must not repeat one of them. TextKeys is indexed by the value of JournalText.
    out.Key(TextKeys[static_cast<std::size_t>(text)]);
    out.Number(static_cast<double>(MaxLengthOf(text)));
  }
  // The limits as the journal's messages write them, digits grouped.
  out.Key("rowsText");
  out.Text(GroupedCount(MaxRows));
  out.Key("conclusionsText");
  out.Text(GroupedCount(MaxLengthOf(JournalText::Conclusions)));
  // The printed report's note under its table.
  out.Key("tableNote");
  out.Text(ReportTableNote());
  out.Key("moments");
  out.BeginList();
  for (const StopMoment m : {StopMoment::Landing, StopMoment::Top, StopMoment::InFlight}) {
    out.BeginObject();
    out.Key("name");
    out.Text(MomentName(m));
    out.Key("text");
    out.Text(MomentText(m));
    out.EndObject();
  }
  out.EndList();
  out.Key("columns");
  out.BeginList();
  // A column's place in this list is the number Sort takes as "column" and the index of its entry
  // in the lists of RowView.
  for (int c = 0; c < JournalColumnCount; ++c) {
    const auto column = static_cast<JournalColumn>(c);
    out.BeginObject();
    out.Key("title");
    out.Text(ColumnTitle(column));
    out.Key("quantity");
    // Written for each column, the moment's included, so the page has to look at the "moment" and
    // "deviation" flags before it relies on the quantity.
    out.Text(QuantityName(ColumnQuantity(column)));
    out.Key("deviation");
    out.Boolean(IsDeviationColumn(column));
    out.Key("moment");
    out.Boolean(IsMomentColumn(column));
    out.EndObject();
  }
  out.EndList();
}

// Expects the answer's object to be open already and leaves closing it to JournalCall. A new call
// needs a line here; a name that matches none, letter case included, is a fault.
void Answer(const Request& request, JsonWriter& out) {
  const std::string call = request.Text("call");
  if (call == "write") return Write(request, out);
  if (call == "csv") return Csv(request, out);
  if (call == "view") return View(request, out);
  if (call == "value") return Value(request, out);
  if (call == "moment") return Moment(request, out);
  if (call == "stop") return Stop(request, out);
  if (call == "sort") return Sort(request, out);
  if (call == "facts") return Facts(out);
  if (call == "step") return Step(request, out);
  if (call == "texts") return JournalWords(out);
  throw Fault("no call is named \"" + call + "\"");
}

// Starts a writer of its own, so nothing a handler wrote before it failed gets into the answer:
// "fault" is the only member.
std::string FaultAnswer(std::string_view why) {
  JsonWriter out(JsonWriter::Layout::Compact);
  out.BeginObject();
  out.Key("fault");
  out.Text(why);
  out.EndObject();
  return out.Take();
}

}  // namespace

std::string JournalRead(std::string_view bytes, std::string_view fileName) {
  // The bytes go to the reader unchecked by this function, and whatever it refuses comes back
  // under "error". No Request is built here, so this path has no "fault" answer.
  const JournalReading read = ReadJournalBytes(bytes, fileName);
  JsonWriter out(JsonWriter::Layout::Compact);
  out.BeginObject();
  if (read.journal) {
    out.Key("journal");
    WriteJournalObject(out, *read.journal);
  } else {
    out.Key("error");
    out.Text(read.error);
  }
  out.EndObject();
  return out.Take();
}

std::string JournalCall(std::string_view request) {
  // The checks build on each other: the parser gets only valid UTF-8, its value is read only when
  // there is one, and Request gets only an object, whose members it can look up.
  if (!IsUtf8(request)) return FaultAnswer("the request is not UTF-8");
  const JsonReadResult read = ReadJson(request);
  if (!read.value) return FaultAnswer("the request is not JSON: " + read.problem);
  if (read.value->kind != JsonValue::Kind::Object)
    return FaultAnswer("the request is not a JSON object");
  JsonWriter out(JsonWriter::Layout::Compact);
  try {
    out.BeginObject();
    // The temporary Request refers to the value held in read, which lives until this function
    // returns.
    Answer(Request(*read.value), out);
    out.EndObject();
  } catch (const Fault& fault) {
    // The half-written answer in out is dropped here. Only Fault is caught; an exception of
    // another type leaves the function.
    return FaultAnswer(fault.what());
  }
  return out.Take();
}

}  // namespace lab::web
