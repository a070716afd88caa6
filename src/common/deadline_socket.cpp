/*
 * Keeps blocking socket calls within a deadline by adjusting the kernel's own time-out before each
 * wait. DeadlineSource::read first fits the time-out to what is left, then receives, and a failure
 * is worded according to whether the deadline has gone by. The drain after an answer uses the same
 * fitting to bound its reads.
 */
#include "common/deadline_socket.h"

#include <sys/socket.h>
#include <sys/time.h>

#include <cerrno>

#include "common/os_error.h"

namespace quorv {

namespace {

// Splits whole seconds from the rest: 2,500,000 microseconds become 2 s and 500,000 us.
timeval as_timeval(std::chrono::microseconds span) {
  return timeval{static_cast<time_t>(span.count() / 1'000'000),
                 static_cast<suseconds_t>(span.count() % 1'000'000)};
}

}  // namespace

std::expected<void, std::string> fit_to_deadline(int fd, int option,
                                                 SteadyClock::time_point deadline,
                                                 std::chrono::milliseconds per_call,
                                                 const DeadlineTexts& texts) {
  if (deadline == kNoDeadline) return {};
  // Rounded up, so that a fraction of a microsecond still counts as 1: a socket time-out of zero
  // would mean waiting without limit.
  const auto left = std::chrono::ceil<std::chrono::microseconds>(deadline - SteadyClock::now());
  if (left.count() <= 0) return std::unexpected(std::string(texts.passed));
  // The socket keeps the time-out it already has, which is why set_deadline has to put per_call_
  // back after an earlier cut.
  if (left >= per_call) return {};
  const timeval limit = as_timeval(left);
  if (::setsockopt(fd, SOL_SOCKET, option, &limit, sizeof limit) != 0)
    return std::unexpected(os_error_numbered(errno));
  return {};
}

std::string deadline_failure(int code, SteadyClock::time_point deadline,
                             const DeadlineTexts& texts) {
  // A timed-out call gives EAGAIN even when only the per-call limit ran out, so the clock decides
  // which text applies.
  if ((code == EAGAIN || code == EWOULDBLOCK) && SteadyClock::now() >= deadline)
    return std::string(texts.passed);
  return texts.cause(code);
}

std::expected<size_t, std::string> DeadlineSource::read(char* buffer, size_t size) {
  if (auto fitted = fit_to_deadline(fd_, SO_RCVTIMEO, deadline_, per_call_, texts_); !fitted)
    return std::unexpected(fitted.error());
  for (;;) {
    ssize_t got = ::recv(fd_, buffer, size, 0);
    if (got >= 0) return static_cast<size_t>(got);
    if (errno != EINTR) return std::unexpected(deadline_failure(errno, deadline_, texts_));
  }
}

std::expected<void, std::string> DeadlineSource::set_deadline(SteadyClock::time_point deadline,
                                                              DeadlineTexts texts) {
  deadline_ = deadline;
  texts_ = texts;
  const timeval limit = as_timeval(per_call_);
  if (::setsockopt(fd_, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit) != 0)
    return std::unexpected(os_error_numbered(errno));
  return {};
}

void drain_after_answer(int fd, std::chrono::milliseconds linger) {
  if (::shutdown(fd, SHUT_WR) != 0) return;
  const auto until = SteadyClock::now() + linger;
  const DeadlineTexts ignored{"", os_error};
  char scratch[8192];
  // Each wait is cut to what is left of the linger, so the drain ends with it.
  constexpr auto kLongerThanAnyLinger = std::chrono::hours(24);
  // An interrupted read comes back here and is fitted again; end of stream, a time-out or another
  // error ends the drain.
  while (fit_to_deadline(fd, SO_RCVTIMEO, until, kLongerThanAnyLinger, ignored)) {
    ssize_t got = ::recv(fd, scratch, sizeof scratch, 0);
    if (got == 0 || (got < 0 && errno != EINTR)) return;
  }
}

}  // namespace quorv
