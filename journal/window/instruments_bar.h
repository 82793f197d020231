#pragma once
// The lab window's instruments as the journal shows them: a tool bar with
// the speed of time (×1, ×½, ×¼, ×⅒), one tick and ten ticks (only while the
// flight is stopped), and the path of the flight. It follows every change,
// whether made here or by the lab window's keys, through the instruments'
// OnChange, and drives them through LabInstruments alone.

#include <QToolBar>

#include "lab_contract/lab_instruments.h"

class QAction;
class QComboBox;

namespace lab::journal {

class InstrumentsBar : public QToolBar {
  Q_OBJECT

 public:
  InstrumentsBar(LabInstruments& instruments, QWidget* parent = nullptr);
  ~InstrumentsBar() override;

  QComboBox* SpeedChoice() const { return speed_; }
  QAction* OneTickAction() const { return oneTick_; }
  QAction* TenTicksAction() const { return tenTicks_; }
  QAction* PathAction() const { return path_; }

 private:
  void Show(const InstrumentState& state);

  LabInstruments& instruments_;
  QComboBox* speed_;
  QAction* oneTick_;
  QAction* tenTicks_;
  QAction* path_;
};

}  // namespace lab::journal
