#pragma once
// What the lab window tells whoever follows the pupil's work (the lab
// journal) and nothing more: a flight the pupil stopped, the key that asks
// for the journal, and the window about to close. The window works the same
// with no listener at all.

namespace lab {

// A flight as «стоп» left it: the launch the model flew with and the time
// readout at that moment.
struct StoppedFlight {
  double speed;  // launch speed, cm/s (the speed slider's units)
  double angle;  // launch angle, degrees
  double timeS;  // the time readout, s
};

class LabListener {
 public:
  virtual ~LabListener() = default;
  // «стоп» was pressed.
  virtual void FlightStopped(const StoppedFlight& flight) = 0;
  // Ctrl+J in the lab window, on whatever screen it shows.
  virtual void JournalRequested() = 0;
  // The lab window is about to close («выход», the close box, logging out);
  // false keeps it open (the pupil chose to go back to unsaved work).
  virtual bool LabMayClose() = 0;
};

}  // namespace lab
