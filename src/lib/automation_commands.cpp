#include "lib/automation_commands.h"

#include <thread>

namespace quorv {

bool handle_automation_command(shell::Invocation& invocation) {
  if (invocation.command != "test_emit_from_thread") return false;
  std::thread([app = invocation.app] {
    shell::name_this_thread("quorv-test-emit");
    app->emit("quorv:test-event", {{"from", "background thread"}});
  }).detach();
  invocation.reply.resolve(nullptr);
  return true;
}

}  // namespace quorv
