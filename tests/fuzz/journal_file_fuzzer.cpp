// The journal's loader against any bytes. For every input:
//  - ParseJournal gives a journal or an error, never both, never neither; an
//    error is one Russian sentence that names the file;
//  - a journal it gives holds only rows within the limits, and its file
//    reads back to the same journal and writes the same bytes again;
//  - the CSV and the four graphs of that journal can be made: the CSV has a
//    line per row after the header, each graph's points and curve lie within
//    its axes.

#include <QByteArray>
#include <QLocale>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <string>

#include "journal/file/journal_csv.h"
#include "journal/file/journal_file.h"
#include "journal/graphs/graph_data.h"
#include "journal/model/value_limits.h"
#include "tests/fuzz/fuzz_check.h"

namespace {

using namespace lab::journal;

std::string Shown(const QByteArray& bytes) {
  return bytes.left(200).toPercentEncoding().toStdString();
}

void CheckGraphs(const Journal& journal) {
  for (GraphKind kind : GraphKinds) {
    const GraphData g = MakeGraph(kind, journal);
    FUZZ_CHECK(g.points.size() + g.leftOut == journal.rows.size(), g.title);
    FUZZ_CHECK(g.x.min < g.x.max && g.y.min < g.y.max, g.title);
    for (const std::vector<GraphPoint>* list : {&g.points, &g.curve})
      for (const GraphPoint& p : *list)
        FUZZ_CHECK(p.x >= g.x.min && p.x <= g.x.max && p.y >= g.y.min && p.y <= g.y.max,
                   g.title + " point " + std::to_string(p.x) + ", " + std::to_string(p.y));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  const LoadResult result = ParseJournal(bytes, QStringLiteral("пример.lab.json"));
  FUZZ_CHECK(result.journal.has_value() == result.error.isEmpty(), Shown(bytes));
  if (!result.journal) {
    FUZZ_CHECK(
        result.error.startsWith(QStringLiteral("Не удалось открыть журнал «пример.lab.json»: ")) &&
            result.error.endsWith(QLatin1Char('.')),
        result.error.toStdString());
    return 0;
  }
  const Journal& journal = *result.journal;
  for (const Measurement& row : journal.rows) FUZZ_CHECK(!CheckRow(row), Shown(bytes));

  const QByteArray written = JournalJson(journal);
  const LoadResult back = ParseJournal(written, QStringLiteral("x"));
  FUZZ_CHECK(back.journal && *back.journal == journal,
             Shown(bytes) + " wrote " + Shown(written) + " " + back.error.toStdString());
  FUZZ_CHECK(JournalJson(*back.journal) == written, Shown(written));

  const QByteArray csv = JournalCsv(journal, QLocale(QLocale::Russian, QLocale::Russia));
  // Line breaks inside quoted texts are CR LF only where the pupil typed them.
  FUZZ_CHECK(csv.count("\r\n") >= static_cast<qsizetype>(journal.rows.size()) + 1, Shown(csv));
  CheckGraphs(journal);
  return 0;
}
