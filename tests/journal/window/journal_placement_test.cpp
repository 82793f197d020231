// Where the journal opens beside the lab, on a table of school screens (their
// available areas in logical pixels: 1920 x 1080 at 150 % is 1280 x 720), with
// the lab where its own placement puts it, and the arrangement it takes.

#include <gtest/gtest.h>

#include <ostream>

#include "journal/window/journal_placement.h"

namespace lab::journal {

void PrintTo(JournalArrangement arrangement, std::ostream* out) {
  *out << (arrangement == JournalArrangement::Wide     ? "Wide"
           : arrangement == JournalArrangement::Medium ? "Medium"
                                                       : "Narrow");
}

namespace {

// A journal whose arrangements need, framed, 1031 x 560, 860 x 470 and
// 560 x 330, and which would take 1188 x 750.
const JournalSizes Sizes{{QSize(1031, 560), QSize(860, 470), QSize(560, 330)}, QSize(1188, 750)};

// The lab's frame: 632 x 446 with a border of 4 and a title bar of 24; its
// controls at 456, 2 in its client area, 129 x 209.
const QSize LabFrame(640, 478);
QRect ControlsOf(const QRect& labFrame) {
  return QRect(labFrame.topLeft() + QPoint(4 + 456, 24 + 2), QSize(129, 209));
}

struct PlaceCase {
  const char* name;
  QRect available;
  QPoint lab;  // where the lab's own placement put its frame
  JournalArrangement arrangement;
  QRect journal;
  QPoint labAfter;
};

std::ostream& operator<<(std::ostream& out, const PlaceCase& c) { return out << c.name; }

class PlaceJournalTest : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(PlaceJournalTest, OpensWhereTheScreenHasRoom) {
  const PlaceCase& c = GetParam();
  const QRect lab(c.lab, LabFrame);
  const JournalPlace place = PlaceJournal(c.available, lab, ControlsOf(lab), Sizes);
  EXPECT_EQ(place.arrangement, c.arrangement);
  EXPECT_EQ(place.frame, c.journal);
  EXPECT_EQ(place.labFrameAt, c.labAfter);
  // Whatever the screen, the journal's frame is on it and takes its
  // arrangement's size.
  EXPECT_TRUE(c.available.contains(place.frame));
  const QSize minimum = Sizes.minimum[static_cast<size_t>(place.arrangement)];
  if (c.available.width() >= minimum.width() && c.available.height() >= minimum.height()) {
    EXPECT_GE(place.frame.width(), minimum.width());
    EXPECT_GE(place.frame.height(), minimum.height());
  }
  // The lab, moved or not, stays on the screen; its controls stay clear of
  // the journal unless the screen has no room for both.
  const QRect labAfter(place.labFrameAt, LabFrame);
  EXPECT_TRUE(c.available.contains(labAfter) || labAfter.topLeft() == c.lab);
  if (c.name != std::string("TooSmallForBoth")) {
    EXPECT_FALSE(place.frame.intersects(ControlsOf(labAfter)));
  }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Screens, PlaceJournalTest, ::testing::Values(
    // Room at the right of the lab for the whole journal: 1088 of 1188 wide.
    PlaceCase{"FullHd", {0, 0, 1920, 1040}, {192, 107},
              JournalArrangement::Wide, {832, 0, 1088, 1040}, {192, 107}},
    // 768 at the right takes one column; 575 under the lab the whole grid.
    PlaceCase{"Tall1600x1200", {0, 0, 1600, 1160}, {192, 107},
              JournalArrangement::Wide, {192, 585, 1188, 575}, {192, 107}},
    // 534 at the right is too narrow even for one column: the lab moves to
    // the left edge, which leaves 726.
    PlaceCase{"Laptop1366x768", {0, 0, 1366, 728}, {192, 107},
              JournalArrangement::Narrow, {640, 0, 726, 728}, {0, 107}},
    PlaceCase{"Hd1280x720", {0, 0, 1280, 680}, {192, 107},
              JournalArrangement::Narrow, {640, 0, 640, 680}, {0, 107}},
    // 1920 x 1080 at 150 %: the same as 1280 x 720.
    PlaceCase{"FullHdAt150", {0, 0, 1280, 688}, {192, 107},
              JournalArrangement::Narrow, {640, 0, 640, 688}, {0, 107}},
    // 1920 x 1080 at 125 %: 704 at the right.
    PlaceCase{"FullHdAt125", {0, 0, 1536, 832}, {192, 107},
              JournalArrangement::Narrow, {832, 0, 704, 832}, {192, 107}},
    // No room for both, even with the lab moved (384): over the lab's field,
    // left of its controls (652 wide), not under them (a strip 386 high).
    PlaceCase{"Old1024x768", {0, 0, 1024, 728}, {192, 107},
              JournalArrangement::Narrow, {0, 0, 652, 728}, {192, 107}},
    // 1366 x 768 at 125 % and 150 %: the lab rose to fit; left of its controls.
    PlaceCase{"LaptopAt125", {0, 0, 1093, 582}, {192, 104},
              JournalArrangement::Narrow, {0, 0, 652, 582}, {192, 104}},
    PlaceCase{"LaptopAt150", {0, 0, 911, 480}, {192, 2},
              JournalArrangement::Narrow, {0, 0, 652, 480}, {192, 2}},
    // A panel at the left and at the top: the rooms start where the area does.
    PlaceCase{"PanelsLeftAndTop", {48, 32, 1872, 1048}, {240, 139},
              JournalArrangement::Wide, {880, 32, 1040, 1048}, {240, 139}},
    // A second screen to the right of the first.
    PlaceCase{"SecondScreen", {1920, 0, 1920, 1040}, {2112, 107},
              JournalArrangement::Wide, {2752, 0, 1088, 1040}, {2112, 107}},
    // Not even one column beside the controls: the whole screen, over them.
    PlaceCase{"TooSmallForBoth", {0, 0, 640, 480}, {0, 2},
              JournalArrangement::Narrow, {0, 0, 640, 480}, {0, 2}}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

struct ArrangementCase {
  QSize size;
  JournalArrangement arrangement;
};

TEST(ArrangementForTest, TheWidestThatFits) {
  const ArrangementCase cases[] = {
      {{1031, 560}, JournalArrangement::Wide},   {{1400, 900}, JournalArrangement::Wide},
      {{1030, 900}, JournalArrangement::Medium}, {{1400, 559}, JournalArrangement::Medium},
      {{860, 470}, JournalArrangement::Medium},  {{859, 900}, JournalArrangement::Narrow},
      {{1400, 469}, JournalArrangement::Narrow}, {{100, 100}, JournalArrangement::Narrow},
  };
  for (const ArrangementCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.size.width() << " x " << c.size.height());
    EXPECT_EQ(ArrangementFor(c.size, Sizes.minimum), c.arrangement);
  }
}

}  // namespace
}  // namespace lab::journal
