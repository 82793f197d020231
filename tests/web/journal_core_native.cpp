// The web page's journal core (web/core/journal_api.h) built natively, for
// web/tests/journal.test.mjs to hold the WebAssembly build to: it reads
// lines from stdin and answers each on a line of stdout.
//   read<TAB>PATH<TAB>NAME   JournalRead of the file's bytes under NAME
//   call<TAB>REQUEST         JournalCall of the request (JSON on one line)
//   separator<TAB>TEXT       the decimal separator, as lab_set_separator
// The answers are compact JSON, so each is one line.

#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

#include "model/number_text.h"
#include "web/core/journal_api.h"

int main() {
  std::ios::sync_with_stdio(false);
  std::string line;
  while (std::getline(std::cin, line)) {
    const std::size_t tab = line.find('\t');
    const std::string command = line.substr(0, tab);
    const std::string rest = tab == std::string::npos ? std::string() : line.substr(tab + 1);
    if (command == "read") {
      const std::size_t nameTab = rest.find('\t');
      std::ifstream file(rest.substr(0, nameTab), std::ios::binary);
      const std::string bytes((std::istreambuf_iterator<char>(file)),
                              std::istreambuf_iterator<char>());
      std::cout << lab::web::JournalRead(bytes, rest.substr(nameTab + 1)) << '\n';
    } else if (command == "call") {
      std::cout << lab::web::JournalCall(rest) << '\n';
    } else if (command == "separator") {
      lab::SetDecimalSeparator(rest);
      std::cout << "{}\n";
    } else {
      std::cerr << "journal-core-native: no command " << command << '\n';
      return 2;
    }
  }
  return std::cout.good() ? 0 : 1;
}
