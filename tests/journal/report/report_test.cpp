// The report as a PDF, read back with poppler-utils: its text layer holds
// what the pupil wrote and measured with the locale's decimal separator and
// the graphs' titles; its pages are painted (the curve and the markers
// among them); a long journal runs over pages with the table's heading on
// each; a report that cannot be written leaves no file; printing goes
// through Qt's print dialog.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPrintDialog>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>

#include "journal/graphs/graph_data.h"
#include "journal/report/report.h"
#include "pdf_tools.h"
#include "tests/support/full_disk.h"

namespace {

using lab::journal::ExportPdf;
using lab::journal::Journal;
using lab::journal::Measurement;

// Rows of steps 4 to 8: five angles at 40 cm/s, then 45° at two more speeds.
// Theory at 40 cm/s and 45°: t = 0,679 s, L = 19,2 cm, H = 4,8 cm.
Journal PupilJournal() {
  Journal j;
  j.pupil = "Иванова Мария";
  j.className = "9 «Б»";
  j.conclusions =
      "Дальность полёта наибольшая при угле 45°, как и предсказывает теория.\n"
      "Отклонения не больше трёх процентов.";
  j.rows = {
      {40, 15, 0.26, 9.8, std::nullopt}, {40, 30, 0.48, 16.5, 2.5},
      {40, 45, 0.68, 19.5, 4.7},         {40, 60, 0.82, 16.9, 7.1},
      {40, 75, 0.94, 9.4, 9.1},          {50, 45, 0.86, 30.5, std::nullopt},
      {30, 45, 0.52, 10.6, 2.8},
  };
  return j;
}

struct LocaleCase {
  const char* name;
  QLocale locale;
  std::vector<const char*> present;
  std::vector<const char*> absent;
};

class ReportPdf : public ::testing::TestWithParam<LocaleCase> {};

TEST_P(ReportPdf, TextLayerHoldsTheJournalInTheLocalesNumbers) {
  QTemporaryDir dir;
  const QString path = dir.filePath("report.pdf");
  ASSERT_EQ(ExportPdf(PupilJournal(), GetParam().locale, path), QString());
  const QString text = lab_test::PdfText(path);
  ASSERT_FALSE(text.isEmpty());
  std::vector<std::string> expected = {
      "Движение тела, брошенного под углом к горизонту", "Иванова Мария", "9 «Б»",
      "Дальность полёта наибольшая при угле 45°", "Отклонения не больше трёх процентов."};
  // Each graph's title, on the two lines of its chart.
  for (const char* line :
       {"Зависимость дальности полёта L", "Зависимость времени полёта t",
        "Зависимость высоты подъёма H", "от угла бросания α", "от начальной скорости Vo"})
    expected.push_back(line);
  for (const char* s : GetParam().present) expected.push_back(s);
  for (const std::string& s : expected) EXPECT_TRUE(text.contains(QString::fromStdString(s))) << s;
  for (const char* s : GetParam().absent) EXPECT_FALSE(text.contains(QString::fromUtf8(s))) << s;
  // A usual journal fits on two pages.
  EXPECT_LE(lab_test::PdfPages(path), 2);
}

INSTANTIATE_TEST_SUITE_P(
    Locales, ReportPdf,
    ::testing::Values(
        // 19,5 measured against 19,2: +1,6 %; H 4,7 against 4,8: −2,1 %
        // (with the minus sign, not a hyphen); at 50 cm/s L 30,5 against
        // 30: +1,7 %.
        LocaleCase{"Russian",
                   QLocale(QLocale::Russian, QLocale::Russia),
                   {"19,5", "0,68", "+1,6", "−2,1", "+1,7", "при Vo = 40 см/с", "83⅓ см/с²"},
                   {"19.5", "0.68", "+1.6", "0.2", "-2,1"}},
        LocaleCase{"English",
                   QLocale(QLocale::English, QLocale::UnitedStates),
                   {"19.5", "0.68", "+1.6", "−2.1", "+1.7", "при Vo = 40 см/с"},
                   {"19,5", "0,68", "+1,6", "0,2", "-2.1"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Pixels near a colour (anti-aliasing blends the edges).
int PixelsNear(const QImage& image, QColor colour) {
  int count = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QColor c = image.pixelColor(x, y);
      if (std::abs(c.red() - colour.red()) < 40 && std::abs(c.green() - colour.green()) < 40 &&
          std::abs(c.blue() - colour.blue()) < 40)
        ++count;
    }
  return count;
}

TEST(ReportPages, PagesArePaintedWithTextCurvesAndMarkers) {
  QTemporaryDir dir;
  const QString path = dir.filePath("report.pdf");
  ASSERT_EQ(ExportPdf(PupilJournal(), QLocale(QLocale::Russian), path), QString());
  const int pages = lab_test::PdfPages(path);
  ASSERT_GE(pages, 1);
  int ink = 0, curve = 0, markers = 0;
  for (int page = 1; page <= pages; ++page) {
    const QImage image = lab_test::PdfPage(path, page, 50);
    ASSERT_FALSE(image.isNull());
    // A4 at 50 dpi.
    EXPECT_NEAR(image.width(), 413, 2);
    EXPECT_NEAR(image.height(), 585, 2);
    ink += image.width() * image.height() - PixelsNear(image, Qt::white);
    curve += PixelsNear(image, QColor(30, 70, 160));
    markers += PixelsNear(image, QColor(200, 40, 30));
  }
  EXPECT_GT(ink, 413 * 585 / 20);  // more than 5 % of one page
  EXPECT_GT(curve, 100);           // four curves
  EXPECT_GT(markers, 20);          // the rows' points
}

// The words of a PDF's text layer, as pdftotext lays them out.
QStringList Words(const QString& text) {
  return text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
}

TEST(ReportPages, LongJournalRunsOverPagesWithTheHeadingOnEach) {
  Journal j = PupilJournal();
  j.rows.clear();
  // Each row's range is its own: 100,5 cm for the first, then a centimetre
  // more for each row (three rows with values of their own).
  for (int i = 0; i < 200; ++i) j.rows.push_back({40, 5.0 + i % 17 * 5, 0.5, 100.5 + i, 3.0});
  j.rows.front().rangeCm = 11.375;
  j.rows[99].rangeCm = 12.625;
  j.rows.back().rangeCm = 77.125;
  j.conclusions.clear();
  for (int i = 0; i < 300; ++i) j.conclusions += "слово ";
  j.conclusions += "конец";
  QTemporaryDir dir;
  const QString path = dir.filePath("long.pdf");
  ASSERT_EQ(ExportPdf(j, QLocale(QLocale::Russian), path), QString());
  const int pages = lab_test::PdfPages(path);
  EXPECT_GE(pages, 5);
  const QString text = lab_test::PdfText(path);
  for (const char* s : {"11,375", "12,625", "77,125", "конец"})
    EXPECT_TRUE(text.contains(QString::fromUtf8(s))) << s;
  // Every row is there, the ones that start a page too, in order.
  const QStringList words = Words(text);
  qsizetype after = -1;
  for (int i = 0; i < 200; ++i) {
    const QString range = i == 0     ? QStringLiteral("11,375")
                          : i == 99  ? QStringLiteral("12,625")
                          : i == 199 ? QStringLiteral("77,125")
                                     : QString::number(100 + i) + QStringLiteral(",5");
    const qsizetype at = words.indexOf(range, after + 1);
    EXPECT_GE(at, 0) << "row " << i + 1 << " (L = " << range.toStdString() << ") is missing";
    if (at >= 0) after = at;
  }
  EXPECT_TRUE(text.contains(QStringLiteral("Страница 1 из %1").arg(pages)));
  EXPECT_TRUE(text.contains(QStringLiteral("Страница %1 из %1").arg(pages)));
  // 200 rows take at least four pages, each with the table's heading.
  EXPECT_GE(text.count(QStringLiteral("ΔL, %")), 4);
}

TEST(ReportPages, EmptyJournalGivesAFormToFillIn) {
  QTemporaryDir dir;
  const QString path = dir.filePath("empty.pdf");
  ASSERT_EQ(ExportPdf(Journal{}, QLocale(QLocale::Russian), path), QString());
  const QString text = lab_test::PdfText(path);
  for (const char* s :
       {"Выполнил(а):", "Класс:", "Измерений нет", "нет измерений", "Выводы", "Число измерений"})
    EXPECT_TRUE(text.contains(QString::fromUtf8(s))) << s;
}

// "5 июня 2025 г.": the month in the genitive, as a date is written.
QString RussianDate(const QDate& day) {
  static const char* const Months[] = {"января",   "февраля", "марта",  "апреля",
                                       "мая",      "июня",    "июля",   "августа",
                                       "сентября", "октября", "ноября", "декабря"};
  return QStringLiteral("%1 %2 %3 г.")
      .arg(day.day())
      .arg(QString::fromUtf8(Months[day.month() - 1]))
      .arg(day.year());
}

TEST(ReportPages, ADateLineSaysWhenTheReportWasMade) {
  QTemporaryDir dir;
  const QString path = dir.filePath("dated.pdf");
  const QDate before = QDate::currentDate();
  ASSERT_EQ(ExportPdf(PupilJournal(), QLocale(QLocale::Russian), path), QString());
  const QDate after = QDate::currentDate();  // a report made across midnight has either
  const QString text = lab_test::PdfText(path);
  EXPECT_TRUE(text.contains(QStringLiteral("Дата: ") + RussianDate(before)) ||
              text.contains(QStringLiteral("Дата: ") + RussianDate(after)))
      << text.toStdString();
}

TEST(ReportPdfErrors, UnwritablePathGivesARussianErrorAndNoFile) {
  QTemporaryDir dir;
  ASSERT_TRUE(QDir(dir.path()).mkdir("folder.pdf"));
  for (const QString& path : {dir.filePath("missing/report.pdf"), dir.filePath("folder.pdf")}) {
    const QString error = ExportPdf(PupilJournal(), QLocale(QLocale::Russian), path);
    EXPECT_TRUE(error.startsWith(QStringLiteral("Не удалось"))) << error.toStdString();
    EXPECT_TRUE(error.contains(QFileInfo(path).fileName())) << error.toStdString();
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList()) << path.toStdString();
  }
}

TEST(ReportPdfErrors, AFullDiskKeepsTheOldReportAndSaysSo) {
  lab_test::FullDisk disk(256);
  if (!disk.Mounted()) GTEST_SKIP() << "no tmpfs can be mounted here (it needs root)";
  const QString path = disk.FilePath("report.pdf");
  ASSERT_EQ(ExportPdf(Journal{}, QLocale(QLocale::Russian), path), QString());
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray old = file.readAll();
  file.close();
  ASSERT_TRUE(disk.Fill());
  const QString error = ExportPdf(PupilJournal(), QLocale(QLocale::Russian), path);
  EXPECT_TRUE(error.startsWith(QStringLiteral("Не удалось сохранить отчёт «report.pdf»: ")))
      << error.toStdString();
  EXPECT_TRUE(error.contains(QStringLiteral("нет места"))) << error.toStdString();
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), old);
  EXPECT_EQ(disk.Files(), QStringList{"report.pdf"});
}

}  // namespace

namespace {

// Printing through Qt's print dialog to a file, as its «print to file» does
// (typed into the dialog's own file field): the report comes out; a file
// that cannot be written gives a Russian message; cancelled, nothing.
struct PrintCase {
  const char* name;
  const char* file;  // in the test's folder
  bool accept;
  bool printed;
  const char* error;  // a part of PrintReport's answer; "" for none
};

class PrintReportDialog : public ::testing::TestWithParam<PrintCase> {};

TEST_P(PrintReportDialog, PrintsTheReportOrSaysWhyNot) {
  QTemporaryDir dir;
  const QString path = dir.filePath(GetParam().file);
  QString title;
  bool fieldFound = false;
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr) return;
    title = dialog->windowTitle();
    // Qt's Unix print dialog offers «print to file» with this field when no
    // printer is set up, as here.
    if (auto* field = dialog->findChild<QLineEdit*>("filename")) {
      fieldFound = true;
      field->setText(path);
    }
    if (GetParam().accept)
      dialog->accept();
    else
      dialog->reject();
  });
  const QString error =
      lab::journal::PrintReport(PupilJournal(), QLocale(QLocale::Russian), nullptr);
  EXPECT_EQ(title, QStringLiteral("Печать отчёта"));
  ASSERT_TRUE(fieldFound);
  if (*GetParam().error)
    EXPECT_TRUE(error.contains(QString::fromUtf8(GetParam().error))) << error.toStdString();
  else
    EXPECT_EQ(error.toStdString(), "");
  EXPECT_EQ(lab_test::PdfText(path).contains(QStringLiteral("Иванова Мария")), GetParam().printed);
}

INSTANTIATE_TEST_SUITE_P(Dialog, PrintReportDialog,
                         ::testing::Values(PrintCase{"Printed", "printed.pdf", true, true, ""},
                                           PrintCase{"FileNotWritable", "missing/printed.pdf", true,
                                                     false, "Не удалось записать отчёт в файл"},
                                           PrintCase{"Cancelled", "printed.pdf", false, false, ""}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
