#pragma once
// The rule by which the class view marks a row, in the user's locale, for
// its report (its other words: journal/format/class_words.h).

#include <QLocale>
#include <QString>

#include "journal/model/pupil_summary.h"

namespace lab::journal {

// What the model's values are, how far the model alone lies from the theory
// (ProcedureSpread, with the locale's decimal separator), and what the mark
// of a row far from the model's means.
QString FarRuleText(const QLocale& locale);

}  // namespace lab::journal
