#pragma once
// The journal's four graphs, two by two with the theory's note under them,
// or, where the window is small, one at a time in tabs with the note in a
// tab of its own; and the choice of the speed the graphs against the angle
// show where the rows hold several.

#include <array>
#include <optional>

#include <QWidget>

#include "journal/graphs/graph_data.h"

class QChart;
class QComboBox;
class QGridLayout;
class QLabel;
class QTabWidget;
class QVBoxLayout;

namespace lab::journal {

class ChartView;

class GraphPanel : public QWidget {
  Q_OBJECT

 public:
  // `note`: the theory and the lab's scale, shown with the graphs.
  explicit GraphPanel(const QString& note, QWidget* parent = nullptr);

  // Tabs (one graph at a time) or the grid (all four).
  void SetTabbed(bool tabbed);
  bool Tabbed() const { return tabbed_; }

  // Draws the journal's rows (a copy is kept for the speed list). The
  // chosen speed stays while the rows still hold it.
  void Show(const Journal& journal);

  QChart* Chart(GraphKind kind) const;
  ChartView* View(GraphKind kind) const { return views_[static_cast<size_t>(kind)]; }
  // The speed list: hidden unless the rows hold more than one speed.
  QComboBox* SpeedChoice() const { return speedChoice_; }
  QTabWidget* Tabs() const { return tabs_; }
  QLabel* Note() const { return note_; }
  // The speed the graphs against the angle show (none without rows).
  std::optional<double> ShownSpeed() const { return shownSpeed_; }

 private:
  void Redraw();

  std::array<ChartView*, 4> views_{};
  QGridLayout* grid_ = nullptr;
  QTabWidget* tabs_ = nullptr;
  QLabel* note_ = nullptr;
  QVBoxLayout* layout_ = nullptr;
  bool tabbed_ = false;
  QLabel* speedLabel_ = nullptr;
  QComboBox* speedChoice_ = nullptr;
  Journal journal_;
  std::vector<double> listed_;         // the speeds in the list, in its order
  std::optional<double> chosenSpeed_;  // the pupil's pick, if any
  std::optional<double> shownSpeed_;
};

}  // namespace lab::journal
