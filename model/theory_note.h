#pragma once
// The theory of the flight in words, one wording for every place that
// states it: the theory screen ends with it, the journal shows it under its
// graphs and the report under its table. UTF-8 with plain spaces; a screen
// that must keep each formula on one line makes the formulas' spaces
// no-break itself (TheoryFormulas lists them).

#include <array>
#include <string>

namespace lab {

// The formulas of a throw without air resistance and the model's g in the
// rulers' units (doc/model.md): g = 1 pixel per tick² = (1/30 cm) / (0.02 s)².
inline constexpr char TimeFormula[] = "t = 2v₀ sin α / g";
inline constexpr char RangeFormula[] = "L = v₀² sin 2α / g";
inline constexpr char HeightFormula[] = "H = v₀² sin² α / (2g)";
inline constexpr char ModelGravity[] = "g = 83⅓ см/с²";
inline constexpr std::array<const char*, 4> TheoryFormulas = {TimeFormula, RangeFormula,
                                                              HeightFormula, ModelGravity};

// «Время полёта t = …, дальность L = …, максимальная высота H = …; …»: the
// three formulas, what their letters stand for, and the model's g.
std::string TheoryNote();

// The lab's scale behind the model's g: a unit of the rulers, a tick.
std::string ScaleNote();

// The note under the printed report's table: TheoryNote, what v₀ is on the
// lab's slider, ScaleNote and how a deviation is reckoned.
std::string ReportTableNote();

}  // namespace lab
