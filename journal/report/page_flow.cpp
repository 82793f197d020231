/*
 * Moves a cursor down the page and turns the page when a block does not fit, by the same
 * arithmetic with or without a painter, so two passes over equal blocks break at the same places.
 */
#include "journal/report/page_flow.h"

#include "journal/report/report_fonts.h"

namespace lab::journal {

PageFlow::PageFlow(QPagedPaintDevice& device, QPainter* painter, int totalPages)
    : device_(device),
      painter_(painter),
      totalPages_(totalPages),
      dpi_(device.logicalDpiY()),
      width_(device.width()),
      height_(device.height()),
      footer_(Mm(8)) {}

QFontMetricsF PageFlow::Metrics(const QFont& font) const { return QFontMetricsF(font, &device_); }

void PageFlow::Place(double height, const std::function<void(QPainter&, const QRectF&)>& paint) {
  // A block taller than a page is painted at the top of one and runs past its foot, since another
  // new page would give it no more room.
  if (height > Left() && !AtTop()) NewPage();
  if (painter_) {
    painter_->save();
    paint(*painter_, QRectF(0, y_, width_, height));
    painter_->restore();
  }
  y_ += height;
}

void PageFlow::Skip(double height) {
  if (AtTop()) return;
  if (height >= Left()) {
    NewPage();
    return;
  }
  y_ += height;
}

void PageFlow::NewPage() {
  // The footer must go before newPage(), while the painter is still on the page it numbers.
  Footer();
  if (painter_) device_.newPage();
  ++page_;
  y_ = 0;
}

void PageFlow::Footer() {
  if (!painter_ || totalPages_ < 2) return;
  painter_->save();
  painter_->setFont(ReportFont(FontRole::Footer));
  painter_->setPen(Qt::black);
  painter_->drawText(QRectF(0, height_ - footer_ * 0.6, width_, footer_ * 0.6),
                     Qt::AlignHCenter | Qt::AlignBottom,
                     QStringLiteral("Страница %1 из %2").arg(page_).arg(totalPages_));
  painter_->restore();
}

}  // namespace lab::journal
