// Which files the pages may touch: the ones the user picked in a dialog during
// this run, and anything inside the application's own folders.
#pragma once

#include <expected>
#include <filesystem>
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace quorv::shell::plugins {

class FsScope {
 public:
  void allow_file(const std::filesystem::path& picked);
  void allow_folder(const std::filesystem::path& folder);

  // The resolved path when the pages may use `requested`, else the refusal text.
  std::expected<std::filesystem::path, std::string> check(const std::string& requested) const;

 private:
  mutable std::mutex mutex_;
  std::set<std::filesystem::path> files_;       // guarded by mutex_
  std::vector<std::filesystem::path> folders_;  // guarded by mutex_
};

}  // namespace quorv::shell::plugins
