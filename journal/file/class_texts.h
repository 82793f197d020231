#pragma once
// The words of the class view, shared by its table (CSV) and its report
// (PDF): which of the procedure's angles and speeds a journal covers, yes
// and no, and the rule by which a row is marked.

#include <QLocale>
#include <QString>
#include <vector>

#include "journal/model/pupil_summary.h"

namespace lab::journal {

// The procedure's values a journal has rows for, the missing ones after
// them: "15, 30, 45 (нет 60, 75)", "10, 20, 30, 40", "нет".
QString CoveredText(const std::vector<double>& covered, const std::vector<double>& all);
QString AnglesText(const StepsCovered& steps);
QString SpeedsText(const StepsCovered& steps);

QString YesNo(bool yes);

// What the model's values are, how far the model alone lies from the theory
// (ProcedureSpread, with the locale's decimal separator), and what the mark
// of a row far from the model's means.
QString FarRuleText(const QLocale& locale);

}  // namespace lab::journal
