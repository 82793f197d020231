/*
 * Lays out a class report from files already read and summarized: a table of pupils, each
 * journal's rows beside the model's values, and the files that could not be read. Flow writes
 * these sections through a PageFlow, and the tables go through TableFlow, which repeats their
 * headings over page breaks. RenderClassReport runs Flow twice on one device, first to count pages
 * and then to paint, so both passes must make the same layout. ExportClassPdf renders into memory
 * and saves once that has worked.
 */
#include "journal/report/class_report.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include "journal/file/class_texts.h"
#include "journal/file/save_file.h"
#include "journal/format/class_words.h"
#include "journal/model/deviation.h"
#include "journal/model/journal_column.h"
#include "journal/model/model_comparison.h"
#include "journal/model/model_reading.h"
#include "journal/model/value_text.h"
#include "journal/report/page_flow.h"
#include "journal/report/report_fonts.h"
#include "journal/report/report_paragraphs.h"
#include "journal/report/report_text.h"
#include "journal/report/table_grid.h"

namespace lab::journal {

namespace {

const QString TitleText = QStringLiteral("Сводка по классу");
const QString WorkText = QStringLiteral("Движение тела, брошенного под углом к горизонту");
const QString Dash = QStringLiteral("—");
const QString Mark = QStringLiteral("!");

// Margins of a page, mm.
constexpr double MarginMm = 12;

QString Utf8(const std::string& text) { return QString::fromStdString(text); }

void Heading(PageFlow& flow, const QString& text, FontRole role = FontRole::Heading) {
  const QFont font = ReportFont(role);
  const double height = flow.Metrics(font).height();
  flow.Skip(flow.Mm(4));
  // A heading never ends a page: keep room for a few lines under it.
  if (flow.Left() < height + flow.Mm(20)) flow.NewPage();
  // The extra 1.5 mm in the placed height is the gap below the text, which is drawn from the top
  // of its rectangle.
  flow.Place(height + flow.Mm(1.5), [&](QPainter& p, const QRectF& r) {
    p.setFont(font);
    p.setPen(Qt::black);
    p.drawText(r, Qt::AlignLeft | Qt::AlignTop, text);
  });
}

// A table: its heading on every page it runs on, each line kept whole.
class TableFlow {
 public:
  // Members are initialized in the order they are declared, so the fonts must stay above the
  // heights measured from them. The column widths are worked out here once and hold for the whole
  // table.
  TableFlow(PageFlow& flow, std::vector<QString> titles, const std::vector<double>& weights)
      : flow_(flow),
        columns_(SpreadColumns(std::move(titles), weights, flow.Width())),
        headFont_(ReportFont(FontRole::TableHeader)),
        cellFont_(ReportFont(FontRole::Table)),
        headHeight_(flow.Metrics(headFont_).height() * 1.9),
        rowHeight_(flow.Metrics(cellFont_).height() * 1.55) {}

  // Cells go in the order of the constructor's titles. The heading is painted by the first line,
  // so a table given no lines prints nothing.
  void Line(const std::vector<QString>& cells) {
    // Too little room for a row means a new page is due, with the heading first on it. AtTop keeps
    // a page too short for heading and row from being left blank.
    if (!headed_ || flow_.Left() < rowHeight_) {
      // The heading stays with at least the first line under it.
      if (flow_.Left() < headHeight_ + rowHeight_ && !flow_.AtTop()) flow_.NewPage();
      flow_.Place(headHeight_, [&](QPainter& p, const QRectF& r) {
        PaintLine(p, flow_, r, columns_, columns_.titles, headFont_, true, true);
      });
      headed_ = true;
    }
    flow_.Place(rowHeight_, [&](QPainter& p, const QRectF& r) {
      PaintLine(p, flow_, r, columns_, cells, cellFont_, false, false);
    });
  }

 private:
  PageFlow& flow_;
  Columns columns_;
  QFont headFont_, cellFont_;
  double headHeight_, rowHeight_;
  bool headed_ = false;
};

// A pupil's mean deviation with the model's for the same rows after it:
// "+5,2 (+3,1)".
QString WithModel(const std::optional<double>& pupil, const std::optional<double>& model,
                  const QLocale& locale) {
  // Without the pupil's mean the model's is dropped too, as it would have nothing to stand beside.
  if (!pupil) return Dash;
  QString text = ReportDeviation(pupil, locale);
  if (model) text += QStringLiteral(" (%1)").arg(ReportDeviation(model, locale));
  return text;
}

QString Rounded(std::optional<double> value, int decimals, const QLocale& locale) {
  // Trailing zeros are dropped, so 1.50 to 2 places shows as 1.5, with the locale's separator.
  return value ? QString::fromStdString(RoundedText(*value, decimals, SeparatorOf(locale))) : Dash;
}

void ClassTable(PageFlow& flow, const std::vector<PupilFile>& files, const QLocale& locale) {
  // Titles, weights and the cells given to Line are matched by position, fourteen of each; a new
  // column needs an entry in all three.
  TableFlow table(
      flow,
      {QStringLiteral("№"), QStringLiteral("Файл"), QStringLiteral("Ученик"),
       QStringLiteral("Класс"), QStringLiteral("Строк"), QStringLiteral("Углы (шаг 4)"),
       QStringLiteral("Vo при 45° (шаг 8)"), QStringLiteral("Верх"), QStringLiteral("Падение"),
       QStringLiteral("Выводы"), QStringLiteral("Δt, % (модель)"), QStringLiteral("ΔL, % (модель)"),
       QStringLiteral("ΔH, % (модель)"), QStringLiteral("Далеко")},
      {0.45, 2.2, 2.4, 0.7, 0.6, 2.1, 1.7, 0.6, 0.8, 0.7, 1.3, 1.3, 1.3, 0.8});
  int number = 0;
  for (const PupilFile& file : files) {
    // Skipped files take no number: with the second of three unread, the lines are numbered 1 and
    // 2.
    if (!file.journal) continue;
    const PupilSummary& s = file.summary;
    table.Line({QString::number(++number), file.fileName, Utf8(file.journal->pupil),
                file.classKey.isEmpty() ? Dash : file.classKey, QString::number(s.rows),
                Utf8(AnglesText(s.steps)), Utf8(SpeedsText(s.steps)), Utf8(YesNo(s.steps.top)),
                Utf8(YesNo(s.steps.landing)), Utf8(YesNo(s.steps.conclusions)),
                WithModel(s.time.percent, s.modelTime, locale),
                WithModel(s.range.percent, s.modelRange, locale),
                WithModel(s.height.percent, s.modelHeight, locale),
                s.farRows > 0 ? Mark + QStringLiteral(" ") + QString::number(s.farRows)
                              : QStringLiteral("0")});
  }
}

// Dereferences file.journal unchecked, so the caller must pass a file that was read; Flow tests
// this first.
void PupilRows(PageFlow& flow, const PupilFile& file, const QLocale& locale) {
  const Journal& journal = *file.journal;
  QString heading = journal.pupil.empty() ? QStringLiteral("(без имени)") : Utf8(journal.pupil);
  if (!file.classKey.isEmpty()) heading += QStringLiteral(", ") + file.classKey;
  Heading(flow, heading + QStringLiteral(" — ") + file.fileName, FontRole::Body);
  if (journal.rows.empty()) {
    FlowParagraphs(flow, QStringLiteral("Измерений нет."), ReportFont(FontRole::Table));
    return;
  }
  TableFlow table(flow,
                  {QStringLiteral("№"), QStringLiteral("Vo, см/с"), QStringLiteral("α, °"),
                   QStringLiteral("Момент"), QStringLiteral("t, с"), QStringLiteral("t модели"),
                   QStringLiteral("L, см"), QStringLiteral("L модели"), QStringLiteral("H, см"),
                   QStringLiteral("H модели"), QStringLiteral("Δt, %"), QStringLiteral("ΔL, %"),
                   QStringLiteral("ΔH, %"), QStringLiteral("Далеко")},
                  {0.45, 0.9, 0.8, 1.4, 0.9, 0.9, 0.9, 0.9, 0.9, 0.9, 0.9, 0.9, 0.9, 0.8});
  int number = 0;
  for (const Measurement& row : journal.rows) {
    // One comparison supplies both the model's columns and the far marks, so a marked letter
    // refers to a value shown in the same line.
    const ModelComparison model = CompareWithModel(row);
    // Letters of the far quantities: time and height far give "! t, H". With none far the cell
    // stays empty, unlike the 0 of the class table.
    QStringList far;
    if (model.time.far) far << QStringLiteral("t");
    if (model.range.far) far << QStringLiteral("L");
    if (model.height.far) far << QStringLiteral("H");
    table.Line({QString::number(++number), ReportValue(row.speed, locale),
                ReportValue(row.angle, locale), QString::fromStdString(MomentText(MomentOf(row))),
                ReportValue(row.timeS, locale), Rounded(model.time.model, 2, locale),
                ReportValue(row.rangeCm, locale), Rounded(model.range.model, 1, locale),
                ReportValue(row.heightCm, locale), Rounded(model.height.model, 1, locale),
                ReportDeviation(RowDeviation(row, Quantity::Time), locale),
                ReportDeviation(RowDeviation(row, Quantity::Range), locale),
                ReportDeviation(RowDeviation(row, Quantity::Height), locale),
                far.isEmpty() ? QString() : Mark + QStringLiteral(" ") + far.join(", ")});
  }
}

// Runs once per pass, so the layout must not depend on whether flow has a painter; a difference
// would make the page total wrong.
void Flow(PageFlow& flow, const std::vector<PupilFile>& files, const QLocale& locale) {
  FlowParagraphs(flow, TitleText + QStringLiteral(": ") + WorkText, ReportFont(FontRole::Title));
  int read = 0;
  for (const PupilFile& file : files) read += file.journal ? 1 : 0;
  // Of 30 files with 28 read, 2 are unread; this count also decides whether section 3 is written.
  const int unread = static_cast<int>(files.size()) - read;
  QString count = QStringLiteral("Файлов: %1, прочитано: %2").arg(files.size()).arg(read);
  if (unread > 0) count += QStringLiteral(", не прочитано: %1 (в конце сводки)").arg(unread);
  FlowParagraphs(flow, count + QStringLiteral("."), ReportFont(FontRole::Body));

  Heading(flow, QStringLiteral("1. Ученики"));
  ClassTable(flow, files, locale);
  flow.Skip(flow.Mm(1.5));
  FlowParagraphs(flow,
                 QStringLiteral("Δ — среднее отклонение от теории по строкам ученика, в скобках "
                                "— среднее отклонение модели по тем же строкам. ") +
                     FarRuleText(locale),
                 ReportFont(FontRole::Small));

  Heading(flow, QStringLiteral("2. Строки журналов рядом со значениями модели"));
  for (const PupilFile& file : files)
    if (file.journal) PupilRows(flow, file, locale);

  if (unread > 0) {
    Heading(flow, QStringLiteral("3. Файлы, которые не удалось прочитать"));
    for (const PupilFile& file : files)
      if (!file.journal) FlowParagraphs(flow, file.error, ReportFont(FontRole::Body));
  }
  flow.Finish();
}

}  // namespace

bool RenderClassReport(const std::vector<PupilFile>& files, const QLocale& locale,
                       QPagedPaintDevice& device) {
  // The first pass counts the pages for the page numbers, the second paints.
  PageFlow count(device, nullptr, 0);
  // Runs before painter.begin, since counting works with the device and a null painter.
  Flow(count, files, locale);
  QPainter painter;
  if (!painter.begin(&device)) return false;
  PageFlow flow(device, &painter, count.Pages());
  Flow(flow, files, locale);
  return painter.end();
}

QString ExportClassPdf(const std::vector<PupilFile>& files, const QLocale& locale,
                       const QString& path) {
  // Declared outside the block so that it outlives the buffer and the writer. Both are destroyed
  // at the closing brace, the writer first, so neither is still using the bytes when they are
  // saved.
  QByteArray bytes;
  {
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape,
                                     QMarginsF(MarginMm, MarginMm, MarginMm, MarginMm),
                                     QPageLayout::Millimeter));
    // Set before rendering, because both passes build their PageFlow on this device and must see
    // the same resolution.
    writer.setResolution(600);
    writer.setTitle(TitleText + QStringLiteral(": ") + WorkText);
    writer.setCreator(QStringLiteral("projectile-lab"));
    // Returns before the save, so a failed render leaves a file already at the path as it was.
    if (!RenderClassReport(files, locale, writer))
      return QStringLiteral("Не удалось составить сводку для «%1».").arg(path);
  }
  return SaveFileAtomically(bytes, path, QStringLiteral("сводку"));
}

}  // namespace lab::journal
