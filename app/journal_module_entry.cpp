// The module's entry point: the journal's controller as the lab's
// LabJournal, and the exports.

#include "app/export_command.h"
#include "app/journal_module.h"
#include "journal/window/journal_controller.h"

#include <string_view>

namespace lab {

namespace {

class ControllerJournal final : public LabJournal {
 public:
  explicit ControllerJournal(QWidget* lab) : controller_(lab) {}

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
  std::unique_ptr<LabJournal> NewLabJournal(QWidget* lab) override {
    return std::make_unique<ControllerJournal>(lab);
  }
  std::optional<int> RunExportCommand(const QStringList& args) override {
    return lab::RunExportCommand(args);
  }
};

}  // namespace

}  // namespace lab

static_assert(std::string_view(lab::JournalModuleEntry) == "ProjectileLabJournalModule");

extern "C" __attribute__((visibility("default"))) lab::JournalModule* ProjectileLabJournalModule() {
  static lab::Module module;
  return &module;
}
