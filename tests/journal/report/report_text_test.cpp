// The report's numbers follow the report's locale, not the program's
// decimal separator: each is written once with the locale's.

#include <gtest/gtest.h>

#include <QLocale>
#include <string>

#include "journal/graphs/graph_data.h"
#include "journal/report/report_text.h"
#include "model/number_text.h"

namespace {

using lab::journal::GraphData;

struct ReportTextCase {
  const char* name;
  const char* program;  // the program's decimal separator
  QLocale locale;
  const char* value;      // 19.5
  const char* deviation;  // −2.06 %, with the minus sign
  const char* shows;      // the graph at 40.5 cm/s
};

class ReportText : public ::testing::TestWithParam<ReportTextCase> {
 protected:
  // The separator is program-wide state; without the reset, the one set by the last case would
  // leak into later tests in the same program.
  void TearDown() override { lab::SetDecimalSeparator("."); }
};

TEST_P(ReportText, FollowsTheLocale) {
  const ReportTextCase& c = GetParam();
  // In the first two cases this is the opposite of the locale's separator, so text formatted with
  // the program's own would fail.
  lab::SetDecimalSeparator(c.program);
  EXPECT_EQ(lab::journal::ReportValue(19.5, c.locale).toStdString(), c.value);
  // Rounded to one decimal: 2.06 becomes 2.1 or 2,1 after the minus sign.
  EXPECT_EQ(lab::journal::ReportDeviation(-2.06, c.locale).toStdString(), c.deviation);
  // A value that was not measured is written as a dash, the same in all three locales.
  EXPECT_EQ(lab::journal::ReportValue(std::nullopt, c.locale).toStdString(), "—");
  GraphData graph;
  // A speed with a fraction, since a whole one such as 40 would show no separator to check.
  graph.speed = 40.5;
  // ShowsText takes a separator, not a locale, so SeparatorOf derives it first.
  EXPECT_EQ(lab::journal::ShowsText(graph, lab::journal::SeparatorOf(c.locale)), c.shows);
}

INSTANTIATE_TEST_SUITE_P(
    Locales, ReportText,
    ::testing::Values(ReportTextCase{"EnglishFromARussianWindow", ",",
                                     QLocale(QLocale::English, QLocale::UnitedStates), "19.5",
                                     "−2.1", "при Vo = 40.5 см/с"},
                      ReportTextCase{"RussianFromAnEnglishWindow", ".",
                                     QLocale(QLocale::Russian, QLocale::Russia), "19,5", "−2,1",
                                     "при Vo = 40,5 см/с"},
                      ReportTextCase{"SameSeparator", ",",
                                     QLocale(QLocale::German, QLocale::Germany), "19,5", "−2,1",
                                     "при Vo = 40,5 см/с"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
