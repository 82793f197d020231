// The journal's file commands in the window: what the pupil typed goes into
// the file and comes back; a bad file or a failed save says so in a box and
// leaves the journal as it was; exports write their files; the recovery copy
// a crash leaves is offered back at the next start.

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <optional>
#include <ostream>
#include <string>

#include "journal/file/journal_file.h"
#include "journal/file/recovery_folder.h"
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
  void LeaveACopy();

  QTemporaryDir dir_;
  QString left_;  // the copy LeaveACopy left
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
  // Read from its file as it is: asking the window for the copy would
  // write it at once.
  const QString path = Journal().RecoveryCopyPath();
  Type(GetParam());
  EXPECT_TRUE(WaitFor([&] {
    const lab::journal::LoadResult copy = lab::journal::LoadJournal(path);
    return copy.journal && TextOf(*copy.journal, GetParam().field) == GetParam().typed;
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

// `projectile-lab FILE.lab.json`: the journal shows with that file in it.
TEST_F(JournalFileTest, TheCommandLinesFileOpensInTheJournal) {
  lab::journal::Journal saved;
  saved.pupil = "Петров Пётр";
  saved.rows = {{40, 30, 0.48, 16.5, 2.4}};
  const QString path = dir_.filePath("petrov.lab.json");
  {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(lab::journal::JournalJson(saved));
  }
  EXPECT_EQ(Listener().Window(), nullptr);
  Listener().OpenFile(path);
  ASSERT_NE(Listener().Window(), nullptr);
  EXPECT_TRUE(Listener().Window()->isVisible());
  EXPECT_EQ(Listener().Window()->CurrentJournal(), saved);
  EXPECT_EQ(Listener().Window()->FilePath(), path);
  EXPECT_TRUE(boxes_.Boxes().empty());
}

// Work not saved yet (a recovery copy taken back, say) is not replaced by
// the command line's file without the pupil's word.
TEST_F(JournalFileTest, TheCommandLinesFileAsksBeforeReplacingUnsavedWork) {
  lab::journal::JournalWindow& journal = Journal();
  StopFlight("45", 35);
  const lab::journal::Journal unsaved = journal.CurrentJournal();
  lab::journal::Journal other;
  other.rows = {{30, 60, 0.7, 10, 3}};
  const QString path = dir_.filePath("other.lab.json");
  {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(lab::journal::JournalJson(other));
  }
  AnswerWith(QMessageBox::Cancel);
  Listener().OpenFile(path);
  ASSERT_EQ(boxes_.Boxes().size(), 1u);  // the question
  EXPECT_EQ(journal.CurrentJournal(), unsaved);
  EXPECT_TRUE(journal.FilePath().isEmpty());

  AnswerWith(QMessageBox::Discard);
  Listener().OpenFile(path);
  EXPECT_EQ(journal.CurrentJournal(), other);
  EXPECT_EQ(journal.FilePath(), path);
}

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

// Any of the pupil's work has a copy: a name typed before the first row,
// and the texts left when the last row is deleted; only a journal with
// nothing in it has none.
TEST_F(JournalFileTest, AnyOfThePupilsWorkHasACopy) {
  lab::journal::JournalWindow& journal = Journal();
  TypeInto(journal.PupilField(), QString::fromUtf8("Иванова"));
  ASSERT_TRUE(RecoveryCopyExists());
  const QString copy = journal.RecoveryCopyPath();
  EXPECT_EQ(lab::journal::LoadJournal(copy).journal->pupil, "Иванова");
  StopFlight("45", 35);
  QApplication::setActiveWindow(&journal);
  journal.Table()->setFocus();
  QTest::keyClick(journal.Table(), Qt::Key_Delete);
  ASSERT_EQ(journal.Model()->rowCount(), 0);
  ASSERT_TRUE(RecoveryCopyExists());
  const lab::journal::LoadResult left = lab::journal::LoadJournal(copy);
  EXPECT_EQ(left.journal->pupil, "Иванова");
  EXPECT_TRUE(left.journal->rows.empty());
  // Nothing of the pupil's left: no copy.
  TypeInto(journal.PupilField(), "");
  EXPECT_FALSE(RecoveryCopyExists());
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
    ::testing::Values(ExportCase{"Russian", QLocale(QLocale::Russian, QLocale::Russia),
                                 "40;45;0,7;падение;19,5;"},
                      ExportCase{"English", QLocale(QLocale::English, QLocale::UnitedStates),
                                 "40,45,0.7,падение,19.5,"}),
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

// A run of the lab whose journal got a row and an L typed, then ended
// without a word (a crash): its window goes without asking, the copy stays.
void JournalFileTest::LeaveACopy() {
  lab::journal::LabJournal crashed(Lab().get());
  Lab()->SetListener(&crashed);
  crashed.ShowJournal();
  StopFlight("45", 35);
  TypeIntoCell(*crashed.Window(), 0, lab::journal::JournalColumn::Range, "19,5");
  left_ = crashed.Window()->RecoveryCopyPath();
  Lab()->SetListener(&Listener());
}

TEST_F(JournalFileTest, TheNextStartOffersTheCopyAnUnsavedJournalLeft) {
  LeaveACopy();
  ASSERT_TRUE(lab::journal::LoadJournal(left_).journal);
  lab::journal::LabJournal next(Lab().get());
  AnswerWith(QMessageBox::Yes);
  next.OfferRecovery();
  ASSERT_EQ(boxes_.Boxes().size(), 1u);
  EXPECT_TRUE(boxes_.Boxes()[0].text.startsWith(
      "Журнал прошлой работы не был сохранён (строк в нём: 1). Восстановить его?"))
      << boxes_.Boxes()[0].text.toStdString();
  ASSERT_NE(next.Window(), nullptr);
  EXPECT_TRUE(next.Window()->isVisible());
  ASSERT_EQ(next.Window()->Model()->rowCount(), 1);
  EXPECT_EQ(next.Window()->Model()->Rows()[0].rangeCm, 19.5);
  EXPECT_TRUE(next.Window()->isWindowModified());  // never saved
  EXPECT_TRUE(next.Window()->FilePath().isEmpty());
  // The copy it came from is the journal's own now: the same file, held.
  EXPECT_EQ(next.Window()->RecoveryCopyPath(), left_);
  EXPECT_EQ(lab::journal::LeftRecoveryCopies(), QStringList());
  next.Window()->hide();
}

TEST_F(JournalFileTest, ADeclinedCopyIsMovedAsideNamedAndKeptUntilANewCopy) {
  LeaveACopy();
  const QString aside = QFileInfo(left_).dir().filePath("declined-" + QFileInfo(left_).fileName());
  lab::journal::LabJournal next(Lab().get());
  AnswerWith(QMessageBox::No);
  next.OfferRecovery();
  ASSERT_EQ(boxes_.Boxes().size(), 1u);
  EXPECT_TRUE(boxes_.Boxes()[0].text.endsWith("Если не восстанавливать, он останется в файле «" +
                                              aside +
                                              "», пока у нового журнала не появится своя копия."))
      << boxes_.Boxes()[0].text.toStdString();
  EXPECT_EQ(next.Window(), nullptr);
  EXPECT_FALSE(QFile::exists(left_));
  const lab::journal::LoadResult kept = lab::journal::LoadJournal(aside);
  ASSERT_TRUE(kept.journal) << kept.error.toStdString();
  EXPECT_EQ(kept.journal->rows.at(0).rangeCm, 19.5);
  // Not offered again.
  boxes_.Clear();
  lab::journal::LabJournal after(Lab().get());
  after.OfferRecovery();
  EXPECT_TRUE(boxes_.Boxes().empty());
  // The next journal with a copy of its own lets it go.
  Journal();
  StopFlight("30", 20);
  ASSERT_TRUE(RecoveryCopyExists());
  EXPECT_FALSE(QFile::exists(aside));
}

// Two labs at once: the copy of the one running is never offered, taken
// or moved by the other; once it has ended, it is.
TEST_F(JournalFileTest, ACopyOfALabStillRunningIsNotOffered) {
  QProcess running;
  running.start(RECOVERY_COPY_PROBE, {"Петров", QCoreApplication::applicationName()});
  while (!running.canReadLine()) ASSERT_TRUE(running.waitForReadyRead(-1));
  const QString copy = QString::fromUtf8(running.readLine()).trimmed();
  ASSERT_TRUE(lab::journal::LoadJournal(copy).journal) << copy.toStdString();
  lab::journal::LabJournal second(Lab().get());
  second.OfferRecovery();
  EXPECT_TRUE(boxes_.Boxes().empty());
  EXPECT_EQ(second.Window(), nullptr);
  EXPECT_TRUE(lab::journal::LoadJournal(copy).journal);
  // Ended without saving (killed), its copy is the next start's to offer.
  running.kill();
  running.waitForFinished(-1);
  AnswerWith(QMessageBox::Yes);
  second.OfferRecovery();
  ASSERT_EQ(boxes_.Boxes().size(), 1u);
  ASSERT_NE(second.Window(), nullptr);
  EXPECT_EQ(second.Window()->CurrentJournal().pupil, "Петров");
  EXPECT_EQ(second.Window()->RecoveryCopyPath(), copy);
  second.Window()->hide();
}

struct LeftFileCase {
  const char* name;
  QByteArray bytes;
  const char* told;  // "" when nothing is said
  bool keptAside;
};

void PrintTo(const LeftFileCase& c, std::ostream* out) { *out << c.name; }

class LeftCopyNotOffered : public JournalFileTest,
                           public ::testing::WithParamInterface<LeftFileCase> {};

// A copy that cannot be offered is never dropped without a word: the pupil
// is told why and where it is; one with nothing of the pupil's goes.
TEST_P(LeftCopyNotOffered, IsToldOfOrDropsNothing) {
  const QString folder = lab::journal::RecoveryFolder();
  ASSERT_TRUE(QDir().mkpath(folder));
  const QString path = folder + "/recovery-1.lab.json";
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(GetParam().bytes);
  file.close();
  lab::journal::LabJournal next(Lab().get());
  next.OfferRecovery();
  const QString aside = folder + "/unreadable-recovery-1.lab.json";
  EXPECT_EQ(next.Window(), nullptr);
  EXPECT_FALSE(QFile::exists(path));
  EXPECT_EQ(QFile::exists(aside), GetParam().keptAside);
  if (*GetParam().told) {
    ASSERT_EQ(boxes_.Boxes().size(), 1u);
    EXPECT_EQ(boxes_.Boxes()[0].icon, QMessageBox::Warning);
    EXPECT_TRUE(boxes_.Boxes()[0].text.contains(QString::fromUtf8(GetParam().told)))
        << boxes_.Boxes()[0].text.toStdString();
    EXPECT_TRUE(boxes_.Boxes()[0].text.endsWith("Файл копии: «" + aside + "»."))
        << boxes_.Boxes()[0].text.toStdString();
  } else {
    EXPECT_TRUE(boxes_.Boxes().empty());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Copies, LeftCopyNotOffered,
    ::testing::Values(
        LeftFileCase{"Broken", R"({"format": "projectile-lab-journal", "vers)", "не JSON", true},
        LeftFileCase{"OfALaterVersion",
                     R"({"format": "projectile-lab-journal", "version": 3, "pupil": ""})",
                     "файл журнала версии 3", true},
        LeftFileCase{"TooLarge", "{" + QByteArray(lab::journal::MaxJournalFileBytes + 1, ' ') + "}",
                     "больше 4 МБ", true},
        LeftFileCase{"WithNothingOfThePupils",
                     R"({"format": "projectile-lab-journal", "version": 1, "pupil": "",
                         "class": "", "conclusions": "", "rows": []})",
                     "", false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lab_test
