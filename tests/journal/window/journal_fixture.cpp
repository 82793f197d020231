#include "tests/journal/window/journal_fixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include "journal/file/recovery.h"
#include "model/number_text.h"
#include "tests/support/input.h"
#include "tests/support/wait.h"

namespace lab_test {

namespace {

// Before the journal's first recovery copy: a data folder of this test
// program's own, not the user's, and not one shared with the other test
// programs ctest runs at the same time.
bool UseTestFolders() {
  static QTemporaryDir data;
  qputenv("XDG_DATA_HOME", data.path().toLocal8Bit());
  lab::journal::RemoveRecovery();
  return true;
}

}  // namespace

JournalTest::JournalTest() : controller_((UseTestFolders(), lab_.get())) {
  lab_->SetListener(&controller_);
  controller_.SetInstruments(&lab_->Instruments());
  lab::SetDecimalSeparator(",");
  boxes_.WhileShown = [this](QMessageBox& box) {
    QStringList texts;
    for (QAbstractButton* button : box.buttons()) texts << button->text();
    buttonTexts_.push_back(texts);
    if (!answer_) return;
    if (QAbstractButton* button = box.button(*answer_)) {
      answer_.reset();
      button->click();
    }
  };
}

JournalTest::~JournalTest() {
  if (controller_.Window()) {
    controller_.Window()->hide();
    controller_.Window()->WaitForRecoveryCopy();
  }
  lab_->SetListener(nullptr);
  lab::SetDecimalSeparator(".");
  lab::journal::RemoveRecovery();
}

lab::journal::JournalWindow& JournalTest::Journal() {
  if (!controller_.Window() || !controller_.Window()->isVisible()) {
    QApplication::setActiveWindow(lab_.get());
    QTest::keyClick(lab_.get(), Qt::Key_J, Qt::ControlModifier);
    if (controller_.Window()) (void)WaitForExposed(controller_.Window());
  }
  return *controller_.Window();
}

void JournalTest::StopFlight(const char* angle, int ticks) {
  TypeInto(lab_->Edit2, QString::fromUtf8(angle));
  QTest::mouseClick(lab_->Button2, Qt::LeftButton);  // начало
  QTest::mouseClick(lab_->Button1, Qt::LeftButton);  // пуск
  for (int i = 0; i < ticks; ++i) lab_->Timer1->Fire();
  QTest::mouseClick(lab_->Button3, Qt::LeftButton);  // стоп
}

QModelIndex JournalTest::Cell(int row, lab::journal::JournalColumn column) {
  return Journal().Model()->index(row, static_cast<int>(column));
}

void JournalTest::TypeIntoCell(int row, lab::journal::JournalColumn column, const QString& text) {
  QTableView* table = Journal().Table();
  QApplication::setActiveWindow(&Journal());  // the pupil turns to the journal
  const QModelIndex cell = Cell(row, column);
  table->scrollTo(cell);
  QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier,
                    table->visualRect(cell).center());
  QTest::keyClick(table, Qt::Key_F2);
  auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
  ASSERT_NE(editor, nullptr) << "no editor for the cell";
  TypeInto(editor, text);
  QTest::keyClick(editor, Qt::Key_Return);
  // The Return commits the text and closes the editor from a call it posts;
  // a refused text's box comes from a call posted as the editor closes, an
  // accepted one brings none. Either way it is over once the editor has
  // closed and what was posted until then has run.
  const QPointer<QLineEdit> open = editor;  // the view deletes it as it closes
  ASSERT_TRUE(WaitFor([&open] { return open.isNull(); }));
  ASSERT_TRUE(DeliverPosted());
}

bool JournalTest::RecoveryCopyExists() { return RecoveryCopy().has_value(); }

std::optional<lab::journal::Journal> JournalTest::RecoveryCopy() {
  if (controller_.Window()) controller_.Window()->WaitForRecoveryCopy();
  return lab::journal::ReadRecovery();
}

QString JournalTest::CellText(int row, lab::journal::JournalColumn column) {
  return Cell(row, column).data().toString();
}

}  // namespace lab_test
