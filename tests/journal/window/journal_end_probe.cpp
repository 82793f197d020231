// A program with the journal open, for the tests of its end by a signal:
// offscreen, it takes a stop's row, prints its recovery copy's path once
// that copy is written, then types the pupil's name (the copy of typing
// waits for a pause) and 19,5 into the row's L cell without closing the
// editor, prints "ready" and runs until it is ended. The recovery folder is
// the caller's (XDG_DATA_HOME).

#include <QApplication>
#include <QLineEdit>
#include <QTableView>
#include <QTest>
#include <cstdio>

#include "journal/model/journal_column.h"
#include "journal/window/journal_table_model.h"
#include "journal/window/journal_window.h"
#include "journal/window/lab_journal.h"
#include "model/number_text.h"
#include "tests/support/wait.h"
#include "toolkit/application.h"

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QApplication::setApplicationName("projectile-lab");
  lab::TApplication::Initialize(app);
  lab::SetDecimalSeparator(",");
  lab::journal::LabJournal listener;
  listener.ShowJournal();
  lab::journal::JournalWindow& journal = *listener.Window();
  if (!lab_test::WaitForExposed(&journal)) return 3;
  journal.OfferStop(40, 45, 0.7);
  std::printf("%s\n", journal.RecoveryCopyPath().toUtf8().constData());

  QTest::keyClicks(journal.PupilField(), "Petrov");
  QTableView* table = journal.Table();
  const QModelIndex cell =
      journal.Model()->index(0, static_cast<int>(lab::journal::JournalColumn::Range));
  table->setCurrentIndex(cell);
  table->edit(cell);
  auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
  if (editor == nullptr) return 4;
  QTest::keyClicks(editor, "19,5");
  std::printf("ready\n");
  std::fflush(stdout);
  return QApplication::exec();
}
