// projectile-lab's start as far as the export: no application, no display.

#include <csignal>

#include "app/export_command.h"

int main(int argc, char** argv) {
  std::signal(SIGXFSZ, SIG_IGN);  // as projectile-lab does first
  if (auto code = lab::RunExportCommand(argc, argv)) return *code;
  return 100;
}
