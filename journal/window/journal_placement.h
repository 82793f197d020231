#pragma once
// Where the journal's window opens beside the lab, and how it arranges its
// parts: a pure function of the screen's available area, the lab's frame and
// the journal's smallest sizes, so that a table of screens tests it.
//
// The journal has three arrangements, from the widest: the table beside the
// four graphs two by two (Wide), the table beside the graphs in tabs
// (Medium), and everything in one column that scrolls (Narrow), which fits
// any screen a school has. It opens
// 1. beside the lab where the screen has room for it at the lab's left or
//    right, in the widest arrangement that room takes;
// 2. else beside the lab moved to the far edge of the screen, where that
//    makes the room (the lab keeps its height on the screen);
// 3. else under or above the lab, where that has the room;
// 4. else over the lab, but not over its controls (the run controls and the
//    launch panel): in the largest part of the screen left, right, under or
//    above them that takes an arrangement;
// 5. else over the whole available area, in the Narrow arrangement.
// Within its room it takes its preferred size, or all of the room where
// that is less. Sizes and rectangles are those of window frames (title bar
// and borders included), in the screen's logical pixels.

#include <QPoint>
#include <QRect>
#include <QSize>
#include <array>

namespace lab::journal {

enum class JournalArrangement { Wide, Medium, Narrow };

inline constexpr std::array<JournalArrangement, 3> JournalArrangements = {
    JournalArrangement::Wide, JournalArrangement::Medium, JournalArrangement::Narrow};

struct JournalSizes {
  // The smallest frame of each arrangement, in the order of
  // JournalArrangements; and the frame the journal takes where it has room.
  std::array<QSize, 3> minimum;
  QSize preferred;
};

struct JournalPlace {
  JournalArrangement arrangement = JournalArrangement::Narrow;
  QRect frame;        // the journal's
  QPoint labFrameAt;  // where the lab's frame goes (where it is, unless moved)
};

// `labControls`: the part of the lab's frame that holds its controls.
JournalPlace PlaceJournal(const QRect& available, const QRect& labFrame, const QRect& labControls,
                          const JournalSizes& sizes);

// The widest arrangement whose smallest size fits `size` (Narrow if none).
JournalArrangement ArrangementFor(const QSize& size, const std::array<QSize, 3>& minimum);

}  // namespace lab::journal
