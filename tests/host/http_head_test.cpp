#include "common/http_head.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>

#include "mcp/http.h"
#include "server/http_request.h"

namespace quorv {
namespace {

// Hands out the given pieces one read at a time, then the peer's close.
class Pieces : public ByteSource {
 public:
  explicit Pieces(std::deque<std::string> pieces) : pieces_(std::move(pieces)) {}
  std::expected<size_t, std::string> read(char* buffer, size_t size) override {
    if (pieces_.empty()) return size_t{0};
    if (pieces_.front() == "<fail>") return std::unexpected(std::string("reset"));
    const std::string& next = pieces_.front();
    size_t count = std::min(size, next.size() - taken_);
    std::copy_n(next.data() + taken_, count, buffer);
    taken_ += count;
    if (taken_ == next.size()) {
      pieces_.pop_front();
      taken_ = 0;
    }
    return count;
  }

 private:
  std::deque<std::string> pieces_;
  size_t taken_ = 0;  // bytes of the front piece already handed out
};

struct HeadCase {
  const char* name;
  std::deque<std::string> pieces;
  std::string sync_error;  // with the sync server's rules
  std::string mcp_error;   // with the AI-access endpoint's rules
};

std::string head_error(const HeadCase& c, const HeadRules& rules) {
  Pieces source(c.pieces);
  auto head = read_request_head(source, rules);
  return head ? "accepted " + head->method + " " + head->path : head.error();
}

// The head of `size` bytes whose empty line ends in its last byte.
std::string head_of(size_t size) {
  std::string head = "GET /x HTTP/1.1\r\nX-Fill: ";
  return head + std::string(size - head.size() - 4, 'x') + "\r\n\r\n";
}

// A request line and `count` one-byte header lines, without the empty line.
std::string header_lines(size_t count) {
  std::string head = "GET /x HTTP/1.1\r\n";
  for (size_t i = 0; i < count; ++i) head += "X\r\n";
  return head;
}

const HeadCase kHeadCases[] = {
    {"closed_at_once", {}, "client closed before sending headers", "client closed early"},
    {"closed_mid_head",
     {"GET / HTTP/1.1\r\n"},
     "client closed before sending headers",
     "client closed early"},
    {"read_fails", {"GET / HT", "<fail>"}, "read headers: reset", "read: reset"},
    {"no_method", {"\r\n\r\n"}, "missing method", "no method"},
    {"no_path", {"GET\r\n\r\n"}, "missing path", "no path"},
    {"not_utf8",
     {"GET /\xE0\x80\x80 HTTP/1.1\r\n\r\n"},
     "non-utf8 headers: invalid utf-8 sequence of 3 bytes from index 5",
     "invalid utf-8 sequence at byte 5"},
    {"long_s_method",
     {"po\xC5\xBFt /mcp\r\n\r\n"},
     "accepted PO\xC5\xBFT /mcp",
     "accepted POST /mcp"},
    // Both limits hold for the head itself, and a head that passes either is
    // refused as soon as it has, before the rest comes.
    {"bytes_at_limit", {head_of(kMaxHeadBytes + 4)}, "accepted GET /x", "accepted GET /x"},
    {"bytes_over_limit",
     {head_of(kMaxHeadBytes + 5)},
     "header section too large",
     "headers too large"},
    {"unended_bytes_at_limit",
     {std::string(kMaxHeadBytes + 3, 'a'), "<fail>"},
     "read headers: reset",
     "read: reset"},
    {"unended_bytes_over_limit",
     {std::string(kMaxHeadBytes + 4, 'a'), "<fail>"},
     "header section too large",
     "headers too large"},
    {"lines_at_limit",
     {header_lines(kMaxHeaderLines) + "\r\n"},
     "accepted GET /x",
     "accepted GET /x"},
    {"lines_over_limit",
     {header_lines(kMaxHeaderLines + 1) + "\r\n"},
     "too many header lines",
     "too many header lines"},
    {"unended_lines_at_limit",
     {header_lines(kMaxHeaderLines), "<fail>"},
     "read headers: reset",
     "read: reset"},
    {"unended_lines_over_limit",
     {header_lines(kMaxHeaderLines + 1), "<fail>"},
     "too many header lines",
     "too many header lines"},
};

class SharedHeadReader : public ::testing::TestWithParam<HeadCase> {};

TEST_P(SharedHeadReader, EachEndpointGivesItsOwnText) {
  const HeadCase& c = GetParam();
  EXPECT_EQ(head_error(c, sync_head_rules()), c.sync_error);
  EXPECT_EQ(head_error(c, mcp::mcp_head_rules()), c.mcp_error);
}

INSTANTIATE_TEST_SUITE_P(Heads, SharedHeadReader, ::testing::ValuesIn(kHeadCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Header names and values lose the white space at their ends, Unicode's
// included, and keep what is inside and any other character at an end.
TEST(SharedHeadReader, TrimsHeaderNamesAndValuesAtTheirEndsOnly) {
  const std::pair<std::string, std::string> cases[] = {
      {"X-A: plain", "plain"},
      {"X-A:\t two  words \t", "two  words"},
      {"X-A:\xE3\x80\x80wide\xC2\xA0\xE2\x80\xAF", "wide"},
      {"X-A: caf\xC3\xA9", "caf\xC3\xA9"},
      {"X-A: \xC3\xA9t\xC3\xA9 \xE2\x80\x83", "\xC3\xA9t\xC3\xA9"},
      {"X-A: \xE2\x80\x83 ", ""},
      {"X-A:", ""},
      {" X-A : padded", "padded"},
  };
  for (const auto& [line, value] : cases) {
    Pieces source({"GET / HTTP/1.1\r\n" + line + "\r\n\r\n"});
    auto head = read_request_head(source, mcp::mcp_head_rules());
    ASSERT_TRUE(head) << head.error();
    ASSERT_EQ(head->headers.size(), 1u) << line;
    EXPECT_EQ(head->headers[0].first, "x-a") << line;
    EXPECT_EQ(head->headers[0].second, value) << line;
  }
}

TEST(SharedBodyReader, DiscardingReadsTheDeclaredLengthOnly) {
  Pieces source({"POST /sync HTTP/1.1\r\nContent-Length: 20000\r\n\r\nabc",
                 std::string(19'997, 'b') + "next"});
  auto head = read_request_head(source, sync_head_rules());
  ASSERT_TRUE(head) << head.error();
  ASSERT_TRUE(discard_body(source, *head, sync_body_texts()));
  char rest[8] = {};
  EXPECT_EQ(source.read(rest, sizeof rest).value(), 4u);
  EXPECT_EQ(std::string(rest), "next");

  Pieces cut({"POST /sync HTTP/1.1\r\nContent-Length: 9\r\n\r\nabc"});
  auto short_head = read_request_head(cut, sync_head_rules());
  ASSERT_TRUE(short_head);
  EXPECT_EQ(discard_body(cut, *short_head, sync_body_texts()).error(), "client closed mid-body");
}

}  // namespace
}  // namespace quorv
