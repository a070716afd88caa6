// One application command as a service declares it: its name, where it runs
// and its body. The dispatcher in lib/ gathers every service's table.
#pragma once

#include <expected>
#include <functional>
#include <string>
#include <string_view>
#include <tuple>

#include "shell/call.h"

namespace quorv {

// Where a command's body runs: at once on the main thread, on the fixed pool
// of task workers, or on a thread of its own for a body that waits (a whole
// download, a call to a peer that may stay silent, a generation waiting for
// its turn), so that waiting never takes a task worker from the quick commands.
enum class RunsOn { MainThread, Task, OwnThread };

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
  void answer(const shell::Reply& reply) && {
    if (written_)
      reply.resolve_text(std::move(text_));
    else
      reply.resolve(value_);
  }

 private:
  Json value_;
  std::string text_;
  bool written_ = false;
};

using CommandAnswer = std::expected<CommandResult, std::string>;
using CommandBody = std::function<CommandAnswer(const Call&)>;

struct Command {
  std::string_view name;
  RunsOn runs_on;
  CommandBody body;  // extracts its arguments in table order, then does the work
};

// Every one of `parts`, or the error of the first that failed in the order
// given: a body reads all its arguments in one step.
//   auto args = all_args(call.string("pin"), call.state<PeerStore>("peerStore"));
//   if (!args) return std::unexpected(args.error());
//   auto& [pin, store] = *args;
template <class... T>
std::expected<std::tuple<T...>, std::string> all_args(std::expected<T, std::string>... parts) {
  const std::string* error = nullptr;
  ((error == nullptr && !parts ? (void)(error = &parts.error()) : (void)0), ...);
  if (error) return std::unexpected(*error);
  return std::tuple<T...>(std::move(*parts)...);
}

// The answer of work that gives nothing back: null, or its error text.
inline CommandAnswer null_or_error(const std::expected<void, std::string>& outcome) {
  if (!outcome) return std::unexpected(outcome.error());
  return nullptr;
}

}  // namespace quorv
