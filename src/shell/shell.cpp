/*
 * Gathers plugins, hooks and the command handler into one Parts value, then uses it to route page
 * calls by command name. Registering a hook or handler again replaces the earlier one, while
 * plugins add up.
 */
#include "shell/shell.h"

namespace quorv::shell {

Builder::Builder() { parts_.state = std::make_shared<StateRegistry>(); }

Builder& Builder::plugin(Plugin plugin) {
  parts_.plugins.push_back(std::move(plugin));
  return *this;
}

Builder& Builder::on_window_event(WindowEventHook hook) {
  parts_.window_event = std::move(hook);
  return *this;
}

Builder& Builder::setup(SetupHook hook) {
  parts_.setup = std::move(hook);
  return *this;
}

Builder& Builder::invoke_handler(CommandHandler handler) {
  parts_.invoke = std::move(handler);
  return *this;
}

void route_invocation(const Builder::Parts& parts, const Context& context, Invocation invocation) {
  const std::string not_found = "Command " + invocation.command + " not found";
  constexpr std::string_view kPluginPrefix = "plugin:";
  if (invocation.command.starts_with(kPluginPrefix)) {
    std::string target = invocation.command.substr(kPluginPrefix.size());
    size_t bar = target.find('|');
    if (bar == std::string::npos) return invocation.reply.reject(not_found);
    // Checked before the plugin lookup: "plugin:sql|load" is tested as "sql|load", then split into
    // plugin "sql" and command "load".
    if (!context.grants(target))
      return invocation.reply.reject(invocation.command +
                                     " not allowed by the capability set of window main");
    std::string plugin_name = target.substr(0, bar);
    for (const Plugin& plugin : parts.plugins) {
      // A false answer lets the search go on to a later plugin of the same name.
      if (plugin.name == plugin_name && plugin.handle(target.substr(bar + 1), invocation)) return;
    }
    return invocation.reply.reject(not_found);
  }
  // Copied first, because the invocation is moved into the handler and a refusal must still be
  // answered.
  Reply reply = invocation.reply;
  if (!parts.invoke || !parts.invoke(std::move(invocation))) reply.reject(not_found);
}

}  // namespace quorv::shell
