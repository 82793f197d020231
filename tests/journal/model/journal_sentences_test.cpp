// The journal's sentences with numbers in them, as the desktop window and
// the web page both show them. The theory of the row below, worked by hand:
// g = 1 pixel per tick² = 1/(30 · 0.02²) cm/s² = 250/3 cm/s², so at 40 cm/s
// and 45° the flight lasts 2·40·sin 45°/g = 0.678823 s, goes
// 40²·sin 90°/g = 19.2 cm and rises 40²·sin²45°/(2g) = 4.8 cm. Measured
// 0.7 s and 19.5 cm lie 3.1197 % and 1.5625 % above.

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "journal/model/journal_sentences.h"
#include "model/number_text.h"

namespace lab::journal {
namespace {

// Pins the exact Russian wording built from one Measurement, from a whole Journal, or from a stop
// that may not become a row. The tests compare whole strings, so a changed space, sign or rounding
// fails them. The decimal separator is state shared by the program, so the fixture sets the comma
// before each test and puts the point back afterwards. Landing() supplies the row whose theory is
// worked out above, and StopRefused inherits the fixture so that its table runs under the same
// separator.
class JournalSentences : public ::testing::Test {
 protected:
  void SetUp() override { lab::SetDecimalSeparator(","); }
  void TearDown() override { lab::SetDecimalSeparator("."); }

  // Returned by value, so a test can alter its copy. The moment is set by hand because a row
  // without one gets no moment in its sentence.
  static Measurement Landing() {
    Measurement row{40, 45, 0.7, 19.5, std::nullopt};
    row.moment = StopMoment::Landing;
    return row;
  }
};

TEST_F(JournalSentences, EachCellShownSpokenAndExplained) {
  const Measurement row = Landing();
  struct Cell {
    JournalColumn column;
    const char* shown;
    const char* spoken;
    const char* tip;  // nullptr: none
  };
  // The height is left unmeasured on purpose: its cells are empty and are spoken as missing, yet
  // their tips still give the theory's 4,8 cm.
  const Cell cells[] = {
      {JournalColumn::Speed, "40", "Vo = 40 см/с", nullptr},
      {JournalColumn::Angle, "45", "α = 45°", nullptr},
      {JournalColumn::Time, "0,7", "t = 0,7 с", "По теории t = 0,679 с"},
      {JournalColumn::Moment, "падение", "Момент: падение",
       "Падение: отклонения по всему полёту; верхняя точка: время по подъёму и высота; в "
       "полёте: отклонений нет."},
      {JournalColumn::Range, "19,5", "L = 19,5 см", "По теории L = 19,2 см"},
      {JournalColumn::Height, "", "H не измерена", "По теории H = 4,8 см"},
      {JournalColumn::TimeDeviation, "+3,1", "Δt = +3,1 %", "По теории t = 0,679 с"},
      // 1.5625 % to one decimal, a tie away from zero.
      {JournalColumn::RangeDeviation, "+1,6", "ΔL = +1,6 %", "По теории L = 19,2 см"},
      {JournalColumn::HeightDeviation, "", "ΔH не определено", "По теории H = 4,8 см"},
  };
  for (const Cell& cell : cells) {
    SCOPED_TRACE(cell.spoken);
    EXPECT_EQ(CellText(row, cell.column), cell.shown);
    EXPECT_EQ(SpokenCellText(row, cell.column), cell.spoken);
    const std::optional<std::string> tip = CellTip(row, cell.column);
    // The null pointer is tested first because it must not be compared as a string. A tip that is
    // missing by mistake then shows up as "(none)" in the failure, without reading an empty
    // optional.
    if (cell.tip == nullptr)
      EXPECT_FALSE(tip) << *tip;
    else
      EXPECT_EQ(tip.value_or("(none)"), cell.tip);
  }
}

// The sign expected is U+2212, not the keyboard's hyphen, in angles and heights alike.
TEST_F(JournalSentences, ANegativeValueIsSpokenWithTheMinusSign) {
  const Measurement row{40, -30, 0.5, std::nullopt, -2.5};
  EXPECT_EQ(SpokenCellText(row, JournalColumn::Angle), "α = \u221230°");
  EXPECT_EQ(SpokenCellText(row, JournalColumn::Height), "H = \u22122,5 см");
  EXPECT_EQ(SpokenCellText(row, JournalColumn::Range), "L не измерена");
}

// With no rows each quantity says it has no measurements, instead of showing a mean of zero.
TEST_F(JournalSentences, TheSummaryNamesEachQuantity) {
  Journal journal;
  EXPECT_EQ(SummaryText(journal),
            "Среднее отклонение от теории: Δt — нет измерений; ΔL — нет измерений; ΔH — нет "
            "измерений.");
  // Two landings 1.5625 % above and 3.125 % below the range: mean −0.78 %,
  // magnitude 2.34 %.
  journal.rows = {Landing(), Landing()};
  journal.rows[1].rangeCm = 18.6;
  // This time equals the theory's, so its deviation is practically 0 and the mean is (3.12 + 0) /
  // 2 = 1.56, shown as 1,6. With no negative deviation the magnitude is the same.
  journal.rows[1].timeS = 0.678823;
  EXPECT_EQ(SummaryText(journal),
            "Среднее отклонение от теории: Δt = +1,6 % (по модулю 1,6 %, строк: 2); ΔL = "
            "\u22120,8 % (по модулю 2,3 %, строк: 2); ΔH — нет измерений.");
}

// A «стоп» that makes no row, and the status line that says why.
struct RefusedStop {
  const char* name;
  Measurement row;
  // How many rows the journal already holds before this stop.
  std::size_t rows;
  const char* message;
};

void PrintTo(const RefusedStop& c, std::ostream* os) { *os << c.name; }

// WithParamInterface adds the parameter alone; TestWithParam would bring in a second
// ::testing::Test base beside the fixture's.
class StopRefused : public JournalSentences, public ::testing::WithParamInterface<RefusedStop> {};

TEST_P(StopRefused, SaysWhyAfterAColonInLowerCase) {
  // An empty result means the stop may become a row; "(a row)" then stands in the failure message
  // for a refusal that did not come.
  const std::optional<std::string> refusal = StopRefusal(GetParam().row, GetParam().rows);
  EXPECT_EQ(refusal.value_or("(a row)"), GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    Limits, StopRefused,
    ::testing::Values(
        RefusedStop{"SpeedZero",
                    {0, 45, 1, std::nullopt, std::nullopt},
                    0,
                    "Остановка не записана в журнал: скорость Vo должна быть больше 0 и не "
                    "больше 1000 см/с."},
        RefusedStop{"AngleTooSteep",
                    {40, 91, 1, std::nullopt, std::nullopt},
                    0,
                    "Остановка не записана в журнал: угол α должен быть от \u221290 до 90°."},
        RefusedStop{"TimeBelowZero",
                    {40, 45, -1, std::nullopt, std::nullopt},
                    0,
                    "Остановка не записана в журнал: время t должно быть от 0 до 1000000 с."},
        // A limit of the values comes before the size of the journal.
        RefusedStop{"TimeBelowZeroInAFullJournal",
                    {40, 45, -1, std::nullopt, std::nullopt},
                    10000,
                    "Остановка не записана в журнал: время t должно быть от 0 до 1000000 с."},
        RefusedStop{"AFullJournal",
                    {40, 45, 1, std::nullopt, std::nullopt},
                    10000,
                    "Остановка не записана в журнал: в нём уже 10 000 строк, больше не "
                    "помещается; сохраните журнал и создайте новый."}),
    [](const auto& info) { return std::string(info.param.name); });

// With 9999 rows held, the stop becomes row 10000, the last that fits; one more is refused in the
// table above. The row's number is written without the gap that the refusal puts in "10 000".
TEST_F(JournalSentences, AStopOneRowShortOfTheLimitMakesARow) {
  EXPECT_FALSE(StopRefusal(Landing(), 9999));
  EXPECT_EQ(NewRowText(10000, Landing()),
            "Новая строка 10000: Vo = 40 см/с, α = 45°, t = 0,7 с, падение. Введите L и H, "
            "измеренные по линейкам.");
}

TEST_F(JournalSentences, TheNewRowNamesItsMomentOnlyWhenTheLabToldOne) {
  Measurement row{12.5, -30, 0.25, std::nullopt, std::nullopt};
  EXPECT_EQ(NewRowText(1, row),
            "Новая строка 1: Vo = 12,5 см/с, α = \u221230°, t = 0,25 с. Введите L и H, "
            "измеренные по линейкам.");
  // Only the moment changes between the two calls, so the added words after the time can come from
  // nothing else.
  row.moment = StopMoment::Top;
  EXPECT_EQ(NewRowText(2, row),
            "Новая строка 2: Vo = 12,5 см/с, α = \u221230°, t = 0,25 с, верхняя точка. Введите "
            "L и H, измеренные по линейкам.");
}

// The sentence is built from the row's number, the new time and the moment alone; no Measurement
// is passed.
TEST_F(JournalSentences, SingleTicksMoveTheRowOfTheStop) {
  EXPECT_EQ(StepRowText(3, 0.72, StopMoment::InFlight),
            "Строка 3: t = 0,72 с, в полёте — по тактам после «стоп». L и H не изменились.");
}

}  // namespace
}  // namespace lab::journal
