#include "lib/dispatcher.h"

#include <exception>

#include "lib/core_commands.h"
#include "llm/llm_commands.h"
#include "mcp/commands.h"
#include "sync/sync_commands.h"

namespace quorv {

namespace {

// The application's names are 9 to 25 bytes long; anything else is not ours.
constexpr size_t kShortestName = 9;
constexpr size_t kLongestName = 25;

std::expected<CommandResult, std::string> run(const Command& command,
                                              shell::Invocation& invocation) {
  try {
    return command.body(Call(invocation));
  } catch (const std::exception& e) {
    return std::unexpected(std::string(command.name) + ": " + e.what());
  } catch (...) {
    return std::unexpected(std::string(command.name) + ": unknown failure");
  }
}

// Hands the result over: an answer may be a whole profile snapshot, never copied.
void answer(const shell::Reply& reply, std::expected<CommandResult, std::string> result) {
  if (result)
    std::move(*result).answer(reply);
  else
    reply.reject(result.error());
}

}  // namespace

const std::vector<Command>& command_table() {
  static const std::vector<Command> table = [] {
    std::vector<Command> all;
    for (auto* commands : {&core_commands, &mcp_commands, &llm_commands, &sync_commands}) {
      for (Command& command : (*commands)()) all.push_back(std::move(command));
    }
    return all;
  }();
  return table;
}

const Command* find_command(std::span<const Command> table, std::string_view name) {
  if (name.size() < kShortestName || name.size() > kLongestName) return nullptr;
  for (const Command& command : table) {
    if (command.name.size() == name.size() && command.name == name) return &command;
  }
  return nullptr;
}

bool dispatch_command(shell::Invocation invocation) {
  return dispatch_command(command_table(), std::move(invocation));
}

bool dispatch_command(std::span<const Command> table, shell::Invocation invocation) {
  const Command* command = find_command(table, invocation.command);
  if (!command) return false;
  if (command->runs_on == RunsOn::MainThread) {
    auto result = run(*command, invocation);
    invocation.args = shell::Json();  // what the call was given is not held beside its answer
    answer(invocation.reply, std::move(result));
    return true;
  }
  shell::Runtime& runtime = invocation.app->runtime();
  auto job = [command, invocation = std::move(invocation)]() mutable {
    auto result = run(*command, invocation);
    // Let go of the application before answering, so that whoever waits for the
    // answer holds the last reference and the application never ends on its own worker.
    invocation.app.reset();
    invocation.args = shell::Json();
    answer(invocation.reply, std::move(result));
  };
  if (command->runs_on == RunsOn::OwnThread)
    runtime.spawn_blocking(std::move(job));
  else
    runtime.spawn(std::move(job));
  return true;
}

}  // namespace quorv
