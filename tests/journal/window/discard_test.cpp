// Nothing of the pupil's is discarded before the action that replaces it has
// really happened: every path through the question about unsaved work
// («Создать», «Открыть…», closing the journal, closing the lab, the desktop
// session's end), each answer, and each way the file dialog after it ends.
// A journal with one unsaved row and its recovery copy goes in; what stays
// on screen and on disk comes out.

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>

#include "journal/file/journal_file.h"
#include "journal/window/journal_table_model.h"
#include "tests/journal/window/journal_fixture.h"

namespace lab_test {
namespace {

// How the file dialog that may follow the question ends.
enum class Dialog { None, Cancelled, BadFile, GoodFile };

enum class Action { New, Open, CloseJournal, CloseLab, SessionEnd, SessionEndUnasked };

struct DiscardCase {
  const char* name;
  Action action;
  QMessageBox::StandardButton answer;  // to the question; NoButton when none comes
  Dialog dialog;
  int rowsAfter;    // on screen
  bool copyAfter;   // the journal's recovery copy is there
  bool shownAfter;  // the journal's window
  bool errorBox;    // a bad file says so
};

void PrintTo(const DiscardCase& c, std::ostream* out) { *out << c.name; }

class DiscardTest : public JournalTest, public ::testing::WithParamInterface<DiscardCase> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    lab::journal::Journal good;
    good.rows = {{40, 30, 0.48, 16.5, std::nullopt}, {40, 60, 0.82, 16.9, 7.1}};
    ASSERT_EQ(lab::journal::SaveJournal(good, dir_.filePath("good.lab.json")), "");
    QFile bad(dir_.filePath("bad.lab.json"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("{\"format\": ");
  }

  // Answers the file dialog when it comes, as the case says.
  void AnswerTheFileDialog() {
    dialogs_.setInterval(5);
    QObject::connect(&dialogs_, &QTimer::timeout, [this] {
      auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      if (dialog == nullptr || !dialog->isVisible()) return;
      ++dialogsSeen_;
      switch (GetParam().dialog) {
        case Dialog::BadFile:
        case Dialog::GoodFile:
          dialog->selectFile(dir_.filePath(GetParam().dialog == Dialog::BadFile ? "bad.lab.json"
                                                                                : "good.lab.json"));
          static_cast<QDialog*>(dialog)->accept();
          break;
        default: dialog->reject();
      }
    });
    dialogs_.start();
  }

  void Act() {
    lab::journal::JournalWindow& journal = Journal();
    switch (GetParam().action) {
      case Action::New: Shortcut(journal, Qt::Key_N); break;
      case Action::Open: Shortcut(journal, Qt::Key_O); break;
      case Action::CloseJournal: journal.close(); break;
      case Action::CloseLab: QTest::mouseClick(Lab().ExitButton(), Qt::LeftButton); break;
      case Action::SessionEnd: sessionMayEnd_ = Listener().SessionMayEnd(true); break;
      case Action::SessionEndUnasked: sessionMayEnd_ = Listener().SessionMayEnd(false); break;
    }
  }

  // Ctrl+N («Создать»), Ctrl+O («Открыть…») in the journal's window.
  static void Shortcut(lab::journal::JournalWindow& journal, Qt::Key key) {
    QApplication::setActiveWindow(&journal);
    QTest::keyClick(&journal, key, Qt::ControlModifier);
  }

  QTemporaryDir dir_;
  QTimer dialogs_;
  int dialogsSeen_ = 0;
  bool sessionMayEnd_ = true;
};

TEST_P(DiscardTest, DiscardsOnlyOnceTheReplacingActionHappened) {
  const DiscardCase& c = GetParam();
  Lab()->show();
  Journal();
  StopFlight("45", 35);
  ASSERT_TRUE(RecoveryCopyExists());
  const QString copy = Journal().RecoveryCopyPath();
  AnswerTheFileDialog();
  if (c.answer != QMessageBox::NoButton) AnswerWith(c.answer);
  buttonTexts_.clear();
  Act();
  // The question came (or not), and the dialog after it.
  EXPECT_EQ(buttonTexts_.size(), (c.answer != QMessageBox::NoButton ? 1u : 0u) + c.errorBox);
  EXPECT_EQ(dialogsSeen_, c.dialog == Dialog::None ? 0 : 1);
  if (c.errorBox) {
    ASSERT_FALSE(boxes_.Boxes().empty());
    EXPECT_EQ(boxes_.Boxes().back().icon, QMessageBox::Critical);
  }
  lab::journal::JournalWindow& journal = *Listener().Window();
  journal.WaitForRecoveryCopy();  // written or removed in the background
  EXPECT_EQ(journal.Model()->rowCount(), c.rowsAfter);
  EXPECT_EQ(journal.isVisible(), c.shownAfter);
  EXPECT_EQ(QFile::exists(copy), c.copyAfter);
  if (c.rowsAfter == 1) {
    EXPECT_EQ(journal.Model()->Rows()[0].angle, 45);
    EXPECT_TRUE(journal.isWindowModified());
  }
  if (c.action == Action::SessionEnd || c.action == Action::SessionEndUnasked) {
    EXPECT_EQ(sessionMayEnd_, c.answer != QMessageBox::Cancel);
    // The program then really ends: a journal given up loses its copy, one
    // kept keeps it for the next start.
    Listener().ProgramEnding();
    EXPECT_EQ(QFile::exists(copy), c.answer != QMessageBox::Discard);
  }
}

using B = QMessageBox;

INSTANTIATE_TEST_SUITE_P(
    Paths, DiscardTest,
    ::testing::Values(
        DiscardCase{"NewCancelled", Action::New, B::Cancel, Dialog::None, 1, true, true, false},
        DiscardCase{"NewGivenUp", Action::New, B::Discard, Dialog::None, 0, false, true, false},
        DiscardCase{"NewSaveWithTheDialogCancelled", Action::New, B::Save, Dialog::Cancelled, 1,
                    true, true, false},
        DiscardCase{"OpenCancelled", Action::Open, B::Cancel, Dialog::None, 1, true, true, false},
        DiscardCase{"OpenGivenUpAndTheDialogCancelled", Action::Open, B::Discard, Dialog::Cancelled,
                    1, true, true, false},
        DiscardCase{"OpenGivenUpAndABadFileChosen", Action::Open, B::Discard, Dialog::BadFile, 1,
                    true, true, true},
        DiscardCase{"OpenGivenUpAndAGoodFileRead", Action::Open, B::Discard, Dialog::GoodFile, 2,
                    false, true, false},
        DiscardCase{"CloseJournalCancelled", Action::CloseJournal, B::Cancel, Dialog::None, 1, true,
                    true, false},
        DiscardCase{"CloseJournalGivenUp", Action::CloseJournal, B::Discard, Dialog::None, 0, false,
                    false, false},
        DiscardCase{"CloseLabCancelled", Action::CloseLab, B::Cancel, Dialog::None, 1, true, true,
                    false},
        DiscardCase{"CloseLabGivenUp", Action::CloseLab, B::Discard, Dialog::None, 0, false, false,
                    false},
        DiscardCase{"SessionEndCancelled", Action::SessionEnd, B::Cancel, Dialog::None, 1, true,
                    true, false},
        DiscardCase{"SessionEndGivenUp", Action::SessionEnd, B::Discard, Dialog::None, 1, true,
                    true, false},
        DiscardCase{"SessionEndUnasked", Action::SessionEndUnasked, B::NoButton, Dialog::None, 1,
                    true, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lab_test
