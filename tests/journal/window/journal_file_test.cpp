// The journal's file commands in the window: what the pupil typed goes into
// the file and comes back; a bad file or a failed save says so in a box and
// leaves the journal as it was; exports write their files; the recovery copy
// a crash leaves is offered back at the next start.

#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <optional>
#include <ostream>
#include <string>

#include "journal/file/journal_file.h"
#include "journal/file/recovery.h"
#include "journal/window/journal_table_model.h"
#include "tests/journal/window/journal_fixture.h"
#include "tests/support/case_name.h"
#include "tests/support/input.h"
#include "tests/support/wait.h"
#include "toolkit/application.h"

namespace lab_test {
namespace {

class JournalFileTest : public JournalTest {
 protected:
  QTemporaryDir dir_;
};

void TypeText(QPlainTextEdit* field, const QString& text) {
  field->setFocus();
  for (const QChar c : text) {
    QTest::sendKeyEvent(QTest::KeyAction::Press, field, Qt::Key_unknown, QString(c),
                        Qt::NoModifier);
    QTest::sendKeyEvent(QTest::KeyAction::Release, field, Qt::Key_unknown, QString(c),
                        Qt::NoModifier);
  }
}

TEST_F(JournalFileTest, WhatThePupilTypedIsSavedAndOpensAgain) {
  lab::journal::JournalWindow& journal = Journal();
  StopFlight("45", 35);
  TypeIntoCell(0, lab::journal::JournalColumn::Range, "19,5");
  TypeInto(journal.PupilField(), QString::fromUtf8("Иванова Мария"));
  TypeInto(journal.ClassField(), "9 Б");
  TypeText(journal.ConclusionsField(), QString::fromUtf8("Дальность наибольшая при 45°."));
  const lab::journal::Journal typed = journal.CurrentJournal();
  EXPECT_EQ(typed.pupil, "Иванова Мария");
  EXPECT_EQ(typed.conclusions, "Дальность наибольшая при 45°.");

  const QString path = dir_.filePath("ivanova.lab.json");
  ASSERT_TRUE(journal.SaveTo(path));
  EXPECT_FALSE(journal.isWindowModified());
  EXPECT_TRUE(journal.windowTitle().startsWith("Журнал измерений"));
  EXPECT_TRUE(journal.windowTitle().contains("ivanova.lab.json"));

  journal.SetJournal({}, QString(), false);
  ASSERT_TRUE(journal.OpenFile(path));
  EXPECT_EQ(journal.CurrentJournal(), typed);
  EXPECT_EQ(journal.PupilField()->text(), QString::fromUtf8("Иванова Мария"));
  EXPECT_FALSE(journal.isWindowModified());
  EXPECT_TRUE(boxes_.Boxes().empty());
}

// The three texts a pupil types beside the table.
enum class TypedField { Pupil, Class, Conclusions };

struct TypedFieldCase {
  const char* name;
  TypedField field;
  const char* typed;
};

void PrintTo(const TypedFieldCase& c, std::ostream* os) { *os << c.name; }

class TypingRecoveryTest : public JournalTest,
                           public ::testing::WithParamInterface<TypedFieldCase> {
 protected:
  void Type(const TypedFieldCase& c) {
    lab::journal::JournalWindow& journal = Journal();
    const QString text = QString::fromUtf8(c.typed);
    switch (c.field) {
      case TypedField::Pupil: TypeInto(journal.PupilField(), text); break;
      case TypedField::Class: TypeInto(journal.ClassField(), text); break;
      case TypedField::Conclusions: TypeText(journal.ConclusionsField(), text); break;
    }
  }
  static std::string TextOf(const lab::journal::Journal& j, TypedField field) {
    switch (field) {
      case TypedField::Pupil: return j.pupil;
      case TypedField::Class: return j.className;
      case TypedField::Conclusions: return j.conclusions;
    }
    return {};
  }
};

// What the pupil types after the last row reaches the recovery copy, so a
// crash loses none of it: the typing starts the copy's write.
TEST_P(TypingRecoveryTest, TypingStartsTheRecoveryCopysWrite) {
  Journal();
  StopFlight("45", 35);
  ASSERT_TRUE(RecoveryCopyExists());  // the row's copy, written at once
  Type(GetParam());
  const std::optional<lab::journal::Journal> copy = RecoveryCopy();
  ASSERT_TRUE(copy.has_value());
  EXPECT_EQ(TextOf(*copy, GetParam().field), GetParam().typed);
  EXPECT_EQ(copy->rows.size(), 1u);
}

// The copy is written when the typing pauses, by itself.
TEST_P(TypingRecoveryTest, APauseInTheTypingWritesTheCopy) {
  Journal();
  StopFlight("45", 35);
  ASSERT_TRUE(RecoveryCopyExists());
  Type(GetParam());
  EXPECT_TRUE(WaitFor([&] {
    const std::optional<lab::journal::Journal> copy = lab::journal::ReadRecovery();
    return copy && TextOf(*copy, GetParam().field) == GetParam().typed;
  }));
}

INSTANTIATE_TEST_SUITE_P(Fields, TypingRecoveryTest,
                         ::testing::Values(TypedFieldCase{"Pupil", TypedField::Pupil,
                                                          "Иванова Мария"},
                                           TypedFieldCase{"Class", TypedField::Class, "9 «Б»"},
                                           TypedFieldCase{"Conclusions", TypedField::Conclusions,
                                                          "Дальность наибольшая при 45°."}),
                         [](const auto& info) { return std::string(info.param.name); });

struct BadFileCase {
  const char* name;
  QByteArray bytes;
};

void PrintTo(const BadFileCase& c, std::ostream* os) { *os << c.name; }

class ABadFile : public JournalFileTest, public ::testing::WithParamInterface<BadFileCase> {};

TEST_P(ABadFile, IsRefusedAndTheJournalStaysAsItWas) {
  const BadFileCase& c = GetParam();
  lab::journal::JournalWindow& journal = Journal();
  StopFlight("45", 35);
  const QString saved = dir_.filePath("mine.lab.json");
  ASSERT_TRUE(journal.SaveTo(saved));
  const lab::journal::Journal before = journal.CurrentJournal();
  const QString path = dir_.filePath("bad.lab.json");
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  file.write(c.bytes);
  file.close();
  boxes_.Clear();
  EXPECT_FALSE(journal.OpenFile(path));
  ASSERT_EQ(boxes_.Boxes().size(), 1u);
  EXPECT_EQ(boxes_.Boxes()[0].icon, QMessageBox::Critical);
  EXPECT_TRUE(boxes_.Boxes()[0].text.contains("bad.lab.json"))
      << boxes_.Boxes()[0].text.toStdString();
  EXPECT_EQ(journal.CurrentJournal(), before);
  EXPECT_EQ(journal.FilePath(), saved);
}

INSTANTIATE_TEST_SUITE_P(
    Files, ABadFile,
    ::testing::Values(
        BadFileCase{"not JSON", "{\"format\": "},
        BadFileCase{"another program's file", R"({"format": "spreadsheet", "version": 1})"},
        BadFileCase{"a row out of range",
                    R"({"format": "projectile-lab-journal", "version": 1, "pupil": "", "class": "",
           "conclusions": "", "rows": [{"speed": 5000, "angle": 45, "time_s": 1,
           "range_cm": null, "height_cm": null}]})"}),
    [](const auto& info) { return DescriptionName(info.param.name); });

TEST_F(JournalFileTest, AFailedSaveSaysSoAndKeepsTheWorkUnsaved) {
  lab::journal::JournalWindow& journal = Journal();
  StopFlight("45", 35);
  EXPECT_FALSE(journal.SaveTo(dir_.filePath("no such folder/work.lab.json")));
  ASSERT_EQ(boxes_.Boxes().size(), 1u);
  EXPECT_EQ(boxes_.Boxes()[0].icon, QMessageBox::Critical);
  EXPECT_TRUE(journal.isWindowModified());
  EXPECT_TRUE(journal.FilePath().isEmpty());
  EXPECT_TRUE(RecoveryCopyExists());  // the copy is still there
}

struct ExportCase {
  const char* name;
  QLocale locale;
  const char* line;  // the row's first fields
};

void PrintTo(const ExportCase& c, std::ostream* os) { *os << c.name; }

class TheCsvExport : public JournalFileTest, public ::testing::WithParamInterface<ExportCase> {
 protected:
  void TearDown() override {
    QLocale::setDefault(before_);
    lab::TApplication::ReadLocaleSettings();
  }
  const QLocale before_;
};

TEST_P(TheCsvExport, WritesTheLocalesNumbers) {
  lab::journal::JournalWindow& journal = Journal();
  StopFlight("45", 35);
  TypeIntoCell(0, lab::journal::JournalColumn::Range, "19,5");
  // As the program starts on a system of that language.
  QLocale::setDefault(GetParam().locale);
  lab::TApplication::ReadLocaleSettings();
  const QString csv = dir_.filePath("table.csv");
  ASSERT_TRUE(journal.ExportCsvTo(csv));
  QFile csvFile(csv);
  ASSERT_TRUE(csvFile.open(QIODevice::ReadOnly));
  EXPECT_TRUE(csvFile.readAll().contains(GetParam().line));
  EXPECT_TRUE(boxes_.Boxes().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Locales, TheCsvExport,
    ::testing::Values(
        ExportCase{"Russian", QLocale(QLocale::Russian, QLocale::Russia), "40;45;0,7;19,5;"},
        ExportCase{"English", QLocale(QLocale::English, QLocale::UnitedStates), "40,45,0.7,19.5,"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(JournalFileTest, ThePdfExportWritesTheReport) {
  lab::journal::JournalWindow& journal = Journal();
  StopFlight("45", 35);
  TypeIntoCell(0, lab::journal::JournalColumn::Range, "19,5");
  ASSERT_TRUE(journal.PdfAction()->isEnabled());
  ASSERT_TRUE(journal.PrintAction()->isEnabled());
  const QString pdf = dir_.filePath("report.pdf");
  ASSERT_TRUE(journal.ExportPdfTo(pdf));
  QFile pdfFile(pdf);
  ASSERT_TRUE(pdfFile.open(QIODevice::ReadOnly));
  EXPECT_TRUE(pdfFile.read(5) == "%PDF-");
  EXPECT_TRUE(boxes_.Boxes().empty());
}

class TheNextStart : public JournalFileTest,
                     public ::testing::WithParamInterface<QMessageBox::StandardButton> {};

TEST_P(TheNextStart, OffersTheCopyAnUnsavedJournalLeft) {
  const QMessageBox::StandardButton answer = GetParam();
  Journal();
  StopFlight("45", 35);
  TypeIntoCell(0, lab::journal::JournalColumn::Range, "19,5");
  // The program ends here without a word (a crash): the copy stays.
  ASSERT_TRUE(RecoveryCopyExists());
  lab::journal::JournalController next(Lab().get());
  AnswerWith(answer);
  next.OfferRecovery();
  if (answer == QMessageBox::Yes) {
    ASSERT_NE(next.Window(), nullptr);
    EXPECT_TRUE(next.Window()->isVisible());
    ASSERT_EQ(next.Window()->Model()->rowCount(), 1);
    EXPECT_EQ(next.Window()->Model()->Rows()[0].rangeCm, 19.5);
    EXPECT_TRUE(next.Window()->isWindowModified());  // never saved
    EXPECT_TRUE(next.Window()->FilePath().isEmpty());
    next.Window()->hide();
    return;
  }
  EXPECT_EQ(next.Window(), nullptr);
  EXPECT_FALSE(RecoveryCopyExists());
  // Nothing left: no question at all.
  lab::journal::JournalController after(Lab().get());
  boxes_.Clear();
  after.OfferRecovery();
  EXPECT_TRUE(boxes_.Boxes().empty());
}

INSTANTIATE_TEST_SUITE_P(Answers, TheNextStart,
                         ::testing::Values(QMessageBox::Yes, QMessageBox::No),
                         [](const auto& info) {
                           return std::string(info.param == QMessageBox::Yes ? "Restored"
                                                                             : "Refused");
                         });

}  // namespace
}  // namespace lab_test
