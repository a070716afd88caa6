/*
 * Checks what llm_model_status reports from the files on disk and from the load state. The fixture
 * tests put different contents in the data folder and then ask through the application's command
 * call, so path, size check and JSON answer are tested together. No real model is needed, since a
 * file of the right length counts as downloaded. The last test builds its own applications to
 * reach failures the fixture's setup does not produce.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "llm_fixture.h"

namespace quorv::testing {
namespace {

using LlmStatus = LlmTest;

void sized_file(const std::filesystem::path& path, uint64_t size) {
  std::filesystem::create_directories(path.parent_path());
  // resize_file needs an existing file, so an empty one is created first.
  std::ofstream(path).close();
  std::filesystem::resize_file(path, size);  // sparse: no disk space taken
}

TEST_F(LlmStatus, NoModelsFolderReportsNothingOnDisk) {
  Answer answer = app->call("llm_model_status");
  ASSERT_TRUE(answer.ok) << answer.text;
  EXPECT_EQ(answer.json(), (shell::Json{{"downloaded", false},
                                        {"loaded", false},
                                        {"partial_bytes", 0},
                                        {"total_bytes", 2098460480},
                                        {"path", model_file().string()}}));
}

TEST_F(LlmStatus, DownloadedOnlyAtTheExactSize) {
  const struct {
    uint64_t size;
    bool downloaded;
  } cases[] = {{2098460479, false}, {2098460480, true}, {2098460481, false}};
  // The passes resize the same file, so the last one, a byte too long, must turn the answer back
  // to false.
  for (const auto& c : cases) {
    sized_file(model_file(), c.size);
    EXPECT_EQ(app->call("llm_model_status").json()["downloaded"], c.downloaded) << c.size;
  }
}

TEST_F(LlmStatus, ModelAndPartialFileAreReportedSideBySide) {
  sized_file(model_file(), 2098460480);
  sized_file(partial_file(), 1000);
  shell::Json status = app->call("llm_model_status").json();
  EXPECT_EQ(status["downloaded"], true);
  EXPECT_EQ(status["partial_bytes"], 1000);
  EXPECT_EQ(partial_file().filename(), "medgemma-4b-it-Q3_K_M.gguf.part");
}

TEST_F(LlmStatus, DirectoryAtTheModelPathIsNotAModel) {
  std::filesystem::create_directories(model_file());
  EXPECT_EQ(app->call("llm_model_status").json()["downloaded"], false);
}

TEST(LlmStatusErrors, UnresolvableAppDataDirAndPoisonedLock) {
  auto app = std::make_shared<TestApp>();
  auto state = std::make_shared<llm::LlmState>();
  app->state().manage(state);
  Answer answer = app->call("llm_model_status");
  EXPECT_FALSE(answer.ok);
  EXPECT_EQ(answer.text, "app_data_dir: no app data directory in this test");

  // No LlmState is registered here, so the command has to fail.
  auto unmanaged = std::make_shared<TestApp>(std::filesystem::temp_directory_path());
  EXPECT_FALSE(unmanaged->call("llm_model_status").ok);

  auto poisoned = std::make_shared<TestApp>(std::filesystem::temp_directory_path());
  auto poisoned_state = std::make_shared<llm::LlmState>();
  poisoned->state().manage(poisoned_state);
  (*poisoned_state->model.lock()).poison();
  // The guard that poisoned the lock was a temporary, gone at the end of its statement, so these
  // commands meet a free but poisoned lock, not a held one.
  for (const char* command : {"llm_model_status", "llm_load_model", "llm_unload_model"}) {
    Answer refused = poisoned->call(command);
    EXPECT_FALSE(refused.ok) << command;
    EXPECT_EQ(refused.text, std::string("model lock: ") + kPoisonedLock) << command;
  }
}

}  // namespace
}  // namespace quorv::testing
