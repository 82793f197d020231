// The display check's decisions: which platforms Qt would try for a command
// line and an environment, and the line given for each way of not reaching a
// display. Every case here needs no display server: the X displays are unset,
// malformed or have no server, the Wayland sockets are made by the test.
// The real program against real servers is tests/app/no_display_test.sh.

#include "app/display_check.h"
#include "tests/support/case_name.h"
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
#include <ostream>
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

// What a case holds that only the test knows: "$FREE" is the display held
// free of X servers, "$RUNTIME" the case's runtime folder.
std::string Filled(std::string text, const std::string& free, const std::string& runtime) {
  const std::pair<std::string, std::string> marks[] = {{"$FREE", free}, {"$RUNTIME", runtime}};
  for (const auto& [mark, value] : marks)
    for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at)) {
      text.replace(at, mark.size(), value);
      at += value.size();
    }
  return text;
}

// A case's name from its variables and arguments: DISPLAY_Colonx_Argfoo.
std::string NameOf(const Env& env, const std::vector<std::string>& args) {
  const auto spelt = [](const std::string& text) {
    return text.empty() ? std::string() : lab_test::CaseName(text);
  };
  std::string name;
  for (const auto& [variable, value] : env) {
    if (!name.empty()) name += "_";
    name += std::string(variable) + "_";
    if (value.rfind("$FREE", 0) == 0)
      name += "Free" + spelt(value.substr(5));
    else if (value.rfind("$RUNTIME", 0) == 0)
      name += "Runtime" + spelt(value.substr(8));
    else
      name += lab_test::CaseName(value);
  }
  for (const std::string& arg : args)
    name += (name.empty() ? "Arg" : "_Arg") + lab_test::CaseName(arg);
  return name.empty() ? "Nothing" : name;
}

template <class Case>
std::string CaseNameOf(const ::testing::TestParamInfo<Case>& info) {
  return NameOf(info.param.env, info.param.args);
}

struct OrderCase {
  Env env;
  std::vector<std::string> args;
  std::vector<std::string> order;
};

void PrintTo(const OrderCase& c, std::ostream* os) { *os << NameOf(c.env, c.args); }

class PlatformOrder : public DisplayCheckTest, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(PlatformOrder, FollowsTheCommandLineThenTheVariableThenTheSession) {
  const OrderCase& c = GetParam();
  Set(c.env);
  std::vector<std::string> args = c.args;
  args.insert(args.begin(), "projectile-lab");
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  EXPECT_EQ(QtPlatformOrder(static_cast<int>(argv.size()), argv.data()), c.order)
      << Describe(c.env, c.args);
}

const OrderCase OrderCases[] = {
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

INSTANTIATE_TEST_SUITE_P(Environments, PlatformOrder, ::testing::ValuesIn(OrderCases),
                         CaseNameOf<OrderCase>);

// A case of the display check: the variables, the command line and the line
// it gives (none: the display is usable, or Qt's to find).
struct ProblemCase {
  Env env;
  std::vector<std::string> args;
  std::optional<std::string> line;
};

void PrintTo(const ProblemCase& c, std::ostream* os) { *os << NameOf(c.env, c.args); }

const std::string Prefix = "projectile-lab: нет доступа к дисплею";

class DisplayProblemCase : public DisplayCheckTest,
                           public ::testing::WithParamInterface<ProblemCase> {
 protected:
  // The check's answer for the case, its marks filled in.
  void ExpectTheCasesLine(const std::string& free = "") {
    const ProblemCase& c = GetParam();
    Env env;
    for (const auto& [variable, value] : c.env)
      env.emplace_back(variable, Filled(value, free, runtime_dir_));
    Set(env);
    const std::string line = c.line ? Filled(*c.line, free, runtime_dir_) : "(none)";
    EXPECT_EQ(Problem(c.args).value_or("(none)"), line) << Describe(env, c.args);
  }
};

class UnusableXDisplay : public DisplayProblemCase {};

TEST_P(UnusableXDisplay, GetsItsLine) {
  const lab_test::FreeDisplay held;  // no X server there while the case runs
  ASSERT_GE(held.Number(), 0);
  ExpectTheCasesLine(held.Name());
}

const ProblemCase UnusableXCases[] = {
    {{}, {}, Prefix + ": переменная DISPLAY не задана"},
    {{{"DISPLAY", ""}}, {}, Prefix + ": переменная DISPLAY не задана"},
    {{{"DISPLAY", "foo"}}, {}, Prefix + " \"foo\": неверное имя дисплея"},
    {{{"DISPLAY", ":x"}}, {}, Prefix + " \":x\": неверное имя дисплея"},
    {{{"DISPLAY", ":-1"}}, {}, Prefix + " \":-1\": неверное имя дисплея"},
    {{{"DISPLAY", ":0.x"}}, {}, Prefix + " \":0.x\": неверное имя дисплея"},
    {{{"DISPLAY", "host:"}}, {}, Prefix + " \"host:\": неверное имя дисплея"},
    {{{"DISPLAY", "$FREE"}}, {}, Prefix + " \"$FREE\": X-сервер не отвечает"},
    {{{"DISPLAY", "$FREE.0"}}, {}, Prefix + " \"$FREE.0\": X-сервер не отвечает"},
    // Whatever the variable holds, the line stays one line.
    {{{"DISPLAY", "a\nb\"\\"}}, {}, Prefix + " \"a\\x0ab\\\"\\\\\": неверное имя дисплея"},
    // xcb chosen explicitly, with options, or after a platform that fails.
    {{{"QT_QPA_PLATFORM", "xcb:nograb"}}, {}, Prefix + ": переменная DISPLAY не задана"},
    {{{"QT_QPA_PLATFORM", "offscreen"}},
     {"-platform", "xcb"},
     Prefix + ": переменная DISPLAY не задана"},
    // The xcb plugin's -display replaces DISPLAY.
    {{{"DISPLAY", ":x"}}, {"-display", "foo"}, Prefix + " \"foo\": неверное имя дисплея"},
    {{{"DISPLAY", ":x"}}, {"--display", "bar"}, Prefix + " \"bar\": неверное имя дисплея"},
    {{{"DISPLAY", ":x"}}, {"-display", ""}, Prefix + " \":x\": неверное имя дисплея"},
};

INSTANTIATE_TEST_SUITE_P(Displays, UnusableXDisplay, ::testing::ValuesIn(UnusableXCases),
                         CaseNameOf<ProblemCase>);

class PlatformWithoutADisplay : public DisplayProblemCase {};

TEST_P(PlatformWithoutADisplay, IsLeftToQt) { ExpectTheCasesLine(); }

const ProblemCase LeftToQtCases[] = {
    {{{"QT_QPA_PLATFORM", "offscreen"}}, {}, std::nullopt},
    {{{"QT_QPA_PLATFORM", "minimal"}, {"DISPLAY", "foo"}}, {}, std::nullopt},
    {{{"QT_QPA_PLATFORM", "eglfs"}}, {}, std::nullopt},
    {{}, {"-platform", "offscreen"}, std::nullopt},
    {{{"DISPLAY", "foo"}}, {"--platform", "offscreen"}, std::nullopt},
    // Qt falls back to the next platform when xcb cannot open its display.
    {{{"QT_QPA_PLATFORM", "xcb;offscreen"}}, {}, std::nullopt},
    // A socket the parent process hands down is not looked for.
    {{{"QT_QPA_PLATFORM", "wayland"}, {"WAYLAND_SOCKET", "3"}}, {}, std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(Platforms, PlatformWithoutADisplay, ::testing::ValuesIn(LeftToQtCases),
                         CaseNameOf<ProblemCase>);

// Compositors listening on wayland-7 and on the default wayland-0.
class ListeningCompositor : public DisplayProblemCase {};

TEST_P(ListeningCompositor, StartsAWaylandSession) {
  Listen(runtime_dir_ + "/wayland-7");
  Listen(runtime_dir_ + "/wayland-0");
  ExpectTheCasesLine();
}

const ProblemCase ListeningCases[] = {
    {{{"XDG_RUNTIME_DIR", "$RUNTIME"}, {"WAYLAND_DISPLAY", "wayland-7"}}, {}, std::nullopt},
    {{{"XDG_RUNTIME_DIR", "$RUNTIME"}, {"WAYLAND_DISPLAY", "wayland-7"}, {"DISPLAY", ":x"}},
     {},
     std::nullopt},
    // The default socket name, in a session that only says it is Wayland.
    {{{"XDG_RUNTIME_DIR", "$RUNTIME"}, {"XDG_SESSION_TYPE", "wayland"}}, {}, std::nullopt},
    // A path needs no runtime folder.
    {{{"WAYLAND_DISPLAY", "$RUNTIME/wayland-7"}}, {}, std::nullopt},
    {{{"QT_QPA_PLATFORM", "wayland-egl"}, {"WAYLAND_DISPLAY", "$RUNTIME/wayland-7"}},
     {},
     std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(Sessions, ListeningCompositor, ::testing::ValuesIn(ListeningCases),
                         CaseNameOf<ProblemCase>);

// A compositor that died and left its socket as wayland-stale; none on
// wayland-0.
class UnreachableCompositor : public DisplayProblemCase {};

TEST_P(UnreachableCompositor, FallsBackToXOrGetsItsLine) {
  Stale(runtime_dir_ + "/wayland-stale");
  ExpectTheCasesLine();
}

const ProblemCase UnreachableCases[] = {
    // The session's Wayland fails, and so does X: the line is about X.
    {{{"XDG_RUNTIME_DIR", "$RUNTIME"}, {"WAYLAND_DISPLAY", "wayland-9"}},
     {},
     Prefix + ": переменная DISPLAY не задана"},
    {{{"XDG_RUNTIME_DIR", "$RUNTIME"}, {"XDG_SESSION_TYPE", "wayland"}, {"DISPLAY", "foo"}},
     {},
     Prefix + " \"foo\": неверное имя дисплея"},
    // Wayland alone.
    {{{"QT_QPA_PLATFORM", "wayland"}, {"XDG_RUNTIME_DIR", "$RUNTIME"}},
     {},
     Prefix + " Wayland \"wayland-0\": композитор не отвечает"},
    {{{"QT_QPA_PLATFORM", "wayland"},
      {"XDG_RUNTIME_DIR", "$RUNTIME"},
      {"WAYLAND_DISPLAY", "wayland-stale"}},
     {},
     Prefix + " Wayland \"wayland-stale\": композитор не отвечает"},
    {{{"QT_QPA_PLATFORM", "wayland"}, {"WAYLAND_DISPLAY", "wayland-1"}},
     {},
     Prefix + " Wayland \"wayland-1\": переменная XDG_RUNTIME_DIR не задана"},
    {{{"QT_QPA_PLATFORM", "wayland"}, {"XDG_RUNTIME_DIR", "run/user"}},
     {},
     Prefix + " Wayland \"wayland-0\": XDG_RUNTIME_DIR не путь от корня"},
    {{{"QT_QPA_PLATFORM", "wayland"}, {"WAYLAND_DISPLAY", "/" + std::string(200, 'w')}},
     {},
     Prefix + " Wayland \"/" + std::string(200, 'w') + "\": слишком длинный путь к сокету"},
};

INSTANTIATE_TEST_SUITE_P(Sessions, UnreachableCompositor, ::testing::ValuesIn(UnreachableCases),
                         CaseNameOf<ProblemCase>);

}  // namespace
}  // namespace lab
