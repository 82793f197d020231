#include "model/theory_note.h"

#include "model/flight_constants.h"
#include "model/lab_layout.h"

namespace lab {

std::string TheoryNote() {
  // The space before 45° does not break: a number stays with its word.
  return std::string("Время полёта ") + TimeFormula + ", дальность " + RangeFormula +
         ", максимальная высота " + HeightFormula +
         "; дальше всего тело летит при угле\u00A045°.\n"
         "Здесь v₀ — начальная скорость, α — угол бросания, g — ускорение свободного "
         "падения; в модели, по её линейкам, " +
         ModelGravity + ".";
}

std::string ScaleNote() {
  // A number and its unit do not break apart.
  return "Масштаб лаборатории: одно деление линейки — 1\u00A0см (" + std::to_string(RulerUnitPx) +
         "\u00A0пикселей), один такт — " + std::to_string(TickMs) +
         "\u00A0мс, g = 1\u00A0пиксель/такт².";
}

std::string ReportTableNote() {
  return TheoryNote() + " v₀ — скорость Vo, заданная ползунком. " + ScaleNote() +
         " Отклонение = (измерено − теория) / теория · 100 %.";
}

}  // namespace lab
