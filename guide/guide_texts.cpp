#include "guide/guide_texts.h"

#include <array>

#include "model/theory_note.h"

namespace lab::guide {

namespace {

// Every text is a UTF-16 literal here; the functions below make QStrings of
// them.

// The steps as the procedure screen lists them. Step 8 keeps its trailing
// space: the label sizes itself to its caption, and the space is part of
// the width the screen was laid out for.
const std::array<const char16_t*, 9> StepTexts = {
    u"1. Установить начальные значения скорости и угла бросания.",
    u"2. Измерить дальность и время полёта.",
    u"3. Измерить максимальную высоту полёта.",
    u"4. Провести измерения при других углах бросания.",
    u"5. Изучить зависимость дальности от угла бросания.",
    u"6. Изучить зависимость времени полёта от угла бросания.",
    u"7. Изучить зависимость максимальной высоты от угла бросания.",
    u"8. Изучить зависимость максимальной дальности от скорости. ",
    u"9. Сделать выводы из выполненной работы.",
};

// Step 1 keeps its widened word gaps; the others use single spaces and a line
// break where a paragraph ends, which suits any font the label is set in.
const std::array<const char16_t*, 9> ExplanationTexts = {
    u"Эти   значения  устанавливаются  при  помощи ползунков. Рекомендуется  установить  "
    u"начальную  скорость  40 см/с, а угол бросания 45 градусов.",

    u"Кнопка «пуск» приводит тело в движение вместе с тележкой, «стоп» его прекращает. Тело "
    u"останавливают в момент падения на тележку; время показывает секундомер, дальность "
    u"отсчитывают по горизонтальной линейке у левого края тела. Поймать момент помогают "
    u"замедление («[», «]») и одиночные такты («.»).",

    u"Высота полёта измеряется по вертикальной линейке у нижнего края тела в наивысшей "
    u"точке.\n"
    u"Линейку можно переместить в нужное место, нажав левую кнопку мыши в этой точке "
    u"рабочего поля. Остановить тело наверху помогают замедление (клавиши «[» и «]») и "
    u"одиночные такты («.»).",

    u"Начальная скорость остаётся прежней. Время, дальность и максимальная высота полёта "
    u"измеряются при углах бросания 15, 30, 60 и 75 градусов.",

    u"По результатам измерений строится график зависимости дальности полёта от угла "
    u"бросания. Для всех углов рассчитываются теоретические значения дальности, и на том же "
    u"графике строится теоретическая кривая.",

    u"По результатам измерений строится график зависимости времени полёта от угла бросания. "
    u"Для всех углов рассчитываются теоретические значения времени полёта, и на том же "
    u"графике строится теоретическая кривая.",

    u"По результатам измерений строится график зависимости максимальной высоты от угла "
    u"бросания.\n"
    u"Для всех углов рассчитываются теоретические значения максимальной высоты, и на том же "
    u"графике строится теоретическая кривая.",

    u"При угле бросания 45 градусов измеряется дальность полёта для начальных скоростей "
    u"10, 20 и 30 см/с.\n"
    u"Затем строится график зависимости максимальной дальности от начальной скорости, и на "
    u"том же графике проводится теоретическая кривая.",

    u"В выводах следует отметить, насколько хорошо экспериментальные данные согласуются "
    u"с теорией.\n"
    u"Рекомендуется также указать, какой фактор, по вашему мнению, вносит наибольший вклад "
    u"в погрешность измерений.",
};

const char16_t ProcedureHeadingText[] = u"ХОД РАБОТЫ";

// The run of fifteen spaces sets "К ГОРИЗОНТУ" on a line of its own.
const char16_t TitleWords[] =
    u"ИЗУЧЕНИЕ  ДВИЖЕНИЯ ТЕЛА,  БРОШЕННОГО   ПОД   УГЛОМ               К ГОРИЗОНТУ";

const char16_t LabWorkWords[] = u"Лабораторная работа";

// The leading spaces centre the heading; the run after it ends its line.
const char16_t GoalWords[] =
    u"                       Цель работы                Изучение движения тела, "
    u"брошенного под  углом  к  горизонту, определение времени,  дальности  и высоты полёта.";

const char16_t TitlePictureNameText[] = u"Старинная пушка";

const char16_t PortraitNameText[] = u"Портрет Исаака Ньютона";

const char16_t PortraitCaptionText[] =
    u"И. Ньютон (1643–1727) — великий английский физик, математик и астроном. Он "
    u"сформулировал три основных закона механики, открыл закон всемирного тяготения и "
    u"был одним из создателей математического анализа.";

// The theory's third paragraph, its formulas and the model's g, is the
// note the journal and its report repeat (model/theory_note.h).
const char16_t TheoryWords[] =
    u"В механике всякое тело движется под действием всех приложенных к нему сил. Движение "
    u"тела подчиняется второму закону Ньютона: произведение массы тела на его ускорение "
    u"равно равнодействующей всех сил, действующих на тело (F\u00A0=\u00A0ma).\n"
    u"Тело, брошенное под углом к горизонту, при отсутствии сопротивления воздуха движется "
    u"только под действием силы тяжести, направленной вертикально вниз. Такое тело "
    u"одновременно участвует в двух движениях: равномерном движении по горизонтали и "
    u"равноускоренном движении по вертикали. Траектория его движения — кривая, которая "
    u"называется параболой.\n";

QString Text(const char16_t* text) { return QString::fromUtf16(text); }

// Each formula kept whole on its line: its spaces are no-break spaces, and a
// word joiner holds "с²" to "см/".
QString WithFormulasWhole(QString text) {
  for (const char* formula : TheoryFormulas) {
    const QString plain = QString::fromUtf8(formula);
    QString whole = plain;
    whole.replace(QChar(u' '), QChar(0x00A0))
        .replace(QString::fromUtf16(u"/с"), QString::fromUtf16(u"/\u2060с"));
    text.replace(plain, whole);
  }
  return text;
}

}  // namespace

QString ProcedureHeading() { return Text(ProcedureHeadingText); }

QString StepText(int step) { return Text(StepTexts.at(static_cast<std::size_t>(step - 1))); }

QString ExplanationText(int step) {
  return Text(ExplanationTexts.at(static_cast<std::size_t>(step - 1)));
}

QString TitleText() { return Text(TitleWords); }

QString LabWorkText() { return Text(LabWorkWords); }

QString GoalText() { return Text(GoalWords); }

QString TitlePictureName() { return Text(TitlePictureNameText); }

QString PortraitName() { return Text(PortraitNameText); }

QString PortraitCaption() { return Text(PortraitCaptionText); }

QString TheoryText() {
  return Text(TheoryWords) + WithFormulasWhole(QString::fromStdString(TheoryNote()));
}

}  // namespace lab::guide
