// A program that owns a recovery copy, for the tests of two programs at
// once: it writes a copy of a one-row journal of the pupil named by its
// first argument, prints the copy's path (or the error) on a line, then
// takes orders from its standard input, one a line:
//   remove   removes its copy ("removed")
//   write    writes it again ("written" or the error)
// and ends at the end of its input, letting go of its copy as a program
// does that ends without saving. The recovery folder is the caller's:
// XDG_DATA_HOME and the application's name (second argument).

#include <QCoreApplication>
#include <cstdio>
#include <iostream>
#include <string>

#include "journal/file/recovery_copy.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: recovery-copy-probe PUPIL APPLICATION-NAME\n");
    return 2;
  }
  QCoreApplication app(argc, argv);
  QCoreApplication::setApplicationName(QString::fromLocal8Bit(argv[2]));
  lab::journal::Journal journal;
  journal.pupil = argv[1];
  journal.rows.push_back({40, 45, 0.7, 19.5, std::nullopt});
  lab::journal::RecoveryCopy copy;
  const QString error = copy.Write(journal);
  std::cout << (error.isEmpty() ? copy.Path() : error).toStdString() << std::endl;
  for (std::string order; std::getline(std::cin, order);) {
    if (order == "remove") {
      copy.Remove();
      std::cout << "removed" << std::endl;
    } else if (order == "write") {
      const QString again = copy.Write(journal);
      std::cout << (again.isEmpty() ? "written" : again.toStdString()) << std::endl;
    }
  }
  return 0;
}
