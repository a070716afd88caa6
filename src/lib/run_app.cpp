/*
 * Assembles the application, runs it and returns the exit code. State, plugins and handlers all go
 * onto the builder before the context is made, because run consumes that context and starts
 * everything.
 */
#include "common/stderr_line.h"
#include "lib/app.h"
#include "lib/background_mode.h"
#include "lib/dispatcher.h"
#include "llm/llm_state.h"
#include "shell/plugins/plugins.h"

#ifdef QUORV_AUTOMATION
#include "lib/automation_commands.h"
#endif

namespace quorv {

int run_app() {
  shell::Builder builder;
  builder.manage(std::make_shared<BackgroundMode>());
  shell::plugins::add_shell_plugins(builder);
  builder.manage(std::make_shared<llm::LlmState>());
  builder.plugin(shell::plugins::autostart_plugin());
  builder.on_window_event(handle_window_event)
      .setup(setup_app)
      .invoke_handler([](shell::Invocation invocation) {
#ifdef QUORV_AUTOMATION
        // Passed by reference, so that an invocation it declines is still whole for the move
        // below.
        if (handle_automation_command(invocation)) return true;
#endif
        return dispatch_command(std::move(invocation));
      });

  auto context = context_on_startup_thread();
  if (!context) return context.error();
  auto code = builder.run(std::move(*context));
  if (!code) {
    stderr_line(code.error());
    return kFatalExitCode;
  }
  return *code;
}

}  // namespace quorv
