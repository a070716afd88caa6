/*
 * Checks how profile tokens are stored, recognised and tied to a session, by calling the grants
 * functions on an McpState with no app or server. issue_profile_token returns the token in clear
 * and saves its digest; mcp_caller turns a presented token into a caller; session_for_call then
 * gives that caller's session or the reason there is none. Loading the same directory again plays
 * the part of a restart.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "mcp/grants.h"
#include "mcp_support.h"

namespace quorv::mcp {
namespace {

using test::read_file;
using test::temp_dir;
using test::write_file;

// Has the shape of a digest, 64 lower-case hex digits, without being made from any token.
const std::string kDigest(64, 'c');

struct TokensFileCase {
  const char* name;
  std::string text;
  // nullopt means the text is refused as a whole; an empty vector is a valid file that lists
  // nobody.
  std::optional<std::vector<std::string>> digests;
};

class McpTokensFile : public ::testing::TestWithParam<TokensFileCase> {};

TEST_P(McpTokensFile, ReadsOnlyAListOfDigests) {
  EXPECT_EQ(parse_mcp_tokens(GetParam().text), GetParam().digests) << GetParam().text;
}

// One bad entry, or a missing "tokens" member, spoils the file, whereas an empty list is accepted.
const TokensFileCase kTokensFileCases[] = {
    {"empty_list", R"({"tokens":[]})", std::vector<std::string>{}},
    {"two", R"({"tokens":[")" + kDigest + R"(",")" + std::string(64, '0') + R"("]})",
     std::vector<std::string>{kDigest, std::string(64, '0')}},
    {"a_token_in_clear", R"({"tokens":["not a digest"]})", std::nullopt},
    {"upper_case_digest", R"({"tokens":[")" + std::string(64, 'C') + R"("]})", std::nullopt},
    {"not_a_list", R"({"tokens":")" + kDigest + R"("})", std::nullopt},
    {"no_tokens", R"({})", std::nullopt},
    {"not_json", "{\"tokens\":[", std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(Reading, McpTokensFile, ::testing::ValuesIn(kTokensFileCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(McpGrants, AnIssuedTokenIsKeptAsItsDigestInAPrivateFileAndKnownAfterARestart) {
  auto dir = temp_dir("grants");
  auto state = load_mcp_config(dir);
  auto token = issue_profile_token(*state, std::nullopt, AccessLevel::Read);
  ASSERT_TRUE(token) << token.error();
  EXPECT_EQ(token->size(), 64u);
  EXPECT_EQ(read_file(dir / "mcp_tokens.json"), format_mcp_tokens({token_digest(*token)}));
  struct stat info {};
  ASSERT_EQ(stat((dir / "mcp_tokens.json").c_str(), &info), 0);
  // The mask drops the file type bits that st_mode also holds. 0600 lets the owner read and write
  // and gives others nothing.
  EXPECT_EQ(info.st_mode & 0777, 0600u);

  auto restarted = load_mcp_config(dir);
  EXPECT_TRUE(mcp_caller(*restarted, *token));
  EXPECT_FALSE(mcp_caller(*restarted, ""));
  EXPECT_FALSE(mcp_caller(*restarted, token_digest(*token)));  // the digest is not the token
  // Known, but nobody is signed in after a restart.
  EXPECT_EQ(session_for_call(*restarted, *mcp_caller(*restarted, *token), "quorv_today").error(),
            kLockedText);
}

TEST(McpGrants, EachSignInHasANewNumberAndUnknownTokensSignNobodyIn) {
  auto state = load_mcp_config(temp_dir("sessions"));
  auto token = *issue_profile_token(*state, std::nullopt, AccessLevel::Read);
  auto first = open_mcp_session(*state, token, AccessLevel::Read);
  auto second = open_mcp_session(*state, token, AccessLevel::ReadWrite);
  ASSERT_TRUE(first && second);
  EXPECT_NE(*first, *second);
  // The caller is bound to the latest sign-in: the session opened with ReadWrite has replaced the
  // first one.
  EXPECT_EQ(*session_for_call(*state, *mcp_caller(*state, token), "quorv_add_entry"), *second);
  EXPECT_EQ(open_mcp_session(*state, "guess", AccessLevel::Read).error(), kUnknownTokenText);
  // A failed sign-in leaves nobody signed in.
  EXPECT_EQ(session_for_call(*state, *mcp_caller(*state, token), "quorv_today").error(),
            kLockedText);
}

TEST(McpGrants, ASaveThatFailsIsReportedWithItsStep) {
  auto parent = temp_dir("grants-blocked");
  // A plain file cannot contain mcp_tokens.json, so the save fails whatever rights the test runs
  // with. Loading from such a path still yields a state.
  write_file(parent / "file", "not a directory");
  auto state = load_mcp_config(parent / "file");
  auto token = issue_profile_token(*state, std::nullopt, AccessLevel::Read);
  ASSERT_FALSE(token);
  EXPECT_TRUE(token.error().starts_with("save mcp tokens: ")) << token.error();
}

TEST(McpGrants, APoisonedLockIssuesNothingAndLetsNobodyIn) {
  auto dir = test::enabled_dir("grants-poison");
  auto state = load_mcp_config(dir);
  { (*state->grants.lock()).poison(); }
  EXPECT_EQ(issue_profile_token(*state, std::nullopt, AccessLevel::Read).error(), kPoisonedLock);
  EXPECT_EQ(open_mcp_session(*state, test::kToken, AccessLevel::Read).error(), kPoisonedLock);
  // mcp_caller has no error text to give, so a poisoned lock looks the same as an unknown token.
  EXPECT_FALSE(mcp_caller(*state, test::kToken));
}

}  // namespace
}  // namespace quorv::mcp
