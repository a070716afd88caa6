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

// A command's success value: a JSON value, or JSON text that the command wrote
// itself because the pages rely on the order of an object's members.
class CommandResult {
 public:
  CommandResult(Json value) : value_(std::move(value)) {}
  CommandResult(std::nullptr_t) : value_(nullptr) {}
  static CommandResult written(std::string json_text) {
    CommandResult result(nullptr);
    result.text_ = std::move(json_text);
    result.written_ = true;
    return result;
  }
  void answer(const shell::Reply& reply) const {
    if (written_)
      reply.resolve_text(text_);
    else
      reply.resolve(value_);
  }

 private:
  Json value_;
  std::string text_;
  bool written_ = false;
};

using CommandBody = std::function<std::expected<CommandResult, std::string>(const Call&)>;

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
