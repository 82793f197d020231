// Each running program owns its recovery copy: two real programs write one
// each, neither's copy is offered, taken or removed by the other while it
// runs, and a copy is left for the next start only once its program has
// ended (killed, or ended without saving). Within one program: names never
// collide with a copy left under the same process id, the copies the pupil
// declined go at the first new copy, and a folder that cannot be written
// says why.

#include <gtest/gtest.h>
#include <sys/mount.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <memory>

#include "journal/file/journal_file.h"
#include "journal/file/recovery_copy.h"
#include "journal/file/recovery_folder.h"
#include "tests/journal/file/qstring_print.h"
#include "tests/support/full_disk.h"

namespace lab::journal {
namespace {

const QString AppName = QStringLiteral("projectile-lab-recovery-test");

Journal OneRow(const char* pupil) {
  Journal j;
  j.pupil = pupil;
  j.rows.push_back({40, 45, 0.7, 19.5, std::nullopt});
  return j;
}

// The recovery folder of each case in a temporary data folder of its own.
class RecoveryCopyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(data_.isValid());
    qputenv("XDG_DATA_HOME", QFile::encodeName(data_.path()));
    QCoreApplication::setApplicationName(AppName);
  }
  QString Folder() const { return data_.filePath(AppName); }
  QStringList Files() const { return QDir(Folder()).entryList(QDir::Files, QDir::Name); }

  QTemporaryDir data_;
};

// One program holding a copy of its own (recovery-copy-probe).
class Program {
 public:
  explicit Program(const char* pupil) {
    process_.setProgram(RECOVERY_COPY_PROBE);
    process_.setArguments({QString::fromUtf8(pupil), AppName});
    process_.start();
    path_ = Answer();
  }
  ~Program() {
    process_.kill();
    process_.waitForFinished(-1);
  }
  const QString& CopyPath() const { return path_; }
  QString Order(const char* order) {
    process_.write(QByteArray(order) + "\n");
    return Answer();
  }
  void Kill() {
    process_.kill();
    process_.waitForFinished(-1);
  }
  // Ends as a program does that was not told to save: its copy stays.
  bool EndWithoutSaving() {
    process_.closeWriteChannel();
    return process_.waitForFinished(-1) && process_.exitCode() == 0;
  }

 private:
  QString Answer() {
    while (!process_.canReadLine())
      if (!process_.waitForReadyRead(-1)) return QStringLiteral("<no answer>");
    return QString::fromUtf8(process_.readLine()).trimmed();
  }
  QProcess process_;
  QString path_;
};

TEST_F(RecoveryCopyTest, EachRunningProgramWritesACopyOfItsOwn) {
  Program first("Первый"), second("Второй");
  ASSERT_TRUE(first.CopyPath().startsWith(Folder() + "/recovery-"))
      << first.CopyPath().toStdString();
  ASSERT_TRUE(second.CopyPath().startsWith(Folder() + "/recovery-"))
      << second.CopyPath().toStdString();
  EXPECT_NE(first.CopyPath(), second.CopyPath());
  EXPECT_EQ(LoadJournal(first.CopyPath()).journal, OneRow("Первый"));
  EXPECT_EQ(LoadJournal(second.CopyPath()).journal, OneRow("Второй"));
  // Neither is offered while both run, nor taken.
  EXPECT_EQ(LeftRecoveryCopies(), QStringList());
  RecoveryCopy thief;
  EXPECT_FALSE(thief.TakeOver(first.CopyPath()));
  EXPECT_FALSE(thief.TakeOver(second.CopyPath()));
  // Each writes and removes its own only.
  EXPECT_EQ(first.Order("remove"), "removed");
  EXPECT_FALSE(QFile::exists(first.CopyPath()));
  EXPECT_EQ(LoadJournal(second.CopyPath()).journal, OneRow("Второй"));
  EXPECT_EQ(second.Order("write"), "written");
  EXPECT_EQ(first.Order("write"), "written");
  EXPECT_EQ(LoadJournal(first.CopyPath()).journal, OneRow("Первый"));
  EXPECT_EQ(LoadJournal(second.CopyPath()).journal, OneRow("Второй"));
}

struct EndCase {
  const char* name;
  bool killed;  // kill -9; else it ends without saving
};

void PrintTo(const EndCase& c, std::ostream* out) { *out << c.name; }

class LeftCopy : public RecoveryCopyTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(LeftCopy, IsOfferedOnlyOnceItsProgramHasEnded) {
  Program ended("Ушедший"), running("Работающий");
  const QString path = ended.CopyPath();
  if (GetParam().killed)
    ended.Kill();
  else
    ASSERT_TRUE(ended.EndWithoutSaving());
  EXPECT_EQ(LeftRecoveryCopies(), QStringList{path});
  // The one who offers it holds it: a second program cannot take it then.
  RecoveryCopy offered, other;
  ASSERT_TRUE(offered.TakeOver(path));
  EXPECT_EQ(offered.Path(), path);
  EXPECT_FALSE(other.TakeOver(path));
  EXPECT_EQ(LeftRecoveryCopies(), QStringList());
  // Taken over, it is written as this program's own.
  ASSERT_EQ(offered.Write(OneRow("Восстановленный")), "");
  EXPECT_EQ(LoadJournal(path).journal, OneRow("Восстановленный"));
  EXPECT_EQ(LoadJournal(running.CopyPath()).journal, OneRow("Работающий"));
}

INSTANTIATE_TEST_SUITE_P(Ends, LeftCopy,
                         ::testing::Values(EndCase{"Killed", true},
                                           EndCase{"EndedWithoutSaving", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RecoveryCopyTest, WrittenReadBackRemovedAndLetGo) {
  auto copy = std::make_unique<RecoveryCopy>();
  EXPECT_EQ(copy->Path(), "");
  ASSERT_EQ(copy->Write(OneRow("Сидоров")), "");
  EXPECT_EQ(copy->Path(), QStringLiteral("%1/recovery-%2.lab.json")
                              .arg(Folder())
                              .arg(QCoreApplication::applicationPid()));
  EXPECT_EQ(LoadJournal(copy->Path()).journal, OneRow("Сидоров"));
  EXPECT_EQ(LeftRecoveryCopies(), QStringList());
  copy->Remove();
  EXPECT_EQ(
      Files(),
      QStringList{QStringLiteral("recovery-%1.lock").arg(QCoreApplication::applicationPid())});
  // Let go with no copy: nothing is left in the folder.
  copy.reset();
  EXPECT_EQ(Files(), QStringList());
}

TEST_F(RecoveryCopyTest, TwoCopiesOfOneProgramAndACopyLeftUnderItsIdNeverCollide) {
  // What an ended program whose process id this one got left behind.
  ASSERT_TRUE(QDir().mkpath(Folder()));
  const QString pid = QString::number(QCoreApplication::applicationPid());
  const QString left = Folder() + "/recovery-" + pid + ".lab.json";
  ASSERT_EQ(SaveJournal(OneRow("Прежний"), left), "");
  RecoveryCopy first, second;
  ASSERT_EQ(first.Write(OneRow("Первый")), "");
  ASSERT_EQ(second.Write(OneRow("Второй")), "");
  EXPECT_EQ(first.Path(), Folder() + "/recovery-" + pid + "-2.lab.json");
  EXPECT_EQ(second.Path(), Folder() + "/recovery-" + pid + "-3.lab.json");
  EXPECT_EQ(LoadJournal(left).journal, OneRow("Прежний"));
  EXPECT_EQ(LeftRecoveryCopies(), QStringList{left});
}

TEST_F(RecoveryCopyTest, MovedAsideAndDeclinedCopiesGoAtTheFirstNewCopy) {
  {
    Program ended("Отказанный");
    ASSERT_TRUE(ended.EndWithoutSaving());
  }
  const QStringList left = LeftRecoveryCopies();
  ASSERT_EQ(left.size(), 1);
  RecoveryCopy declined;
  ASSERT_TRUE(declined.TakeOver(left[0]));
  const QString aside = declined.MoveAside("declined");
  EXPECT_EQ(aside, Folder() + "/declined-" + QFileInfo(left[0]).fileName());
  EXPECT_EQ(LoadJournal(aside).journal, OneRow("Отказанный"));
  EXPECT_EQ(Files(), QStringList{QFileInfo(aside).fileName()});  // its lock gone with it
  EXPECT_EQ(LeftRecoveryCopies(), QStringList());
  // Kept until the next journal has a copy of its own.
  RecoveryCopy next;
  ASSERT_EQ(next.Write(OneRow("Новый")), "");
  EXPECT_FALSE(QFile::exists(aside));
}

Journal Rows(int count) {
  Journal j = OneRow("Сидоров");
  for (int i = 1; i < count; ++i) j.rows.push_back({40, 30, 0.48, 16.5 + i, std::nullopt});
  return j;
}

// A copy smaller than Qt's write buffer on a disk with no room left, or past
// the file size limit: the last copy stays whole and the failure is said.
TEST_F(RecoveryCopyTest, AFullDiskKeepsTheLastCopyWhole) {
  lab_test::FullDisk disk;
  if (!disk.Mounted()) GTEST_SKIP() << "no tmpfs can be mounted here (it needs root)";
  qputenv("XDG_DATA_HOME", QFile::encodeName(disk.Path()));
  RecoveryCopy copy;
  ASSERT_EQ(copy.Write(Rows(1)), "");
  ASSERT_TRUE(disk.Fill());
  const QString error = copy.Write(Rows(5));
  EXPECT_TRUE(
      error.startsWith("Копия журнала на случай сбоя не записана. Не удалось сохранить "
                       "журнал «recovery-"))
      << error.toStdString();
  EXPECT_TRUE(error.contains("нет места")) << error.toStdString();
  EXPECT_EQ(LoadJournal(copy.Path()).journal, Rows(1));
}

TEST_F(RecoveryCopyTest, AFileSizeLimitKeepsTheLastCopyWhole) {
  RecoveryCopy copy;
  ASSERT_EQ(copy.Write(Rows(1)), "");
  const qint64 size = QFileInfo(copy.Path()).size();
  const QString error = lab_test::WithFileSizeLimit(size + 10, [&] { return copy.Write(Rows(5)); });
  EXPECT_TRUE(error.contains("нет места")) << error.toStdString();
  EXPECT_EQ(LoadJournal(copy.Path()).journal, Rows(1));
}

// A read-only data folder, as on a school computer with a read-only home:
// the message names the folder and the true cause.
TEST_F(RecoveryCopyTest, AFolderThatCannotBeMadeSaysWhy) {
  const QString readOnly = data_.filePath("readonly");
  ASSERT_TRUE(QDir().mkpath(readOnly));
  if (mount("tmpfs", QFile::encodeName(readOnly).constData(), "tmpfs", MS_RDONLY, "size=16k") != 0)
    GTEST_SKIP() << "no tmpfs can be mounted here (it needs root)";
  struct Unmount {
    QByteArray at;
    ~Unmount() { umount2(at.constData(), MNT_DETACH); }
  } unmount{QFile::encodeName(readOnly)};
  qputenv("XDG_DATA_HOME", QFile::encodeName(readOnly + "/share"));
  RecoveryCopy copy;
  EXPECT_EQ(copy.Write(OneRow("Сидоров")).toStdString(),
            "Копия журнала на случай сбоя не записана: нельзя создать папку «" +
                readOnly.toStdString() + "/share» (диск открыт только для чтения).");
  EXPECT_EQ(copy.Path(), "");
}

TEST_F(RecoveryCopyTest, AFileWhereTheFolderGoesSaysWhy) {
  QFile file(Folder());
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.close();
  RecoveryCopy copy;
  EXPECT_EQ(copy.Write(OneRow("Сидоров")).toStdString(),
            "Копия журнала на случай сбоя не записана: нельзя создать папку «" +
                Folder().toStdString() + "» (там файл, а не папка).");
}

}  // namespace
}  // namespace lab::journal
