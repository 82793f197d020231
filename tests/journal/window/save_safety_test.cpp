// Ctrl+S in the journal never loses work without a word: on a full disk (a
// small tmpfs filled, or a file size limit) it says so, keeps the old file
// and the recovery copy, and the lab still asks before it closes; over a
// file another program changed since it was opened or saved it asks first;
// and a recovery copy that cannot be written says where and why.

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "journal/file/journal_file.h"
#include "journal/window/journal_table_model.h"
#include "tests/journal/window/journal_fixture.h"
#include "tests/support/full_disk.h"
#include "tests/support/wait.h"

namespace lab_test {
namespace {

QByteArray Read(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

class SaveSafetyTest : public JournalTest {
 protected:
  void PressCtrlS() {
    QApplication::setActiveWindow(&Journal());
    QTest::keyClick(&Journal(), Qt::Key_S, Qt::ControlModifier);
  }
  QString Status() { return Journal().statusBar()->currentMessage(); }
  // The journal saved to `path` with one row, then a second row unsaved.
  void SavedThenChanged(const QString& path) {
    Journal();
    StopFlight("45", 35);
    ASSERT_TRUE(Journal().SaveTo(path));
    StopFlight("30", 20);
    ASSERT_TRUE(Journal().isWindowModified());
  }
  void ExpectNotSaved(const QString& path, const QByteArray& old) {
    ASSERT_EQ(boxes_.Boxes().size(), 1u);
    EXPECT_EQ(boxes_.Boxes()[0].icon, QMessageBox::Critical);
    EXPECT_TRUE(boxes_.Boxes()[0].text.contains("нет места"))
        << boxes_.Boxes()[0].text.toStdString();
    EXPECT_FALSE(Status().startsWith("Журнал сохранён")) << Status().toStdString();
    EXPECT_EQ(Read(path), old);
    EXPECT_TRUE(Journal().isWindowModified());
    EXPECT_TRUE(RecoveryCopyExists());
    // The lab still asks before it closes.
    buttonTexts_.clear();
    AnswerWith(QMessageBox::Cancel);
    QTest::mouseClick(Lab().ExitButton(), Qt::LeftButton);
    EXPECT_EQ(buttonTexts_.size(), 1u);
    EXPECT_TRUE(Lab()->isVisible());
  }
};

TEST_F(SaveSafetyTest, AFullDiskSaysSoAndKeepsTheOldFileAndTheCopy) {
  FullDisk disk;
  if (!disk.Mounted()) GTEST_SKIP() << "no tmpfs can be mounted here (it needs root)";
  const QString path = disk.FilePath("work.lab.json");
  SavedThenChanged(path);
  const QByteArray old = Read(path);
  ASSERT_TRUE(disk.Fill());
  boxes_.Clear();
  PressCtrlS();
  ExpectNotSaved(path, old);
}

TEST_F(SaveSafetyTest, AFileSizeLimitSaysSoAndKeepsTheOldFileAndTheCopy) {
  QTemporaryDir dir;
  const QString path = dir.filePath("work.lab.json");
  SavedThenChanged(path);
  Journal().WaitForRecoveryCopy();
  const QByteArray old = Read(path);
  boxes_.Clear();
  // The copy, a journal of the same two rows, was written before the limit.
  WithFileSizeLimit(old.size() + 10, [&] {
    PressCtrlS();
    return 0;
  });
  ExpectNotSaved(path, old);
}

struct ChangedCase {
  const char* name;
  const char* change;                  // done to the file by another program
  QMessageBox::StandardButton answer;  // NoButton: no question
  bool saved;                          // the journal is in the file after
};

void PrintTo(const ChangedCase& c, std::ostream* out) { *out << c.name; }

class FileChanged : public SaveSafetyTest, public ::testing::WithParamInterface<ChangedCase> {};

TEST_P(FileChanged, AsksBeforeWritingOverIt) {
  QTemporaryDir dir;
  const QString path = dir.filePath("work.lab.json");
  SavedThenChanged(path);
  const std::string change = GetParam().change;
  lab::journal::Journal other;
  other.pupil = "Другая программа";
  other.rows = {{50, 60, 1, 20, std::nullopt}};
  if (change == "rewritten") {
    ASSERT_EQ(lab::journal::SaveJournal(other, path), "");
  } else if (change == "removed") {
    ASSERT_TRUE(QFile::remove(path));
  }
  const QByteArray before = Read(path);
  // «Сохранить как…» opens the save dialog, which is cancelled here.
  QTimer dialogs;
  dialogs.setInterval(5);
  QObject::connect(&dialogs, &QTimer::timeout, [] {
    if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget()))
      dialog->reject();
  });
  dialogs.start();
  boxes_.Clear();
  buttonTexts_.clear();
  if (GetParam().answer != QMessageBox::NoButton) AnswerWith(GetParam().answer);
  PressCtrlS();
  if (GetParam().answer == QMessageBox::NoButton) {
    EXPECT_TRUE(boxes_.Boxes().empty());
  } else {
    ASSERT_EQ(boxes_.Boxes().size(), 1u);
    EXPECT_EQ(boxes_.Boxes()[0].text,
              "Файл «work.lab.json» изменился после того, как журнал был открыт или сохранён: "
              "его изменила другая программа. Записать журнал поверх него? Изменения в файле "
              "пропадут.");
    EXPECT_EQ(buttonTexts_.at(0), (QStringList{"Записать поверх", "Сохранить как…", "Отмена"}));
  }
  const lab::journal::LoadResult after = lab::journal::LoadJournal(path);
  if (GetParam().saved) {
    ASSERT_TRUE(after.journal) << after.error.toStdString();
    EXPECT_EQ(*after.journal, Journal().CurrentJournal());
    EXPECT_FALSE(Journal().isWindowModified());
  } else {
    EXPECT_EQ(Read(path), before);
    EXPECT_TRUE(Journal().isWindowModified());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Files, FileChanged,
    ::testing::Values(
        ChangedCase{"UnchangedIsSavedWithoutAQuestion", "", QMessageBox::NoButton, true},
        ChangedCase{"RemovedIsWrittenAnew", "removed", QMessageBox::NoButton, true},
        ChangedCase{"RewrittenAndCancelled", "rewritten", QMessageBox::Cancel, false},
        ChangedCase{"RewrittenAndWrittenOver", "rewritten", QMessageBox::Save, true},
        ChangedCase{"RewrittenAndSaveAsCancelled", "rewritten", QMessageBox::SaveAll, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Under a file size limit (ulimit -f) the stops go on after the copy no
// longer fits, and the status bar says so (the program ignores SIGXFSZ).
TEST_F(SaveSafetyTest, ACopyPastAFileSizeLimitIsSaidAndTheWorkGoesOn) {
  Journal();
  StopFlight("45", 35);
  const QString copy = Journal().RecoveryCopyPath();
  const QByteArray before = Read(copy);
  WithFileSizeLimit(before.size() + 10, [&] {
    for (int i = 0; i < 3; ++i) StopFlight("30", 20);
    Journal().WaitForRecoveryCopy();
    return 0;
  });
  EXPECT_EQ(Journal().Model()->rowCount(), 4);
  ASSERT_TRUE(WaitFor([&] { return Status().startsWith("Копия журнала"); }))
      << Status().toStdString();
  EXPECT_TRUE(Status().contains("нет места")) << Status().toStdString();
  EXPECT_EQ(Read(copy), before);
}

// A home the copy's folder cannot be made in: a file stands where the data
// folder goes.
TEST_F(SaveSafetyTest, ACopyThatCannotBeWrittenSaysWhereAndWhy) {
  QTemporaryDir home;
  const QString blocked = home.filePath("share");
  QFile file(blocked);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.close();
  const QByteArray before = qgetenv("XDG_DATA_HOME");
  qputenv("XDG_DATA_HOME", QFile::encodeName(blocked));
  Journal();
  StopFlight("45", 35);
  const bool said = WaitFor([&] { return Status().startsWith("Копия журнала"); });
  qputenv("XDG_DATA_HOME", before);
  ASSERT_TRUE(said) << Status().toStdString();
  EXPECT_EQ(Status(), "Копия журнала на случай сбоя не записана: нельзя создать папку «" + blocked +
                          "» (там файл, а не папка).");
}

}  // namespace
}  // namespace lab_test
