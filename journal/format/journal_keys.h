#pragma once
// The keys of the journal's file and the words of its moments, for its
// reader and its writer.

#include <array>
#include <optional>
#include <string_view>

#include "journal/model/quantity.h"
#include "lab_contract/stopped_flight.h"

namespace lab::journal {

// The keys of version 1. Version 2 adds a row's moment, which a row may
// leave out (it then records what its values tell, as in version 1).
inline constexpr std::array<std::string_view, 6> JournalKeys = {"format", "version",     "pupil",
                                                                "class",  "conclusions", "rows"};
inline constexpr std::array<std::string_view, 5> RowKeys = {"speed", "angle", "time_s", "range_cm",
                                                            "height_cm"};
inline constexpr std::string_view MomentKey = "moment";

// The quantity each of RowKeys holds.
inline constexpr std::array<Quantity, 5> RowQuantities = {
    Quantity::Speed, Quantity::Angle, Quantity::Time, Quantity::Range, Quantity::Height};

// The texts' keys, in JournalTexts' order (journal/model/journal_limits.h).
inline constexpr std::array<std::string_view, 3> TextKeys = {"pupil", "class", "conclusions"};

// The moment's word in the file: "landing", "top", "in_flight".
constexpr std::string_view MomentName(StopMoment moment) {
  switch (moment) {
    case StopMoment::Landing: return "landing";
    case StopMoment::Top: return "top";
    case StopMoment::InFlight: return "in_flight";
  }
  return {};
}

// The moment of one of the three words; empty for any other text.
constexpr std::optional<StopMoment> MomentOfName(std::string_view name) {
  for (const StopMoment m : {StopMoment::Landing, StopMoment::Top, StopMoment::InFlight})
    if (name == MomentName(m)) return m;
  return std::nullopt;
}

}  // namespace lab::journal
