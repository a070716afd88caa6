// One outgoing POST to another device's sync server over plain HTTP. Each call
// has a fresh client: no proxy from the environment, no redirects, no
// "Expect: 100-continue", and an answer capped as the server caps a request:
// brotli-coded at its body limit, decoded or plain at what that may decode to.
#pragma once

#include <cstdint>
#include <expected>
#include <string>
#include <string_view>
#include <vector>

#include "peers/sync_messages.h"

namespace quorv {

struct HttpPost {
  std::string url;
  std::vector<std::string> headers;  // "Name: value"
  std::string_view body;
  long timeout_secs = 30;  // the whole exchange, connecting included
  // When set, the body is sent from here instead, a piece at a time.
  FramedMessage* framed_body = nullptr;
};

struct HttpAnswer {
  long status = 0;
  std::string body;
  // Empty when the whole body arrived; otherwise why it could not be read.
  std::string body_error;
};

// The answer once its head arrived, or the client's text when the request could
// not be sent or no head came in time.
std::expected<HttpAnswer, std::string> http_post(const HttpPost& request);

// "400 Bad Request": the status as a client renders it.
std::string status_text(long status);

}  // namespace quorv
