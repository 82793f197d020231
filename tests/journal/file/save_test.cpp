// Saving is atomic: a save that cannot finish leaves the old file whole,
// leaves nothing beside it and says so.

#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <ostream>
#include <string>

#include "journal/file/journal_csv.h"
#include "journal/file/journal_file.h"
#include "tests/journal/file/qstring_print.h"
#include "tests/support/full_disk.h"

namespace lab::journal {
namespace {

// Row i gets a range of 19.5 + i, so three rows hold 19.5, 20.5 and 21.5, and a lost or swapped
// row shows in a comparison.
Journal ManyRows(int count) {
  Journal j;
  j.pupil = "Сидоров";
  for (int i = 0; i < count; ++i) j.rows.push_back({40, 45, 0.7, 19.5 + i, 4.8});
  return j;
}

QByteArray Read(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

using lab_test::WithFileSizeLimit;

class SaveTest : public ::testing::Test {
 protected:
  // A fatal failure here makes gtest skip the test body, so a body that runs has a saved one-row
  // journal and its exact bytes in `old`.
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    path = dir.filePath("work.lab.json");
    ASSERT_EQ(SaveJournal(ManyRows(1), path), "");
    old = Read(path);
  }
  // The old file is whole and alone in its folder; the error names it.
  void ExpectOldFileKept(const QString& error) {
    EXPECT_TRUE(error.startsWith("Не удалось сохранить журнал «work.lab.json»: "))
        << error.toStdString();
    EXPECT_EQ(Read(path), old);
    // Without QDir::Hidden a leftover temporary file whose name begins with a dot would go unseen.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"work.lab.json"});
  }
  QTemporaryDir dir;
  QString path;
  QByteArray old;
};

TEST_F(SaveTest, ReplacesTheOldFile) {
  ASSERT_EQ(SaveJournal(ManyRows(3), path), "");
  EXPECT_EQ(*LoadJournal(path).journal, ManyRows(3));
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"work.lab.json"});
}

TEST_F(SaveTest, AFullDiskLeavesTheOldFileWhole) {
  // The one-row file would fit under this limit with 100 bytes to spare; 500 rows do not.
  const QString error =
      WithFileSizeLimit(old.size() + 100, [&] { return SaveJournal(ManyRows(500), path); });
  ExpectOldFileKept(error);
  EXPECT_TRUE(error.contains("нет места")) << error.toStdString();
}

// A real full disk: a 16 KB tmpfs over the folder, where root may mount one.
TEST_F(SaveTest, ATinyFullFileSystemLeavesTheOldFileWhole) {
  const QByteArray folder = QFile::encodeName(dir.path());
  if (mount("tmpfs", folder.constData(), "tmpfs", 0, "size=16k") != 0)
    GTEST_SKIP() << "no tmpfs can be mounted here (it needs root); the file size limit stands in";
  // Declared only once the mount has succeeded. The destructor runs on every way out of the test,
  // a failed ASSERT included, and before the fixture's `dir` removes the folder.
  struct Unmount {
    QByteArray at;
    ~Unmount() { umount2(at.constData(), MNT_DETACH); }
  } unmount{folder};
  // The mount hides the file that SetUp saved, so the folder looks empty and needs a new old file
  // to compare with.
  ASSERT_EQ(SaveJournal(ManyRows(1), path), "");
  old = Read(path);
  const QString error = SaveJournal(ManyRows(2000), path);  // some 200 KB
  ExpectOldFileKept(error);
  EXPECT_TRUE(error.contains("нет места")) << error.toStdString();
}

// Root writes into a read-only folder all the same: as root the save runs
// in a child process that has become the user "nobody".
TEST_F(SaveTest, AReadOnlyFolderLeavesTheOldFileWhole) {
  // The write right is gone for all, but others may still read and enter: the child process does
  // not own the folder and has to reach the old file in it.
  ASSERT_TRUE(QFile::setPermissions(
      dir.path(), QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther));
  QString error;
  if (geteuid() != 0) {
    error = SaveJournal(ManyRows(3), path);
  } else {
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(pipeEnds[0]);
      // The group goes first: after setuid the process no longer has the right to change it.
      if (setgid(65534) != 0 || setuid(65534) != 0) _exit(2);
      const QByteArray text = SaveJournal(ManyRows(3), path).toUtf8();
      // _exit ends the child without running destructors, so the folder stays for the parent. A
      // save that wrongly succeeds sends 0 bytes and exits with 0; the parent then gets an empty
      // error and ExpectOldFileKept fails.
      _exit(write(pipeEnds[1], text.constData(), text.size()) == text.size() ? 0 : 3);
    }
    // While the parent itself holds a write end open, read never returns 0 and the loop below
    // would hang.
    close(pipeEnds[1]);
    QByteArray text;
    char buffer[4096];
    for (ssize_t n; (n = read(pipeEnds[0], buffer, sizeof buffer)) > 0;) text.append(buffer, n);
    close(pipeEnds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    error = QString::fromUtf8(text);
  }
  // Without the write right the owner, unless root, could not delete the file when `dir` is
  // cleaned up.
  QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  ExpectOldFileKept(error);
  EXPECT_TRUE(error.contains("нельзя записать")) << error.toStdString();
}

struct UnwritableCase {
  const char* name;
  // A function and not a text, because the temporary folder does not exist until the test body
  // runs.
  QString (*path)(const QTemporaryDir& dir);
  const char* reason;
};

void PrintTo(const UnwritableCase& c, std::ostream* os) { *os << c.name; }

class SaveWhereNoFileCanBeWritten : public ::testing::TestWithParam<UnwritableCase> {};

TEST_P(SaveWhereNoFileCanBeWritten, SaysWhyAndWritesNothing) {
  QTemporaryDir dir;
  const QString path = GetParam().path(dir);
  const QString error = SaveJournal(ManyRows(2), path);
  EXPECT_TRUE(
      error.startsWith("Не удалось сохранить журнал «" + QFileInfo(path).fileName() + "»: "))
      << error.toStdString();
  EXPECT_TRUE(error.contains(QString::fromUtf8(GetParam().reason))) << error.toStdString();
  EXPECT_TRUE(QFileInfo(path).isDir() || !QFileInfo(path).isFile()) << path.toStdString();
}

// The name in NoSuchFolder holds %1 and %2, which a later QString::arg call would replace if the
// message were built in steps; the test expects them back unchanged.
INSTANTIATE_TEST_SUITE_P(
    Paths, SaveWhereNoFileCanBeWritten,
    ::testing::Values(
        // read-only, also for root
        UnwritableCase{"ReadOnlyFileSystem",
                       [](const QTemporaryDir&) { return QString("/proc/journal-test.lab.json"); },
                       "нельзя записать"},
        UnwritableCase{
            "NoSuchFolder",
            [](const QTemporaryDir& d) { return d.filePath("no such folder/%1 %2.lab.json"); },
            "такой папки нет"},
        UnwritableCase{"AFolder", [](const QTemporaryDir& d) { return d.path(); }, "это папка"},
        // QSaveFile would replace the device
        UnwritableCase{"ADevice", [](const QTemporaryDir&) { return QString("/dev/full"); },
                       "это не обычный файл"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Save, TheCsvExportSaysSoToo) {
  QTemporaryDir dir;
  EXPECT_TRUE(ExportCsv(ManyRows(2), QLocale::c(), dir.filePath("none/a.csv"))
                  .startsWith("Не удалось сохранить таблицу CSV «a.csv»"));
}

}  // namespace
}  // namespace lab::journal
