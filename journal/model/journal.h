#pragma once
// The lab journal of one pupil: who, the rows measured, the conclusions.
// Texts are UTF-8.

#include <string>
#include <vector>

#include "journal/model/measurement.h"

namespace lab::journal {

struct Journal {
  std::string pupil;
  std::string className;
  std::string conclusions;
  std::vector<Measurement> rows;

  // Nothing written yet: no row and no text.
  bool Empty() const {
    return rows.empty() && pupil.empty() && className.empty() && conclusions.empty();
  }
  bool operator==(const Journal&) const = default;
};

}  // namespace lab::journal
