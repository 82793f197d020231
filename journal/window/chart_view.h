#pragma once
// One of the journal's graphs on the screen, for the keyboard and a screen
// reader too: named by its title and described by its points (what a pupil
// who cannot see the picture reads instead), marked with a frame while it has
// the keyboard's focus, and its data copied as text with Ctrl+C or from its
// context menu («Копировать данные графика»). A screen reader hears it as a
// chart.

#include <QChartView>
#include <QString>
#include <QStringList>

#include "journal/graphs/graph_data.h"

namespace lab::journal {

// The width a chart's title takes, as the chart lays it out.
int TitleWidth(const QChart& chart);

class ChartView : public QChartView {
  Q_OBJECT

 public:
  explicit ChartView(QChart* chart, QWidget* parent = nullptr);

  // The graph the chart now shows (after FillChart): its name, description
  // and data; and the chart's smallest width, so that every line of its
  // title shows whole.
  void Describe(const GraphData& graph);
  // The chart's smallest size where its title needs no more.
  void SetSmallest(const QSize& size);
  // The data as a table of text: the axes' titles, then a line per point,
  // tab-separated, then what the theory says.
  QString DataText() const;
  void CopyData() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  void FitTitle();

  GraphData shown_;
  QStringList titleLines_;
  QSize smallest_{0, 0};
};

}  // namespace lab::journal
