// What native code may do with the running application. The GTK shell
// implements it for the real window; tests implement it headless and record
// what was emitted. Every method may be called from any thread.
#pragma once

#include <expected>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "shell/runtime.h"
#include "shell/state_registry.h"
#include "shell/tray.h"

namespace quorv::shell {

using Json = nlohmann::json;

class Window {
 public:
  virtual ~Window() = default;
  virtual std::string label() const = 0;
  virtual std::expected<void, std::string> show() = 0;
  virtual std::expected<void, std::string> hide() = 0;
  virtual std::expected<void, std::string> set_focus() = 0;
  // Asks the window to close as its title-bar button would, so the window-event
  // hook decides. Only the automation build uses it.
  virtual std::expected<void, std::string> request_close() {
    return std::unexpected(std::string("this window cannot be asked to close"));
  }
};

class AppHandle {
 public:
  virtual ~AppHandle() = default;

  // Sends an event to every listener in the pages; delivered on the main loop.
  virtual void emit(std::string_view event, const Json& payload) = 0;
  // Ends the event loop; the process then exits with `code`.
  virtual void exit(int code) = 0;
  // The per-user data directory named after the application identifier.
  virtual std::expected<std::filesystem::path, std::string> app_data_dir() = 0;
  // The window with this label, or null.
  virtual std::shared_ptr<Window> window(std::string_view label) = 0;
  // Shows a tray icon that lives as long as the application; call on the main thread.
  virtual std::expected<void, std::string> add_tray(TraySpec spec) {
    (void)spec;
    return std::unexpected(std::string("this shell has no tray"));
  }

  virtual StateRegistry& state() = 0;
  virtual Runtime& runtime() = 0;
};

// The app data directory as the desktop defines it: $XDG_DATA_HOME (or
// ~/.local/share) followed by the application identifier.
std::expected<std::filesystem::path, std::string> xdg_app_data_dir(std::string_view identifier);
// $XDG_CONFIG_HOME, or ~/.config.
std::expected<std::filesystem::path, std::string> xdg_config_home();

// Creates `dir` (and missing parents) so that only the user can enter it; an
// existing folder open to others is restricted to the user.
std::expected<void, std::string> create_private_dir(const std::filesystem::path& dir);

}  // namespace quorv::shell
