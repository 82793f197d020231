#pragma once
// A display number that no X server has, kept so for as long as the object
// lives, for tests of what a program does with a display nobody answers on.
//
// A free-looking number is not enough: another test's X server may start on
// it a moment later. On Linux every X server listens on the abstract socket
// "@/tmp/.X11-unix/X<n>" beside the file of the same name, and one that
// cannot have that socket moves on to the next number (Xvfb -displayfd). So
// the holder binds that socket itself, without listening: no server can
// start on the number, and a client's connection there is refused at once,
// as it is on a display with no server.

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstddef>
#include <cstring>
#include <string>

namespace lab_test {

class FreeDisplay {
 public:
  FreeDisplay() {
    for (int n = 0; n < MaxDisplay && fd_ < 0; ++n) {
      const std::string file = "/tmp/.X11-unix/X" + std::to_string(n);
      const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
      if (fd < 0) return;
      sockaddr_un address{};
      address.sun_family = AF_UNIX;
      // An abstract name: a zero byte, then the name without a terminator.
      std::memcpy(address.sun_path + 1, file.data(), file.size());
      const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + file.size());
      const bool held = bind(fd, reinterpret_cast<const sockaddr*>(&address), length) == 0;
      // A server may have only the socket file (it was told not to listen
      // on the abstract one), or be starting (its lock file is there).
      const std::string lock = "/tmp/.X" + std::to_string(n) + "-lock";
      if (held && access(file.c_str(), F_OK) != 0 && access(lock.c_str(), F_OK) != 0) {
        fd_ = fd;
        number_ = n;
      } else {
        close(fd);
      }
    }
  }
  ~FreeDisplay() {
    if (fd_ >= 0) close(fd_);
  }
  FreeDisplay(const FreeDisplay&) = delete;
  FreeDisplay& operator=(const FreeDisplay&) = delete;

  // The number, or -1 when none could be held.
  int Number() const { return number_; }
  // ":<n>", as DISPLAY names it.
  std::string Name() const { return ":" + std::to_string(number_); }

 private:
  // X servers take numbers from 0; TCP ports 6000 + n end at 65535.
  static constexpr int MaxDisplay = 65535 - 6000;
  int fd_ = -1;
  int number_ = -1;
};

}  // namespace lab_test
