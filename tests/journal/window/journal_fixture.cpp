#include "tests/journal/window/journal_fixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPointer>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include "journal/file/journal_file.h"
#include "journal/file/recovery_folder.h"
#include "journal/window/value_delegate.h"
#include "model/number_text.h"
#include "tests/support/input.h"
#include "tests/support/wait.h"

namespace lab_test {

namespace {

// Every copy of the recovery folder, held or left.
void RemoveRecoveryCopies() {
  QDir folder(lab::journal::RecoveryFolder());
  for (const QString& name : folder.entryList(QDir::Files)) folder.remove(name);
}

// Before the journal's first recovery copy: a data folder of this test
// program's own, not the user's, and not one shared with the other test
// programs ctest runs at the same time.
bool UseTestFolders() {
  static QTemporaryDir data;
  qputenv("XDG_DATA_HOME", data.path().toLocal8Bit());
  RemoveRecoveryCopies();
  return true;
}

}  // namespace

JournalTest::JournalTest() : listener_((UseTestFolders(), lab_.get()), &lab_->Instruments()) {
  lab_->SetListener(&listener_);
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
  if (listener_.Window()) {
    listener_.Window()->hide();
    listener_.Window()->WaitForRecoveryCopy();
  }
  lab_->SetListener(nullptr);
  lab::SetDecimalSeparator(".");
  RemoveRecoveryCopies();
}

lab::journal::JournalWindow& JournalTest::Journal() {
  if (!listener_.Window() || !listener_.Window()->isVisible()) {
    QApplication::setActiveWindow(lab_.get());
    QTest::keyClick(lab_.get(), Qt::Key_J, Qt::ControlModifier);
    if (listener_.Window()) (void)WaitForExposed(listener_.Window());
  }
  return *listener_.Window();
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
  TypeIntoCell(Journal(), row, column, text);
}

void JournalTest::TypeIntoCell(lab::journal::JournalWindow& journal, int row,
                               lab::journal::JournalColumn column, const QString& text) {
  QTableView* table = journal.Table();
  QApplication::setActiveWindow(&journal);  // the pupil turns to the journal
  const QModelIndex cell = journal.Model()->index(row, static_cast<int>(column));
  table->scrollTo(cell);
  QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier,
                    table->visualRect(cell).center());
  QTest::keyClick(table, Qt::Key_F2);
  auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
  ASSERT_NE(editor, nullptr) << "no editor for the cell";
  TypeInto(editor, text);
  const size_t before = boxes_.Boxes().size();
  auto* delegate = qobject_cast<lab::journal::ValueDelegate*>(table->itemDelegate());
  ASSERT_NE(delegate, nullptr);
  const QSignalSpy refused(delegate, &lab::journal::ValueDelegate::ValueRefused);
  QTest::keyClick(editor, Qt::Key_Return);
  // The Return commits the text and closes the editor from a call it posts;
  // a refused text's box comes from a call posted as the editor closes, and
  // the watcher then records and answers it; an accepted one brings none.
  const QPointer<QLineEdit> open = editor;  // the view deletes it as it closes
  ASSERT_TRUE(WaitFor([&open] { return open.isNull(); }));
  ASSERT_TRUE(DeliverPosted());
  if (!refused.isEmpty()) {
    EXPECT_TRUE(WaitFor([&] { return boxes_.Boxes().size() > before; }));
  }
}

bool JournalTest::RecoveryCopyExists() { return RecoveryCopy().has_value(); }

std::optional<lab::journal::Journal> JournalTest::RecoveryCopy() {
  if (!listener_.Window()) return std::nullopt;
  const QString path = listener_.Window()->RecoveryCopyPath();  // once written
  if (path.isEmpty()) return std::nullopt;
  return lab::journal::LoadJournal(path).journal;
}

QString JournalTest::CellText(int row, lab::journal::JournalColumn column) {
  return Cell(row, column).data().toString();
}

}  // namespace lab_test
