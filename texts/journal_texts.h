#pragma once
// The journal's own words, in one place for both of its front ends: the
// desktop journal wraps them in QString, the web page takes them from its
// WebAssembly core (the `texts` call of web/core/journal_api.h), so the two
// cannot drift apart. The sentences with numbers in them are put together
// by the journal's model (journal/model/journal_sentences.h), which writes
// the numbers; these builders only join texts. UTF-8, no Qt.

#include <array>
#include <string>
#include <string_view>

namespace lab::texts {

// The journal's window, as its title and its message boxes name it.
inline constexpr std::string_view JournalCaption = "Журнал измерений";

// The table's headings with their units, in the columns' order: the five
// values with the moment after the time, then the three deviations.
inline constexpr std::array<std::string_view, 9> ColumnHeadings = {
    "Vo, см/с", "α, °", "t, с", "Момент", "L, см", "H, см", "Δt, %", "ΔL, %", "ΔH, %"};

// The CSV's two last headings: the texts every line repeats.
inline constexpr std::string_view PupilHeading = "Фамилия, имя";
inline constexpr std::string_view ClassHeading = "Класс";

// The moments of a flight a row records, as the table, the CSV and the
// report write them.
inline constexpr std::string_view LandingWord = "падение";
inline constexpr std::string_view TopWord = "верхняя точка";
inline constexpr std::string_view InFlightWord = "в полёте";

// The moment column's tip: what each moment compares.
inline constexpr std::string_view MomentTip =
    "Падение: отклонения по всему полёту; верхняя точка: время по подъёму и высота; в полёте: "
    "отклонений нет.";

// A cell's value as a screen reader says it: its quantity's short name and
// unit («H = 0,7 см»), or what an empty cell lacks («L не измерена»); the
// moment as «Момент: верхняя точка». In the columns' order.
struct SpokenColumn {
  std::string_view name;
  std::string_view unit;  // with its space before, if any: " см", "°"
  std::string_view missing;
};
inline constexpr std::array<SpokenColumn, 9> SpokenColumns = {{
    {"Vo", " см/с", "Vo не задана"},
    {"α", "°", "α не задан"},
    {"t", " с", "t не измерено"},
    {"Момент", "", ""},
    {"L", " см", "L не измерена"},
    {"H", " см", "H не измерена"},
    {"Δt", " %", "Δt не определено"},
    {"ΔL", " %", "ΔL не определено"},
    {"ΔH", " %", "ΔH не определено"},
}};

// What typing into a cell that takes no text says.
inline constexpr std::string_view DeviationNotTyped =
    "Отклонение считается по теории, его нельзя ввести.";
inline constexpr std::string_view MomentNotAWord =
    "Момент — одно из: «падение», «верхняя точка», «в полёте».";
inline constexpr std::string_view BlankNotAllowed =
    "Это значение нельзя оставить пустым: введите число.";

// The limits of a row's values, whole sentences without their full stop
// (a message adds it, or goes on after a colon in lower case).
inline constexpr std::string_view SpeedLimit =
    "Скорость Vo должна быть больше 0 и не больше 1000 см/с";
inline constexpr std::string_view AngleLimit = "Угол α должен быть от \u221290 до 90°";
inline constexpr std::string_view TimeLimit = "Время t должно быть от 0 до 1000000 с";
inline constexpr std::string_view RangeLimit =
    "Дальность L должна быть от \u22121000000 до 1000000 см";
inline constexpr std::string_view HeightLimit =
    "Высота H должна быть от \u22121000000 до 1000000 см";

// Above the graphs: the theory's curves are the flight without air.
inline constexpr std::string_view TheoryCurvesNote =
    "Теоретические кривые (полёт без сопротивления воздуха): v₀ в формулах — скорость Vo, "
    "заданная ползунком.";

// A graph's title in its two parts (a narrow chart breaks it before «от»)
// and its axes' titles with their units.
struct GraphWords {
  std::string_view what;
  std::string_view against;
  std::string_view xTitle;
  std::string_view yTitle;
};
// Range, time and height against the angle, range against the speed.
inline constexpr std::array<GraphWords, 4> GraphTitles = {{
    {"Зависимость дальности полёта L", "от угла бросания α", "Угол α, °", "Дальность L, см"},
    {"Зависимость времени полёта t", "от угла бросания α", "Угол α, °", "Время t, с"},
    {"Зависимость высоты подъёма H", "от угла бросания α", "Угол α, °", "Высота H, см"},
    {"Зависимость дальности полёта L", "от начальной скорости Vo", "Скорость Vo, см/с",
     "Дальность L, см"},
}};
// What a graph with no rows on it says where it names its rows.
inline constexpr std::string_view NoMeasurementsYet = "измерений пока нет";

// The summary under the table, and what a screen reader calls it.
inline constexpr std::string_view SummaryName = "Среднее отклонение от теории";
// "Среднее отклонение от теории: PARTS." with the parts joined by «; ».
std::string SummarySentence(std::string_view parts);
// One quantity's part: "Δt = +3,1 % (по модулю 3,1 %, строк: 2)", the
// numbers written already; or "ΔH — нет измерений".
std::string SummaryPart(std::string_view name, std::string_view mean, std::string_view magnitude,
                        std::string_view rows);
std::string SummaryNothing(std::string_view name);

// The status line after a «стоп».
// Refused by a limit: the limit's sentence goes on after the colon in lower
// case.
std::string StopRefused(std::string_view limit);
// Refused because the journal is full: `rows` is the limit, written.
std::string StopRefusedFull(std::string_view rows);
// "Новая строка 3: Vo = 40 см/с, α = 45°, t = 0,7 с, падение. Введите L и H,
// измеренные по линейкам." (the moment left out when the lab told none).
std::string NewRowSentence(std::string_view number, std::string_view speed, std::string_view angle,
                           std::string_view time, std::string_view moment);
// After single ticks moved the row of the last «стоп»: "Строка 3: t = 0,72
// с, в полёте — по тактам после «стоп». L и H не изменились."
std::string StepRowSentence(std::string_view number, std::string_view time,
                            std::string_view moment);

}  // namespace lab::texts
