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

namespace quorv::shell {

using Json = nlohmann::json;

class Window {
 public:
  virtual ~Window() = default;
  virtual std::string label() const = 0;
  virtual std::expected<void, std::string> show() = 0;
  virtual std::expected<void, std::string> hide() = 0;
  virtual std::expected<void, std::string> set_focus() = 0;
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

  virtual StateRegistry& state() = 0;
  virtual Runtime& runtime() = 0;
};

// The app data directory as the desktop defines it: $XDG_DATA_HOME (or
// ~/.local/share) followed by the application identifier.
std::expected<std::filesystem::path, std::string> xdg_app_data_dir(std::string_view identifier);

}  // namespace quorv::shell
