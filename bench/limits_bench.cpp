// The journal at the limits of its file, offscreen.
//  - The report's layout against the length of the pupil's text: a report
//    whose conclusions are one word without a space (which Qt may break only
//    anywhere) beside the same number of characters in words of five letters
//    (which it breaks at the spaces, in time that grows with the text). Both
//    painted into a PDF in memory, counting pass and painting pass.
//  - The largest journal the program holds (10 000 rows, every text at its
//    limit) read from its file, exported to CSV and to PDF, and opened into
//    the shown window until its charts are painted; beside the same with a
//    tenth of the rows, so that the growth with the rows shows.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QBuffer>
#include <QChartView>
#include <QLocale>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <memory>

#include "bench/journal_bench_main.h"
#include "bench/show_exposed.h"
#include "journal/file/journal_csv.h"
#include "journal/file/journal_file.h"
#include "journal/model/journal_limits.h"
#include "journal/model/theory.h"
#include "journal/report/report.h"
#include "journal/window/journal_window.h"
#include "toolkit/application.h"

namespace {

using lab::journal::Journal;
using lab::journal::JournalText;
using lab::journal::MaxLengthOf;

QString Words(qsizetype length) {
  QString text;
  while (text.size() < length) text += QStringLiteral("слово ");
  text.truncate(length);
  return text;
}

bool RenderPdf(const Journal& journal) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QPdfWriter writer(&buffer);
  writer.setResolution(600);
  const bool painted = lab::journal::RenderReport(journal, QLocale(QLocale::Russian), writer);
  benchmark::DoNotOptimize(bytes.size());
  return painted;
}

Journal WithConclusions(const QString& text) {
  Journal journal;
  journal.pupil = "Иванова Мария";
  journal.conclusions = text.toStdString();
  return journal;
}

void BM_ReportOneWord(benchmark::State& state) {
  const Journal journal = WithConclusions(QString(state.range(0), QChar(u'ы')));
  for (auto _ : state)
    if (!RenderPdf(journal)) state.SkipWithError("the report was not painted");
}

void BM_ReportWords(benchmark::State& state) {
  const Journal journal = WithConclusions(Words(state.range(0)));
  for (auto _ : state)
    if (!RenderPdf(journal)) state.SkipWithError("the report was not painted");
}

// 20 000 characters is the conclusions' limit; 80 000, past it, shows how
// the time grows.
BENCHMARK(BM_ReportOneWord)->Arg(5'000)->Arg(20'000)->Arg(80'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReportWords)->Arg(5'000)->Arg(20'000)->Arg(80'000)->Unit(benchmark::kMillisecond);

// Rows of a class's measurements, the readings a little off the theory, and
// every text at its limit.
Journal Largest(int rows) {
  Journal journal;
  journal.pupil = Words(MaxLengthOf(JournalText::Pupil)).toStdString();
  journal.className = Words(MaxLengthOf(JournalText::Class)).toStdString();
  journal.conclusions = Words(MaxLengthOf(JournalText::Conclusions)).toStdString();
  for (int i = 0; i < rows; ++i) {
    const double speed = 20 + 10 * (i % 7);
    const double angle = 10 + 5 * (i % 15);
    const lab::journal::Theory t = lab::journal::TheoryOf(speed, angle);
    const double off = 1 + 0.01 * ((i * 7) % 5 - 2) + 1e-9 * i;  // all their digits
    journal.rows.push_back({speed, angle, t.timeS * off, t.rangeCm * off, t.heightCm * off});
  }
  return journal;
}

// The file of that journal, written once per size.
const QString& LargestFile(int rows) {
  static QTemporaryDir dir;
  static std::map<int, QString> paths;
  QString& path = paths[rows];
  if (path.isEmpty()) {
    path = dir.filePath(QStringLiteral("largest-%1.lab.json").arg(rows));
    if (!lab::journal::SaveJournal(Largest(rows), path).isEmpty()) path.clear();
  }
  return path;
}

void BM_LargestRead(benchmark::State& state) {
  const QString& path = LargestFile(static_cast<int>(state.range(0)));
  for (auto _ : state)
    if (!lab::journal::LoadJournal(path).journal) state.SkipWithError("the file was refused");
}

void BM_LargestCsv(benchmark::State& state) {
  const Journal journal = Largest(static_cast<int>(state.range(0)));
  for (auto _ : state)
    benchmark::DoNotOptimize(lab::journal::JournalCsv(journal, QLocale(QLocale::Russian)).size());
}

void BM_LargestPdf(benchmark::State& state) {
  const Journal journal = Largest(static_cast<int>(state.range(0)));
  for (auto _ : state)
    if (!RenderPdf(journal)) state.SkipWithError("the report was not painted");
}

// «Открыть…» in the shown window: the file read and shown, until the event
// loop has painted all it was asked to.
void BM_LargestOpen(benchmark::State& state) {
  const QString& path = LargestFile(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    state.PauseTiming();
    auto window = std::make_unique<lab::journal::JournalWindow>();
    bench::ShowExposed(*window);
    QCoreApplication::processEvents();
    state.ResumeTiming();
    if (!window->OpenFile(path)) state.SkipWithError("the file was refused");
    for (QChartView* view : window->findChildren<QChartView*>()) view->viewport()->repaint();
    QCoreApplication::processEvents();
    state.PauseTiming();
    window.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    state.ResumeTiming();
  }
}

BENCHMARK(BM_LargestRead)->Arg(1'000)->Arg(10'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LargestCsv)->Arg(1'000)->Arg(10'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LargestPdf)->Arg(1'000)->Arg(10'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LargestOpen)->Arg(1'000)->Arg(10'000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return bench::RunJournalBenchmarks(argc, argv); }
