/*
 * Turns a table of named command bodies into a Plugin whose handler looks a command up by name,
 * runs its body and turns a thrown std::exception into a rejection.
 */
#include "shell/plugins/plugin_command.h"

#include <glib.h>

#include <exception>
#include <memory>

namespace quorv::shell::plugins {

Plugin make_plugin(std::string name, std::vector<PluginCommand> commands, Plugin::Setup setup,
                   std::string init_script) {
  // Held by shared_ptr because copying a std::function copies its captures; copies of the handler
  // then use one table.
  auto table = std::make_shared<std::vector<PluginCommand>>(std::move(commands));
  return Plugin{
      .name = std::move(name),
      .handle =
          [table](const std::string& command, Invocation& invocation) {
            for (const PluginCommand& entry : *table) {
              if (entry.name != command) continue;
              try {
                entry.body(Call(invocation), invocation);
              } catch (const std::exception& e) {
                invocation.reply.reject(invocation.command + ": " + e.what());
              }
              // A body that threw has been answered too, so it counts as handled.
              return true;
            }
            return false;
          },
      .setup = std::move(setup),
      .init_script = std::move(init_script),
  };
}

std::string gerror_text(GError* error) {
  std::string text = error ? error->message : "unknown failure";
  if (error) g_error_free(error);
  return text;
}

}  // namespace quorv::shell::plugins
