#pragma once
// The report's two tables: the journal's rows with their deviations (its
// heading repeated on each page it runs on), and the mean deviations.

#include <QLocale>

#include "journal/model/journal.h"
#include "journal/report/page_flow.h"

namespace lab::journal {

void FlowRowsTable(PageFlow& flow, const Journal& journal, const QLocale& locale);

void FlowSummaryTable(PageFlow& flow, const Journal& journal, const QLocale& locale);

}  // namespace lab::journal
