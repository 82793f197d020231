// The class view of 30 pupils' files, offscreen: reading the files and
// writing the class report (PDF) or the class table (CSV), beside what a
// teacher would do without it in the same run, the 30 pupils' own reports
// or tables exported one by one.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include "journal/file/class_csv.h"
#include "journal/file/class_files.h"
#include "journal/file/journal_csv.h"
#include "journal/file/journal_file.h"
#include "journal/model/theory.h"
#include "journal/report/class_report.h"
#include "journal/report/report.h"
#include "toolkit/application.h"

namespace {

using lab::journal::Journal;

constexpr int Pupils = 30;

// A pupil's journal of the whole procedure: the five angles at 40 cm/s, a
// stop at the top, the three speeds at 45°, each reading a little off the
// theory, and conclusions; the classes spelt in three ways.
Journal PupilJournal(int pupil) {
  Journal journal;
  journal.pupil = "Ученик " + std::to_string(pupil + 1);
  const char* classes[] = {"9 Б", "9Б", "9б"};
  journal.className = classes[pupil % 3];
  journal.conclusions = "Дальность наибольшая при угле 45°; измерения выше теории на несколько %.";
  int row = 0;
  const auto add = [&](double speed, double angle, bool top) {
    const lab::journal::Theory t = lab::journal::TheoryOf(speed, angle);
    const double off = 1 + 0.01 * ((pupil * 7 + row++ * 3) % 9 - 2);
    if (top)
      journal.rows.push_back({speed, angle, t.timeS / 2 * off, std::nullopt, t.heightCm * off});
    else
      journal.rows.push_back({speed, angle, t.timeS * off, t.rangeCm * off, std::nullopt});
  };
  for (const double angle : {15, 30, 45, 60, 75}) add(40, angle, false);
  add(40, 45, true);
  for (const double speed : {10, 20, 30}) add(speed, 45, false);
  return journal;
}

// The class's files in a folder of the run's own, written once.
class ClassFolder {
 public:
  ClassFolder() {
    for (int i = 0; i < Pupils; ++i) {
      const QString path = dir_.filePath(QStringLiteral("pupil%1.lab.json").arg(i + 1));
      lab::journal::SaveJournal(PupilJournal(i), path);
      paths_ << path;
    }
  }
  const QStringList& Paths() const { return paths_; }
  QString Out(const QString& name) const { return dir_.filePath(name); }

 private:
  QTemporaryDir dir_;
  QStringList paths_;
};

const ClassFolder& Class() {
  static const ClassFolder folder;
  return folder;
}

void BM_ClassReport(benchmark::State& state) {
  const ClassFolder& folder = Class();
  for (auto _ : state) {
    const auto files = lab::journal::ReadClassFiles(folder.Paths());
    const QString error =
        lab::journal::ExportClassPdf(files, QLocale(QLocale::Russian), folder.Out("class.pdf"));
    if (!error.isEmpty()) state.SkipWithError(error.toUtf8().constData());
  }
}
BENCHMARK(BM_ClassReport)->Unit(benchmark::kMillisecond);

void BM_PupilReports(benchmark::State& state) {
  const ClassFolder& folder = Class();
  for (auto _ : state) {
    for (const QString& path : folder.Paths()) {
      const lab::journal::LoadResult loaded = lab::journal::LoadJournal(path);
      const QString error = lab::journal::ExportPdf(*loaded.journal, QLocale(QLocale::Russian),
                                                    folder.Out("pupil.pdf"));
      if (!error.isEmpty()) state.SkipWithError(error.toUtf8().constData());
    }
  }
}
BENCHMARK(BM_PupilReports)->Unit(benchmark::kMillisecond);

void BM_ClassCsv(benchmark::State& state) {
  const ClassFolder& folder = Class();
  for (auto _ : state) {
    const auto files = lab::journal::ReadClassFiles(folder.Paths());
    const QString error =
        lab::journal::ExportClassCsv(files, QLocale(QLocale::Russian), folder.Out("class.csv"));
    if (!error.isEmpty()) state.SkipWithError(error.toUtf8().constData());
  }
}
BENCHMARK(BM_ClassCsv)->Unit(benchmark::kMillisecond);

void BM_PupilCsvs(benchmark::State& state) {
  const ClassFolder& folder = Class();
  for (auto _ : state) {
    for (const QString& path : folder.Paths()) {
      const lab::journal::LoadResult loaded = lab::journal::LoadJournal(path);
      const QString error = lab::journal::ExportCsv(*loaded.journal, QLocale(QLocale::Russian),
                                                    folder.Out("pupil.csv"));
      if (!error.isEmpty()) state.SkipWithError(error.toUtf8().constData());
    }
  }
}
BENCHMARK(BM_PupilCsvs)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QApplication::setApplicationName("projectile-lab");
  lab::TApplication::Initialize(app);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
