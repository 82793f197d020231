#include "app/display_check.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace lab {

namespace {

const char Prefix[] = "projectile-lab: нет доступа к дисплею";

// The text on one line whatever it holds: control characters, quotes and
// backslashes escaped.
std::string Escaped(const std::string& value) {
  std::string out;
  for (unsigned char c : value) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c < 0x20 || c == 0x7f) {
      char escaped[5];
      std::snprintf(escaped, sizeof escaped, "\\x%02x", c);
      out += escaped;
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}

std::string Quoted(const std::string& value) { return "\"" + Escaped(value) + "\""; }

// Keeps what is written to standard error while the object lives instead of
// printing it: libxcb prints the X server's reason for refusing a connection
// there itself. Without a pipe or a standard error nothing is kept and
// nothing changes.
class StderrCapture {
 public:
  StderrCapture() {
    // Non-blocking, so that a reason longer than the pipe holds is cut
    // rather than blocking the writer.
    if (pipe2(pipe_, O_CLOEXEC | O_NONBLOCK) != 0) return;
    saved_ = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
    if (saved_ < 0 || dup2(pipe_[1], STDERR_FILENO) < 0) Restore();
  }
  ~StderrCapture() {
    Restore();
    if (pipe_[0] >= 0) close(pipe_[0]);
  }
  StderrCapture(const StderrCapture&) = delete;
  StderrCapture& operator=(const StderrCapture&) = delete;

  // Ends the capture; the first line kept, without trailing blanks.
  std::string FirstLine() {
    Restore();
    if (pipe_[0] < 0) return {};
    char text[512];
    const ssize_t size = read(pipe_[0], text, sizeof text);
    std::string line(text, size > 0 ? static_cast<size_t>(size) : 0);
    line = line.substr(0, line.find('\n'));
    while (!line.empty() && std::isspace(static_cast<unsigned char>(line.back()))) line.pop_back();
    return line;
  }

 private:
  void Restore() {
    if (saved_ >= 0) {
      dup2(saved_, STDERR_FILENO);
      close(saved_);
      saved_ = -1;
    }
    if (pipe_[1] >= 0) {
      close(pipe_[1]);
      pipe_[1] = -1;
    }
  }

  int pipe_[2] = {-1, -1};
  int saved_ = -1;
};

// The connection of a display found usable, kept open until Qt has its own:
// an X server whose last client leaves resets itself (a bare Xvfb, a kiosk
// session started with xinit), and Qt's connection, made a moment after the
// check's, would then meet a server that is going away.
xcb_connection_t* heldConnection = nullptr;

void HoldConnection(xcb_connection_t* connection) {
  if (heldConnection != nullptr) xcb_disconnect(heldConnection);
  heldConnection = connection;
}

// What keeps the xcb plugin from opening the X display NAME (DISPLAY when
// NAME is null or empty, as xcb_connect reads it).
std::optional<std::string> XDisplayProblem(const char* name) {
  if (name == nullptr || *name == '\0') name = std::getenv("DISPLAY");
  if (name == nullptr || *name == '\0')
    return std::string(Prefix) + ": переменная DISPLAY не задана";
  const std::string head = std::string(Prefix) + " " + Quoted(name) + ": ";

  char* host = nullptr;
  int display = 0;
  int screen = 0;
  const bool parsed = xcb_parse_display(name, &host, &display, &screen) != 0;
  std::free(host);
  // xcb reads the number with strtoul, which takes a minus sign: ":-1" would
  // pass as display -1, a name no X server has.
  if (!parsed || display < 0) return head + "неверное имя дисплея";

  StderrCapture capture;
  // With a screen to report, xcb_connect also checks that the server has the
  // screen the name asks for, as it does for Qt.
  int screen_used = 0;
  xcb_connection_t* connection = xcb_connect(name, &screen_used);
  const int error = xcb_connection_has_error(connection);
  const std::string reason = capture.FirstLine();

  if (error == 0) {
    HoldConnection(connection);
    return std::nullopt;
  }
  xcb_disconnect(connection);
  if (error == XCB_CONN_CLOSED_PARSE_ERR) return head + "неверное имя дисплея";
  if (error == XCB_CONN_CLOSED_INVALID_SCREEN)
    return head + "на X-сервере нет экрана " + std::to_string(screen);
  if (!reason.empty()) return head + "X-сервер отказал в доступе (" + Escaped(reason) + ")";
  return head + "X-сервер не отвечает";
}

// What keeps the wayland plugin from reaching the compositor, whose socket
// libwayland's wl_display_connect finds this way.
std::optional<std::string> WaylandProblem() {
  // A socket handed down by the parent process: nothing to look for.
  if (std::getenv("WAYLAND_SOCKET") != nullptr) return std::nullopt;
  const char* name = std::getenv("WAYLAND_DISPLAY");
  if (name == nullptr) name = "wayland-0";
  const std::string head = std::string(Prefix) + " Wayland " + Quoted(name) + ": ";

  std::string path = name;
  if (path.empty() || path[0] != '/') {
    const char* runtime_dir = std::getenv("XDG_RUNTIME_DIR");
    if (runtime_dir == nullptr || *runtime_dir == '\0')
      return head + "переменная XDG_RUNTIME_DIR не задана";
    if (runtime_dir[0] != '/') return head + "XDG_RUNTIME_DIR не путь от корня";
    path = std::string(runtime_dir) + "/" + path;
  }

  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  if (path.size() >= sizeof address.sun_path) return head + "слишком длинный путь к сокету";
  std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
  const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return head + "композитор не отвечает";
  const bool connected =
      connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
  close(fd);
  if (!connected) return head + "композитор не отвечает";
  return std::nullopt;
}

// The value of the last "-NAME VALUE" (or "--NAME VALUE") on the command
// line, as Qt reads its own options; null when there is none.
const char* OptionValue(int argc, char** argv, const char* name) {
  const char* value = nullptr;
  for (int i = 1; i + 1 < argc; ++i) {
    const char* arg = argv[i];
    if (arg == nullptr || arg[0] != '-') continue;
    if (arg[1] == '-') ++arg;
    if (std::strcmp(arg + 1, name) == 0) value = argv[++i];
  }
  return value;
}

}  // namespace

std::vector<std::string> QtPlatformOrder(int argc, char** argv) {
  std::string names;
  if (const char* option = OptionValue(argc, argv, "platform")) {
    names = option;
  } else if (const char* env = std::getenv("QT_QPA_PLATFORM"); env != nullptr && *env != '\0') {
    names = env;
  } else {
    const char* session = std::getenv("XDG_SESSION_TYPE");
    const bool wayland = std::getenv("WAYLAND_DISPLAY") != nullptr ||
                         (session != nullptr && std::strcmp(session, "wayland") == 0);
    names = wayland ? "wayland;xcb" : "xcb";
  }

  std::vector<std::string> order;
  size_t start = 0;
  while (start <= names.size()) {
    size_t end = names.find(';', start);
    if (end == std::string::npos) end = names.size();
    std::string name = names.substr(start, end - start);
    // Options follow the name after a colon.
    name = name.substr(0, name.find(':'));
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (!name.empty()) order.push_back(name);
    start = end + 1;
  }
  return order;
}

std::optional<std::string> DisplayProblem(int argc, char** argv) {
  std::optional<std::string> x_problem;
  std::optional<std::string> wayland_problem;
  for (const std::string& platform : QtPlatformOrder(argc, argv)) {
    std::optional<std::string> problem;
    if (platform == "xcb") {
      problem = XDisplayProblem(OptionValue(argc, argv, "display"));
      if (problem && !x_problem) x_problem = problem;
    } else if (platform.starts_with("wayland")) {
      problem = WaylandProblem();
      if (problem && !wayland_problem) wayland_problem = problem;
    } else {
      return std::nullopt;
    }
    if (!problem) return std::nullopt;
  }
  return x_problem ? x_problem : wayland_problem;
}

void ReleaseCheckedDisplay() { HoldConnection(nullptr); }

}  // namespace lab
