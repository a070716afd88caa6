#include "test_app.h"

#include <future>

namespace quorv::testing {

TestApp::TestApp(std::filesystem::path data_dir) : data_dir_(std::move(data_dir)) {}

void TestApp::emit(std::string_view event, const shell::Json& payload) {
  {
    std::lock_guard<std::mutex> held(mutex_);
    events_.push_back({std::string(event), payload});
  }
  changed_.notify_all();
}

void TestApp::exit(int code) {
  {
    std::lock_guard<std::mutex> held(mutex_);
    exit_code_ = code;
  }
  changed_.notify_all();
}

std::expected<std::filesystem::path, std::string> TestApp::app_data_dir() {
  if (data_dir_.empty()) return std::unexpected(std::string("no app data directory in this test"));
  return data_dir_;
}

std::shared_ptr<shell::Window> TestApp::window(std::string_view label) {
  std::lock_guard<std::mutex> held(mutex_);
  return window_ && window_->label() == label ? window_ : nullptr;
}

std::expected<void, std::string> TestApp::add_tray(shell::TraySpec spec) {
  std::lock_guard<std::mutex> held(mutex_);
  tray_ = std::move(spec);
  return {};
}

void TestApp::set_window(std::shared_ptr<shell::Window> window) {
  std::lock_guard<std::mutex> held(mutex_);
  window_ = std::move(window);
}

std::optional<shell::TraySpec> TestApp::tray() {
  std::lock_guard<std::mutex> held(mutex_);
  return tray_;
}

// One runtime for the whole test process and never destroyed: a task may hold
// the last reference to its TestApp, and a runtime owned by the app would then
// have to join its own worker.
shell::Runtime& TestApp::runtime() {
  static auto* shared = new shell::Runtime();
  return *shared;
}

Answer TestApp::call(const std::string& command, shell::Json args) {
  auto promise = std::make_shared<std::promise<Answer>>();
  auto answer = promise->get_future();
  shell::Reply reply([promise](bool ok, std::string text) {
    promise->set_value({ok, std::move(text)});
  });
  // The test owns the application: a finished task must never be its last
  // holder, or the runtime would be torn down on one of its own workers.
  std::shared_ptr<shell::AppHandle> borrowed(std::shared_ptr<shell::AppHandle>(), this);
  if (!dispatch_command(shell::Invocation{command, std::move(args), reply, borrowed}))
    reply.reject("Command " + command + " not found");
  return answer.get();
}

std::optional<EmittedEvent> TestApp::wait_for_event(const std::string& name,
                                                    std::chrono::milliseconds limit) {
  std::unique_lock<std::mutex> held(mutex_);
  std::optional<EmittedEvent> found;
  changed_.wait_for(held, limit, [&] {
    for (const auto& event : events_) {
      if (event.name == name) found = event;
    }
    return found.has_value();
  });
  return found;
}

std::vector<EmittedEvent> TestApp::events() {
  std::lock_guard<std::mutex> held(mutex_);
  return events_;
}

std::optional<int> TestApp::exit_code() {
  std::lock_guard<std::mutex> held(mutex_);
  return exit_code_;
}

}  // namespace quorv::testing
