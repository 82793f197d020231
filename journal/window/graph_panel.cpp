#include "journal/window/graph_panel.h"

#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>

#include "journal/charts/graph_chart.h"
#include "journal/model/speed_choice.h"
#include "journal/model/value_text.h"
#include "journal/window/chart_view.h"

namespace lab::journal {

namespace {

size_t Slot(GraphKind kind) { return static_cast<size_t>(kind); }

}  // namespace

GraphPanel::GraphPanel(QWidget* parent) : QWidget(parent) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* choice = new QHBoxLayout;
  speedLabel_ = new QLabel(QStringLiteral("Графики от угла — при скорости Vo, см/с:"), this);
  speedChoice_ = new QComboBox(this);
  speedChoice_->setAccessibleName(QStringLiteral("Скорость для графиков от угла"));
  speedLabel_->setBuddy(speedChoice_);
  choice->addWidget(speedLabel_);
  choice->addWidget(speedChoice_);
  choice->addStretch();
  layout->addLayout(choice);
  // Hidden, the list keeps its room: the graphs under it do not move (nor
  // lay out every point again) when a second speed comes.
  for (QWidget* part : {static_cast<QWidget*>(speedLabel_), static_cast<QWidget*>(speedChoice_)}) {
    QSizePolicy policy = part->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    part->setSizePolicy(policy);
    part->hide();
  }

  auto* grid = new QGridLayout;
  const Journal empty;
  for (GraphKind kind : GraphKinds) {
    const GraphData graph = MakeGraph(kind, empty);
    auto* view = new ChartView(MakeChart(graph), this);
    view->Describe(graph);
    view->setRenderHint(QPainter::Antialiasing);
    view->setMinimumSize(220, 180);
    const int i = static_cast<int>(Slot(kind));
    grid->addWidget(view, i / 2, i % 2);
    views_[Slot(kind)] = view;
  }
  layout->addLayout(grid, 1);

  connect(speedChoice_, &QComboBox::activated, this, [this](int index) {
    chosenSpeed_ = speedChoice_->itemData(index).toDouble();
    Redraw();
  });
}

QChart* GraphPanel::Chart(GraphKind kind) const { return views_[Slot(kind)]->chart(); }

void GraphPanel::Show(const Journal& journal) {
  journal_ = journal;
  Redraw();
}

void GraphPanel::Redraw() {
  const Journal& journal = journal_;
  // Once per change, for the list and the four graphs.
  const SpeedCounts counts = CountSpeeds(journal);
  const std::vector<double>& speeds = counts.speeds;
  const auto held = [&](double speed) {
    const auto at = std::lower_bound(speeds.begin(), speeds.end(), speed);
    return (at != speeds.end() && SameValue(*at, speed)) ||
           (at != speeds.begin() && SameValue(*(at - 1), speed));
  };
  if (chosenSpeed_ && !held(*chosenSpeed_)) chosenSpeed_.reset();
  shownSpeed_ = chosenSpeed_ ? chosenSpeed_ : DefaultSpeed(counts);

  // The list is filled again only when the speeds change: a new list lays
  // the panel out again.
  const QSignalBlocker quiet(speedChoice_);
  if (listed_ != speeds) {
    speedChoice_->clear();
    for (double speed : speeds)
      speedChoice_->addItem(QString::fromStdString(ValueText(speed)), speed);
    listed_ = speeds;
  }
  if (shownSpeed_) {
    const auto at = std::lower_bound(speeds.begin(), speeds.end(), *shownSpeed_ * (1 - 1e-9));
    if (at != speeds.end() && SameValue(*at, *shownSpeed_))
      speedChoice_->setCurrentIndex(static_cast<int>(at - speeds.begin()));
  }
  const bool several = speeds.size() > 1;
  if (speedLabel_->isVisibleTo(this) != several) {
    speedLabel_->setVisible(several);
    speedChoice_->setVisible(several);
  }

  for (GraphKind kind : GraphKinds) {
    const GraphData graph = MakeGraph(kind, journal, shownSpeed_, counts);
    FillChart(Chart(kind), graph);
    views_[Slot(kind)]->Describe(graph);
  }
}

}  // namespace lab::journal
