// The host's single command handler: matches the application's command names,
// runs main-thread commands at once and spawns task commands on the runtime.
#pragma once

#include <expected>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "lib/call.h"

namespace quorv {

enum class RunsOn { MainThread, Task };

using CommandBody = std::function<std::expected<Json, std::string>(const Call&)>;

struct Command {
  std::string_view name;
  RunsOn runs_on;
  CommandBody body;  // extracts its arguments in table order, then does the work
};

// Every application command, from each service's own list.
const std::vector<Command>& command_table();

// The table entry named exactly `name`, or null.
const Command* find_command(std::span<const Command> table, std::string_view name);

// Handles one invocation. Returns false when the name is not an application
// command; the shell then answers "Command <name> not found".
bool dispatch_command(shell::Invocation invocation);
bool dispatch_command(std::span<const Command> table, shell::Invocation invocation);

}  // namespace quorv
