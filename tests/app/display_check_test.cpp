// The display check's decisions: which platforms Qt would try for a command
// line and an environment, and the line given for each way of not reaching a
// display. Every case here needs no display server: the X displays are unset,
// malformed or have no server, the Wayland sockets are made by the test.
// The real program against real servers is tests/app/no_display_test.sh.

#include "app/display_check.h"
#include "tests/support/free_display.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace lab {
namespace {

// Every variable the check reads; each case starts with all of them unset.
const char* const Variables[] = {"QT_QPA_PLATFORM", "DISPLAY",          "WAYLAND_DISPLAY",
                                 "WAYLAND_SOCKET",  "XDG_SESSION_TYPE", "XDG_RUNTIME_DIR"};

using Env = std::vector<std::pair<const char*, std::string>>;

// The case as a shell would write it, for the failure's message.
std::string Describe(const Env& env, const std::vector<std::string>& args) {
  std::string text;
  for (const auto& [name, value] : env) text += std::string(name) + "='" + value + "' ";
  text += "projectile-lab";
  for (const std::string& arg : args) text += " '" + arg + "'";
  return text;
}

class DisplayCheckTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : Variables) {
      if (const char* value = std::getenv(name)) saved_.emplace_back(name, value);
      unsetenv(name);
    }
    char dir_template[] = "/tmp/display-check-XXXXXX";
    ASSERT_NE(mkdtemp(dir_template), nullptr);
    runtime_dir_ = dir_template;
  }

  void TearDown() override {
    for (int fd : listeners_) close(fd);
    std::filesystem::remove_all(runtime_dir_);
    for (const char* name : Variables) unsetenv(name);
    for (const auto& [name, value] : saved_) setenv(name.c_str(), value.c_str(), 1);
  }

  static void Set(const Env& env) {
    for (const auto& [name, value] : env) setenv(name, value.c_str(), 1);
  }

  // A listening Unix socket, as a compositor makes in its runtime folder.
  std::string Listen(const std::string& path) {
    listeners_.push_back(Bind(path));
    EXPECT_EQ(listen(listeners_.back(), 4), 0);
    return path;
  }

  // The socket file a compositor that died leaves: nobody listens on it.
  static std::string Stale(const std::string& path) {
    close(Bind(path));
    return path;
  }

  static std::optional<std::string> Problem(std::vector<std::string> args) {
    args.insert(args.begin(), "projectile-lab");
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    return DisplayProblem(static_cast<int>(args.size()), argv.data());
  }

  std::string runtime_dir_;

 private:
  static int Bind(const std::string& path) {
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    EXPECT_GE(fd, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
    EXPECT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0) << path;
    return fd;
  }

  std::vector<std::pair<std::string, std::string>> saved_;
  std::vector<int> listeners_;
};

TEST_F(DisplayCheckTest, PlatformOrderFollowsTheCommandLineThenTheVariableThenTheSession) {
  struct Case {
    Env env;
    std::vector<std::string> args;
    std::vector<std::string> order;
  };
  const Case cases[] = {
      {{}, {}, {"xcb"}},
      {{{"DISPLAY", ":0"}}, {}, {"xcb"}},
      {{{"XDG_SESSION_TYPE", "x11"}}, {}, {"xcb"}},
      // A Wayland session: Qt tries Wayland first and falls back to X.
      {{{"WAYLAND_DISPLAY", "wayland-0"}, {"DISPLAY", ":0"}}, {}, {"wayland", "xcb"}},
      {{{"WAYLAND_DISPLAY", ""}}, {}, {"wayland", "xcb"}},
      {{{"XDG_SESSION_TYPE", "wayland"}}, {}, {"wayland", "xcb"}},
      // The variable replaces the session's choice; an empty one does not.
      {{{"QT_QPA_PLATFORM", "offscreen"}, {"WAYLAND_DISPLAY", "w"}}, {}, {"offscreen"}},
      {{{"QT_QPA_PLATFORM", ""}, {"WAYLAND_DISPLAY", "w"}}, {}, {"wayland", "xcb"}},
      {{{"QT_QPA_PLATFORM", "XCB:nograb;;Offscreen"}}, {}, {"xcb", "offscreen"}},
      // The command line replaces both; the last -platform counts.
      {{{"QT_QPA_PLATFORM", "xcb"}}, {"-platform", "offscreen"}, {"offscreen"}},
      {{{"QT_QPA_PLATFORM", "xcb"}}, {"--platform", "minimal"}, {"minimal"}},
      {{}, {"-platform", "vnc", "-platform", "wayland"}, {"wayland"}},
      {{{"QT_QPA_PLATFORM", "offscreen"}}, {"-platform"}, {"offscreen"}},
      {{}, {"---platform", "offscreen"}, {"xcb"}},
  };
  for (const Case& c : cases) {
    for (const char* name : Variables) unsetenv(name);
    Set(c.env);
    std::vector<std::string> args = c.args;
    args.insert(args.begin(), "projectile-lab");
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    EXPECT_EQ(QtPlatformOrder(static_cast<int>(argv.size()), argv.data()), c.order)
        << Describe(c.env, c.args);
  }
}

TEST_F(DisplayCheckTest, EachUnusableXDisplayGetsItsLine) {
  const lab_test::FreeDisplay held;  // no X server there while the cases run
  ASSERT_GE(held.Number(), 0);
  const std::string free = held.Name();
  struct Case {
    Env env;
    std::vector<std::string> args;
    std::string line;
  };
  const std::string prefix = "projectile-lab: нет доступа к дисплею";
  const Case cases[] = {
      {{}, {}, prefix + ": переменная DISPLAY не задана"},
      {{{"DISPLAY", ""}}, {}, prefix + ": переменная DISPLAY не задана"},
      {{{"DISPLAY", "foo"}}, {}, prefix + " \"foo\": неверное имя дисплея"},
      {{{"DISPLAY", ":x"}}, {}, prefix + " \":x\": неверное имя дисплея"},
      {{{"DISPLAY", ":-1"}}, {}, prefix + " \":-1\": неверное имя дисплея"},
      {{{"DISPLAY", ":0.x"}}, {}, prefix + " \":0.x\": неверное имя дисплея"},
      {{{"DISPLAY", "host:"}}, {}, prefix + " \"host:\": неверное имя дисплея"},
      {{{"DISPLAY", free}}, {}, prefix + " \"" + free + "\": X-сервер не отвечает"},
      {{{"DISPLAY", free + ".0"}}, {}, prefix + " \"" + free + ".0\": X-сервер не отвечает"},
      // Whatever the variable holds, the line stays one line.
      {{{"DISPLAY", "a\nb\"\\"}}, {}, prefix + " \"a\\x0ab\\\"\\\\\": неверное имя дисплея"},
      // xcb chosen explicitly, with options, or after a platform that fails.
      {{{"QT_QPA_PLATFORM", "xcb:nograb"}}, {}, prefix + ": переменная DISPLAY не задана"},
      {{{"QT_QPA_PLATFORM", "offscreen"}},
       {"-platform", "xcb"},
       prefix + ": переменная DISPLAY не задана"},
      // The xcb plugin's -display replaces DISPLAY.
      {{{"DISPLAY", ":x"}}, {"-display", "foo"}, prefix + " \"foo\": неверное имя дисплея"},
      {{{"DISPLAY", ":x"}}, {"--display", "bar"}, prefix + " \"bar\": неверное имя дисплея"},
      {{{"DISPLAY", ":x"}}, {"-display", ""}, prefix + " \":x\": неверное имя дисплея"},
  };
  for (const Case& c : cases) {
    for (const char* name : Variables) unsetenv(name);
    Set(c.env);
    EXPECT_EQ(Problem(c.args).value_or("(none)"), c.line) << Describe(c.env, c.args);
  }
}

TEST_F(DisplayCheckTest, PlatformsWithoutADisplayAreLeftToQt) {
  struct Case {
    Env env;
    std::vector<std::string> args;
  };
  const Case cases[] = {
      {{{"QT_QPA_PLATFORM", "offscreen"}}, {}},
      {{{"QT_QPA_PLATFORM", "minimal"}, {"DISPLAY", "foo"}}, {}},
      {{{"QT_QPA_PLATFORM", "eglfs"}}, {}},
      {{}, {"-platform", "offscreen"}},
      {{{"DISPLAY", "foo"}}, {"--platform", "offscreen"}},
      // Qt falls back to the next platform when xcb cannot open its display.
      {{{"QT_QPA_PLATFORM", "xcb;offscreen"}}, {}},
      // A socket the parent process hands down is not looked for.
      {{{"QT_QPA_PLATFORM", "wayland"}, {"WAYLAND_SOCKET", "3"}}, {}},
  };
  for (const Case& c : cases) {
    for (const char* name : Variables) unsetenv(name);
    Set(c.env);
    EXPECT_EQ(Problem(c.args), std::nullopt) << Describe(c.env, c.args);
  }
}

TEST_F(DisplayCheckTest, AWaylandSessionStartsWhenItsCompositorListens) {
  const std::string socket = Listen(runtime_dir_ + "/wayland-7");
  Listen(runtime_dir_ + "/wayland-0");
  struct Case {
    Env env;
  };
  const Case cases[] = {
      {{{"XDG_RUNTIME_DIR", runtime_dir_}, {"WAYLAND_DISPLAY", "wayland-7"}}},
      {{{"XDG_RUNTIME_DIR", runtime_dir_}, {"WAYLAND_DISPLAY", "wayland-7"}, {"DISPLAY", ":x"}}},
      // The default socket name, in a session that only says it is Wayland.
      {{{"XDG_RUNTIME_DIR", runtime_dir_}, {"XDG_SESSION_TYPE", "wayland"}}},
      // A path needs no runtime folder.
      {{{"WAYLAND_DISPLAY", socket}}},
      {{{"QT_QPA_PLATFORM", "wayland-egl"}, {"WAYLAND_DISPLAY", socket}}},
  };
  for (const Case& c : cases) {
    for (const char* name : Variables) unsetenv(name);
    Set(c.env);
    EXPECT_EQ(Problem({}), std::nullopt) << Describe(c.env, {});
  }
}

TEST_F(DisplayCheckTest, AnUnreachableCompositorFallsBackToXOrGetsItsLine) {
  const std::string prefix = "projectile-lab: нет доступа к дисплею";
  Stale(runtime_dir_ + "/wayland-stale");
  struct Case {
    Env env;
    std::string line;
  };
  const Case cases[] = {
      // The session's Wayland fails, and so does X: the line is about X.
      {{{"XDG_RUNTIME_DIR", runtime_dir_}, {"WAYLAND_DISPLAY", "wayland-9"}},
       prefix + ": переменная DISPLAY не задана"},
      {{{"XDG_RUNTIME_DIR", runtime_dir_}, {"XDG_SESSION_TYPE", "wayland"}, {"DISPLAY", "foo"}},
       prefix + " \"foo\": неверное имя дисплея"},
      // Wayland alone.
      {{{"QT_QPA_PLATFORM", "wayland"}, {"XDG_RUNTIME_DIR", runtime_dir_}},
       prefix + " Wayland \"wayland-0\": композитор не отвечает"},
      {{{"QT_QPA_PLATFORM", "wayland"},
        {"XDG_RUNTIME_DIR", runtime_dir_},
        {"WAYLAND_DISPLAY", "wayland-stale"}},
       prefix + " Wayland \"wayland-stale\": композитор не отвечает"},
      {{{"QT_QPA_PLATFORM", "wayland"}, {"WAYLAND_DISPLAY", "wayland-1"}},
       prefix + " Wayland \"wayland-1\": переменная XDG_RUNTIME_DIR не задана"},
      {{{"QT_QPA_PLATFORM", "wayland"}, {"XDG_RUNTIME_DIR", "run/user"}},
       prefix + " Wayland \"wayland-0\": XDG_RUNTIME_DIR не путь от корня"},
      {{{"QT_QPA_PLATFORM", "wayland"}, {"WAYLAND_DISPLAY", "/" + std::string(200, 'w')}},
       prefix + " Wayland \"/" + std::string(200, 'w') + "\": слишком длинный путь к сокету"},
  };
  for (const Case& c : cases) {
    for (const char* name : Variables) unsetenv(name);
    Set(c.env);
    EXPECT_EQ(Problem({}).value_or("(none)"), c.line) << Describe(c.env, {});
  }
}

}  // namespace
}  // namespace lab
