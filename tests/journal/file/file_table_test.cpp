// The table of journal files (tests/journal/files, expected.json) through
// the desktop's own loader and writer: every refused file is refused by
// LoadJournal, read from the disk, with its whole message; every good file
// is read and saves into the bytes expected; every CSV is the one the
// desktop exports in a locale of that decimal separator. The web build's
// core runs the same table (web/tests/journal.test.mjs).

#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <string>
#include <vector>

#include "journal/file/journal_csv.h"
#include "journal/file/journal_file.h"

namespace lab::journal {
namespace {

const QString Files = QStringLiteral(JOURNAL_FILES);

QByteArray Read(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

struct TableRow {
  std::string name;  // the row's case name
  QJsonObject entry;
};

void PrintTo(const TableRow& row, std::ostream* out) { *out << row.name; }

std::vector<TableRow> Rows(const char* section) {
  const QJsonDocument doc = QJsonDocument::fromJson(Read(Files + "/expected.json"));
  std::vector<TableRow> rows;
  for (const QJsonValue& v : doc.object()[QLatin1String(section)].toArray())
    rows.push_back({v["case"].toString().toStdString(), v.toObject()});
  return rows;
}

std::string CaseName(const ::testing::TestParamInfo<TableRow>& info) { return info.param.name; }

// A row's file: one of the folder's, or one made from its parts (a text and
// how many times it follows, in UTF-8) into a folder of the test's own under
// its name.
class FileTable : public ::testing::TestWithParam<TableRow> {
 protected:
  QString PathOf(const QJsonObject& entry) {
    if (entry.contains("file")) return Files + "/" + entry["file"].toString();
    QByteArray bytes;
    for (const QJsonValue& part : entry["made"].toArray())
      bytes += part[0].toString().toUtf8().repeated(part[1].toInt());
    const QString path = dir_.filePath(entry["name"].toString());
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    EXPECT_EQ(file.write(bytes), bytes.size());
    return path;
  }
  QString Scratch(const QString& name) const { return dir_.filePath(name); }

 private:
  QTemporaryDir dir_;
};

using RefusedFile = FileTable;

TEST_P(RefusedFile, IsRefusedWithItsWholeMessage) {
  const LoadResult r = LoadJournal(PathOf(GetParam().entry));
  EXPECT_FALSE(r.journal);
  EXPECT_EQ(r.error.toStdString(), GetParam().entry["message"].toString().toStdString());
}

INSTANTIATE_TEST_SUITE_P(Table, RefusedFile, ::testing::ValuesIn(Rows("refused")), CaseName);

using GoodFile = FileTable;

// Saved again, a good file is the bytes the desktop wrote for it before the
// format left Qt: itself, or its *.written.lab.json.
TEST_P(GoodFile, IsReadAndSavedAsTheDesktopWroteIt) {
  const QJsonObject& entry = GetParam().entry;
  const QString path = PathOf(entry);
  const LoadResult r = LoadJournal(path);
  ASSERT_TRUE(r.journal) << r.error.toStdString();
  const QByteArray expected =
      entry.contains("written") ? Read(Files + "/" + entry["written"].toString()) : Read(path);
  const QString saved = Scratch(QStringLiteral("saved.lab.json"));
  ASSERT_EQ(SaveJournal(*r.journal, saved), "");
  EXPECT_TRUE(Read(saved) == expected) << Read(saved).left(400).constData();
}

// What the journal holds is what Qt's own JSON reader makes of the file, for
// the files it reads alike (no repeated keys, no numbers Qt rounds apart).
TEST_P(GoodFile, HoldsWhatQtReadsInIt) {
  const QString path = PathOf(GetParam().entry);
  const LoadResult r = LoadJournal(path);
  ASSERT_TRUE(r.journal) << r.error.toStdString();
  QJsonParseError error{};
  const QJsonObject object = QJsonDocument::fromJson(Read(path), &error).object();
  ASSERT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
  const Journal& journal = *r.journal;
  EXPECT_EQ(journal.pupil, object["pupil"].toString().toStdString());
  EXPECT_EQ(journal.className, object["class"].toString().toStdString());
  EXPECT_EQ(journal.conclusions, object["conclusions"].toString().toStdString());
  const QJsonArray rows = object["rows"].toArray();
  ASSERT_EQ(journal.rows.size(), static_cast<std::size_t>(rows.size()));
  const auto value = [](const QJsonValue& v) {
    return v.isNull() ? std::optional<double>() : std::optional<double>(v.toDouble());
  };
  for (qsizetype i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(i);
    const Measurement& row = journal.rows[static_cast<std::size_t>(i)];
    EXPECT_EQ(row.speed, rows[i]["speed"].toDouble());
    EXPECT_EQ(row.angle, rows[i]["angle"].toDouble());
    EXPECT_EQ(row.timeS, rows[i]["time_s"].toDouble());
    EXPECT_EQ(row.rangeCm, value(rows[i]["range_cm"]));
    EXPECT_EQ(row.heightCm, value(rows[i]["height_cm"]));
    const QString moment = rows[i]["moment"].toString();
    EXPECT_EQ(row.moment, moment == "landing"     ? std::optional(StopMoment::Landing)
                          : moment == "top"       ? std::optional(StopMoment::Top)
                          : moment == "in_flight" ? std::optional(StopMoment::InFlight)
                                                  : std::nullopt);
  }
}

INSTANTIATE_TEST_SUITE_P(Table, GoodFile, ::testing::ValuesIn(Rows("read")), CaseName);

using CsvFile = FileTable;

QLocale LocaleOf(const QString& decimal) {
  if (decimal == ",") return QLocale(QLocale::Russian, QLocale::Russia);
  if (decimal == ".") return QLocale::c();
  return QLocale(QLocale::Arabic, QLocale::Egypt);  // U+066B
}

TEST_P(CsvFile, IsTheDesktopsExport) {
  const QJsonObject& entry = GetParam().entry;
  const QLocale locale = LocaleOf(entry["decimal"].toString());
  ASSERT_EQ(locale.decimalPoint(), entry["decimal"].toString());
  const LoadResult r = LoadJournal(Files + "/" + entry["journal"].toString());
  ASSERT_TRUE(r.journal) << r.error.toStdString();
  const QString exported = Scratch(QStringLiteral("out.csv"));
  ASSERT_EQ(ExportCsv(*r.journal, locale, exported), "");
  EXPECT_TRUE(Read(exported) == Read(Files + "/" + entry["csv"].toString()))
      << Read(exported).constData();
}

INSTANTIATE_TEST_SUITE_P(Table, CsvFile, ::testing::ValuesIn(Rows("csv")), CaseName);

}  // namespace
}  // namespace lab::journal
