#include "journal/window/journal_placement.h"

#include <algorithm>
#include <optional>

namespace lab::journal {

namespace {

size_t Index(JournalArrangement arrangement) { return static_cast<size_t>(arrangement); }

bool Fits(const QSize& size, const QSize& room) {
  return size.width() <= room.width() && size.height() <= room.height();
}

// How the journal stands in a room: its preferred width and all of the
// room's height, or less where the room is smaller; empty where not even
// the Narrow arrangement fits.
std::optional<QSize> SizeIn(const QRect& room, const JournalSizes& sizes) {
  if (room.width() <= 0 || room.height() <= 0) return std::nullopt;
  const QSize size(std::min(sizes.preferred.width(), room.width()), room.height());
  if (!Fits(sizes.minimum[Index(JournalArrangement::Narrow)], size)) return std::nullopt;
  return size;
}

// The journal in a room, against its `edge` (the side it leans on: the
// lab's, or the controls').
std::optional<JournalPlace> InRoom(const QRect& room, Qt::Edge edge, const JournalSizes& sizes,
                                   QPoint labFrameAt) {
  const std::optional<QSize> size = SizeIn(room, sizes);
  if (!size) return std::nullopt;
  const int x = edge == Qt::RightEdge ? room.right() - size->width() + 1 : room.left();
  JournalPlace place;
  place.arrangement = ArrangementFor(*size, sizes.minimum);
  place.frame = QRect(QPoint(x, room.top()), *size);
  place.labFrameAt = labFrameAt;
  return place;
}

// A room across the available width, under or above the lab: the journal
// stands where the lab's left is, moved in as little as it must.
std::optional<JournalPlace> AcrossRoom(const QRect& room, const QRect& labFrame,
                                       const JournalSizes& sizes) {
  const std::optional<QSize> size = SizeIn(room, sizes);
  if (!size) return std::nullopt;
  const int x = std::clamp(labFrame.left(), room.left(), room.right() - size->width() + 1);
  JournalPlace place;
  place.arrangement = ArrangementFor(*size, sizes.minimum);
  place.frame = QRect(QPoint(x, room.top()), *size);
  place.labFrameAt = labFrame.topLeft();
  return place;
}

// The better of two places: the wider arrangement, then the larger frame.
bool Better(const std::optional<JournalPlace>& a, const std::optional<JournalPlace>& b) {
  if (!a) return false;
  if (!b) return true;
  if (a->arrangement != b->arrangement) return Index(a->arrangement) < Index(b->arrangement);
  return a->frame.width() * a->frame.height() > b->frame.width() * b->frame.height();
}

QRect Between(int left, int top, int right, int bottom) {
  return QRect(QPoint(left, top), QPoint(right, bottom));
}

}  // namespace

JournalArrangement ArrangementFor(const QSize& size, const std::array<QSize, 3>& minimum) {
  for (JournalArrangement arrangement : JournalArrangements)
    if (Fits(minimum[Index(arrangement)], size)) return arrangement;
  return JournalArrangement::Narrow;
}

JournalPlace PlaceJournal(const QRect& available, const QRect& labFrame, const QRect& labControls,
                          const JournalSizes& sizes) {
  const QRect lab = labFrame.intersected(available);
  const int top = available.top(), bottom = available.bottom();
  const int left = available.left(), right = available.right();

  // 1. Beside, under or above the lab as it stands: the widest arrangement.
  std::optional<JournalPlace> best;
  for (auto candidate :
       {InRoom(Between(lab.right() + 1, top, right, bottom), Qt::LeftEdge, sizes,
               labFrame.topLeft()),
        InRoom(Between(left, top, lab.left() - 1, bottom), Qt::RightEdge, sizes,
               labFrame.topLeft()),
        AcrossRoom(Between(left, lab.bottom() + 1, right, bottom), labFrame, sizes),
        AcrossRoom(Between(left, top, right, lab.top() - 1), labFrame, sizes)})
    if (Better(candidate, best)) best = candidate;
  if (best) return *best;

  // 2. Beside the lab moved to the screen's left edge (its height kept).
  const QPoint moved(left, labFrame.top());
  if (auto beside =
          InRoom(Between(left + labFrame.width(), top, right, bottom), Qt::LeftEdge, sizes, moved))
    return *beside;

  // 3. Over the lab, clear of its controls.
  const QRect controls = labControls.intersected(available);
  for (auto candidate :
       {InRoom(Between(left, top, controls.left() - 1, bottom), Qt::RightEdge, sizes,
               labFrame.topLeft()),
        InRoom(Between(controls.right() + 1, top, right, bottom), Qt::LeftEdge, sizes,
               labFrame.topLeft()),
        AcrossRoom(Between(left, controls.bottom() + 1, right, bottom), labFrame, sizes),
        AcrossRoom(Between(left, top, right, controls.top() - 1), labFrame, sizes)})
    if (Better(candidate, best)) best = candidate;
  if (best) return *best;

  // 4. The whole screen; the Narrow arrangement scrolls within it.
  JournalPlace place;
  place.arrangement = JournalArrangement::Narrow;
  place.frame = available;
  place.labFrameAt = labFrame.topLeft();
  return place;
}

}  // namespace lab::journal
