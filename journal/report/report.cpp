/*
 * Lays a journal out as one sequence of blocks and sends it to a PDF or a printer. ExportPdf and
 * PrintReport each set up a paged device and hand it to RenderReport, which runs Flow over it
 * twice: the first PageFlow has no painter and yields the page count that the second one prints in
 * its footers. Page layout and resolution must be settled before RenderReport, because PageFlow
 * reads the device's size once, when it is made. Flow must add the same blocks in both runs, or
 * the page numbers would be wrong.
 */
#include "journal/report/report.h"

#include <QBuffer>
#include <QDate>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>

#include "journal/file/save_file.h"
#include "journal/graphs/graph_data.h"
#include "journal/report/page_flow.h"
#include "journal/report/report_fonts.h"
#include "journal/report/report_graph.h"
#include "journal/report/report_paragraphs.h"
#include "journal/report/report_table.h"
#include "model/theory_note.h"

namespace lab::journal {

namespace {

// Serves as the title on paper, the PDF's title and the print job's name, so a change here reaches
// all three.
const QString WorkTitleText = QStringLiteral("Движение тела, брошенного под углом к горизонту");

// Margins of a report page, mm.
constexpr double MarginMm = 15;

QString Utf8(const std::string& text) { return QString::fromStdString(text); }

void Heading(PageFlow& flow, const QString& text) {
  const QFont font = ReportFont(FontRole::Heading);
  const double height = flow.Metrics(font).height();
  // Skip leaves no gap at the top of a page and may turn the page itself, so the room is measured
  // after it.
  flow.Skip(flow.Mm(5));
  // A heading never ends a page: keep room for a few lines under it.
  if (flow.Left() < height + flow.Mm(25)) flow.NewPage();
  flow.Place(height + flow.Mm(2), [&](QPainter& p, const QRectF& r) {
    p.setFont(font);
    p.setPen(Qt::black);
    p.drawText(r, Qt::AlignLeft | Qt::AlignTop, text);
  });
}

void TitleBlock(PageFlow& flow) {
  FlowParagraphs(flow, QStringLiteral("Лабораторная работа"), ReportFont(FontRole::Subtitle),
                 Qt::AlignHCenter);
  flow.Place(flow.Mm(1.5), [](QPainter&, const QRectF&) {});
  FlowParagraphs(flow, WorkTitleText, ReportFont(FontRole::Title), Qt::AlignHCenter);
  flow.Place(flow.Mm(4), [&](QPainter& p, const QRectF& r) {
    QPen pen(Qt::black);
    pen.setWidthF(flow.Mm(0.3));
    p.setPen(pen);
    p.drawLine(QPointF(r.left(), r.center().y()), QPointF(r.right(), r.center().y()));
  });
}

// "Выполнил(а): …" and "Класс: …"; a blank to fill in by hand when empty.
void PupilLine(PageFlow& flow, const QString& label, const std::string& value) {
  const QFont font = ReportFont(FontRole::Body);
  if (!value.empty()) {
    FlowParagraphs(flow, label + QStringLiteral(" ") + Utf8(value), font);
    return;
  }
  const QFontMetricsF metrics = flow.Metrics(font);
  flow.Place(metrics.height() * 1.6, [&](QPainter& p, const QRectF& r) {
    p.setFont(font);
    p.setPen(Qt::black);
    p.drawText(r, Qt::AlignLeft | Qt::AlignBottom, label);
    // The blank starts one space after the label and ends 110 mm from the left edge. It lies on
    // the text's baseline: the label is aligned to the bottom, so its baseline is one descent
    // above that.
    const double x = r.left() + metrics.horizontalAdvance(label + QStringLiteral(" "));
    QPen pen(QColor(120, 120, 120));
    pen.setWidthF(flow.Mm(0.15));
    p.setPen(pen);
    p.drawLine(QPointF(x, r.bottom() - metrics.descent()),
               QPointF(r.left() + flow.Mm(110), r.bottom() - metrics.descent()));
  });
}

// Places the four graphs as two blocks of two, so a page break can fall between the pairs but not
// through a graph. On A4 with 15 mm margins the page is 180 mm wide, and each graph gets (180 - 6)
// / 2 = 87 mm.
void GraphsBlock(PageFlow& flow, const Journal& journal, const QLocale& locale) {
  const double gap = flow.Mm(6);
  const double width = (flow.Width() - gap) / 2;
  const double height = flow.Mm(68);
  for (std::size_t pair = 0; pair < 2; ++pair) {
    // Pair 0 takes kinds 0 and 1, pair 1 takes kinds 2 and 3, so GraphKinds must hold at least
    // four.
    const GraphData left = MakeGraph(GraphKinds[2 * pair], journal);
    const GraphData right = MakeGraph(GraphKinds[2 * pair + 1], journal);
    if (pair) flow.Skip(flow.Mm(3));
    flow.Place(height, [&](QPainter& p, const QRectF& r) {
      PaintGraph(p, QRectF(r.left(), r.top(), width, height), left, locale, flow.Mm(1));
      PaintGraph(p, QRectF(r.left() + width + gap, r.top(), width, height), right, locale,
                 flow.Mm(1));
    });
  }
}

// Adds the whole report to the flow. It runs once per pass, so no block here may depend on whether
// there is a painter. The locale is for the numbers: the date is written in Russian whatever
// locale is passed.
void Flow(PageFlow& flow, const Journal& journal, const QLocale& locale) {
  TitleBlock(flow);
  PupilLine(flow, QStringLiteral("Выполнил(а):"), journal.pupil);
  PupilLine(flow, QStringLiteral("Класс:"), journal.className);
  // The day the report is made: the journal keeps no date of its own.
  PupilLine(flow, QStringLiteral("Дата:"),
            QLocale(QLocale::Russian)
                .toString(QDate::currentDate(), QStringLiteral("d MMMM yyyy г."))
                .toStdString());

  Heading(flow, QStringLiteral("1. Измерения"));
  FlowRowsTable(flow, journal, locale);
  flow.Skip(flow.Mm(1.5));
  FlowParagraphs(flow, Utf8(ReportTableNote()), ReportFont(FontRole::Small));

  Heading(flow, QStringLiteral("2. Графики"));
  GraphsBlock(flow, journal, locale);

  Heading(flow, QStringLiteral("3. Средние отклонения от теории"));
  FlowSummaryTable(flow, journal, locale);

  Heading(flow, QStringLiteral("4. Выводы"));
  if (journal.conclusions.empty())
    FlowRuledLines(flow, 6, ReportFont(FontRole::Body));
  else
    FlowParagraphs(flow, Utf8(journal.conclusions), ReportFont(FontRole::Body));
  flow.Finish();
}

}  // namespace

bool RenderReport(const Journal& journal, const QLocale& locale, QPagedPaintDevice& device) {
  // The first pass counts the pages for the page numbers, the second paints.
  PageFlow count(device, nullptr, 0);
  Flow(count, journal, locale);
  QPainter painter;
  if (!painter.begin(&device)) return false;
  PageFlow flow(device, &painter, count.Pages());
  Flow(flow, journal, locale);
  return painter.end();
}

QString ExportPdf(const Journal& journal, const QLocale& locale, const QString& path) {
  QByteArray bytes;
  {
    // The buffer and the writer live in this inner block so that both are destroyed, and the PDF
    // is complete, before the bytes are saved.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(MarginMm, MarginMm, MarginMm, MarginMm),
                                     QPageLayout::Millimeter));
    writer.setResolution(600);
    writer.setTitle(WorkTitleText);
    writer.setCreator(QStringLiteral("projectile-lab"));
    // A failed render returns here, before the target path is touched.
    if (!RenderReport(journal, locale, writer))
      return QStringLiteral("Не удалось составить отчёт для «%1».").arg(path);
  }
  return SaveFileAtomically(bytes, path, QStringLiteral("отчёт"));
}

QString PrintReport(const Journal& journal, const QLocale& locale, QWidget* parent) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                    QMarginsF(MarginMm, MarginMm, MarginMm, MarginMm),
                                    QPageLayout::Millimeter));
  printer.setDocName(WorkTitleText);
  // The dialog works on this same printer, so the settings chosen there are in place when
  // RenderReport measures the page.
  QPrintDialog dialog(&printer, parent);
  dialog.setWindowTitle(QStringLiteral("Печать отчёта"));
  if (dialog.exec() != QDialog::Accepted) return {};
  if (RenderReport(journal, locale, printer)) return {};
  // Printed to a file (the dialog's «print to file»): the file is what failed.
  if (printer.outputFormat() == QPrinter::PdfFormat)
    return QStringLiteral("Не удалось записать отчёт в файл «%1»: выберите другой файл.")
        .arg(printer.outputFileName());
  return QStringLiteral("Не удалось напечатать отчёт: принтер не принял задание.");
}

}  // namespace lab::journal
