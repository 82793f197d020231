// The table of laid-out lines (texts/laid_out_lines.h), from which the web
// page sets its wrapped texts line by line, against the window's own
// labels. For each text: the box's font is the table's size; the lines
// together are the text; shown with the table's line breaks and no word
// wrap, the text gives the very pixels the window's word-wrapping label
// paints; each line's width is its words' advance in the label's font; and
// the table's line height is the distance the label sets its lines apart. When a text or its box
// changes, the failure prints the row the table needs.

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>
#include <QStringList>

#include <string>
#include <vector>

#include "tests/support/lab_window.h"
#include "tests/support/laid_out_label.h"
#include "texts/laid_out_lines.h"

namespace {

using lab_test::LabWindow;

struct Box {
  const char* name;  // the text's name in the table
  lab::TLabel* lab::TForm1::*label;
};

const Box Boxes[] = {
    {"Title", &lab::TForm1::Label28},           {"Goal", &lab::TForm1::Label30},
    {"PortraitCaption", &lab::TForm1::Label26}, {"Theory", &lab::TForm1::Label27},
    {"Explanation1", &lab::TForm1::Label17},    {"Explanation2", &lab::TForm1::Label18},
    {"Explanation3", &lab::TForm1::Label19},    {"Explanation4", &lab::TForm1::Label20},
    {"Explanation5", &lab::TForm1::Label21},    {"Explanation6", &lab::TForm1::Label22},
    {"Explanation7", &lab::TForm1::Label23},    {"Explanation8", &lab::TForm1::Label24},
    {"Explanation9", &lab::TForm1::Label25},
};

// The table's row for a label as the window lays it out now.
std::string RowFor(const char* name, const lab::TLabel& label) {
  std::string lines;
  for (const lab_test::LaidOutLine& line : lab_test::LaidOutLinesOf(label))
    lines += (lines.empty() ? "{" : ", {") + std::to_string(line.text.toUcs4().size()) + ", " +
             std::to_string(line.width) + "}";
  return "{\"" + std::string(name) + "\", " + std::to_string(label.font().pixelSize()) + ", " +
         std::to_string(lab_test::LineHeightOf(label)) + ", {" + lines + "}}";
}

// A label like `model` but for its text, which it shows as given, unwrapped.
QImage GrabUnwrapped(const lab::TLabel& model, const QString& text) {
  lab::TLabel copy(model.parentWidget());
  copy.SetAutoSize(false);
  copy.setGeometry(model.geometry());
  copy.setFont(model.font());
  copy.setPalette(model.palette());
  copy.setAutoFillBackground(model.autoFillBackground());
  copy.SetWordWrap(false);
  copy.SetCaption(text);
  return copy.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The rows of ink (pixels darker than the background's middle grey) of a
// label's grab.
std::vector<int> InkRows(const QImage& image) {
  std::vector<int> rows;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (qGray(image.pixel(x, y)) < 128) {
        rows.push_back(y);
        break;
      }
  return rows;
}

class LaidOutLinesTest : public ::testing::TestWithParam<Box> {
 protected:
  LabWindow w{/*passTitleScreens=*/false};
};

TEST_P(LaidOutLinesTest, TheTableIsHowTheWindowLaysTheTextOut) {
  const Box& box = GetParam();
  lab::TLabel& label = *(w.get()->*box.label);
  const lab::texts::LaidOutText* row = lab::texts::LaidOutTextNamed(box.name);
  ASSERT_NE(row, nullptr) << "the table has no row " << RowFor(box.name, label);
  const std::vector<std::string> lines = lab::texts::LaidOutLines(*row);
  ASSERT_FALSE(lines.empty()) << "the row no longer fits the text; now it is "
                              << RowFor(box.name, label);
  std::string whole;
  QStringList shown;
  for (const std::string& line : lines) {
    whole += line;
    QString s = QString::fromStdString(line);
    if (s.endsWith(QLatin1Char('\n'))) s.chop(1);
    shown.append(s);
  }
  EXPECT_EQ(QString::fromStdString(whole), label.Caption());
  EXPECT_EQ(label.font().pixelSize(), row->pixelSize) << "now " << RowFor(box.name, label);

  // The same pixels as the window's label, line for line.
  const QImage window = label.grab().toImage().convertToFormat(QImage::Format_RGB32);
  EXPECT_TRUE(GrabUnwrapped(label, shown.join(QLatin1Char('\n'))) == window)
      << "the window breaks the lines elsewhere; now the row is " << RowFor(box.name, label);

  // Each line's words as wide as the font sets them, up to its trailing
  // spaces.
  const QFontMetrics metrics(label.font());
  for (size_t i = 0; i < row->lines.size(); ++i) {
    QString words = shown[static_cast<qsizetype>(i)];
    while (words.endsWith(QLatin1Char(' '))) words.chop(1);
    EXPECT_EQ(metrics.horizontalAdvance(words), row->lines[i].width)
        << "line " << i + 1 << "; now the row is " << RowFor(box.name, label);
  }

  // Two lines of one letter stand a line height apart.
  const std::vector<int> one = InkRows(GrabUnwrapped(label, QStringLiteral("Н")));
  const std::vector<int> two = InkRows(GrabUnwrapped(label, QStringLiteral("Н\nН")));
  ASSERT_FALSE(one.empty());
  ASSERT_EQ(two.size(), 2 * one.size());
  EXPECT_EQ(two[one.size()] - two[0], row->lineHeight) << "now " << RowFor(box.name, label);
}

INSTANTIATE_TEST_SUITE_P(Boxes, LaidOutLinesTest, ::testing::ValuesIn(Boxes),
                         [](const ::testing::TestParamInfo<Box>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
