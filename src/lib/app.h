// Process start-up and the application's hooks into the window shell.
#pragma once

#include <expected>
#include <memory>
#include <string>

#include "shell/shell.h"

namespace quorv {

inline constexpr int kFatalExitCode = 101;

// Builds and runs the application; returns the process exit code once the
// event loop has ended (101 for the fatal start-up failures).
int run_app();

// The set-up hook: run once on the main thread when the event loop is ready.
std::expected<void, std::string> setup_app(const std::shared_ptr<shell::AppHandle>& app);

// The window-event hook: while background mode is on, a close request hides
// the window instead of closing it.
void handle_window_event(shell::AppHandle& app, shell::Window& window, shell::WindowEvent& event);

// Builds the generated context on a thread with an 8 MiB stack, as the shell's
// own start-up does. Writes the failure line and returns the exit code on failure.
std::expected<shell::Context, int> context_on_startup_thread();

}  // namespace quorv
