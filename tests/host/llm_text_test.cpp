/*
 * Checks the language-model helpers that need no application, model or network. Utf8Stream holds
 * back an incomplete character until a later piece completes or breaks it; the other functions
 * turn plain inputs into a prompt, a limit, a percentage, a digest or a phrase. Tables pair inputs
 * with expected results, often on both sides of a boundary.
 */
#include <gtest/gtest.h>

#include "llm/download.h"
#include "llm/generate.h"
#include "llm/http_reason.h"
#include "llm/utf8_stream.h"

namespace quorv::llm {
namespace {

TEST(Utf8Stream, CharactersSplitAcrossPiecesComeOutWhole) {
  const struct {
    std::vector<std::string> pieces;
    std::vector<std::string> outputs;
  } cases[] = {
      {{"ab", "c"}, {"ab", "c"}},
      {{"\xE2", "\x82", "\xAC!"}, {"", "", "\xE2\x82\xAC!"}},  // € in three pieces
      {{"\xF0\x9F", "\x98\x80"}, {"", "\xF0\x9F\x98\x80"}},    // 😀 in two
      {{"\xEF\xBB", "\xBFhi"}, {"", "hi"}},                    // leading BOM dropped
      {{"hi\xEF\xBB\xBF"}, {"hi\xEF\xBB\xBF"}},                // a later BOM is text
      {{"\xEF", "x"}, {"", "\xEF\xBF\xBDx"}},                  // broken start of a BOM
      {{"a\xFF", "b"}, {"a\xEF\xBF\xBD", "b"}},                // invalid byte
      {{"\xE2\x82", "A"},
       {"",
        "\xEF\xBF\xBD"
        "A"}},                                                       // character cut short
      {{"\xED\xA0\x80"}, {"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"}},  // surrogate half
  };
  for (const auto& c : cases) {
    // A case needs a new stream, since held-back bytes and the start-of-text BOM rule carry over
    // from piece to piece.
    Utf8Stream stream;
    for (size_t i = 0; i < c.pieces.size(); ++i)
      EXPECT_EQ(stream.feed(c.pieces[i]), c.outputs[i])
          << "piece " << i << " of case " << c.pieces[0];
  }
}

TEST(Utf8Stream, LossyConversionAndBlankTest) {
  EXPECT_EQ(utf8_lossy("/tmp/a\xFF"), "/tmp/a\xEF\xBF\xBD");
  EXPECT_TRUE(is_valid_utf8("caf\xC3\xA9"));
  EXPECT_FALSE(is_valid_utf8("caf\xC3"));
  // The last entry is a no-break space and an ideographic space: blank covers Unicode white space,
  // not just ASCII.
  for (const char* blank : {"", " ", "\t\n\r ", "\xC2\xA0\xE3\x80\x80"})
    EXPECT_TRUE(is_blank(blank)) << blank;
  for (const char* text : {"x", " x ", "\xC3\xA9"}) EXPECT_FALSE(is_blank(text)) << text;
}

// A blank system text is dropped along with the separator after it; otherwise it is kept
// untrimmed.
TEST(GenerationRules, PromptText) {
  EXPECT_EQ(prompt_text("", "user"), "user");
  EXPECT_EQ(prompt_text(" \t\n", "user"), "user");
  EXPECT_EQ(prompt_text("  sys  ", "user"), "  sys  \n\nuser");
}

TEST(GenerationRules, TokenLimitContextSizeAndThreads) {
  EXPECT_EQ(token_limit(std::nullopt), 2048u);
  EXPECT_EQ(token_limit(0), 0u);
  EXPECT_EQ(token_limit(5000), 4096u);
  EXPECT_EQ(token_limit(4096), 4096u);

  // The cases fit prompt plus limit plus 64, held between 2048 and 16384: 100 + 2048 + 64 = 2212,
  // 100 + 600 + 64 = 764 rises to 2048, and 15000 + 2048 + 64 = 17112 drops to 16384.
  const struct {
    uint64_t prompt;
    uint32_t limit, context;
  } contexts[] = {{100, 2048, 2212}, {100, 600, 2048}, {15000, 2048, 16384}, {16368, 4096, 16384}};
  for (const auto& c : contexts)
    EXPECT_EQ(context_size(c.prompt, c.limit), c.context) << c.prompt << "+" << c.limit;

  // A known, non-zero first count wins over the second; the results stay between 1 and 16.
  EXPECT_EQ(thread_count(8, 16), 8);
  EXPECT_EQ(thread_count(24, 48), 16);
  EXPECT_EQ(thread_count(std::nullopt, 4), 4);
  EXPECT_EQ(thread_count(0, 4), 4);
  EXPECT_EQ(thread_count(std::nullopt, 0), 1);
}

// One percent is 20984604.8 bytes, so 20984605 is the first count to reach 1. 9000000000 bytes
// would be 428 percent and stops at 255; a zero total gives 0.
TEST(DownloadRules, PercentRoundsDownAndSaturates) {
  const struct {
    uint64_t downloaded, total;
    int pct;
  } cases[] = {{20984604, 2098460480, 0},     {20984605, 2098460480, 1},
               {1049230240, 2098460480, 50},  {2098460479, 2098460480, 99},
               {2098460480, 2098460480, 100}, {4196920960, 2098460480, 200},
               {9000000000, 2098460480, 255}, {0, 0, 0}};
  for (const auto& c : cases)
    EXPECT_EQ(download_percent(c.downloaded, c.total), c.pct) << c.downloaded;
}

// Quotes, a W/ prefix and outer white space are removed and capitals lowered. What is left must be
// 64 hex digits, or the result is empty.
TEST(DownloadRules, DeclaredDigestAndReasonPhrases) {
  const std::string hex(64, 'a');
  EXPECT_EQ(declared_sha256(" \"" + hex + "\"\r\n"), hex);
  EXPECT_EQ(declared_sha256("W/\"" + std::string(64, 'B') + "\""), std::string(64, 'b'));
  EXPECT_EQ(declared_sha256("\"abc\""), "");
  EXPECT_EQ(declared_sha256("\"" + std::string(63, 'a') + "g\""), "");
  EXPECT_EQ(http_reason(404), "Not Found");
  EXPECT_EQ(http_reason(416), "Range Not Satisfiable");
  EXPECT_EQ(http_reason(299), "<unknown status code>");
}

}  // namespace
}  // namespace quorv::llm
