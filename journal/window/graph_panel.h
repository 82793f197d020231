#pragma once
// The journal's four graphs side by side, two by two, with the choice of the
// speed the graphs against the angle show where the rows hold several.

#include <array>
#include <optional>

#include <QWidget>

#include "journal/graphs/graph_data.h"

class QChart;
class QChartView;
class QComboBox;
class QLabel;

namespace lab::journal {

class GraphPanel : public QWidget {
  Q_OBJECT

 public:
  explicit GraphPanel(QWidget* parent = nullptr);

  // Draws the journal's rows (a copy is kept for the speed list). The
  // chosen speed stays while the rows still hold it.
  void Show(const Journal& journal);

  QChart* Chart(GraphKind kind) const;
  // The speed list: hidden unless the rows hold more than one speed.
  QComboBox* SpeedChoice() const { return speedChoice_; }

 private:
  void Redraw();

  std::array<QChartView*, 4> views_{};
  QLabel* speedLabel_ = nullptr;
  QComboBox* speedChoice_ = nullptr;
  Journal journal_;
  std::optional<double> chosenSpeed_;  // the pupil's pick, if any
  std::optional<double> shownSpeed_;
};

}  // namespace lab::journal
