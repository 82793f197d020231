// A journal's rows beside the lab's own flight: what the model gives a pupil
// who stops and reads perfectly, when a pupil's value is far from it, which
// steps of the procedure a journal covers, and a pupil's summary for the
// class view.

#include <gtest/gtest.h>

#include <string>

#include "journal/model/model_comparison.h"
#include "journal/model/model_reading.h"
#include "journal/model/pupil_summary.h"
#include "journal/model/theory.h"
#include "model/number_text.h"
#include "tests/model/reference_flights.h"

namespace lab::journal {
namespace {

class ModelReadingTest : public testing::TestWithParam<lab_test::ReferenceFlight> {
 protected:
  void SetUp() override { SetDecimalSeparator(","); }  // as on a Russian desktop
  void TearDown() override { SetDecimalSeparator("."); }
};

// The reference flights' landing, peak and left, in cm (30 px each) and s
// (20 ms ticks). In all but one the ball is first seen on the cart on the
// clamp's tick; at 30 cm/s and 45° it lies there a tick earlier, at left 325
// (tick 26: PosY = 353 - 26 * 12.5158 + 325 = 352.59, shown at 353).
TEST_P(ModelReadingTest, IsWhatTheFlightShowsAtTheLandingAndTheTop) {
  const lab_test::ReferenceFlight& f = GetParam();
  const std::optional<ModelReading> reading = ModelReadingOf(f.speed, f.angle);
  ASSERT_TRUE(reading);
  const bool clampLate = f.speed == 30 && f.angle == 45;
  const double landingTime = clampLate ? 0.52 : std::stod(f.readout);
  const int landingLeft = clampLate ? 325 : f.landingLeft;
  EXPECT_NEAR(reading->landingTimeS, landingTime, 1e-12);
  EXPECT_NEAR(reading->rangeCm, landingLeft / 30.0, 1e-12);
  EXPECT_NEAR(reading->riseTimeS, f.peakTick * 0.02, 1e-12);
  EXPECT_NEAR(reading->heightCm, (353 - f.peakTop) / 30.0, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(ReferenceFlights, ModelReadingTest,
                         testing::ValuesIn(lab_test::ReferenceFlights),
                         [](const testing::TestParamInfo<lab_test::ReferenceFlight>& info) {
                           return std::to_string(info.param.speed) + "cms_at_" +
                                  std::to_string(info.param.angle);
                         });

TEST(ModelReading, AFractionalAngleFliesAsTypedAndAThrowDownLandsAtOnce) {
  // 62.5° at 31 cm/s: the same flight whatever the program's separator.
  SetDecimalSeparator(",");
  const std::optional<ModelReading> comma = ModelReadingOf(31, 62.5);
  SetDecimalSeparator(".");
  const std::optional<ModelReading> point = ModelReadingOf(31, 62.5);
  ASSERT_TRUE(comma && point);
  EXPECT_EQ(comma->landingTimeS, point->landingTimeS);
  EXPECT_EQ(comma->rangeCm, point->rangeCm);
  // Thrown 30° below the horizon: down on the first tick, no height.
  const std::optional<ModelReading> down = ModelReadingOf(40, -30);
  ASSERT_TRUE(down);
  EXPECT_NEAR(down->landingTimeS, 0.02, 1e-12);
  EXPECT_EQ(down->heightCm, 0.0);
}

struct FarCase {
  const char* name;
  Quantity quantity;
  double measured, model;
  bool far;
};

class FarFromModelTest : public testing::TestWithParam<FarCase> {};

TEST_P(FarFromModelTest, BeyondTwoStepsAndFivePerCent) {
  const FarCase& c = GetParam();
  EXPECT_EQ(FarFromModel(c.quantity, c.measured, c.model), c.far);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FarFromModelTest,
    testing::Values(
        // Two ticks either way are fair; 5 % of 0.7 s is less than that.
        FarCase{"TimeTwoTicksLate", Quantity::Time, 0.74, 0.7, false},
        FarCase{"TimeTwoTicksEarly", Quantity::Time, 0.66, 0.7, false},
        FarCase{"TimeThreeTicksLate", Quantity::Time, 0.76, 0.7, true},
        // 5 % of 0.94 s is 0.047 s: three ticks off is far, two are not.
        FarCase{"LongFlightThreeTicks", Quantity::Time, 1.0, 0.94, true},
        FarCase{"LongFlightTwoTicks", Quantity::Time, 0.98, 0.94, false},
        // 5 % of a 19.47 cm range is 0.97 cm: the ball's width off is fair.
        FarCase{"RangeWrongEdge", Quantity::Range, 18.9, 584 / 30.0, false},
        FarCase{"RangeTwoCentimetresShort", Quantity::Range, 17.5, 584 / 30.0, true},
        // Read at the ball's centre instead of its bottom: 5.2 for 4.93.
        FarCase{"HeightAtTheCentre", Quantity::Height, 5.2, 148 / 30.0, true},
        FarCase{"HeightADivisionLow", Quantity::Height, 4.8, 148 / 30.0, false},
        // Small values: two divisions of the ruler still count.
        FarCase{"SmallHeightTwoDivisions", Quantity::Height, 0.5, 11 / 30.0, false},
        FarCase{"SmallHeightThreeDivisions", Quantity::Height, 0.6, 11 / 30.0, true}),
    [](const testing::TestParamInfo<FarCase>& info) { return std::string(info.param.name); });

TEST(CompareWithModel, EachMeasuredValueBesideTheModelsForTheRowsMoment) {
  // The theory's flight at 40 cm/s and 45°, g = 250/3 cm/s²: 2 * 40 *
  // sin 45° / g = 0.678822509939 s, its rise half of it.
  const double theoryTimeS = 0.678822509939;
  // At the landing, with a height read off the path's cross too.
  const ModelComparison landing = CompareWithModel({40, 45, 0.7, 19.5, 4.9});
  ASSERT_TRUE(landing.flown);
  EXPECT_NEAR(*landing.time.model, 0.7, 1e-12);
  EXPECT_NEAR(*landing.range.model, 584 / 30.0, 1e-12);
  EXPECT_NEAR(*landing.height.model, 148 / 30.0, 1e-12);
  EXPECT_NEAR(*landing.time.modelDeviation, (0.7 / theoryTimeS - 1) * 100, 1e-9);
  EXPECT_FALSE(landing.AnyFar());
  // At the top: the time is the rise's, 17 ticks, against half the flight's.
  const ModelComparison top = CompareWithModel({40, 45, 0.5, std::nullopt, 4.9});
  EXPECT_NEAR(*top.time.model, 0.34, 1e-12);
  EXPECT_NEAR(*top.time.modelDeviation, (0.34 / (theoryTimeS / 2) - 1) * 100, 1e-9);
  EXPECT_FALSE(top.range.model);
  EXPECT_TRUE(top.time.far);
  EXPECT_FALSE(top.height.far);
  // In flight: nothing to compare, so nothing far, whatever was typed.
  const ModelComparison inFlight = CompareWithModel({40, 45, 0.2, 3.0, 1.0, StopMoment::InFlight});
  EXPECT_TRUE(inFlight.flown);
  EXPECT_FALSE(inFlight.time.model || inFlight.range.model || inFlight.height.model);
  EXPECT_FALSE(inFlight.AnyFar());
}

struct StepsCase {
  const char* name;
  std::vector<Measurement> rows;
  std::string conclusions;
  std::optional<double> angleSpeed;
  std::vector<double> angles, speeds;
  bool top, landing, conclusionsWritten;
};

class StepsCoveredTest : public testing::TestWithParam<StepsCase> {};

TEST_P(StepsCoveredTest, AnglesAtOneSpeedSpeedsAt45TopLandingConclusions) {
  const StepsCase& c = GetParam();
  Journal journal;
  journal.rows = c.rows;
  journal.conclusions = c.conclusions;
  const StepsCovered steps = StepsCoveredBy(journal);
  EXPECT_EQ(steps.angleSpeed, c.angleSpeed);
  EXPECT_EQ(steps.angles, c.angles);
  EXPECT_EQ(steps.speeds, c.speeds);
  EXPECT_EQ(steps.top, c.top);
  EXPECT_EQ(steps.landing, c.landing);
  EXPECT_EQ(steps.conclusions, c.conclusionsWritten);
}

INSTANTIATE_TEST_SUITE_P(
    Journals, StepsCoveredTest,
    testing::Values(StepsCase{"Empty", {}, "", std::nullopt, {}, {}, false, false, false},
                    StepsCase{"WholeProcedure",
                              {{40, 15, 0.28, 10.6, {}},
                               {40, 30, 0.5, 17, {}},
                               {40, 45, 0.7, 19.5, {}},
                               {40, 45, 0.34, {}, 4.9},
                               {40, 60, 0.84, 16.5, {}},
                               {40, 75, 0.94, 9.6, {}},
                               {10, 45, 0.2, 1.4, {}},
                               {20, 45, 0.36, 5, {}},
                               {30, 45, 0.52, 10.8, {}}},
                              "Дальность наибольшая при 45°.",
                              40,
                              {15, 30, 45, 60, 75},
                              {10, 20, 30, 40},
                              true,
                              true,
                              true},
                    // The angles count at the speed of the most rows: 30 cm/s here, so
                    // the 40 cm/s row at 60° is not one of them.
                    StepsCase{
                        "AnglesAtAnotherSpeed",
                        {{30, 15, 0.2, 6, {}}, {30, 45, 0.52, 10.8, {}}, {40, 60, 0.84, 16.5, {}}},
                        "   \n",
                        30,
                        {15, 45},
                        {30},
                        false,
                        true,
                        false},
                    // Only heights: stopped at the top every time, no landing measured.
                    StepsCase{"OnlyTops",
                              {{40, 45, 0.34, {}, 4.9}, {40, 30, 0.24, {}, 2.5}},
                              "",
                              40,
                              {30, 45},
                              {40},
                              true,
                              false,
                              false}),
    [](const testing::TestParamInfo<StepsCase>& info) { return std::string(info.param.name); });

// The pupil's means are the journal's (RowDeviation); beside them the
// model's over the same rows. At 40 cm/s and 45° the theory is t = 0.678823
// s (rise 0.339411 s), L = 19.2 cm, H = 4.8 cm; the model gives 0.7 s
// (+3.1197 %), 584 px = 19.4667 cm (+1.3889 %), a rise of 0.34 s (+0.1735 %)
// and 148 px = 4.9333 cm (+2.7778 %).
TEST(SummarizePupil, MeansBesideTheModelsAndTheRowsFarFromIt) {
  Journal journal;
  journal.rows = {{40, 45, 0.7, 19.5, std::nullopt},  // t +3.1197 %, L +1.5625 %
                  {40, 45, 0.34, std::nullopt, 4.9},  // t +0.1735 %, H +2.0833 %
                  {40, 45, 0.9, 22, std::nullopt}};   // far: 0.2 s late, 2.5 cm long
  const PupilSummary s = SummarizePupil(journal);
  EXPECT_EQ(s.rows, 3);
  EXPECT_EQ(s.farRows, 1);
  ASSERT_TRUE(s.time.percent && s.modelTime);
  EXPECT_NEAR(*s.time.percent, (3.1197 + 0.1735 + (0.9 / 0.6788225 - 1) * 100) / 3, 1e-3);
  EXPECT_NEAR(*s.modelTime, (3.1197 + 0.1735 + 3.1197) / 3, 1e-3);
  EXPECT_NEAR(*s.range.percent, (1.5625 + (22 / 19.2 - 1) * 100) / 2, 1e-3);
  EXPECT_NEAR(*s.modelRange, 1.3889, 1e-3);
  EXPECT_NEAR(*s.height.percent, 2.0833, 1e-3);
  EXPECT_NEAR(*s.modelHeight, 2.7778, 1e-3);
}

// The spread doc/model.md and the class view state: the model's own
// deviations over the procedure's flights (its table, by hand: t from +1.0 %
// at 60° to +17.9 % at 10 cm/s, L from -0.6 % at 60° to +16.7 % at 10 cm/s,
// H from +0.9 % at 75° to +22.2 % at 10 cm/s).
TEST(ProcedureSpread, IsTheTableOfTheModelsDeviations) {
  const ModelSpread spread = ProcedureSpread();
  EXPECT_NEAR(spread.time.least, 1.0, 0.05);
  EXPECT_NEAR(spread.time.largest, 17.9, 0.05);
  EXPECT_NEAR(spread.range.least, -0.6, 0.05);
  EXPECT_NEAR(spread.range.largest, 16.7, 0.05);
  EXPECT_NEAR(spread.height.least, 0.9, 0.05);
  EXPECT_NEAR(spread.height.largest, 22.2, 0.05);
}

}  // namespace
}  // namespace lab::journal
