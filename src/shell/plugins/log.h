// The host's log: every level from trace up, each line to standard output and
// to "Quorvane.log" in the app's log folder. A file never grows past its limit:
// before a line would cross it the file moves to "Quorvane.1.log" (older ones
// shift up to "Quorvane.<kKeptFiles>.log", the oldest is dropped).
#pragma once

#include <cstdio>
#include <expected>
#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>

namespace quorv::shell::plugins {

enum class LogLevel { Trace, Debug, Info, Warn, Error };

inline constexpr size_t kLogFileLimit = 40'000;
inline constexpr int kKeptFiles = 5;

class Logger {
 public:
  // Opens (or continues) the log in `folder`, creating the folder.
  static std::expected<std::unique_ptr<Logger>, std::string> open(
      const std::filesystem::path& folder, size_t limit = kLogFileLimit, bool to_stdout = true);
  ~Logger();
  Logger(const Logger&) = delete;
  Logger& operator=(const Logger&) = delete;

  void write(LogLevel level, std::string_view message);
  std::filesystem::path file() const { return folder_ / "Quorvane.log"; }

 private:
  Logger(std::filesystem::path folder, size_t limit, bool to_stdout);
  void rotate();

  std::filesystem::path folder_;
  size_t limit_;
  bool to_stdout_;
  std::mutex mutex_;
  FILE* out_ = nullptr;  // guarded by mutex_
  size_t size_ = 0;      // guarded by mutex_
};

// Writes through the logger the log plugin installed at start (nothing before).
void log(LogLevel level, std::string_view message);

}  // namespace quorv::shell::plugins
