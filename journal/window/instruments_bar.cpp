/*
 * Puts the lab's instruments on a tool bar and into a menu, and keeps both in step with their
 * state. A control passes its request to instruments_, and the state to display comes back through
 * OnChange to Show. The bar holds OnChange from the end of its constructor until its destructor,
 * which still uses instruments_, so the instruments must outlive the bar.
 */
#include "journal/window/instruments_bar.h"

#include <QAction>
#include <QActionGroup>
#include <QComboBox>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QSignalBlocker>
#include <algorithm>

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
  // A slowdown without a glyph of its own still gets a name: 5 reads ×1/5.
  return QStringLiteral("×1/%1").arg(slowdown);
}

}  // namespace

InstrumentsBar::InstrumentsBar(LabInstruments& instruments, QWidget* parent)
    : QToolBar(QStringLiteral("Инструменты"), parent), instruments_(instruments) {
  setObjectName(QStringLiteral("InstrumentsBar"));
  auto* label = new QLabel(QStringLiteral("&Замедление:"), this);
  label->setContentsMargins(0, 0, 4, 0);  // a space before the list, not in the name
  addWidget(label);
  speed_ = new QComboBox(this);
  speed_->setAccessibleName(QStringLiteral("Замедление"));
  speed_->setToolTip(QStringLiteral(
      "Замедление полёта; время на табло идёт, как при ×1 (клавиши [ и ] в окне лаборатории)"));
  for (int slowdown : LabInstruments::Slowdowns) speed_->addItem(SpeedText(slowdown), slowdown);
  label->setBuddy(speed_);
  addWidget(speed_);
  // activated comes only from the user's pick, so Show may set the index without a request going
  // back.
  connect(speed_, &QComboBox::activated, this,
          [this](int index) { instruments_.SetSlowdown(speed_->itemData(index).toInt()); });
  addSeparator();

  // The menu's: each slowdown, and a step slower or faster.
  auto* slowdowns = new QActionGroup(this);
  // Kept in the order of Slowdowns, since Show pairs the two by index.
  for (int slowdown : LabInstruments::Slowdowns) {
    QAction* action = slowdowns->addAction(SpeedText(slowdown));
    action->setCheckable(true);
    connect(action, &QAction::triggered, this,
            [this, slowdown] { instruments_.SetSlowdown(slowdown); });
    slowdowns_.push_back(action);
  }
  slower_ = new QAction(QStringLiteral("&Медленнее"), this);
  slower_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_BracketLeft));
  connect(slower_, &QAction::triggered, this, [this] { StepSlowdown(+1); });
  faster_ = new QAction(QStringLiteral("&Быстрее"), this);
  faster_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_BracketRight));
  connect(faster_, &QAction::triggered, this, [this] { StepSlowdown(-1); });

  oneTick_ = addAction(QStringLiteral("Один &такт"), this, [this] { instruments_.StepTicks(1); });
  oneTick_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Period));
  oneTick_->setToolTip(
      QStringLiteral("Один шаг остановленного полёта, 20 мс (Ctrl+«.»; в окне лаборатории «.»)"));
  tenTicks_ = addAction(QStringLiteral("&10 тактов"), this, [this] { instruments_.StepTicks(10); });
  tenTicks_->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Period));
  tenTicks_->setToolTip(QStringLiteral(
      "Десять шагов остановленного полёта (Ctrl+Shift+«.»; в окне лаборатории Shift+«.»)"));
  addSeparator();

  path_ = addAction(QStringLiteral("Т&раектория"));
  path_->setCheckable(true);
  path_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
  path_->setToolTip(
      QStringLiteral("Точки центра шарика на каждом такте (Ctrl+T; в окне лаборатории T)"));
  connect(path_, &QAction::toggled, this, [this](bool on) { instruments_.SetTraceShown(on); });

  // Set last, since Show touches the controls made above; the call after it fills in the present
  // state without waiting for a change.
  instruments_.OnChange = [this](const InstrumentState& state) { Show(state); };
  Show(instruments_.State());
}

// The lambda in OnChange holds this, so a change after the bar is gone would call into a dead
// object.
InstrumentsBar::~InstrumentsBar() { instruments_.OnChange = nullptr; }

void InstrumentsBar::StepSlowdown(int steps) {
  const auto& all = LabInstruments::Slowdowns;
  const auto at = std::find(all.begin(), all.end(), instruments_.State().slowdown);
  // Signed, so a step back from the first gives -1 and is refused. With 1, 2, 4, 10, a step of +1
  // from 4 sets 10; from 10 it gives position 4, the size, and nothing happens. Nor does a
  // slowdown missing from the list move.
  const auto to = (at - all.begin()) + steps;
  if (at != all.end() && to >= 0 && to < static_cast<std::ptrdiff_t>(all.size()))
    instruments_.SetSlowdown(all[static_cast<size_t>(to)]);
}

// Bar and menu share the same QAction objects, so Show updates both at once. The bar itself puts
// slower_ and faster_ on no widget, and their keys need one to work.
void InstrumentsBar::FillMenu(QMenu* menu) const {
  QMenu* slowdown = menu->addMenu(QStringLiteral("&Замедление"));
  for (QAction* action : slowdowns_) slowdown->addAction(action);
  menu->addAction(slower_);
  menu->addAction(faster_);
  menu->addSeparator();
  menu->addAction(oneTick_);
  menu->addAction(tenTicks_);
  menu->addSeparator();
  menu->addAction(path_);
}

void InstrumentsBar::Show(const InstrumentState& state) {
  const QSignalBlocker speedQuiet(speed_);
  // setChecked emits toggled, which would send SetTraceShown back to the instruments in the middle
  // of their own report.
  const QSignalBlocker pathQuiet(path_);
  // findData gives -1 for an unlisted slowdown, which leaves no item selected.
  speed_->setCurrentIndex(speed_->findData(state.slowdown));
  // The handlers hang on triggered, which setChecked does not emit, so no blocker is needed here.
  for (size_t i = 0; i < slowdowns_.size(); ++i)
    slowdowns_[i]->setChecked(LabInstruments::Slowdowns[i] == state.slowdown);
  slower_->setEnabled(state.slowdown != LabInstruments::Slowdowns.back());
  faster_->setEnabled(state.slowdown != LabInstruments::Slowdowns.front());
  oneTick_->setEnabled(state.canStep);
  tenTicks_->setEnabled(state.canStep);
  path_->setChecked(state.traceShown);
}

}  // namespace lab::journal
