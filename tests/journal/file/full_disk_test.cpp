// A save that does not reach the disk is never reported as done: on a full
// disk (a small tmpfs filled to the last byte) and past a file size limit,
// a journal or a table of any size, smaller than Qt's write buffer or larger,
// leaves the old file whole and nothing beside it, and says that the disk
// has no room.

#include <gtest/gtest.h>

#include <QFile>
#include <QLocale>
#include <functional>

#include "journal/file/journal_csv.h"
#include "journal/file/journal_file.h"
#include "tests/journal/file/qstring_print.h"
#include "tests/support/full_disk.h"

namespace lab::journal {
namespace {

Journal Rows(int count) {
  Journal j;
  j.pupil = "Сидоров";
  for (int i = 0; i < count; ++i) j.rows.push_back({40, 45, 0.7, 19.5 + i, 4.8});
  return j;
}

QByteArray Read(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

using Writer = std::function<QString(const Journal&, const QString&)>;

struct FullDiskCase {
  const char* name;
  Writer write;
  const char* file;     // its name in the folder
  const char* message;  // how the error starts
  int rows;             // of the journal written onto the full disk
  bool pastTheBuffer;   // its file is larger than Qt's write buffer
};

constexpr qint64 QtWriteBufferBytes = 16 * 1024;

QString WriteJournal(const Journal& j, const QString& path) { return SaveJournal(j, path); }
QString WriteCsv(const Journal& j, const QString& path) {
  return ExportCsv(j, QLocale(QLocale::Russian, QLocale::Russia), path);
}

// Five rows make some 900 bytes of journal and 400 of table, far under Qt's
// 16 KB write buffer; the large ones, some 30 KB, go past it and still fit
// the 64 KB disk once it has room again.
const FullDiskCase Cases[] = {
    {"SmallJournal", WriteJournal, "work.lab.json",
     "Не удалось сохранить журнал «work.lab.json»: ", 5, false},
    {"LargeJournal", WriteJournal, "work.lab.json",
     "Не удалось сохранить журнал «work.lab.json»: ", 200, true},
    {"SmallTable", WriteCsv, "table.csv", "Не удалось сохранить таблицу CSV «table.csv»: ", 5,
     false},
    {"LargeTable", WriteCsv, "table.csv", "Не удалось сохранить таблицу CSV «table.csv»: ", 700,
     true},
};

void PrintTo(const FullDiskCase& c, std::ostream* out) { *out << c.name; }

class FullDiskTest : public ::testing::TestWithParam<FullDiskCase> {
 protected:
  // The old file, one row, as the earlier save left it.
  void WriteOld(const QString& path) {
    ASSERT_EQ(GetParam().write(Rows(1), path), "");
    old_ = Read(path);
    ASSERT_FALSE(old_.isEmpty());
  }
  void ExpectOldFileKept(const QString& error, const QString& path, const QStringList& files) {
    EXPECT_TRUE(error.startsWith(QString::fromUtf8(GetParam().message))) << error.toStdString();
    EXPECT_TRUE(error.contains("нет места")) << error.toStdString();
    EXPECT_EQ(Read(path), old_);
    EXPECT_EQ(files, QStringList{GetParam().file});
  }
  QByteArray old_;
};

TEST_P(FullDiskTest, AFullFileSystemLeavesTheOldFileWhole) {
  lab_test::FullDisk disk;
  if (!disk.Mounted()) GTEST_SKIP() << "no tmpfs can be mounted here (it needs root)";
  const QString path = disk.FilePath(GetParam().file);
  WriteOld(path);
  ASSERT_TRUE(disk.Fill());
  const Journal journal = Rows(GetParam().rows);
  ExpectOldFileKept(GetParam().write(journal, path), path, disk.Files());
  // With room again the same save goes through.
  disk.Free();
  EXPECT_EQ(GetParam().write(journal, path), "");
  EXPECT_EQ(Read(path).size() > QtWriteBufferBytes, GetParam().pastTheBuffer);
}

TEST_P(FullDiskTest, AFileSizeLimitLeavesTheOldFileWhole) {
  QTemporaryDir dir;
  const QString path = dir.filePath(GetParam().file);
  WriteOld(path);
  const QString error = lab_test::WithFileSizeLimit(
      old_.size() + 10, [&] { return GetParam().write(Rows(GetParam().rows), path); });
  ExpectOldFileKept(error, path, QDir(dir.path()).entryList(QDir::Files | QDir::Hidden));
}

INSTANTIATE_TEST_SUITE_P(Writers, FullDiskTest, ::testing::ValuesIn(Cases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lab::journal
