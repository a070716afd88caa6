/*
 * Feeds text to brotli_compress in pieces and decodes the result under a byte limit, to pin down
 * the round trip, the room the output takes and the text of each refusal.
 */
#include "common/brotli_body.h"

#include <gtest/gtest.h>

#include <vector>

namespace quorv {
namespace {

// Compresses `pieces` handed over one at a time, as a framed message is.
std::string compress(std::vector<std::string> pieces) {
  size_t size = 0;
  for (const auto& piece : pieces) size += piece.size();
  size_t next = 0;
  return brotli_compress(
             [&]() -> std::string_view {
               // An empty view ends the input, so an empty piece before the last would look like
               // the end.
               return next < pieces.size() ? std::string_view(pieces[next++]) : std::string_view();
             },
             size)
      .value();
}

TEST(BrotliBody, PiecesRoundTripIntoRoomOfTheirSize) {
  std::string text;
  for (int i = 0; i < 20000; ++i) text += "{\"row\":" + std::to_string(i) + ",\"é\":\"\\\"\"},";
  const std::string coded = compress({"[", text, text, "]"});
  const std::string whole = "[" + text + text + "]";
  EXPECT_LT(coded.size(), whole.size() / 10);
  const std::string decoded = brotli_decompress(coded, whole.size()).value();
  EXPECT_TRUE(decoded == whole);
  // Held in room of its own size: nothing to spare beside a snapshot-sized body.
  EXPECT_EQ(decoded.capacity(), decoded.size());
  // No pieces at all still make a stream, and it decodes under a limit of zero.
  EXPECT_EQ(brotli_decompress(compress({}), 0).value(), "");
}

TEST(BrotliBody, RefusesTooMuchOutputAndBrokenStreams) {
  const std::string coded = compress({std::string(100'000, 'a')});
  // The limit is inclusive: 100,000 bytes fail at 99,999 and pass at 100,000.
  EXPECT_EQ(brotli_decompress(coded, 99'999).error(), "brotli: more than 99999 bytes decoded");
  EXPECT_TRUE(brotli_decompress(coded, 100'000));
  EXPECT_EQ(brotli_decompress(std::string_view(coded).substr(0, coded.size() - 1), 100'000).error(),
            "brotli: the stream ended early");
  EXPECT_EQ(brotli_decompress(coded + "x", 100'000).error(),
            "brotli: data after the end of the stream");
  EXPECT_TRUE(brotli_decompress("not brotli at all", 100).error().starts_with("brotli: "));
}

}  // namespace
}  // namespace quorv
