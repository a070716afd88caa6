// A headless application with the language-model state registered and a fresh
// app data directory, for the language-model tests.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>

#include "llm/llm_state.h"
#include "llm/model_files.h"
#include "test_app.h"

namespace quorv::testing {

class LlmTest : public ::testing::Test {
 protected:
  void SetUp() override { start(llm::ModelSource{}); }
  void TearDown() override {
    // The application goes before its folder is deleted; the fixture's own reference to the state
    // lasts until the fixture is destroyed.
    app.reset();
    std::filesystem::remove_all(data_dir);
  }

  // SetUp calls this before the test body. A second call builds a new application and state but
  // keeps the folder and its files, as a restart would.
  void start(llm::ModelSource source) {
    if (data_dir.empty()) {
      // mkdtemp writes the unique name over the six X's in place, so pattern holds the real path
      // afterwards.
      std::string pattern = (std::filesystem::temp_directory_path() / "quorv-llm-XXXXXX").string();
      ASSERT_NE(mkdtemp(pattern.data()), nullptr);
      data_dir = pattern;
    }
    app = std::make_shared<TestApp>(data_dir);
    state = std::make_shared<llm::LlmState>(std::move(source));
    app->state().manage(state);
  }

  std::filesystem::path models_dir() const { return data_dir / "models"; }
  std::filesystem::path model_file() const { return models_dir() / llm::kModelFileName; }
  std::filesystem::path partial_file() const { return llm::partial_path(model_file()); }

  std::filesystem::path data_dir;
  std::shared_ptr<TestApp> app;
  std::shared_ptr<llm::LlmState> state;
};

}  // namespace quorv::testing
