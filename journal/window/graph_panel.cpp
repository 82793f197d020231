#include "journal/window/graph_panel.h"

#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "journal/charts/graph_chart.h"
#include "journal/model/speed_choice.h"
#include "journal/model/value_text.h"
#include "journal/window/chart_view.h"

namespace lab::journal {

namespace {

size_t Slot(GraphKind kind) { return static_cast<size_t>(kind); }

// The charts' smallest sizes, a quarter of the grid or one tab: room for a
// plot as high as its vertical axis's title under three lines of title.
constexpr QSize GridChartMinimum(220, 230);
constexpr QSize TabChartMinimum(300, 240);

// The tabs' names, short: each chart has its whole title.
const char* TabName(GraphKind kind) {
  switch (kind) {
    case GraphKind::RangeByAngle: return "L(α)";
    case GraphKind::TimeByAngle: return "t(α)";
    case GraphKind::HeightByAngle: return "H(α)";
    case GraphKind::RangeBySpeed: return "L(Vo)";
  }
  return "";
}

}  // namespace

GraphPanel::GraphPanel(const QString& note, QWidget* parent) : QWidget(parent) {
  layout_ = new QVBoxLayout(this);
  layout_->setContentsMargins(0, 0, 0, 0);
  auto* choice = new QHBoxLayout;
  speedLabel_ = new QLabel(QStringLiteral("Графики от угла — при скорости Vo, см/с:"), this);
  speedChoice_ = new QComboBox(this);
  speedChoice_->setAccessibleName(QStringLiteral("Скорость для графиков от угла"));
  speedLabel_->setBuddy(speedChoice_);
  choice->addWidget(speedLabel_);
  choice->addWidget(speedChoice_);
  choice->addStretch();
  layout_->addLayout(choice);
  // Hidden, the list keeps its room: the graphs under it do not move (nor
  // lay out every point again) when a second speed comes.
  for (QWidget* part : {static_cast<QWidget*>(speedLabel_), static_cast<QWidget*>(speedChoice_)}) {
    QSizePolicy policy = part->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    part->setSizePolicy(policy);
    part->hide();
  }

  grid_ = new QGridLayout;
  const Journal empty;
  for (GraphKind kind : GraphKinds) {
    const GraphData graph = MakeGraph(kind, empty);
    auto* view = new ChartView(MakeChart(graph), this);
    view->Describe(graph);
    view->setRenderHint(QPainter::Antialiasing);
    view->SetSmallest(GridChartMinimum);
    const int i = static_cast<int>(Slot(kind));
    grid_->addWidget(view, i / 2, i % 2);
    views_[Slot(kind)] = view;
  }
  layout_->addLayout(grid_, 1);
  note_ = new QLabel(note, this);
  note_->setWordWrap(true);
  note_->setObjectName(QStringLiteral("ScaleNote"));
  layout_->addWidget(note_);
  tabs_ = new QTabWidget(this);
  tabs_->setAccessibleName(QStringLiteral("Графики"));
  tabs_->setElideMode(Qt::ElideNone);
  tabs_->hide();
  layout_->addWidget(tabs_, 1);

  connect(speedChoice_, &QComboBox::activated, this, [this](int index) {
    chosenSpeed_ = speedChoice_->itemData(index).toDouble();
    Redraw();
  });
}

void GraphPanel::SetTabbed(bool tabbed) {
  if (tabbed == tabbed_) return;
  tabbed_ = tabbed;
  if (tabbed) {
    for (GraphKind kind : GraphKinds) {
      ChartView* view = views_[Slot(kind)];
      grid_->removeWidget(view);
      view->SetSmallest(TabChartMinimum);
      tabs_->addTab(view, QString::fromUtf8(TabName(kind)));
    }
    // The note is a tab too: a small window keeps its room for a graph.
    layout_->removeWidget(note_);
    auto* page = new QWidget;
    auto* pageLayout = new QVBoxLayout(page);
    pageLayout->addWidget(note_);
    pageLayout->addStretch();
    tabs_->addTab(page, QStringLiteral("Теория"));
    tabs_->show();
  } else {
    QWidget* page = tabs_->widget(tabs_->count() - 1);
    tabs_->hide();
    while (tabs_->count() > 0) tabs_->removeTab(0);
    for (GraphKind kind : GraphKinds) {
      ChartView* view = views_[Slot(kind)];
      view->setParent(this);
      view->SetSmallest(GridChartMinimum);
      const int i = static_cast<int>(Slot(kind));
      grid_->addWidget(view, i / 2, i % 2);
      view->show();
    }
    note_->setParent(this);
    layout_->insertWidget(2, note_);
    note_->show();
    delete page;
  }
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
