// The host's single command handler: matches the application's command names,
// runs main-thread commands at once and spawns the others on the runtime.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "shell/command.h"

namespace quorv {

// Every application command, from each service's own list.
const std::vector<Command>& command_table();

// The table entry named exactly `name`, or null.
const Command* find_command(std::span<const Command> table, std::string_view name);

// Handles one invocation. Returns false when the name is not an application
// command; the shell then answers "Command <name> not found".
bool dispatch_command(shell::Invocation invocation);
bool dispatch_command(std::span<const Command> table, shell::Invocation invocation);

}  // namespace quorv
