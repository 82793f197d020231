#pragma once
// Every text that the lab shows, in one place for both of its front ends:
// the desktop window wraps them in QString where it builds its controls, and
// the web page takes them from its WebAssembly core (web/core/lab_core.cpp),
// so the two cannot drift apart. UTF-8, no Qt.

#include <array>
#include <span>
#include <string>
#include <string_view>

namespace lab::texts {

// The window's title; the error box's caption is the program's name.
inline constexpr std::string_view WindowCaption = "ДВИЖЕНИЕ ТЕЛА, БРОШЕННОГО ПОД УГЛОМ К ГОРИЗОНТУ";
inline constexpr std::string_view ProgramName = "projectile-lab";

// Run controls.
inline constexpr std::string_view ResetCaption = "начало";
inline constexpr std::string_view StartCaption = "пуск";
inline constexpr std::string_view StopCaption = "стоп";
inline constexpr std::string_view TimeLabel = "t =";
inline constexpr std::string_view SecondsLabel = "c";  // Latin c
inline constexpr std::string_view ReadoutName = "Время t, с";
inline constexpr std::string_view ProcedureCaption = "ход работы";
inline constexpr std::string_view ExitCaption = "выход";

// Launch parameters: the labels, and what a screen reader calls the field
// and the slider of each.
inline constexpr std::string_view SpeedLabel = "Vo";
inline constexpr std::string_view SpeedName = "Vo, см/с";
inline constexpr std::string_view AngleLabel = "Alfa";
inline constexpr std::string_view AngleName = "Угол α, градусы";

// The vertical ruler, as a screen reader names and describes it.
inline constexpr std::string_view HeightRulerName = "Линейка высоты";
inline constexpr std::string_view HeightRulerKeys =
    "Стрелки влево и вправо — на пиксель, Page Up и Page Down — на деление, "
    "Home и End — к краям, Enter — к центру тела";

// Procedure screen: the heading, steps 1..9 as listed (step 8 keeps its
// trailing space: the label sizes itself to its caption, and the space is
// part of the width the screen was laid out for), their explanations, "ОК"
// (Cyrillic letters).
inline constexpr std::string_view ProcedureHeading = "ХОД РАБОТЫ";
inline constexpr std::string_view ProcedureClose = "ОК";
inline constexpr std::array<std::string_view, 9> Steps = {
    "1. Установить начальные значения скорости и угла бросания.",
    "2. Измерить дальность и время полёта.",
    "3. Измерить максимальную высоту полёта.",
    "4. Провести измерения при других углах бросания.",
    "5. Изучить зависимость дальности от угла бросания.",
    "6. Изучить зависимость времени полёта от угла бросания.",
    "7. Изучить зависимость максимальной высоты от угла бросания.",
    "8. Изучить зависимость максимальной дальности от скорости. ",
    "9. Сделать выводы из выполненной работы.",
};

// Step 1 keeps its widened word gaps; the others use single spaces and a line
// break where a paragraph ends, which suits any font the label is set in.
inline constexpr std::array<std::string_view, 9> Explanations = {
    "Эти   значения  устанавливаются  при  помощи ползунков. Рекомендуется  установить  "
    "начальную  скорость  40 см/с, а угол бросания 45 градусов.",

    "Кнопка «пуск» приводит тело в движение вместе с тележкой, «стоп» его прекращает. Тело "
    "останавливают в момент падения на тележку; время показывает секундомер, дальность "
    "отсчитывают по горизонтальной линейке у левого края тела. Поймать момент помогают "
    "замедление («[», «]») и одиночные такты («.»).",

    "Высота полёта измеряется по вертикальной линейке у нижнего края тела в наивысшей "
    "точке.\nЛинейку можно переместить в нужное место, нажав левую кнопку мыши в этой точке "
    "рабочего поля. Остановить тело наверху помогают замедление (клавиши «[» и «]») и "
    "одиночные такты («.»).",

    "Начальная скорость остаётся прежней. Время, дальность и максимальная высота полёта "
    "измеряются при углах бросания 15, 30, 60 и 75 градусов.",

    "По результатам измерений строится график зависимости дальности полёта от угла "
    "бросания. Для всех углов рассчитываются теоретические значения дальности, и на том "
    "же графике строится теоретическая кривая.",

    "По результатам измерений строится график зависимости времени полёта от угла "
    "бросания. Для всех углов рассчитываются теоретические значения времени полёта, и на "
    "том же графике строится теоретическая кривая.",

    "По результатам измерений строится график зависимости максимальной высоты от угла "
    "бросания.\nДля всех углов рассчитываются теоретические значения максимальной "
    "высоты, и на том же графике строится теоретическая кривая.",

    "При угле бросания 45 градусов измеряется дальность полёта для начальных скоростей "
    "10, 20 и 30 см/с.\nЗатем строится график зависимости максимальной дальности от "
    "начальной скорости, и на том же графике проводится теоретическая кривая.",

    "В выводах следует отметить, насколько хорошо экспериментальные данные согласуются с "
    "теорией.\nРекомендуется также указать, какой фактор, по вашему мнению, вносит "
    "наибольший вклад в погрешность измерений.",
};

// Title screen. The run of fifteen spaces in the title sets "К ГОРИЗОНТУ"
// on a line of its own; in the goal, the leading spaces centre the heading
// and the run after it ends its line.
inline constexpr std::string_view Title =
    "ИЗУЧЕНИЕ  ДВИЖЕНИЯ ТЕЛА,  БРОШЕННОГО   ПОД   УГЛОМ               К ГОРИЗОНТУ";
inline constexpr std::string_view LabWork = "Лабораторная работа";
inline constexpr std::string_view Goal =
    "                       Цель работы                Изучение движения тела, "
    "брошенного под  углом  к  горизонту, определение времени,  дальности  и высоты "
    "полёта.";
inline constexpr std::string_view TitlePictureName = "Старинная пушка";
inline constexpr std::string_view DescriptionCaption = "описание работы";
inline constexpr std::string_view ExperimentCaption = "эксперимент";

// Theory screen: "OK" in Latin letters.
inline constexpr std::string_view TheoryClose = "OK";
inline constexpr std::string_view PortraitName = "Портрет Исаака Ньютона";
inline constexpr std::string_view PortraitCaption =
    "И. Ньютон (1643–1727) — великий английский физик, математик и астроном. Он "
    "сформулировал три основных закона механики, открыл закон всемирного тяготения и был "
    "одним из создателей математического анализа.";
// The first two paragraphs of the theory screen's text; the screen ends with
// the theory of the flight in words (model/theory_note.h), TheoryScreenText.
inline constexpr std::string_view Theory =
    "В механике всякое тело движется под действием всех приложенных к нему сил. Движение "
    "тела подчиняется второму закону Ньютона: произведение массы тела на его ускорение "
    "равно равнодействующей всех сил, действующих на тело (F\u00A0=\u00A0ma).\n"
    "Тело, брошенное под углом к горизонту, при отсутствии сопротивления воздуха движется "
    "только под действием силы тяжести, направленной вертикально вниз. Такое тело "
    "одновременно участвует в двух движениях: равномерном движении по горизонтали и "
    "равноускоренном движении по вертикали. Траектория его движения — кривая, которая "
    "называется параболой.\n";

// The whole theory screen's text: Theory, then TheoryNote() with each formula
// kept whole on its line (its spaces no-break spaces, a word joiner holding
// "с²" to "см/").
std::string TheoryScreenText();

// What the window's title adds at each slowdown of the instruments (none at
// ×1).
inline constexpr std::string_view SlowdownHalf = " — замедление ×½";
inline constexpr std::string_view SlowdownQuarter = " — замедление ×¼";
inline constexpr std::string_view SlowdownTenth = " — замедление ×⅒";

// Every text above under a name of its own, for the web page.
struct NamedText {
  std::string_view name;
  std::string_view text;
};
std::span<const NamedText> AllTexts();

}  // namespace lab::texts
