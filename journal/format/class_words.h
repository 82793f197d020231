#pragma once
// The words of the class view, shared by its table (CSV) and its report:
// which of the procedure's angles and speeds a journal covers, and yes and
// no. UTF-8.

#include <string>
#include <vector>

#include "journal/model/pupil_summary.h"

namespace lab::journal {

// The procedure's values a journal has rows for, the missing ones after
// them: "15, 30, 45 (нет 60, 75)", "10, 20, 30, 40", "нет".
std::string CoveredText(const std::vector<double>& covered, const std::vector<double>& all);
std::string AnglesText(const StepsCovered& steps);
std::string SpeedsText(const StepsCovered& steps);

std::string YesNo(bool yes);

}  // namespace lab::journal
