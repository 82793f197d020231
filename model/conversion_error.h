#pragma once
#include <stdexcept>
#include <string>

namespace lab {

// Raised when a text does not spell a number. It ends the handler that was
// converting; the application shows its message in the error box.
class EConvertError : public std::runtime_error {
 public:
  explicit EConvertError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace lab
