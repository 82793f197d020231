#pragma once
// Numbers of the journal as the pupil types and reads them: the lab's number
// grammar (ParseReal) and its text (FormatReal), with the decimal separator
// of the user's locale. A number shown to the pupil is negative with the
// minus sign «−» (U+2212), as in print; a typed text may have it or '-'.

#include <optional>
#include <string>
#include <string_view>

#include "journal/model/quantity.h"

namespace lab::journal {

// What a typed text gives a cell of one quantity.
struct ValueInput {
  bool accepted = false;
  std::optional<double> value;  // empty: a range or height left blank
  std::string message;          // why it was refused, in Russian, a whole sentence
};

// Reads a typed text: blank (spaces only) clears a range or height and is
// refused for the other three; anything else must be a number of the lab's
// grammar, with '-' or «−» for its signs, within the row's limits.
ValueInput ReadValueText(Quantity q, std::string_view text);

// The texts below use the program's decimal separator, or the one given
// (one character, UTF-8) for a text that follows another locale, such as the
// printed report's.

// A value as a cell shows it (FormatReal: up to 15 significant digits).
std::string ValueText(double value);
std::string ValueText(double value, const std::string& separator);

// A value rounded half away from zero to `decimals` places, without trailing
// zeros: 0.67882 with 3 gives "0,679".
std::string RoundedText(double value, int decimals);
std::string RoundedText(double value, int decimals, const std::string& separator);

// A deviation in percent rounded half away from zero to one decimal (0 for
// one that rounds to nothing, never −0): what every text of a deviation
// shows, in the window, the report and the CSV.
double RoundedDeviation(double percent);

// A value rounded as RoundedDeviation, always with its one decimal:
// "3,6", "0,0", "−1,5".
std::string TenthsText(double value);
std::string TenthsText(double value, const std::string& separator);

// A deviation in percent as TenthsText, with its sign: "+4,8", "−0,3", "0,0".
std::string DeviationText(double percent);
std::string DeviationText(double percent, const std::string& separator);

}  // namespace lab::journal
