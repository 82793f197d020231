// The module's entry point: the journal's controller as the lab's
// LabJournal, and the exports.

#include "app/export_command.h"
#include "app/journal_module.h"
#include "journal/window/journal_controller.h"

#include <string_view>

namespace lab {

namespace {

// Gives the program one shared factory through a C-named function. The factory makes a new adapter
// for each lab window, and the adapter owns a controller and forwards every call to it. Exports
// bypass the adapter.
class ControllerJournal final : public LabJournal {
 public:
  ControllerJournal(QWidget* lab, LabInstruments* instruments) : controller_(lab) {
    controller_.SetInstruments(instruments);
  }

  void FlightStopped(const StoppedFlight& flight) override { controller_.FlightStopped(flight); }
  void JournalRequested() override { controller_.JournalRequested(); }
  bool LabMayClose() override { return controller_.LabMayClose(); }
  void ShowJournal() override { controller_.ShowJournal(); }
  void OfferRecovery() override { controller_.OfferRecovery(); }

 private:
  journal::JournalController controller_;
};

class Module final : public JournalModule {
 public:
  std::unique_ptr<LabJournal> NewLabJournal(QWidget* lab, LabInstruments* instruments) override {
    return std::make_unique<ControllerJournal>(lab, instruments);
  }
  std::optional<int> RunExportCommand(const QStringList& args) override {
    // Without the qualifier the name would find this method itself and recurse without end.
    return lab::RunExportCommand(args);
  }
};

}  // namespace

}  // namespace lab

// The function below must repeat this string as its identifier; changing the constant alone stops
// the build here.
static_assert(std::string_view(lab::JournalModuleEntry) == "ProjectileLabJournalModule");

extern "C" __attribute__((visibility("default"))) lab::JournalModule* ProjectileLabJournalModule() {
  // Built on the first call; later calls return the same object.
  static lab::Module module;
  return &module;
}
