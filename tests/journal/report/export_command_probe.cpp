// projectile-lab's start as far as the export: no application, no display.

#include "app/export_command.h"

int main(int argc, char** argv) {
  if (auto code = lab::RunExportCommand(argc, argv)) return *code;
  return 100;
}
