#include "journal/window/instruments_bar.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QSignalBlocker>

namespace lab::journal {

namespace {

// The speeds of time in the order of LabInstruments::Slowdowns.
QString SpeedText(int slowdown) {
  switch (slowdown) {
    case 1: return QStringLiteral("×1");
    case 2: return QStringLiteral("×½");
    case 4: return QStringLiteral("×¼");
    case 10: return QStringLiteral("×⅒");
  }
  return QStringLiteral("×1/%1").arg(slowdown);
}

}  // namespace

InstrumentsBar::InstrumentsBar(LabInstruments& instruments, QWidget* parent)
    : QToolBar(QStringLiteral("Инструменты"), parent), instruments_(instruments) {
  setObjectName(QStringLiteral("InstrumentsBar"));
  auto* label = new QLabel(QStringLiteral("Замедление: "), this);
  addWidget(label);
  speed_ = new QComboBox(this);
  speed_->setAccessibleName(QStringLiteral("Замедление"));
  speed_->setToolTip(QStringLiteral(
      "Замедление полёта; время на табло идёт, как при ×1 (клавиши [ и ] в окне лаборатории)"));
  for (int slowdown : LabInstruments::Slowdowns) speed_->addItem(SpeedText(slowdown), slowdown);
  label->setBuddy(speed_);
  addWidget(speed_);
  connect(speed_, &QComboBox::activated, this,
          [this](int index) { instruments_.SetSlowdown(speed_->itemData(index).toInt()); });
  addSeparator();

  oneTick_ = addAction(QStringLiteral("Один такт"), this, [this] { instruments_.StepTicks(1); });
  oneTick_->setToolTip(QStringLiteral("Один шаг остановленного полёта, 20 мс (клавиша «.»)"));
  tenTicks_ = addAction(QStringLiteral("10 тактов"), this, [this] { instruments_.StepTicks(10); });
  tenTicks_->setToolTip(QStringLiteral("Десять шагов остановленного полёта (Shift+«.»)"));
  addSeparator();

  path_ = addAction(QStringLiteral("Траектория"));
  path_->setCheckable(true);
  path_->setToolTip(QStringLiteral("Точки центра шарика на каждом такте (клавиша T)"));
  connect(path_, &QAction::toggled, this, [this](bool on) { instruments_.SetTraceShown(on); });

  instruments_.OnChange = [this](const InstrumentState& state) { Show(state); };
  Show(instruments_.State());
}

InstrumentsBar::~InstrumentsBar() { instruments_.OnChange = nullptr; }

void InstrumentsBar::Show(const InstrumentState& state) {
  const QSignalBlocker speedQuiet(speed_);
  const QSignalBlocker pathQuiet(path_);
  speed_->setCurrentIndex(speed_->findData(state.slowdown));
  oneTick_->setEnabled(state.canStep);
  tenTicks_->setEnabled(state.canStep);
  path_->setChecked(state.traceShown);
}

}  // namespace lab::journal
