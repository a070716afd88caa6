/*
 * Reads one HTTP request from an accepted socket, routes it and writes one JSON answer. serve sets
 * the time limits, reads the head and builds an Exchange, whose route picks the handler; the
 * Answer it gives goes to write_answer. Head bytes and bodies that are kept are charged to the
 * connection's place at the gate. handle_sync_connection wraps all this and releases the place,
 * the state and the socket in a fixed order, whether serve returns or throws.
 */
#include "server/sync_connection.h"

#include <sys/socket.h>
#include <sys/time.h>

#include <cerrno>
#include <nlohmann/json.hpp>
#include <variant>

#include "common/brotli_body.h"
#include "common/deadline_socket.h"
#include "common/os_error.h"
#include "server/http_request.h"
#include "server/pair_exchange.h"
#include "server/sync_exchange.h"
#include "server/sync_server_state.h"

namespace quorv {

namespace {

using Clock = ConnectionGate::Clock;
using Unit = std::expected<void, std::string>;

// Limits a single wait on the socket; the deadlines limit the sum of them.
constexpr auto kPerCall = std::chrono::seconds(kConnectionTimeoutSecs);
// How long a refused client may go on sending before the connection closes.
constexpr auto kRefusalLinger = std::chrono::seconds(2);

// The two differ only in the text for a passed deadline, so the log tells which one ran out.
constexpr DeadlineTexts kWholeDeadline{kDeadlinePassed, os_error_numbered};
constexpr DeadlineTexts kHeadDeadline{kHeadDeadlinePassed, os_error_numbered};

Unit set_timeout(int fd, int option, std::string_view step) {
  timeval limit{kConnectionTimeoutSecs, 0};
  if (::setsockopt(fd, SOL_SOCKET, option, &limit, sizeof limit) != 0)
    return std::unexpected(std::string(step) + ": " + os_error_numbered(errno));
  return {};
}

std::string_view reason_phrase(uint16_t status) {
  switch (status) {
    case 200:
      return "OK";
    case 400:
      return "Bad Request";
    case 401:
      return "Unauthorized";
    case 404:
      return "Not Found";
    case 413:
      return "Content Too Large";
    case 431:
      return "Request Header Fields Too Large";
    default:
      return "Error";
  }
}

// Sends all the bytes or fails with `step` before the cause. The socket's timeout is fitted to the
// deadline before each send, so a client that reads a little at a time cannot stretch the answer
// past it.
Unit write_all(int fd, std::string_view bytes, std::string_view step, Clock::time_point deadline) {
  while (!bytes.empty()) {
    if (auto fitted = fit_to_deadline(fd, SO_SNDTIMEO, deadline, kPerCall, kWholeDeadline); !fitted)
      return std::unexpected(std::string(step) + ": " + fitted.error());
    // MSG_NOSIGNAL turns a write to a closed connection into an error; the SIGPIPE it would
    // otherwise raise ends the process by default.
    ssize_t sent = ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (sent < 0 && errno == EINTR) continue;
    if (sent <= 0)
      return std::unexpected(std::string(step) + ": " +
                             (sent == 0 ? std::string("failed to write whole buffer")
                                        : deadline_failure(errno, deadline, kWholeDeadline)));
    // A send may take only part: of 1000 bytes offered with 400 taken, the last 600 go round
    // again.
    bytes.remove_prefix(static_cast<size_t>(sent));
  }
  return {};
}

// The body is either finished text or a shared snapshot with its frame; write_answer tells them
// apart by whether the snapshot is set.
struct Answer {
  uint16_t status;
  AnswerBody body;
};

Answer whole(uint16_t status, std::string text) { return {status, {std::move(text), {}, {}}}; }

// `length` counts the bytes that follow on the wire, so for a brotli answer it is the compressed
// size.
Unit write_head(int fd, uint16_t status, size_t length, Clock::time_point deadline,
                bool brotli = false) {
  const std::string head =
      "HTTP/1.1 " + std::to_string(status) + " " + std::string(reason_phrase(status)) +
      "\r\nContent-Type: application/json\r\n" +
      (brotli ? "Content-Encoding: " + std::string(kBrotliCoding) + "\r\n" : std::string()) +
      "Content-Length: " + std::to_string(length) + "\r\nConnection: close\r\n\r\n";
  return write_all(fd, head, "write headers", deadline);
}

Unit write_answer(int fd, const Answer& answer, Clock::time_point deadline) {
  const AnswerBody& body = answer.body;
  if (!body.snapshot) return write_sync_response(fd, answer.status, body.text, deadline);
  if (body.brotli) {
    FramedMessage source(body.frame, body.snapshot->data);
    // Out of memory for the compressed copy: the plain answer still goes.
    if (auto coded = brotli_compress([&] { return source.next(); }, source.size())) {
      // The length goes out ahead of the body, which is why the compressed copy has to be complete
      // before the head is written.
      if (auto written = write_head(fd, answer.status, coded->size(), deadline, true); !written)
        return written;
      return write_all(fd, *coded, "write body", deadline);
    }
  }
  // Starts from a message of its own, because a failed compression may already have drawn pieces
  // from the other one.
  FramedMessage message(body.frame, body.snapshot->data);
  if (auto written = write_head(fd, answer.status, message.size(), deadline); !written)
    return written;
  // The pieces are sent as they come rather than joined into another full copy; an empty piece
  // marks the end.
  for (std::string_view piece = message.next(); !piece.empty(); piece = message.next()) {
    if (auto written = write_all(fd, piece, "write body", deadline); !written) return written;
  }
  return {};
}

// One request on one connection: its source, its place at the gate, its deadline.
struct Exchange {
  DeadlineSource& source;
  ConnectionGate::Place& place;
  Clock::time_point deadline;
  SyncServerState& state;
  const SocketAddress& peer;

  // The body, once the shared budget has room for it.
  std::expected<std::string, std::string> body(RequestHead& head) {
    // Body bytes that arrived with the head were charged while it was read, so only the rest is
    // taken: of 1000 bytes with 300 already here, 700. The minimum keeps the subtraction from
    // wrapping when more than the body has arrived.
    const uint64_t held = std::min<uint64_t>(head.leftover.size(), head.content_length);
    if (!place.take_bytes(static_cast<size_t>(head.content_length - held), deadline))
      return std::unexpected(sync_body_texts().read_failed + kDeadlinePassed);
    auto body = read_body(source, head, sync_body_texts());
    // A failed read is not marked here; serve then asks the place whether the gate cut the
    // connection off.
    if (body) place.request_read();
    return body;
  }

  // The answer given without the body, which is read and let go.
  std::expected<Answer, std::string> without_body(RequestHead& head, Answer answer) {
    // Unlike body(), this takes no room from the shared budget for what it reads.
    if (auto read = discard_body(source, head, sync_body_texts()); !read)
      return std::unexpected(read.error());
    place.request_read();
    return answer;
  }

  // The sender is looked up from the headers alone, before any room is taken for the body. The
  // signature covers the body, so handle_sync_request checks it afterwards. Refusals go out with
  // status 200 and `success` false in the JSON.
  std::expected<Answer, std::string> sync(RequestHead& head) {
    auto sender = identify_sender(head.headers, state);
    if (!sender) return std::unexpected(sender.error());
    // Nobody we know: nothing of the body is worth holding, but a peer that
    // sends all of it before reading still gets its answer.
    if (auto* refused = std::get_if<SyncResponse>(&*sender))
      return without_body(head, whole(200, write_sync_response(*refused)));
    auto body_bytes = body(head);
    if (!body_bytes) return std::unexpected(body_bytes.error());
    auto answer =
        handle_sync_request(std::move(std::get<SyncSender>(*sender)), std::move(*body_bytes),
                            sync_codings(head.headers), peer, state);
    if (!answer) return std::unexpected(answer.error());
    return Answer{200, std::move(*answer)};
  }

  std::expected<Answer, std::string> pair(RequestHead& head) {
    auto body_bytes = body(head);
    if (!body_bytes) return std::unexpected(body_bytes.error());
    auto response = handle_pair_request(*body_bytes, peer, state);
    if (!response) return std::unexpected(response.error());
    // Unlike a refused sync, a refused pairing shows in the status too.
    return whole(response->success ? 200 : 400, write_pair_response(*response));
  }

  // Method and path must both match exactly, so a GET of /sync is answered 404.
  std::expected<Answer, std::string> route(RequestHead& head) {
    if (head.method == "POST" && head.path == "/sync") return sync(head);
    if (head.method == "POST" && head.path == "/pair") return pair(head);
    if (head.method == "GET" && head.path == "/healthz")
      return without_body(head, whole(200, R"({"ok":true})"));
    return without_body(head, whole(404, R"({"error":"not found"})"));
  }
};

// Answers a request over one of the limits with its own error text, lets the
// rest of it go, and gives back that text for the log.
Unit refuse(int fd, uint16_t status, const std::string& error, Clock::time_point deadline) {
  const std::string body = nlohmann::json{{"error", error}}.dump();
  // Closing with unread input can make TCP reset the connection and lose the answer before the
  // client reads it, so the input is drained for a short while first. If the answer could not be
  // written, there is nothing to wait for.
  if (write_sync_response(fd, status, body, deadline)) drain_after_answer(fd, kRefusalLinger);
  return std::unexpected(error);
}

Unit serve(int fd, SyncServerState& state, ConnectionGate::Place& place) {
  // Both deadlines run from this moment, so time spent on the head comes out of the whole.
  const Clock::time_point start = Clock::now();
  const Clock::time_point deadline = start + state.limits.connection_deadline;
  if (auto set = set_timeout(fd, SO_RCVTIMEO, "set_read_timeout"); !set) return set;
  if (auto set = set_timeout(fd, SO_SNDTIMEO, "set_write_timeout"); !set) return set;
  sockaddr_storage remote{};
  socklen_t size = sizeof remote;
  if (::getpeername(fd, reinterpret_cast<sockaddr*>(&remote), &size) != 0)
    return std::unexpected("peer_addr: " + os_error_numbered(errno));
  const SocketAddress peer = address_text(remote);
  // The head has a short deadline of its own, within the whole one.
  const Clock::time_point head_deadline = start + state.limits.head_deadline;
  // The earlier deadline applies while the head is read, together with the text that belongs to
  // it.
  DeadlineSource source(fd, kPerCall, std::min(head_deadline, deadline),
                        head_deadline < deadline ? kHeadDeadline : kWholeDeadline);
  // Head bytes count against the shared budget as they arrive.
  auto head = read_request_head(source, sync_head_rules(), [&](size_t count) -> Unit {
    if (!place.take_bytes(count, source.deadline()))
      return std::unexpected(sync_head_rules().read_failed + kDeadlinePassed);
    return {};
  });
  // Only a head over its limits gets an answer; any other failure to read it ends the connection
  // without one.
  if (!head && sync_head_rules().over_limit(head.error()))
    return refuse(fd, 431, head.error(), deadline);
  // A read broken by the gate fails with an error of its own, so the place is asked first in order
  // to log the real cause.
  if (!head) return std::unexpected(place.cut_off() ? kCutOff : head.error());
  place.head_read();
  // Checked before the body is read or charged, so a declared length over the limit costs no room
  // in the budget.
  if (auto fits = check_body_length(*head); !fits) return refuse(fd, 413, fits.error(), deadline);
  // The rest of the request is no longer bound by the head's shorter deadline.
  if (auto moved = source.set_deadline(deadline, kWholeDeadline); !moved)
    return std::unexpected(moved.error());
  Exchange exchange{source, place, deadline, state, peer};
  auto answer = exchange.route(*head);
  if (!answer) return std::unexpected(place.cut_off() ? kCutOff : answer.error());
  return write_answer(fd, *answer, deadline);
}

}  // namespace

std::expected<void, std::string> write_sync_response(int fd, uint16_t status, std::string_view body,
                                                     Clock::time_point deadline) {
  if (auto written = write_head(fd, status, body.size(), deadline); !written) return written;
  return write_all(fd, body, "write body", deadline);
}

std::expected<void, std::string> handle_sync_connection(Socket stream,
                                                        std::shared_ptr<SyncServerState> state,
                                                        ConnectionGate::Place place) {
  // Kept in a variable so that the releases below come before the return. The state is let go
  // before the socket closes, so once the client sees the end of the connection, this thread no
  // longer holds the state.
  std::expected<void, std::string> result;
  try {
    result = serve(stream.fd(), *state, place);
  } catch (...) {
    // Release the state, then close, on the unwinding path too.
    place.request_read();
    state.reset();
    stream.close();
    throw;
  }
  // Never cut off once its socket may be another's.
  place.request_read();
  state.reset();
  stream.close();
  return result;
}

}  // namespace quorv
