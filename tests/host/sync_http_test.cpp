/*
 * Feeds the request reader scripted byte pieces instead of a socket and checks the parsed method,
 * path, headers and body, or the exact error text. A test lists its pieces, and read_pieces wraps
 * them in a source that returns at most one piece per read, so the test decides where the reads
 * split. An exhausted list reads as the peer's close, and the piece "<fail>" as a read error. The
 * length parser is also called directly, without a source.
 */
#include <gtest/gtest.h>

#include <deque>

#include "server/http_request.h"

namespace quorv {
namespace {

// Hands out the given pieces one read at a time, then the peer's close.
class Pieces : public ByteSource {
 public:
  explicit Pieces(std::deque<std::string> pieces) : pieces_(std::move(pieces)) {}
  std::expected<size_t, std::string> read(char* buffer, size_t size) override {
    if (pieces_.empty()) return size_t{0};
    const std::string& next = pieces_.front();
    if (next == "<fail>") return std::unexpected(std::string("Connection reset by peer"));
    // A piece larger than the buffer goes out over several reads, with taken_ marking how far it
    // got. An empty piece would return 0 and look like the close, so the scripts hold none.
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

std::expected<IncomingRequest, std::string> read_pieces(std::deque<std::string> pieces) {
  Pieces source(std::move(pieces));
  return read_incoming_request(source);
}

TEST(SyncHttp, HeaderBlockSplitAcrossReadsIsFoundOnce) {
  // The blank line's "\r\n\r\n" is spread over four pieces, and the first body bytes arrive with
  // its last byte.
  auto request = read_pieces({"post /sync HTTP/1.1\r\nX-Quorv-Auth:  a:b \r\nCONTENT-length: +4\r",
                              "\n", "\r", "\nbo", "dy and more"});
  ASSERT_TRUE(request) << request.error();
  EXPECT_EQ(request->method, "POST");
  EXPECT_EQ(request->path, "/sync");
  ASSERT_EQ(request->headers.size(), 2u);
  EXPECT_EQ(request->headers[0], (std::pair<std::string, std::string>("x-quorv-auth", "a:b")));
  EXPECT_EQ(request->headers[1].first, "content-length");
  EXPECT_EQ(request->body, "body");  // exactly the declared length
}

TEST(SyncHttp, ContentLengthValues) {
  const std::pair<const char*, uint64_t> cases[] = {
      {"42", 42},
      {"+42", 42},
      {"", 0},
      {"+", 0},
      {"-1", 0},
      {"4.2", 0},
      {"4a", 0},
      {" 4", 0},
      {"18446744073709551615", UINT64_MAX},
      {"18446744073709551616", 0},
  };
  for (const auto& [text, value] : cases) EXPECT_EQ(parse_content_length(text), value) << text;
}

TEST(SyncHttp, LastContentLengthCounts) {
  // The later length, 2, wins. With 9 the six bytes sent would run out and the read would fail.
  auto request =
      read_pieces({"POST /pair HTTP/1.1\r\nContent-Length: 9\r\nContent-Length: 2\r\n\r\nabcdef"});
  ASSERT_TRUE(request);
  EXPECT_EQ(request->body, "ab");
}

TEST(SyncHttp, RequestLinesAndWhiteSpace) {
  auto bare = read_pieces({"GET /healthz\r\n\r\n"});
  ASSERT_TRUE(bare);
  EXPECT_EQ(bare->method, "GET");
  EXPECT_EQ(bare->path, "/healthz");
  // The no-break space and the em space separate words as ASCII blanks do, and a header line
  // without a colon is dropped.
  auto unicode = read_pieces({"  get\u00A0\u2003/x\tHTTP/1.0\r\nno colon line\r\n\r\n"});
  ASSERT_TRUE(unicode);
  EXPECT_EQ(unicode->method, "GET");
  EXPECT_EQ(unicode->path, "/x");
  EXPECT_TRUE(unicode->headers.empty());
}

TEST(SyncHttp, FailuresGiveTheConnectionsTexts) {
  // Bare line feeds do not end a head, so that case runs into the close. The bad byte's index
  // counts from the start of the head: "GET /" fills 0 to 4. The length 33554433 is one over the
  // limit and is refused although no body follows.
  const std::pair<std::deque<std::string>, std::string> cases[] = {
      {{}, "client closed before sending headers"},
      {{"GET / HTTP/1.1\r\n"}, "client closed before sending headers"},
      {{"GET / HTTP/1.1\n\n"}, "client closed before sending headers"},
      {{"GET / HT", "<fail>"}, "read headers: Connection reset by peer"},
      {{"\r\n\r\n"}, "missing method"},
      {{"GET\r\n\r\n"}, "missing path"},
      {{"GET /\xff HTTP/1.1\r\n\r\n"},
       "non-utf8 headers: invalid utf-8 sequence of 1 bytes from index 5"},
      {{"POST /sync HTTP/1.1\r\nContent-Length: 33554433\r\n\r\n"},
       "body too large (33554433 bytes)"},
      {{"POST /sync HTTP/1.1\r\nContent-Length: 10\r\n\r\nabc"}, "client closed mid-body"},
      {{"POST /sync HTTP/1.1\r\nContent-Length: 10\r\n\r\nabc", "<fail>"},
       "read body: Connection reset by peer"},
  };
  for (const auto& [pieces, text] : cases) {
    auto request = read_pieces(pieces);
    ASSERT_FALSE(request) << text;
    EXPECT_EQ(request.error(), text);
  }
}

TEST(SyncHttp, BodyLimitIsInclusive) {
  std::string head = "POST /sync HTTP/1.1\r\nContent-Length: 33554432\r\n\r\n";
  auto request = read_pieces({head, std::string(kMaxBodyBytes, 'x')});
  ASSERT_TRUE(request) << request.error();
  EXPECT_EQ(request->body.size(), kMaxBodyBytes);
}

}  // namespace
}  // namespace quorv
