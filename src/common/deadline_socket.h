// Reading and writing a blocking socket by a deadline: each call's own
// time-out is shortened once less than that is left, so that no single read
// or write can outlast the deadline, however slowly the peer trickles.
#pragma once

#include <chrono>
#include <expected>
#include <string>
#include <string_view>

#include "common/http_head.h"

namespace quorv {

using SteadyClock = std::chrono::steady_clock;

inline constexpr SteadyClock::time_point kNoDeadline = SteadyClock::time_point::max();

// What a failed call reports: `passed` once the deadline has gone by, else
// `cause` of the errno.
struct DeadlineTexts {
  std::string_view passed;
  std::string (*cause)(int code);
};

// Lowers the socket's time-out `option` (SO_RCVTIMEO or SO_SNDTIMEO) to what is
// left before `deadline` when that is less than `per_call`; the passed text
// once nothing is left.
std::expected<void, std::string> fit_to_deadline(int fd, int option,
                                                 SteadyClock::time_point deadline,
                                                 std::chrono::milliseconds per_call,
                                                 const DeadlineTexts& texts);

// The cause of a failed call: the deadline when it has passed, else the errno's text.
std::string deadline_failure(int code, SteadyClock::time_point deadline,
                             const DeadlineTexts& texts);

// Reads of a connected socket that all end by one deadline, which the owner
// may move (a request's head has a shorter one than the rest).
class DeadlineSource : public ByteSource {
 public:
  DeadlineSource(int fd, std::chrono::milliseconds per_call, SteadyClock::time_point deadline,
                 DeadlineTexts texts)
      : fd_(fd), per_call_(per_call), deadline_(deadline), texts_(texts) {}

  std::expected<size_t, std::string> read(char* buffer, size_t size) override;

  // Moves the deadline; reads get their own time-out back, which a nearer
  // deadline may have cut, and the next read cuts it again if it must.
  std::expected<void, std::string> set_deadline(SteadyClock::time_point deadline,
                                                DeadlineTexts texts);
  SteadyClock::time_point deadline() const { return deadline_; }

 private:
  int fd_;
  std::chrono::milliseconds per_call_;
  SteadyClock::time_point deadline_;
  DeadlineTexts texts_;
};

// After an answer that leaves part of the request unread: sends the end of
// the stream behind the answer, then reads and drops what the client still
// sends, for at most `linger`. Closing with unread bytes would reset the
// connection and could destroy the answer before the client has read it.
void drain_after_answer(int fd, std::chrono::milliseconds linger);

}  // namespace quorv
