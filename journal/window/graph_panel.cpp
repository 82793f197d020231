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
  speedLabel_->hide();
  speedChoice_->hide();

  auto* grid = new QGridLayout;
  const Journal empty;
  for (GraphKind kind : GraphKinds) {
    auto* view = new QChartView(MakeChart(MakeGraph(kind, empty)), this);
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
  const std::vector<double> speeds = DistinctSpeeds(journal);
  if (chosenSpeed_ && std::none_of(speeds.begin(), speeds.end(),
                                   [this](double s) { return SameValue(s, *chosenSpeed_); }))
    chosenSpeed_.reset();
  shownSpeed_ = chosenSpeed_ ? chosenSpeed_ : DefaultSpeed(journal);

  // The list is filled again only when the speeds change: a new list lays
  // the panel out again.
  std::vector<double> listed;
  listed.reserve(static_cast<std::size_t>(speedChoice_->count()));
  for (int i = 0; i < speedChoice_->count(); ++i)
    listed.push_back(speedChoice_->itemData(i).toDouble());
  const QSignalBlocker quiet(speedChoice_);
  if (listed != speeds) {
    speedChoice_->clear();
    for (double speed : speeds)
      speedChoice_->addItem(QString::fromStdString(ValueText(speed)), speed);
  }
  for (int i = 0; i < speedChoice_->count(); ++i)
    if (shownSpeed_ && SameValue(speeds[static_cast<size_t>(i)], *shownSpeed_))
      speedChoice_->setCurrentIndex(i);
  const bool several = speeds.size() > 1;
  speedLabel_->setVisible(several);
  speedChoice_->setVisible(several);

  for (GraphKind kind : GraphKinds) FillChart(Chart(kind), MakeGraph(kind, journal, shownSpeed_));
}

}  // namespace lab::journal
