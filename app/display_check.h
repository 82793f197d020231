#pragma once
// Whether the display that Qt is about to open can be opened. Qt aborts the
// program (SIGABRT, "Reinstalling the application may fix this problem") when
// none of its platforms starts; main() asks here first and, when the answer
// is a message, prints it and ends with status 1 instead.

#include <optional>
#include <string>
#include <vector>

namespace lab {

// The platform plugins Qt tries for this command line and environment, in
// its order, lower case and without their options ("xcb:opt" is "xcb"): the
// argument of -platform (or --platform), else QT_QPA_PLATFORM, else the
// session's: "wayland" first when WAYLAND_DISPLAY is set or XDG_SESSION_TYPE
// is "wayland", then "xcb".
std::vector<std::string> QtPlatformOrder(int argc, char** argv);

// One line to print when every platform Qt would try fails to reach its
// display; nothing when one of them reaches it, or when the first platform
// that cannot be checked here (offscreen, eglfs, ...) comes before any that
// reaches it, which is left to Qt. The X display is the argument of -display
// (the xcb plugin's option) or DISPLAY; it is tried with the same library and
// call as Qt's xcb plugin; a connection that works is kept open until
// ReleaseCheckedDisplay, so that the server does not reset between this
// check and Qt's own connection. For
// Wayland the compositor's socket is tried as libwayland finds it
// (WAYLAND_DISPLAY, default "wayland-0", under XDG_RUNTIME_DIR unless it is
// a path). When both fail the X display's message is the one given.
std::optional<std::string> DisplayProblem(int argc, char** argv);

// Closes the connection DisplayProblem kept open, once Qt has connected.
void ReleaseCheckedDisplay();

}  // namespace lab
