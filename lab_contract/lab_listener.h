#pragma once
// What the lab tells whoever follows the pupil's work (the lab journal) and
// nothing more: a flight the pupil stopped and the single ticks stepped
// after it, the key that asks for the journal, and the lab about to close.
// The lab works the same with no listener at all.

#include "lab_contract/stopped_flight.h"

namespace lab {

class LabListener {
 public:
  virtual ~LabListener() = default;
  // «стоп» was pressed.
  virtual void FlightStopped(const StoppedFlight& flight) = 0;
  // Single ticks were stepped after the last «стоп» (one call for each run of
  // them): the same flight at its new time and moment. Never once the flight
  // has run again, been reset or thrown anew since that stop.
  virtual void FlightStepped(const StoppedFlight& flight) = 0;
  // Ctrl+J in the lab, on whatever screen it shows.
  virtual void JournalRequested() = 0;
  // The lab is about to close («выход», the close box, logging out); false
  // keeps it open (the pupil chose to go back to unsaved work).
  virtual bool LabMayClose() = 0;
};

}  // namespace lab
