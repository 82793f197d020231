// The path's crosses stand where the rulers read the flight: read as a pupil
// reads it, the vertical ruler moved to a cross gives the height that
// projectile-table --units ruler gives for the same flight, at the top and
// (zero) at the landing.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include <array>
#include <cstdio>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/input.h"
#include "tests/support/lab_window.h"
#include "tests/support/wait.h"
#include "toolkit/dot_trace.h"
#include "workspace/form_instruments.h"

namespace {

using lab_test::LabWindow;

// projectile-table's summary of one flight, by column name.
std::map<std::string, std::string> TableSummary(const std::string& args) {
  const std::string command = std::string("'") + PROJECTILE_TABLE_PATH + "' " + args;
  std::string out;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    std::array<char, 4096> buffer{};
    for (size_t n; (n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0;)
      out.append(buffer.data(), n);
    EXPECT_EQ(pclose(pipe), 0) << command;
  }
  std::istringstream in(out);
  std::string header, row;
  std::getline(in, header);
  std::getline(in, row);
  const auto split = [](const std::string& line) {
    std::vector<std::string> fields(1);
    for (const char c : line) {
      if (c == ',')
        fields.emplace_back();
      else
        fields.back() += c;
    }
    return fields;
  };
  std::map<std::string, std::string> summary;
  const auto names = split(header), values = split(row);
  for (size_t i = 0; i < names.size() && i < values.size(); ++i) summary[names[i]] = values[i];
  return summary;
}

// A cross as the window shows it: where its horizontal bar and its
// vertical bar cross, found from the cross's colour in the window's pixels
// (the row and the column holding the most of them within a 9 × 9 box; the
// cart may hide part of a bar).
struct Cross {
  int x = 0, y = 0;
};

std::vector<Cross> CrossesShown(const QImage& image) {
  const QRgb red = lab::DotTrace::MarkerColor.rgb();
  std::vector<QPoint> pixels;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if ((image.pixel(x, y) & 0xFFFFFFu) == (red & 0xFFFFFFu)) pixels.emplace_back(x, y);
  std::vector<Cross> crosses;
  std::vector<bool> taken(pixels.size(), false);
  for (size_t i = 0; i < pixels.size(); ++i) {
    if (taken[i]) continue;
    std::map<int, int> rows, columns;
    for (size_t j = i; j < pixels.size(); ++j)
      if (!taken[j] && std::abs(pixels[j].x() - pixels[i].x()) <= 8 &&
          std::abs(pixels[j].y() - pixels[i].y()) <= 8) {
        taken[j] = true;
        ++rows[pixels[j].y()];
        ++columns[pixels[j].x()];
      }
    const auto most = [](const std::map<int, int>& counts) {
      auto best = counts.begin();
      for (auto it = counts.begin(); it != counts.end(); ++it)
        if (it->second > best->second) best = it;
      return best->first;
    };
    crosses.push_back({most(columns), most(rows)});
  }
  return crosses;
}

// The vertical ruler read at window row y as a pupil reads it: the mark
// nearest to the row, and the marks from it down to the ruler's foot, a
// tenth of a unit each; the foot of the ruler, one mark below its last, is
// the bottom of the ball at rest, zero. The marks are the ruler's black
// rows in the column just left of its base line, in the window's pixels.
double RulerReading(const QImage& image, const QWidget& ruler, int y) {
  const int column = ruler.x() + 8;
  std::vector<int> marks;
  for (int row = std::max(0, ruler.y()); row < ruler.y() + ruler.height(); ++row)
    if ((image.pixel(column, row) & 0xFFFFFFu) == 0) marks.push_back(row);
  EXPECT_GT(marks.size(), 100u);
  if (marks.empty()) return -1;
  const int spacing = marks[1] - marks[0];
  const int foot = marks.back() + spacing;
  if (std::abs(y - foot) * 2 < spacing) return 0;
  size_t nearest = 0;
  for (size_t i = 0; i < marks.size(); ++i)
    if (std::abs(marks[i] - y) < std::abs(marks[nearest] - y)) nearest = i;
  return static_cast<double>(marks.size() - nearest) / 10;
}

std::string Tenths(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", value);
  std::string s = text;
  if (s.size() > 2 && s.compare(s.size() - 2, 2, ".0") == 0) s.erase(s.size() - 2);
  return s;
}

struct Flight {
  const char* name;
  int speed;
  const char* angle;
};

void PrintTo(const Flight& f, std::ostream* out) {
  *out << f.speed << " cm/s at " << f.angle << "°";
}

class RulerCrossesTest : public testing::TestWithParam<Flight> {
 protected:
  static void Key(lab::TForm1& w, Qt::Key key, Qt::KeyboardModifiers mods, const QString& text) {
    QWidget* to = w.focusWidget() ? w.focusWidget() : &w;
    QTest::sendKeyEvent(QTest::KeyAction::Press, to, key, text, mods);
    QTest::sendKeyEvent(QTest::KeyAction::Release, to, key, text, mods);
  }
  static QImage Shown(lab::TForm1& w) {
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
    return w.grab().toImage().convertToFormat(QImage::Format_RGB32);
  }
  // A press on the bare field, which brings the vertical ruler there.
  static void PressField(lab::TForm1& w, QPoint at) {
    ASSERT_EQ(w.childAt(at), nullptr) << at.x() << "," << at.y();
    QTest::mouseClick(&w, Qt::LeftButton, Qt::NoModifier, at);
    ASSERT_EQ(w.Panel2->x(), at.x());
  }
};

TEST_P(RulerCrossesTest, TheVerticalRulerAtEachCrossReadsTheTablesHeight) {
  const Flight& f = GetParam();
  const std::string flight = "--speed " + std::to_string(f.speed) + " --angle " + f.angle;
  const auto inRulerUnits = TableSummary("--units ruler " + flight);
  const auto inPixels = TableSummary(flight);
  const int landingTick = std::stoi(inPixels.at("landing_tick"));

  LabWindow w;
  w->ScrollBar1->SetPosition(f.speed);
  lab_test::TypeInto(w->Edit2, QString::fromUtf8(f.angle));
  QTest::mouseClick(w->Button2, Qt::LeftButton);  // «начало», which takes the focus
  Key(*w, Qt::Key_T, Qt::NoModifier, "t");        // the path
  for (int ticks = landingTick + 1; ticks > 0;) {
    if (ticks >= 10) {
      Key(*w, Qt::Key_Greater, Qt::ShiftModifier, ">");
      ticks -= 10;
    } else {
      Key(*w, Qt::Key_Period, Qt::NoModifier, ".");
      --ticks;
    }
  }
  ASSERT_TRUE(lab_test::WaitFor([&] { return w->Instruments().Landing().has_value(); }));

  std::vector<Cross> crosses = CrossesShown(Shown(*w));
  ASSERT_EQ(crosses.size(), 2u);
  if (crosses[0].y > crosses[1].y) std::swap(crosses[0], crosses[1]);
  const Cross top = crosses[0], landing = crosses[1];

  PressField(*w, {top.x, top.y});
  EXPECT_EQ(Tenths(RulerReading(Shown(*w), *w->Panel2, top.y)),
            inRulerUnits.at("peak_height_ruler"));

  // Pressed above the ball, which lies on the cart beside the cross.
  PressField(*w, {landing.x, landing.y - 30});
  EXPECT_EQ(Tenths(RulerReading(Shown(*w), *w->Panel2, landing.y)), "0");
  EXPECT_EQ(landing.x, std::stoi(inPixels.at("landing_left")));  // the ball's left edge there
}

INSTANTIATE_TEST_SUITE_P(
    Flights, RulerCrossesTest,
    testing::Values(Flight{"Default", 40, "45"}, Flight{"Low", 40, "15"}, Flight{"Steep", 40, "75"},
                    Flight{"ClampATickLate", 30, "45"}, Flight{"Slow", 20, "45"}),
    [](const testing::TestParamInfo<Flight>& info) { return std::string(info.param.name); });

}  // namespace
