// A headless application for tests: drives commands through the dispatcher and
// records what native code emitted, with no window.
#pragma once

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "lib/dispatcher.h"
#include "shell/app_handle.h"

namespace quorv::testing {

struct Answer {
  bool ok;
  std::string text;  // the JSON answer when ok, else the rejection text
  shell::Json json() const { return shell::Json::parse(text); }
};

struct EmittedEvent {
  std::string name;
  shell::Json payload;
};

class TestApp : public shell::AppHandle {
 public:
  explicit TestApp(std::filesystem::path data_dir = {});

  void emit(std::string_view event, const shell::Json& payload) override;
  void exit(int code) override;
  std::expected<std::filesystem::path, std::string> app_data_dir() override;
  std::shared_ptr<shell::Window> window(std::string_view label) override;
  // Keeps the tray instead of showing one; tests send its events themselves.
  std::expected<void, std::string> add_tray(shell::TraySpec spec) override;
  shell::StateRegistry& state() override { return state_; }
  shell::Runtime& runtime() override;

  // The window that `window(label)` finds under its label.
  void set_window(std::shared_ptr<shell::Window> window);
  std::optional<shell::TraySpec> tray();

  // Sends one command as the bridge would and waits for its answer; a name the
  // dispatcher does not know gets the shell's not-found rejection.
  Answer call(const std::string& command, shell::Json args = shell::Json::object());

  // Waits until an event of this name was emitted.
  std::optional<EmittedEvent> wait_for_event(
      const std::string& name, std::chrono::milliseconds limit = std::chrono::seconds(10));
  std::vector<EmittedEvent> events();
  std::optional<int> exit_code();

 private:
  std::filesystem::path data_dir_;
  shell::StateRegistry state_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<EmittedEvent> events_;       // guarded by mutex_
  std::optional<int> exit_code_;           // guarded by mutex_
  std::shared_ptr<shell::Window> window_;  // guarded by mutex_
  std::optional<shell::TraySpec> tray_;    // guarded by mutex_
};

}  // namespace quorv::testing
