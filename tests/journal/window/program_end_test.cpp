// However the program ends, the pupil's last moments are in the recovery
// copy: a real program with the journal open, ended by SIGTERM or SIGHUP
// with a name just typed and a cell still being edited, leaves a copy with
// both and ends by the signal as before; in this program the same holds
// for the end of the desktop session and a quit, and a value the cell would
// refuse stays out.

#include <signal.h>

#include <QLineEdit>
#include <QProcess>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include "journal/file/journal_file.h"
#include "journal/window/journal_table_model.h"
#include "tests/journal/window/journal_fixture.h"
#include "tests/support/input.h"

namespace lab_test {
namespace {

using lab::journal::JournalColumn;

struct SignalCase {
  const char* name;
  int number;
};

void PrintTo(const SignalCase& c, std::ostream* out) { *out << c.name; }

class EndedBySignal : public ::testing::TestWithParam<SignalCase> {};

TEST_P(EndedBySignal, LeavesACopyWithTheLastTypingAndTheCellBeingEdited) {
  QTemporaryDir data;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("XDG_DATA_HOME", data.path());
  QProcess program;
  program.setProcessEnvironment(env);
  program.start(JOURNAL_END_PROBE, {});
  auto line = [&] {
    while (!program.canReadLine())
      if (!program.waitForReadyRead(-1)) return QString("<ended>");
    return QString::fromUtf8(program.readLine()).trimmed();
  };
  const QString copy = line();
  ASSERT_TRUE(copy.startsWith(data.path())) << copy.toStdString();
  ASSERT_EQ(line(), "ready");
  // The editor's text never reaches a copy until the editor closes.
  const lab::journal::LoadResult before = lab::journal::LoadJournal(copy);
  ASSERT_TRUE(before.journal) << before.error.toStdString();
  ASSERT_FALSE(before.journal->rows.at(0).rangeCm);

  ASSERT_EQ(kill(static_cast<pid_t>(program.processId()), GetParam().number), 0);
  ASSERT_TRUE(program.waitForFinished(-1));
  EXPECT_EQ(program.exitStatus(), QProcess::CrashExit);
  EXPECT_EQ(program.exitCode(), GetParam().number);
  const lab::journal::LoadResult left = lab::journal::LoadJournal(copy);
  ASSERT_TRUE(left.journal) << left.error.toStdString();
  EXPECT_EQ(left.journal->pupil, "Petrov");
  EXPECT_EQ(left.journal->rows.at(0).rangeCm, 19.5);
}

INSTANTIATE_TEST_SUITE_P(Signals, EndedBySignal,
                         ::testing::Values(SignalCase{"Term", SIGTERM},
                                           SignalCase{"Hangup", SIGHUP}),
                         [](const auto& info) { return std::string(info.param.name); });

struct EndCase {
  const char* name;
  const char* typed;  // into the L cell, its editor left open
  std::optional<double> range;
  bool session;  // the session's end (else the program quits)
};

void PrintTo(const EndCase& c, std::ostream* out) { *out << c.name; }

class ProgramEnd : public JournalTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(ProgramEnd, WritesTheCopyWithWhatWasTypedLast) {
  lab::journal::JournalWindow& journal = Journal();
  StopFlight("45", 35);
  const QString copy = journal.RecoveryCopyPath();
  TypeInto(journal.PupilField(), QString::fromUtf8("Иванова"));
  QTableView* table = journal.Table();
  const QModelIndex cell = Cell(0, JournalColumn::Range);
  QApplication::setActiveWindow(&journal);
  QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier,
                    table->visualRect(cell).center());
  QTest::keyClick(table, Qt::Key_F2);
  auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
  ASSERT_NE(editor, nullptr);
  TypeInto(editor, QString::fromUtf8(GetParam().typed));
  if (GetParam().session)
    EXPECT_TRUE(Listener().SessionMayEnd(false));
  else
    Listener().ProgramEnding();
  const lab::journal::LoadResult left = lab::journal::LoadJournal(copy);
  ASSERT_TRUE(left.journal) << left.error.toStdString();
  EXPECT_EQ(left.journal->pupil, "Иванова");
  EXPECT_EQ(left.journal->rows.at(0).rangeCm, GetParam().range);
  // The table itself took nothing: the editor is still open.
  EXPECT_FALSE(journal.Model()->Rows().at(0).rangeCm);
  EXPECT_TRUE(boxes_.Boxes().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Ends, ProgramEnd,
    ::testing::Values(EndCase{"QuitWithAValue", "19,5", 19.5, false},
                      EndCase{"SessionWithAValue", "-3,25", -3.25, true},
                      EndCase{"QuitWithAValueTheCellRefuses", "много", std::nullopt, false},
                      EndCase{"SessionWithAValueOutOfRange", "2000000", std::nullopt, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lab_test
