// The small table each plugin keeps of its page commands: a name and a body
// that reads its arguments through `Call` and answers once.
#pragma once

#include <expected>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "shell/call.h"
#include "shell/shell.h"

namespace quorv::shell::plugins {

using Result = std::expected<Json, std::string>;

struct PluginCommand {
  std::string_view name;
  // Answers through the invocation's reply, at once or later (a dialog answers
  // when it closes). `Call` reads the required arguments.
  std::function<void(const Call&, const Invocation&)> body;
};

// A command that answers at once with its result.
template <class F>
PluginCommand sync_command(std::string_view name, F body) {
  return {name, [body](const Call& call, const Invocation& invocation) {
            Result result = body(call);
            if (result)
              invocation.reply.resolve(*result);
            else
              invocation.reply.reject(result.error());
          }};
}

// The plugin named `name` answering `commands`; `setup` runs once before the
// application's set-up hook.
Plugin make_plugin(std::string name, std::vector<PluginCommand> commands, Plugin::Setup setup = {},
                   std::string init_script = {});

// The GLib error's message (or a fallback), freeing the error.
std::string gerror_text(struct _GError* error);

}  // namespace quorv::shell::plugins
