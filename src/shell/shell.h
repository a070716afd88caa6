// Our window shell: the builder that collects managed state, plugins, hooks and
// the command handler, and runs the window with its web view and event loop.
#pragma once

#include <expected>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "shell/app_handle.h"
#include "shell/context.h"
#include "shell/invocation.h"

namespace quorv::shell {

struct WindowEvent {
  enum class Kind { CloseRequested };
  Kind kind;
  bool close_prevented = false;
  void prevent_close() { close_prevented = true; }
};

using SetupHook =
    std::function<std::expected<void, std::string>(const std::shared_ptr<AppHandle>&)>;
using WindowEventHook = std::function<void(AppHandle&, Window&, WindowEvent&)>;
// Returns false when the command is not the handler's; the shell then rejects it
// with "Command <name> not found".
using CommandHandler = std::function<bool(Invocation)>;

// A plugin answers the pages' "plugin:<name>|<command>" calls that the capability
// set grants. `handle` returns false for a command it does not have. `setup`
// runs once before the application's set-up hook (a failure ends start-up), and
// `init_script` is injected into every page after the command bridge.
struct Plugin {
  using Setup = std::function<std::expected<void, std::string>(const std::shared_ptr<AppHandle>&,
                                                               const Context&)>;
  std::string name;
  std::function<bool(const std::string& command, Invocation&)> handle;
  Setup setup;
  std::string init_script;
};

class Builder {
 public:
  Builder();

  template <class T>
  Builder& manage(std::shared_ptr<T> value) {
    parts_.state->manage(std::move(value));
    return *this;
  }
  Builder& plugin(Plugin plugin);
  Builder& on_window_event(WindowEventHook hook);
  Builder& setup(SetupHook hook);
  Builder& invoke_handler(CommandHandler handler);

  // Creates the windows of `context`, calls the set-up hook once the event loop
  // is ready, and runs the loop. Returns the exit code asked for by the
  // application, or the fatal text to print: a failed set-up hook as
  // "Failed to setup app: error encountered during setup hook: <cause>", any
  // other failure as "error while running the <product> application: <cause>".
  std::expected<int, std::string> run(Context context);

  struct Parts {
    std::shared_ptr<StateRegistry> state;
    std::vector<Plugin> plugins;
    WindowEventHook window_event;
    SetupHook setup;
    CommandHandler invoke;
  };

 private:
  Parts parts_;
};

// Routes one bridge call: plugin commands through the capability set to their
// plugin, everything else to the command handler; unknown names are rejected.
void route_invocation(const Builder::Parts& parts, const Context& context, Invocation invocation);

}  // namespace quorv::shell
