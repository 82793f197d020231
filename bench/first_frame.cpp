// bench-first-frame PROGRAM [ARGS...]: starts PROGRAM on $DISPLAY and prints
// the milliseconds from its start to its first painted frame: the moment by
// which everything the program has drawn into its newly mapped top-level
// window covers the whole window. It then stops the program (SIGTERM).
//
// The program needs no hook of its own: the X server's damage reports on the
// root window (which include drawing into every window below it) tell what
// the program has drawn and where. A window mapped with no background is not
// drawn by the server, so the first complete coverage is the program's own
// first frame. Exit status 0 on success, 1 on a timeout (20 s) or an error.

#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <signal.h>
#include <sys/select.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

double NowMs() {
  timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// Which pixels of the watched window have been drawn.
class Coverage {
 public:
  void Watch(int x, int y, int w, int h) {
    x_ = x, y_ = y, w_ = w, h_ = h;
    drawn_.assign(static_cast<size_t>(w) * h, 0);
    count_ = 0;
  }
  bool Watching() const { return w_ > 0; }
  void Add(int x, int y, int w, int h) {
    const int x0 = std::max(x, x_), y0 = std::max(y, y_);
    const int x1 = std::min(x + w, x_ + w_), y1 = std::min(y + h, y_ + h_);
    for (int row = y0; row < y1; ++row)
      for (int col = x0; col < x1; ++col) {
        unsigned char& cell = drawn_[static_cast<size_t>(row - y_) * w_ + (col - x_)];
        if (!cell) {
          cell = 1;
          ++count_;
        }
      }
  }
  bool Complete() const { return Watching() && count_ == static_cast<long>(w_) * h_; }

 private:
  int x_ = 0, y_ = 0, w_ = 0, h_ = 0;
  std::vector<unsigned char> drawn_;
  long count_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s PROGRAM [ARGS...]\n", argv[0]);
    return 1;
  }
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fprintf(stderr, "bench-first-frame: cannot open the display\n");
    return 1;
  }
  int damageEvent = 0, damageError = 0;
  if (!XDamageQueryExtension(display, &damageEvent, &damageError)) {
    std::fprintf(stderr, "bench-first-frame: the X server has no DAMAGE extension\n");
    return 1;
  }
  const Window root = DefaultRootWindow(display);
  XSelectInput(display, root, SubstructureNotifyMask);
  XDamageCreate(display, root, XDamageReportRawRectangles);
  XSync(display, False);

  const double start = NowMs();
  const pid_t child = fork();
  if (child == 0) {
    close(ConnectionNumber(display));
    execvp(argv[1], argv + 1);
    std::perror("bench-first-frame: exec");
    _exit(127);
  }

  Coverage coverage;
  Window watched = 0;
  int status = 1;
  const int fd = ConnectionNumber(display);
  while (NowMs() - start < 20000) {
    if (!XPending(display)) {
      fd_set fds;
      FD_ZERO(&fds);
      FD_SET(fd, &fds);
      timeval wait{0, 100000};
      select(fd + 1, &fds, nullptr, nullptr, &wait);
      if (waitpid(child, nullptr, WNOHANG) == child) {
        std::fprintf(stderr, "bench-first-frame: the program ended before painting\n");
        return 1;
      }
      continue;
    }
    XEvent event;
    XNextEvent(display, &event);
    if (event.type == MapNotify && event.xmap.event == root && !watched &&
        !event.xmap.override_redirect) {
      XWindowAttributes a;
      if (XGetWindowAttributes(display, event.xmap.window, &a) && a.width >= 64 && a.height >= 64) {
        watched = event.xmap.window;
        coverage.Watch(a.x + a.border_width, a.y + a.border_width, a.width, a.height);
      }
    } else if (event.type == damageEvent + XDamageNotify && coverage.Watching()) {
      const auto& d = reinterpret_cast<const XDamageNotifyEvent&>(event);
      coverage.Add(d.area.x, d.area.y, d.area.width, d.area.height);
      if (coverage.Complete()) {
        std::printf("%.3f\n", NowMs() - start);
        status = 0;
        break;
      }
    }
  }
  if (status != 0) std::fprintf(stderr, "bench-first-frame: no complete frame within 20 s\n");
  kill(child, SIGTERM);
  waitpid(child, nullptr, 0);
  XCloseDisplay(display);
  return status;
}
