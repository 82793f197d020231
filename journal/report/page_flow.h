#pragma once
// Blocks laid out from the top of a page down, a new page where the next one
// does not fit, the page number at the foot of each page. Runs twice over the
// same blocks: once to count the pages, once to paint them.

#include <functional>

#include <QFont>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QRectF>

namespace lab::journal {

class PageFlow {
 public:
  // painter is null on the counting pass: nothing is drawn, the pages are
  // only counted. totalPages is the count of the first pass (0 on it).
  PageFlow(QPagedPaintDevice& device, QPainter* painter, int totalPages);

  // Device pixels of a length in millimetres.
  double Mm(double mm) const { return mm * dpi_ / 25.4; }
  double Width() const { return width_; }
  // What is left of the page below the cursor.
  double Left() const { return height_ - footer_ - y_; }
  bool AtTop() const { return y_ == 0; }

  // The font's metrics on this device.
  QFontMetricsF Metrics(const QFont& font) const;

  // Places a block of the given height under the previous one, on a new page
  // when it does not fit (unless the page is still empty), and paints it in
  // its rectangle across the page's width.
  void Place(double height, const std::function<void(QPainter&, const QRectF&)>& paint);
  // Leaves a gap, dropped at the top of a page.
  void Skip(double height);
  void NewPage();
  // Ends the last page (its page number).
  void Finish() { Footer(); }

  int Pages() const { return page_; }
  QPaintDevice* Device() const { return &device_; }

 private:
  void Footer();

  QPagedPaintDevice& device_;
  QPainter* painter_;
  int totalPages_;
  double dpi_;
  double width_;
  double height_;
  double footer_;
  double y_ = 0;
  int page_ = 1;
};

}  // namespace lab::journal
