// One command call from a page: its name, its argument object and the reply
// channel, which is answered exactly once whatever the callers do.
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <string>

#include "shell/app_handle.h"

namespace quorv::shell {

class Reply {
 public:
  using Sink = std::function<void(bool ok, std::string json_or_error)>;
  explicit Reply(Sink sink);

  // The first answer is delivered; later ones are dropped.
  void resolve(const Json& value) const;
  // Delivers JSON text that the command wrote itself, unchanged.
  void resolve_text(std::string json_text) const;
  void reject(const std::string& error) const;
  bool answered() const { return state_->done.load(); }

 private:
  struct State {
    Sink sink;
    std::atomic<bool> done{false};
    // A call whose every holder went away unanswered still gets its one answer.
    ~State() {
      if (!done.exchange(true) && sink) sink(false, "the command ended without an answer");
    }
  };
  std::shared_ptr<State> state_;
};

struct Invocation {
  std::string command;
  Json args;  // the page's argument object
  Reply reply;
  std::shared_ptr<AppHandle> app;
};

}  // namespace quorv::shell
