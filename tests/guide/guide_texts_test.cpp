// The texts of the guide screens as the pupil reads them: the given texts
// character for character, the controls' places, fonts and colours, and every
// word-wrapped text measured with the font it is really set in, so that
// nothing is cut off by its box.

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QRegularExpression>
#include <QTextLayout>

#include <array>
#include <ostream>
#include <string>
#include <vector>

#include "model/flight_constants.h"
#include "tests/support/lab_window.h"
#include "toolkit/colors.h"

namespace {

using lab_test::LabWindow;

std::string Utf8(const QString& s) { return s.toStdString(); }

// The lines a word-wrapping label breaks its text into, trimmed.
QStringList WrappedLines(const QFont& font, int width, const QString& text) {
  QStringList lines;
  for (const QString& paragraph : text.split('\n')) {
    QTextLayout layout(paragraph, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
      line.setLineWidth(width);
      lines << paragraph.mid(line.textStart(), line.textLength()).trimmed();
    }
    layout.endLayout();
  }
  return lines;
}

// The space the label's wrapped text needs, as the label paints it.
QRect Needed(const lab::TLabel& label) {
  return QFontMetrics(label.font())
      .boundingRect(QRect(0, 0, label.width(), 1 << 20),
                    Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, label.text());
}

QColor TextColour(const QWidget& w) { return w.palette().color(QPalette::WindowText); }
QColor Background(const QWidget& w) { return w.palette().color(QPalette::Window); }

class GuideTextsTest : public ::testing::Test {
 protected:
  LabWindow w{/*passTitleScreens=*/false};

  std::vector<std::pair<const char*, lab::TLabel*>> WrappedBoxes() {
    return {{"Label17", w->Label17}, {"Label18", w->Label18}, {"Label19", w->Label19},
            {"Label20", w->Label20}, {"Label21", w->Label21}, {"Label22", w->Label22},
            {"Label23", w->Label23}, {"Label24", w->Label24}, {"Label25", w->Label25},
            {"Label26", w->Label26}, {"Label27", w->Label27}, {"Label28", w->Label28},
            {"Label30", w->Label30}};
  }
};

struct StepText {
  lab::TLabel* lab::TForm1::*label;
  const char* name;
  int top;
  const char* text;
};

void PrintTo(const StepText& c, std::ostream* os) { *os << c.name; }

const StepText StepTexts[] = {
    {&lab::TForm1::Label8, "Label8", 100,
     "1. Установить начальные значения скорости и угла бросания."},
    {&lab::TForm1::Label9, "Label9", 120, "2. Измерить дальность и время полёта."},
    {&lab::TForm1::Label10, "Label10", 140, "3. Измерить максимальную высоту полёта."},
    {&lab::TForm1::Label11, "Label11", 160, "4. Провести измерения при других углах бросания."},
    {&lab::TForm1::Label13, "Label13", 180, "5. Изучить зависимость дальности от угла бросания."},
    {&lab::TForm1::Label15, "Label15", 200,
     "6. Изучить зависимость времени полёта от угла бросания."},
    {&lab::TForm1::Label14, "Label14", 220,
     "7. Изучить зависимость максимальной высоты от угла бросания."},
    {&lab::TForm1::Label12, "Label12", 240,
     "8. Изучить зависимость максимальной дальности от скорости. "},
    {&lab::TForm1::Label16, "Label16", 260, "9. Сделать выводы из выполненной работы."},
};

class GuideTextsStep : public GuideTextsTest, public ::testing::WithParamInterface<StepText> {};

TEST_P(GuideTextsStep, ReadsAsGivenAndStandsInStepOrder) {
  const StepText& step = GetParam();
  lab::TLabel* label = (*w).*step.label;
  EXPECT_EQ(Utf8(label->Caption()), step.text);
  EXPECT_EQ(label->parentWidget(), w->Panel3);
  EXPECT_EQ(label->pos(), QPoint(100, step.top));
  // Sized to its text, and whole within the window's client area.
  const QFontMetrics metrics(label->font());
  EXPECT_EQ(label->width(), metrics.horizontalAdvance(label->Caption()));
  EXPECT_LE(label->Left() + label->Width(), 632);
  EXPECT_EQ(label->font().pixelSize(), 13);
  EXPECT_TRUE(label->font().bold());
  EXPECT_EQ(TextColour(*label), lab::clNavy);
}

INSTANTIATE_TEST_SUITE_P(Steps, GuideTextsStep, ::testing::ValuesIn(StepTexts),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GuideTextsTest, TheProcedureScreensHeadingAndTheLastStepsSpace) {
  EXPECT_TRUE(w->Label12->Caption().endsWith(QChar(' ')));

  EXPECT_EQ(Utf8(w->Label7->Caption()), "ХОД РАБОТЫ");
  EXPECT_EQ(w->Label7->pos(), QPoint(248, 60));
  EXPECT_EQ(w->Label7->font().pixelSize(), 16);
  EXPECT_TRUE(w->Label7->font().bold());
  EXPECT_EQ(TextColour(*w->Label7), lab::clNavy);

  // "ОК" in Cyrillic letters.
  EXPECT_EQ(w->Button6->Caption(), QString::fromUtf16(u"\u041E\u041A"));
  EXPECT_EQ(w->Button6->geometry(), QRect(592, 16, 25, 20));
  EXPECT_EQ(w->Button6->font().pixelSize(), 13);
  EXPECT_TRUE(w->Button6->font().bold());
}

TEST_F(GuideTextsTest, ExplanationsShareTheCreamBoxAndStepOneReadsAsGiven) {
  EXPECT_EQ(Utf8(w->Label17->Caption()),
            "Эти   значения  устанавливаются  при  помощи ползунков. Рекомендуется  установить  "
            "начальную  скорость  40 см/с, а угол бросания 45 градусов.");
  for (lab::TLabel* box : {w->Label17, w->Label18, w->Label19, w->Label20, w->Label21, w->Label22,
                           w->Label23, w->Label24, w->Label25}) {
    SCOPED_TRACE(box->Caption().left(20).toStdString());
    EXPECT_EQ(box->parentWidget(), w->Panel3);
    EXPECT_EQ(box->geometry(), QRect(100, 300, 440, 100));
    EXPECT_TRUE(box->wordWrap());
    EXPECT_TRUE(box->autoFillBackground());
    EXPECT_EQ(Background(*box), lab::clCream);
    EXPECT_EQ(TextColour(*box), lab::clNavy);
    EXPECT_EQ(box->font().pixelSize(), 13);
    EXPECT_TRUE(box->font().bold());
    EXPECT_FALSE(box->Caption().trimmed().isEmpty());
  }
  // The paragraph breaks of steps 3, 7, 8 and 9 are line breaks of their own.
  for (lab::TLabel* box : {w->Label19, w->Label23, w->Label24, w->Label25})
    EXPECT_EQ(box->Caption().count('\n'), 1) << Utf8(box->Caption());
  for (lab::TLabel* box : {w->Label18, w->Label20, w->Label21, w->Label22})
    EXPECT_EQ(box->Caption().count('\n'), 0) << Utf8(box->Caption());
}

TEST_F(GuideTextsTest, TitleScreenReadsAsGiven) {
  EXPECT_EQ(Utf8(w->Label28->Caption()),
            "ИЗУЧЕНИЕ  ДВИЖЕНИЯ ТЕЛА,  БРОШЕННОГО   ПОД   УГЛОМ               К ГОРИЗОНТУ");
  EXPECT_EQ(Utf8(w->Label29->Caption()), "Лабораторная работа");
  EXPECT_EQ(
      Utf8(w->Label30->Caption()),
      "                       Цель работы                Изучение движения тела, брошенного под  "
      "углом  к  горизонту, определение времени,  дальности  и высоты полёта.");
  EXPECT_EQ(Utf8(w->Button7->Caption()), "описание работы");
  EXPECT_EQ(Utf8(w->Button8->Caption()), "эксперимент");

  EXPECT_EQ(w->Label28->geometry(), QRect(312, 120, 313, 73));
  EXPECT_EQ(w->Label29->pos(), QPoint(352, 208));
  EXPECT_EQ(w->Label30->geometry(), QRect(312, 280, 297, 81));
  EXPECT_EQ(w->Button7->geometry(), QRect(150, 400, 150, 20));
  EXPECT_EQ(w->Button8->geometry(), QRect(340, 400, 150, 20));
  for (QWidget* c :
       std::initializer_list<QWidget*>{w->Label28, w->Label29, w->Label30, w->Button7, w->Button8})
    EXPECT_EQ(c->parentWidget(), w->Panel7);
  for (lab::TLabel* l : {w->Label28, w->Label29, w->Label30})
    EXPECT_EQ(TextColour(*l), lab::clNavy);

  EXPECT_TRUE(w->Label29->font().bold());
  EXPECT_TRUE(w->Label29->font().italic());
  EXPECT_EQ(w->Label29->font().pixelSize(), 16);
  EXPECT_EQ(w->Label30->font().pixelSize(), 13);
  EXPECT_TRUE(w->Label28->font().bold());
  for (lab::TButton* b : {w->Button7, w->Button8}) {
    EXPECT_EQ(b->font().pixelSize(), 13);
    EXPECT_TRUE(b->font().bold());
  }
}

TEST_F(GuideTextsTest, TheoryScreenControls) {
  // "OK" in Latin letters, on a small raised panel.
  EXPECT_EQ(w->Panel8->Caption(), QString::fromLatin1("OK"));
  EXPECT_EQ(w->Panel8->parentWidget(), w->Panel6);
  EXPECT_EQ(w->Panel8->geometry(), QRect(584, 16, 25, 17));
  EXPECT_EQ(w->Panel8->font().pixelSize(), 13);
  EXPECT_TRUE(w->Panel8->font().bold());
  EXPECT_EQ(w->Label26->geometry(), QRect(8, 280, 217, 169));
  EXPECT_EQ(w->Label27->geometry(), QRect(240, 48, 345, 377));
  for (lab::TLabel* l : {w->Label26, w->Label27}) {
    EXPECT_EQ(l->parentWidget(), w->Panel6);
    EXPECT_TRUE(l->wordWrap());
    EXPECT_EQ(l->font().pixelSize(), 13);
    EXPECT_TRUE(l->font().bold());
    EXPECT_EQ(TextColour(*l), lab::clNavy);
  }
  // The caption names the scientist of the second law the theory cites.
  EXPECT_TRUE(w->Label26->Caption().startsWith(QString::fromUtf8("И. Ньютон")));
  EXPECT_TRUE(w->Label27->Caption().contains(
      QString::fromUtf8("Движение тела подчиняется второму закону Ньютона")));
  // The law, the flight, the formulas, what their letters stand for.
  EXPECT_EQ(w->Label27->Caption().count('\n'), 3);
}

// The formulas of the theory, each whole on one line as the box wraps the
// text, with every letter they use defined after them, and the model's g
// the one the flight really falls with: gravity in pixels per tick^2 at 30
// pixels to a ruler's centimetre and the timer's tick. A pupil who took
// 9,8 м/с² would get values twelve times too small.
// A formula as the theory sets it: spaces that do not break, and a word
// joiner that keeps «/с» with its number.
QString Formula(const char* utf8) {
  return QString::fromUtf8(utf8)
      .replace(' ', QChar(0x00A0))
      .replace("/с", QString::fromUtf16(u"/\u2060с"));
}

class GuideTextsFormula : public GuideTextsTest,
                          public ::testing::WithParamInterface<const char*> {};

TEST_P(GuideTextsFormula, StandsOnceAndOnOneLine) {
  const QString theory = w->Label27->Caption();
  const QString f = Formula(GetParam());
  const QStringList lines = WrappedLines(w->Label27->font(), w->Label27->width(), theory);
  ASSERT_EQ(theory.count(f), 1);
  int holding = 0;
  for (const QString& line : lines) holding += line.contains(f) ? 1 : 0;
  EXPECT_EQ(holding, 1) << Utf8(lines.join('|'));
}

INSTANTIATE_TEST_SUITE_P(Formulas, GuideTextsFormula,
                         ::testing::Values("t = 2v₀ sin α / g", "L = v₀² sin 2α / g",
                                           "H = v₀² sin² α / (2g)", "g = 83⅓ см/с²"),
                         [](const auto& info) {
                           return std::string("Formula") + std::to_string(info.index + 1) + "_" +
                                  std::string(1, info.param[0]);
                         });

TEST_F(GuideTextsTest, TheTheoryDefinesItsFormulasLettersAndGivesTheModelsG) {
  const QString theory = w->Label27->Caption();
  const qsizetype lastFormula = theory.indexOf(Formula("H = v₀² sin² α / (2g)"));
  ASSERT_GE(lastFormula, 0);
  for (const char* definition :
       {"v₀ — начальная скорость", "α — угол бросания", "g — ускорение свободного падения"})
    EXPECT_GT(theory.indexOf(QString::fromUtf8(definition)), lastFormula) << definition;

  constexpr double PixelsPerCentimetre = 30;  // the rulers' long marks
  const double tickSeconds = w->Timer1->Interval() / 1000.0;
  const double g = lab::ResetGravity / PixelsPerCentimetre / (tickSeconds * tickSeconds);
  EXPECT_NEAR(g, 83.0 + 1.0 / 3.0, 1e-9);
}

// One term for one quantity on every guide screen: the steps' «максимальная
// высота», never «наибольшая высота» or a bare «теоретическая высота», and
// steps 5, 6 and 7 ask for theoretical values alike.
TEST_F(GuideTextsTest, TheGuideNamesTheHeightAsTheStepsDo) {
  QStringList texts = {w->Label27->Caption(), w->Label26->Caption(), w->Label30->Caption()};
  for (lab::TLabel* box : w->Explanations()) texts << box->Caption();
  for (lab::TLabel* step : w->Steps()) texts << step->Caption();
  for (const QString& text : texts) {
    EXPECT_FALSE(text.contains(QRegularExpression(QString::fromUtf8("наибольш\\S* высот"),
                                                  QRegularExpression::CaseInsensitiveOption)))
        << Utf8(text);
    EXPECT_FALSE(text.contains(QString::fromUtf8("теоретическая высота"))) << Utf8(text);
  }
  const char* asked[] = {"рассчитываются теоретические значения дальности",
                         "рассчитываются теоретические значения времени полёта",
                         "рассчитываются теоретические значения максимальной высоты"};
  const std::array<lab::TLabel*, 9> explanations = w->Explanations();
  for (int i = 0; i < 3; ++i)
    EXPECT_TRUE(explanations[4 + i]->Caption().contains(QString::fromUtf8(asked[i])))
        << Utf8(explanations[4 + i]->Caption());
  EXPECT_TRUE(w->Label27->Caption().contains(QString::fromUtf8("максимальная высота")));
}

// Every word-wrapped text, measured with the font it is set in, fits its
// box: no line is cut at the bottom and no word runs past the right edge.
TEST_F(GuideTextsTest, EveryWrappedTextFitsItsBox) {
  for (const auto& [name, label] : WrappedBoxes()) {
    SCOPED_TRACE(name);
    const QRect needed = Needed(*label);
    EXPECT_LE(needed.height(), label->height()) << Utf8(label->Caption());
    EXPECT_LE(needed.width(), label->width()) << Utf8(label->Caption());
    const QFontMetrics metrics(label->font());
    for (const QString& word :
         label->Caption().split(QRegularExpression("\\s+"), Qt::SkipEmptyParts))
      EXPECT_LE(metrics.horizontalAdvance(word), label->width()) << Utf8(word);
    const QStringList lines = WrappedLines(label->font(), label->width(), label->Caption());
    EXPECT_LE(static_cast<int>(lines.size()) * metrics.height(), label->height());
  }
}

// The runs of spaces in the given texts still do their work in our font:
// "Цель работы" stands on a line of its own, and so does "К ГОРИЗОНТУ".
TEST_F(GuideTextsTest, RunsOfSpacesSetHeadingsOnLinesOfTheirOwn) {
  const QStringList goal =
      WrappedLines(w->Label30->font(), w->Label30->width(), w->Label30->Caption());
  ASSERT_GE(goal.size(), 2);
  EXPECT_EQ(Utf8(goal.front()), "Цель работы");
  const QStringList title =
      WrappedLines(w->Label28->font(), w->Label28->width(), w->Label28->Caption());
  ASSERT_EQ(title.size(), 3) << Utf8(title.join('|'));
  EXPECT_EQ(Utf8(title.back()), "К ГОРИЗОНТУ");
  // "Цель работы" is roughly centred over the goal.
  const QFontMetrics metrics(w->Label30->font());
  const int lead = metrics.horizontalAdvance(w->Label30->Caption().left(23));
  const int centre = lead + metrics.horizontalAdvance(QString::fromUtf8("Цель работы")) / 2;
  EXPECT_NEAR(centre, w->Label30->width() / 2, 25);
}

// The title is set as large as its box allows, up to its 19 pixels: where
// the face in use needs a smaller size, one pixel more would not fit.
TEST_F(GuideTextsTest, TheTitleIsAsLargeAsItsBoxAllows) {
  QFont font = w->Label28->font();
  const int size = font.pixelSize();
  EXPECT_LE(size, 19);
  EXPECT_GE(size, 15);
  if (size < 19) {
    font.setPixelSize(size + 1);
    const QRect bigger = QFontMetrics(font).boundingRect(
        QRect(0, 0, 313, 1 << 20), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
        w->Label28->Caption());
    EXPECT_TRUE(bigger.height() > 73 || bigger.width() > 313);
  }
}

}  // namespace
