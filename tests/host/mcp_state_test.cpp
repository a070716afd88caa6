/*
 * Checks how the settings and tokens kept in a folder are read, reported and saved. Most cases
 * make their own folder, load a state from it with load_mcp_config, and then compare the status
 * held in memory with the bytes left on disk. Parsing has a table of its own, because loading
 * turns a rejected text into the defaults while parse_mcp_config returns nothing for it. The last
 * case poisons the locks in a loaded state to tell readers from writers.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <set>

#include "mcp/state.h"
#include "mcp_support.h"

namespace quorv::mcp {
namespace {

using test::read_file;
using test::temp_dir;
using test::write_file;

bool is_hex_token(const std::string& token) {
  // 64 digits stand for 32 bytes at two digits each. Upper case is refused too, as to_hex writes
  // lower case.
  return token.size() == 64 && token.find_first_not_of("0123456789abcdef") == std::string::npos;
}

TEST(McpToHex, WritesTwoLowerCaseDigitsPerByte) {
  EXPECT_EQ(to_hex({}), "");
  // The zero and 0x0a would each shrink to one digit without padding; 255 shows that letters come
  // out in lower case.
  const uint8_t bytes[] = {0, 255, 0x0a};
  EXPECT_EQ(to_hex(bytes), "00ff0a");
  EXPECT_TRUE(is_hex_token(fresh_token()));
  EXPECT_NE(fresh_token(), fresh_token());
}

// The name becomes part of the test's name, so it must be unique and hold only letters, digits and
// underscores.
struct FileCase {
  const char* name;
  const char* text;
  bool accepted;
};

class McpConfigFile : public ::testing::TestWithParam<FileCase> {};

TEST_P(McpConfigFile, AcceptsOnlyTheThreeTypedMembers) {
  const FileCase& c = GetParam();
  auto config = parse_mcp_config(c.text);
  ASSERT_EQ(config.has_value(), c.accepted) << c.text;
  // These checks are shared by the accepted rows, so a new accepted row must also carry true,
  // "tok" and 5000.
  if (config) {
    EXPECT_TRUE(config->enabled);
    EXPECT_EQ(config->token, "tok");
    EXPECT_EQ(config->port, 5000);
  }
}

// The array form is positional and takes exactly three values, while an object may carry further
// members. Ports must fit 16 bits: 70000 is above 65535, so that row is refused.
const FileCase kFileCases[] = {
    {"object", R"({"enabled":true,"token":"tok","port":5000})", true},
    {"any_order", R"({"port":5000,"enabled":true,"token":"tok"})", true},
    {"further_member", R"({"enabled":true,"token":"tok","port":5000,"extra":[1,{"port":"x"}]})",
     true},
    {"array_form", R"([true,"tok",5000])", true},
    {"trailing_white_space", "{\"enabled\":true,\"token\":\"tok\",\"port\":5000}\n  \t", true},
    {"missing_port", R"({"enabled":true,"token":"tok"})", false},
    {"port_too_large", R"({"enabled":true,"token":"tok","port":70000})", false},
    {"port_negative", R"({"enabled":true,"token":"tok","port":-1})", false},
    {"port_fraction", R"({"enabled":true,"token":"tok","port":50.5})", false},
    {"enabled_string", R"({"enabled":"true","token":"tok","port":5000})", false},
    {"repeated_member", R"({"enabled":true,"enabled":true,"token":"tok","port":5000})", false},
    {"name_case", R"({"Enabled":true,"token":"tok","port":5000})", false},
    {"array_too_long", R"([true,"tok",5000,1])", false},
    {"syntax_error", R"({"enabled":true,"token":"tok","port":5000)", false},
    {"trailing_text", R"({"enabled":true,"token":"tok","port":5000} x)", false},
    {"not_a_record", R"("enabled")", false},
    {"byte_order_mark", "\xEF\xBB\xBF{\"enabled\":true,\"token\":\"tok\",\"port\":5000}", false},
};

INSTANTIATE_TEST_SUITE_P(Reading, McpConfigFile, ::testing::ValuesIn(kFileCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(McpConfigLoad, MissingFileGivesAccessOffAndWritesNothing) {
  auto dir = temp_dir("missing");
  auto first = load_mcp_config(dir);
  // Loading the same folder a second time shows that the first load left nothing behind that
  // changes the result.
  auto second = load_mcp_config(dir);
  auto status = mcp_status(*first);
  EXPECT_FALSE(status.enabled);
  EXPECT_FALSE(status.running);
  EXPECT_FALSE(status.port);
  EXPECT_FALSE(status.url);
  // The default port is already held in memory although the status reports no port.
  EXPECT_EQ((*first->config.lock())->port, kDefaultPort);
  EXPECT_TRUE((*second->grants.lock())->token_digests.empty());
  EXPECT_FALSE(std::filesystem::exists(dir / "mcp_access.json"));
  EXPECT_FALSE(std::filesystem::exists(dir / "mcp_tokens.json"));
  EXPECT_EQ(write_mcp_status(status),
            R"({"enabled":false,"running":false,"port":null,"url":null})");
}

TEST(McpConfigLoad, InvalidFileFallsBackToDefaultsAndIsLeftAlone) {
  auto dir = temp_dir("invalid");
  // One bad member rejects the whole text, so the valid "enabled":true beside the port 70000 must
  // not take effect.
  const std::string text = R"({"enabled":true,"token":"tok","port":70000})";
  write_file(dir / "mcp_access.json", text);
  auto state = load_mcp_config(dir);
  EXPECT_FALSE(mcp_status(*state).enabled);
  EXPECT_EQ(read_file(dir / "mcp_access.json"), text);
}

TEST(McpConfigLoad, RemovesTheTemporaryFilesOfSavesCutShort) {
  auto dir = temp_dir("stale");
  const std::string settings = R"({"enabled":true,"token":"tok","port":41000})";
  write_file(dir / "mcp_access.json", settings);
  // A leftover is known by the settings file's name plus a six-character suffix. Neither of these
  // two parses, and the load must still take its settings from mcp_access.json.
  write_file(dir / "mcp_access.json.Ab12Cd", "");
  write_file(dir / "mcp_access.json.x9Y8z7", R"({"enabled":fa)");
  write_file(dir / "mcp_access.json.corrupt", "kept");  // not a name a save gives
  write_file(dir / "notes.txt.Ab12Cd", "kept");
  auto state = load_mcp_config(dir);
  EXPECT_TRUE(mcp_status(*state).enabled);
  std::set<std::string> left;
  for (const auto& entry : std::filesystem::directory_iterator(dir))
    left.insert(entry.path().filename().string());
  // Compared as a set because a directory iterator gives no fixed order.
  EXPECT_EQ(left, (std::set<std::string>{"mcp_access.json", "mcp_access.json.corrupt",
                                         "notes.txt.Ab12Cd"}));
  EXPECT_EQ(read_file(dir / "mcp_access.json"), settings);
}

TEST(McpConfigSave, WritesTheThreeMembersInOrderWithMode0600AndReadsBack) {
  auto dir = temp_dir("save");
  // A token an earlier version kept in clear is not written back.
  write_file(dir / "mcp_access.json",
             R"({"enabled":true,"token":"shared-by-all","port":41000,"extra":1})");
  // The mode is loosened first, so that 0600 afterwards can only come from the save.
  chmod((dir / "mcp_access.json").c_str(), 0644);
  auto state = load_mcp_config(dir);
  ASSERT_TRUE(save_mcp_config(*state));
  EXPECT_EQ(read_file(dir / "mcp_access.json"),
            "{\n  \"enabled\": true,\n  \"token\": \"\",\n  \"port\": 41000\n}");
  struct stat info {};
  ASSERT_EQ(stat((dir / "mcp_access.json").c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600u);
  auto again = parse_mcp_config(read_file(dir / "mcp_access.json"));
  ASSERT_TRUE(again);
  EXPECT_TRUE(again->enabled);
  EXPECT_EQ(again->port, 41000);
  // Only the settings file is left: no temporary file stays behind.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir),
                          std::filesystem::directory_iterator()),
            1);
}

TEST(McpConfigSave, CreatesMissingDirectories) {
  // Only the outer folder exists here; loading must accept the missing path, and the save has to
  // make both inner levels.
  auto dir = temp_dir("nested") / "a" / "b";
  auto state = load_mcp_config(dir);
  ASSERT_TRUE(save_mcp_config(*state));
  EXPECT_TRUE(parse_mcp_config(read_file(dir / "mcp_access.json")));
}

// mcp_status returns a plain status with no error in it, so an unreadable lock shows as off and
// without a port, while the save can and does report kPoisonedLock.
TEST(McpPoisonedLocks, StatusReadsOffAndEmptyWhileWritersFail) {
  auto state = load_mcp_config(temp_dir("poison"));
  { (*state->config.lock()).poison(); }
  { (*state->bound_port.lock()).poison(); }
  auto status = mcp_status(*state);
  EXPECT_FALSE(status.enabled);
  EXPECT_FALSE(status.port);
  EXPECT_EQ(save_mcp_config(*state).error(), kPoisonedLock);
}

}  // namespace
}  // namespace quorv::mcp
