#pragma once
// The lab window with its journal listening, as the program wires them, and
// the steps a pupil takes in both: a flight stopped, a cell typed into, a
// question answered. The recovery copy goes to a test folder of its own.

#include <gtest/gtest.h>

#include <QMessageBox>
#include <QModelIndex>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "journal/model/journal_column.h"
#include "journal/window/journal_table_model.h"
#include "journal/window/journal_window.h"
#include "journal/window/lab_journal.h"
#include "tests/support/error_box_watcher.h"
#include "tests/support/lab_window.h"

namespace lab_test {

class JournalTest : public ::testing::Test {
 protected:
  JournalTest();
  ~JournalTest() override;

  lab::journal::JournalWindow& Journal();  // shows it as Ctrl+J does
  lab::journal::LabJournal& Listener() { return listener_; }
  LabWindow& Lab() { return lab_; }

  // In the lab: the angle typed into its field, «начало», «пуск», `ticks`
  // ticks of the timer, «стоп».
  void StopFlight(const char* angle, int ticks);

  QModelIndex Cell(int row, lab::journal::JournalColumn column);
  // Selects the cell with a click, opens its editor with F2, types `text`
  // and presses Enter; waits for the box a refused text brings up.
  void TypeIntoCell(int row, lab::journal::JournalColumn column, const QString& text);
  // The same in another journal window than the fixture's.
  void TypeIntoCell(lab::journal::JournalWindow& journal, int row,
                    lab::journal::JournalColumn column, const QString& text);
  QString CellText(int row, lab::journal::JournalColumn column);

  // Whether the journal's recovery copy is there once it has been written.
  bool RecoveryCopyExists();
  // The recovery copy once the journal has written every change so far.
  std::optional<lab::journal::Journal> RecoveryCopy();

  // The next question box is answered with this button (any other box: OK).
  void AnswerWith(QMessageBox::StandardButton button) { answer_ = button; }

  ErrorBoxWatcher boxes_;
  // The buttons' texts of each box seen, in the box's order.
  std::vector<QStringList> buttonTexts_;

 private:
  LabWindow lab_;
  lab::journal::LabJournal listener_;
  std::optional<QMessageBox::StandardButton> answer_;
};

}  // namespace lab_test
