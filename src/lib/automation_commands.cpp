#include "lib/automation_commands.h"

#include <thread>

namespace quorv {

namespace {

void emit_from_thread(shell::Invocation& invocation) {
  std::thread([app = invocation.app] {
    shell::name_this_thread("quorv-test-emit");
    app->emit("quorv:test-event", {{"from", "background thread"}});
  }).detach();
  invocation.reply.resolve(nullptr);
}

// What the window manager does when the user clicks the window's close button.
void request_close(shell::Invocation& invocation) {
  auto window = invocation.app->window("main");
  if (!window) return invocation.reply.reject("no window main");
  auto asked = window->request_close();
  asked ? invocation.reply.resolve(nullptr) : invocation.reply.reject(asked.error());
}

}  // namespace

bool handle_automation_command(shell::Invocation& invocation) {
  if (invocation.command == "test_emit_from_thread") {
    emit_from_thread(invocation);
  } else if (invocation.command == "test_request_close") {
    request_close(invocation);
  } else {
    return false;
  }
  return true;
}

}  // namespace quorv
