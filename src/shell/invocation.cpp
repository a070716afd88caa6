/*
 * Passes a command's answer to its sink once: copies of a reply share one flag, and its atomic
 * exchange picks the winner among concurrent callers.
 */
#include "shell/invocation.h"

namespace quorv::shell {

Reply::Reply(Sink sink) : state_(std::make_shared<State>()) { state_->sink = std::move(sink); }

void Reply::resolve(const Json& value) const {
  if (state_->done.exchange(true)) return;
  // The replace handler turns invalid UTF-8 into U+FFFD; the default one would throw after `done`
  // was already set.
  state_->sink(true, value.dump(-1, ' ', false, Json::error_handler_t::replace));
}

void Reply::resolve_text(std::string json_text) const {
  if (state_->done.exchange(true)) return;
  state_->sink(true, std::move(json_text));
}

void Reply::reject(const std::string& error) const {
  if (state_->done.exchange(true)) return;
  state_->sink(false, error);
}

}  // namespace quorv::shell
