/*
 * Lists in Russian words which of the procedure's values a journal covers and, in brackets, which
 * it lacks. Angles and speeds take the same path: the values found in the rows are compared with
 * the procedure's fixed array, and both lists go through one number format that does not depend on
 * the locale.
 */
#include "journal/format/class_words.h"

#include <algorithm>
#include <charconv>
#include <iterator>

#include "journal/model/speed_choice.h"

namespace lab::journal {

namespace {

// The procedure's values, six significant digits at most as they have
// always been listed: 15, 40, 12.5.
std::string Numbers(const std::vector<double>& values) {
  std::string text;
  for (const double v : values) {
    char buffer[32];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::general, 6);
    if (!text.empty()) text += ", ";
    text.append(buffer, result.ptr);
  }
  return text;
}

}  // namespace

std::string CoveredText(const std::vector<double>& covered, const std::vector<double>& all) {
  std::vector<double> missing;
  // SameValue decides the match, and the missing values keep the order of `all`.
  for (const double v : all)
    if (std::none_of(covered.begin(), covered.end(), [&](double c) { return SameValue(c, v); }))
      missing.push_back(v);
  // With nothing covered the word stands alone, without a bracket repeating the whole procedure.
  if (covered.empty()) return "нет";
  std::string text = Numbers(covered);
  if (!missing.empty()) text += " (нет " + Numbers(missing) + ")";
  return text;
}

std::string AnglesText(const StepsCovered& steps) {
  return CoveredText(steps.angles,
                     std::vector<double>(std::begin(ProcedureAngles), std::end(ProcedureAngles)));
}

std::string SpeedsText(const StepsCovered& steps) {
  return CoveredText(steps.speeds,
                     std::vector<double>(std::begin(ProcedureSpeeds), std::end(ProcedureSpeeds)));
}

std::string YesNo(bool yes) { return yes ? "да" : "нет"; }

}  // namespace lab::journal
