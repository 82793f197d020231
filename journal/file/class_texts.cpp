/*
 * Composes the paragraph that explains the class view's mark. The model's deviations come from
 * ProcedureSpread and the limits from the Far constants, so the text follows those numbers when
 * they change.
 */
#include "journal/file/class_texts.h"

#include <cmath>

#include "journal/model/model_comparison.h"

namespace lab::journal {

QString FarRuleText(const QLocale& locale) {
  // A signed figure to one decimal, with the minus sign.
  const auto figure = [&](double value) {
    const QString digits = locale.toString(std::fabs(value), 'f', 1);
    // The sign is added by hand to the absolute value, and only from half of the last decimal
    // shown: -0.06 becomes "−0" with a 1 after the separator, while -0.04 shows a plain zero
    // without a sign.
    return (value < -0.05  ? QStringLiteral("−")
            : value > 0.05 ? QStringLiteral("+")
                           : QString()) +
           digits;
  };
  const auto range = [&](const DeviationRange& s) {
    return QStringLiteral("%1…%2 %").arg(figure(s.least), figure(s.largest));
  };
  const ModelSpread spread = ProcedureSpread();
  // FarShare is a fraction, shown times 100: a share of 0.05 would read as 5. The single arg call
  // fills all six places at once, so nothing inserted is searched for places again.
  return QStringLiteral(
             "«Модель» — значения, которые даёт сам полёт лабораторной работы при точной "
             "остановке и точном отсчёте: время и дальность, когда тело впервые лежит на "
             "тележке (дальность у левого края тела), высота в наивысшей точке (у нижнего края "
             "тела). Из-за целых тактов по 20 мс модель сама отклоняется от теории: в опытах "
             "хода работы t на %1, L на %2, H на %3. Строка отмечена «!», если значение ученика "
             "отличается от модели больше чем на два деления (%4 с или %5 см) и больше чем на "
             "%6 %.")
      .arg(range(spread.time), range(spread.range), range(spread.height),
           locale.toString(FarTimeS, 'f', 2), locale.toString(FarLengthCm, 'f', 1),
           QString::number(FarShare * 100));
}

}  // namespace lab::journal
