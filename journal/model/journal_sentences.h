#pragma once
// The journal's texts that hold a row's numbers: a cell as the table shows
// it and as a screen reader says it, its tip, the summary under the table
// and the status line after a «стоп» or single ticks. The words are
// texts/journal_texts.h's, the numbers the table's (value_text.h), so the
// desktop window and the web page say the same.

#include <cstddef>
#include <optional>
#include <string>

#include "journal/model/journal.h"
#include "journal/model/journal_column.h"

namespace lab::journal {

// A cell's text: the value in the lab's number text, a deviation to one
// decimal with its sign, the moment's word; empty for an empty cell.
std::string CellText(const Measurement& row, JournalColumn column);

// A cell as a screen reader says it: «H = 0,7 см», «L не измерена»,
// «Момент: верхняя точка».
std::string SpokenCellText(const Measurement& row, JournalColumn column);

// A cell's tip: the theory's value beside a measured one («По теории t =
// 0,679 с»), what the moments compare; none for the launch's two values.
std::optional<std::string> CellTip(const Measurement& row, JournalColumn column);

// The summary under the table: «Среднее отклонение от теории: Δt = +3,1 %
// (по модулю 3,1 %, строк: 2); ΔL — нет измерений; …».
std::string SummaryText(const Journal& journal);

// Why a «стоп» makes no row in a journal of `rows` rows: a value past its
// limits, or a full journal; none when it makes one.
std::optional<std::string> StopRefusal(const Measurement& row, std::size_t rows);

// The status line when a «стоп» made the row `number` (from 1).
std::string NewRowText(std::size_t number, const Measurement& row);

// The status line when single ticks moved the row `number` (from 1) of the
// last «стоп» to `timeS` and `moment`.
std::string StepRowText(std::size_t number, double timeS, StopMoment moment);

// The note beside the graphs: the theory's curves are the flight without
// air, their formulas and the lab's scale.
std::string GraphsNoteText();

}  // namespace lab::journal
