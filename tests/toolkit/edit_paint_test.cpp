// A field at rest draws its text itself. What it shows must be what QLineEdit
// would show, pixel for pixel, whatever texts came before (QLineEdit keeps a
// scroll offset from one paint to the next) and in every state where
// QLineEdit draws more than the text.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetricsF>
#include <QImage>
#include <QPaintEvent>
#include <QTest>
#include <QWidget>

#include <string>
#include <vector>

#include "model/number_text.h"
#include "tests/support/wait.h"
#include "toolkit/colors.h"
#include "toolkit/edit.h"
#include "toolkit/fonts.h"

namespace {

// The same field, painted by QLineEdit alone.
class LineEditPainted : public lab::TEdit {
 public:
  using TEdit::TEdit;

 protected:
  void paintEvent(QPaintEvent* event) override { QLineEdit::paintEvent(event); }
};

struct FieldLayout {
  const char* name;
  int width, height;
  bool condensedFor90;  // the angle field narrows its font to fit "90"
  bool unshaped;        // the time readout skips text shaping
};

class EditPaintTest : public ::testing::TestWithParam<FieldLayout> {
 protected:
  EditPaintTest() : edit(new lab::TEdit(&window)), reference(new LineEditPainted(&window)) {
    const FieldLayout& layout = GetParam();
    window.resize(2 * layout.width + 30, layout.height + 20);
    int left = 10;
    for (lab::TEdit* field : {edit, static_cast<lab::TEdit*>(reference)}) {
      field->SetBounds(left, 10, layout.width, layout.height);
      QFont font = lab::LayoutFont(13, true);
      if (layout.unshaped) font.setStyleStrategy(QFont::PreferNoShaping);
      field->setFont(font);
      if (layout.condensedFor90) field->FitFontTo(QStringLiteral("90"));
      field->SetFontColor(lab::clNavy);
      left += layout.width + 10;
    }
    // Both fields have had the keyboard focus once (QLineEdit draws a
    // selection differently after that), and the focus then stays on the
    // window itself: a focused field shows its cursor and is QLineEdit's to
    // draw.
    window.setFocusPolicy(Qt::StrongFocus);
    window.show();
    (void)lab_test::WaitForExposed(&window);
    QApplication::setActiveWindow(&window);
    for (QWidget* focus : {static_cast<QWidget*>(edit), static_cast<QWidget*>(reference),
                           static_cast<QWidget*>(&window)})
      focus->setFocus();
  }

  // Sets the text on both fields, repaints both, and compares what they show.
  ::testing::AssertionResult ShowsAsQLineEdit(const QString& text) {
    edit->SetText(text);
    reference->SetText(text);
    const QImage shown = edit->grab().toImage();
    const QImage expected = reference->grab().toImage();
    if (shown == expected) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "\"" << text.toStdString() << "\" is drawn differently";
  }

  QWidget window;
  lab::TEdit* edit;
  lab::TEdit* reference;
};

// Every readout of a flight of 100 s, in order: texts that fit, then from
// 10 s on texts wider than the readout, which QLineEdit scrolls.
TEST_P(EditPaintTest, EveryReadoutOfALongFlight) {
  for (int ms = 0; ms <= 100000; ms += 20) {
    const QString text = QString::fromStdString(lab::FormatReal(ms / 1000.0L));
    ASSERT_TRUE(ShowsAsQLineEdit(text)) << "at " << ms << " ms";
  }
}

// A readout wider than its field shows its start, whichever way the field is
// painted: "10,7" of 10,74 and never "0,74". What the field shows is the
// left part of what a field wide enough shows.
TEST_P(EditPaintTest, TextsWiderThanTheFieldShowTheirStart) {
  lab::TEdit wide(&window);
  wide.SetBounds(0, 0, 400, edit->height());
  wide.setFont(edit->font());
  wide.SetFontColor(lab::clNavy);
  wide.show();
  std::vector<QString> texts;
  for (int ms = 10000; ms < 100000; ms += 20)  // 10 to 99,98 s
    texts.push_back(QString::fromStdString(lab::FormatReal(ms / 1000.0L)).replace('.', ','));
  for (const char* text : {"100", "100,02", "1234,56", "99999,98", "1000000"})
    texts.push_back(text);
  for (const QString& text : texts) {
    wide.SetText(text);
    edit->SetText(text);
    reference->SetText(text);
    const QImage shown = edit->grab().toImage();
    // The left part of the wide field, in device pixels (the grabs are
    // scaled on a scaled desktop).
    const QImage start = wide.grab().toImage().copy(QRect(QPoint(0, 0), shown.size()));
    ASSERT_EQ(shown, start) << text.toStdString() << ", drawn by the field";
    ASSERT_EQ(reference->grab().toImage(), start) << text.toStdString() << ", drawn by QLineEdit";
  }
}

// Texts that fit and texts that do not, in turns: whatever scroll offset a
// wide text left behind, the field and QLineEdit agree on the next ones.
TEST_P(EditPaintTest, TextsThatFitAfterTextsThatDoNot) {
  const std::vector<QString> texts{
      "0",      "0,84",  "12345,678", "0",      "1,02", "123456789", "9,98",  "10",
      "0,02",   "99,98", "1",         "1e300",  "45",   "-0,5",      "7",     "40",
      "1234,5", "90",    "5",         "100000", "0,1",  "2,34",      "ab cd", "45  ",
      "  45",   " ",     "0.5",       "1E4000", "-",    "W",         "00000", "0"};
  for (const QString& text : texts) EXPECT_TRUE(ShowsAsQLineEdit(text));
}

// QLineEdit scrolls a text as soon as its width, rounded, plus one pixel for
// the cursor exceeds the line: a text exactly as wide as the line is moved
// one pixel left, one pixel narrower is not. Texts of each width around that
// edge, found with the field's own font.
TEST_P(EditPaintTest, TextsAtTheWidthWhereQLineEditStartsToScroll) {
  const QString alphabet = QStringLiteral("0123456789,.-eE ilWmaxz");
  const QFontMetricsF metrics(edit->font());
  for (int target = edit->width() - 2; target <= edit->width() + 1; ++target) {
    SCOPED_TRACE(target);
    QString found;
    for (int length = 1; length <= 5 && found.isEmpty(); ++length) {
      QString text(length, alphabet[0]);
      std::vector<int> digit(length, 0);  // counts through every text of this length
      while (found.isEmpty()) {
        if (qRound(metrics.horizontalAdvance(text)) == target) found = text;
        int i = 0;
        while (i < length && ++digit[i] == alphabet.size()) digit[i++] = 0;
        if (i == length) break;
        for (int j = 0; j <= i; ++j) text[j] = alphabet[digit[j]];
      }
    }
    ASSERT_FALSE(found.isEmpty()) << "no text of this width";
    EXPECT_TRUE(ShowsAsQLineEdit(QStringLiteral("0")));
    EXPECT_TRUE(ShowsAsQLineEdit(found));
  }
}

// Texts QLineEdit draws with more than the field's own font or more than the
// text: the field leaves them to QLineEdit.
TEST_P(EditPaintTest, TextsAndStatesLeftToQLineEdit) {
  const std::vector<QString> texts{"",
                                   "ДВА",
                                   "угол 45",
                                   "4\t5",
                                   QString::fromUtf8("\u0661\u0662"),
                                   QString::fromUtf8("\u4e2d\u6587"),
                                   "0,84"};
  for (const QString& text : texts) EXPECT_TRUE(ShowsAsQLineEdit(text));

  // A selection shows without the focus too.
  edit->SetText(QStringLiteral("0,84"));
  reference->SetText(QStringLiteral("0,84"));
  edit->setSelection(0, 2);
  reference->setSelection(0, 2);
  EXPECT_EQ(edit->grab().toImage(), reference->grab().toImage()) << "a selection";
  edit->deselect();
  reference->deselect();

  // A disabled field has the disabled colours.
  edit->setEnabled(false);
  reference->setEnabled(false);
  EXPECT_TRUE(ShowsAsQLineEdit(QStringLiteral("1,02"))) << "a disabled field";
  edit->setEnabled(true);
  reference->setEnabled(true);
  EXPECT_TRUE(ShowsAsQLineEdit(QStringLiteral("1,04"))) << "enabled again";
}

// The three fields of the layout that take text: the time readout, the
// speed field and the narrow angle field.
INSTANTIATE_TEST_SUITE_P(Fields, EditPaintTest,
                         ::testing::Values(FieldLayout{"readout", 33, 24, false, true},
                                           FieldLayout{"speed", 30, 24, false, false},
                                           FieldLayout{"angle", 15, 21, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
