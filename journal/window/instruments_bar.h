#pragma once
// The lab window's instruments as the journal shows them: a tool bar with
// the slowdown (×1, ×½, ×¼, ×⅒), one tick and ten ticks (only while the
// flight is stopped), and the path of the flight; and the same as the menu
// «Инструменты», with keys of the journal's own (Ctrl+[ and Ctrl+] slower
// and faster, Ctrl+. one tick, Ctrl+Shift+. ten ticks, Ctrl+T the path)
// shown beside them. It follows every change, whether made here or by the
// lab window's keys, through the instruments' OnChange, and drives them
// through LabInstruments alone.

#include <QToolBar>
#include <vector>

#include "lab_contract/lab_instruments.h"

class QAction;
class QComboBox;
class QMenu;

namespace lab::journal {

class InstrumentsBar : public QToolBar {
  Q_OBJECT

 public:
  InstrumentsBar(LabInstruments& instruments, QWidget* parent = nullptr);
  ~InstrumentsBar() override;

  // Puts the instruments' actions into the menu.
  void FillMenu(QMenu* menu) const;

  QComboBox* SpeedChoice() const { return speed_; }
  QAction* SlowerAction() const { return slower_; }
  QAction* FasterAction() const { return faster_; }
  // The slowdowns as a choice of the menu, in the order of Slowdowns.
  const std::vector<QAction*>& SlowdownActions() const { return slowdowns_; }
  QAction* OneTickAction() const { return oneTick_; }
  QAction* TenTicksAction() const { return tenTicks_; }
  QAction* PathAction() const { return path_; }

 private:
  void Show(const InstrumentState& state);
  // One step along Slowdowns: +1 slower, −1 faster (none past either end).
  void StepSlowdown(int steps);

  LabInstruments& instruments_;
  QComboBox* speed_;
  std::vector<QAction*> slowdowns_;
  QAction* slower_;
  QAction* faster_;
  QAction* oneTick_;
  QAction* tenTicks_;
  QAction* path_;
};

}  // namespace lab::journal
