/*
 * Reads one request for the sync server by running the shared head and body readers with this
 * server's rules and error texts. The head comes first, then the check of its declared length,
 * then the body; the first failure ends the reading and its text goes back to the caller.
 */
#include "server/http_request.h"

namespace quorv {

// Built on the first call and kept for the life of the program, so the reference stays valid.
const HeadRules& sync_head_rules() {
  static const HeadRules rules{
      .method_case = MethodCase::Ascii,
      .read_failed = "read headers: ",
      .closed_early = "client closed before sending headers",
      .too_large = "header section too large",
      .too_many_lines = "too many header lines",
      .no_method = "missing method",
      .no_path = "missing path",
      .not_utf8 =
          [](const Utf8Error& error) {
            return "non-utf8 headers: invalid utf-8 sequence of " + std::to_string(error.length) +
                   " bytes from index " + std::to_string(error.index);
          },
  };
  return rules;
}

const BodyTexts& sync_body_texts() {
  static const BodyTexts texts{.read_failed = "read body: ",
                               .closed_early = "client closed mid-body"};
  return texts;
}

std::expected<void, std::string> check_body_length(const RequestHead& head) {
  // A body of exactly 33554432 bytes passes; one byte more is refused.
  if (head.content_length > kMaxBodyBytes)
    return std::unexpected("body too large (" + std::to_string(head.content_length) + " bytes)");
  return {};
}

std::expected<IncomingRequest, std::string> read_incoming_request(ByteSource& source) {
  auto head = read_request_head(source, sync_head_rules());
  if (!head) return std::unexpected(head.error());
  // Has to come before read_body, so that an oversized body is refused on its declared length
  // without being read.
  if (auto fits = check_body_length(*head); !fits) return std::unexpected(fits.error());
  auto body = read_body(source, *head, sync_body_texts());
  if (!body) return std::unexpected(body.error());
  // The head is taken apart only now because read_body still needed it whole.
  return IncomingRequest{std::move(head->method), std::move(head->path), std::move(head->headers),
                         std::move(*body)};
}

}  // namespace quorv
