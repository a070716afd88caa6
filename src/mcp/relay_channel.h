// The one-shot answer channel of a relayed tool call: the sending end waits in
// the table of pending calls, the receiving end with the connection thread.
#pragma once

#include <chrono>
#include <condition_variable>
#include <expected>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace quorv::mcp {

// The pages' answer (any JSON value) or a failure text.
using ToolCallOutcome = std::expected<nlohmann::json, std::string>;

namespace detail {
struct ChannelCore {
  std::mutex mutex;
  std::condition_variable changed;
  std::optional<ToolCallOutcome> outcome;  // guarded by mutex
  bool sender_gone = false;                // guarded by mutex
};
}  // namespace detail

class AnswerSender {
 public:
  explicit AnswerSender(std::shared_ptr<detail::ChannelCore> core) : core_(std::move(core)) {}
  AnswerSender(AnswerSender&&) noexcept = default;
  AnswerSender& operator=(AnswerSender&& other) noexcept {
    if (this != &other) {
      release();
      core_ = std::move(other.core_);
    }
    return *this;
  }
  AnswerSender(const AnswerSender&) = delete;
  AnswerSender& operator=(const AnswerSender&) = delete;
  ~AnswerSender() { release(); }

  // Never blocks; an outcome nobody waits for any more is simply kept until dropped.
  void send(ToolCallOutcome outcome) {
    if (!core_) return;
    {
      std::lock_guard<std::mutex> held(core_->mutex);
      if (!core_->outcome) core_->outcome = std::move(outcome);
    }
    release();
  }

 private:
  void release() {
    if (!core_) return;
    {
      std::lock_guard<std::mutex> held(core_->mutex);
      core_->sender_gone = true;
    }
    core_->changed.notify_all();
    core_.reset();
  }

  std::shared_ptr<detail::ChannelCore> core_;
};

class AnswerReceiver {
 public:
  explicit AnswerReceiver(std::shared_ptr<detail::ChannelCore> core) : core_(std::move(core)) {}

  // The outcome once sent (also when it was sent before the wait), or none when
  // `limit` passed or the sending end was dropped without an outcome.
  std::optional<ToolCallOutcome> wait_for(std::chrono::milliseconds limit) {
    std::unique_lock<std::mutex> held(core_->mutex);
    core_->changed.wait_for(held, limit, [this] { return core_->outcome || core_->sender_gone; });
    return std::move(core_->outcome);
  }

 private:
  std::shared_ptr<detail::ChannelCore> core_;
};

inline std::pair<AnswerSender, AnswerReceiver> make_answer_channel() {
  auto core = std::make_shared<detail::ChannelCore>();
  return {AnswerSender(core), AnswerReceiver(core)};
}

}  // namespace quorv::mcp
