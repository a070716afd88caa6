/*
 * Formats time-stamped lines and writes them to a size-limited file and, if asked, to standard
 * output, moving full files to numbered names. The plugin's setup opens a logger and publishes it
 * through an atomic pointer; log() reads that pointer and drops the message while it is null. A
 * line is built without the lock, then one mutex covers output, rotation and the size count, so
 * lines from several threads do not mix.
 */
#include "shell/plugins/log.h"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <ctime>

#include "shell/plugins/plugins.h"

namespace quorv::shell::plugins {

namespace {

std::atomic<Logger*> installed{nullptr};

constexpr std::string_view level_name(LogLevel level) {
  // Indexed by the enum's value, so the order must match LogLevel.
  constexpr std::string_view names[] = {"TRACE", "DEBUG", "INFO", "WARN", "ERROR"};
  return names[static_cast<int>(level)];
}

// Number 0 must give the same name as Logger::file(), because rotate() moves the current file
// through it.
std::string numbered(int n) {
  return n == 0 ? "Quorvane.log" : "Quorvane." + std::to_string(n) + ".log";
}

}  // namespace

Logger::Logger(std::filesystem::path folder, size_t limit, bool to_stdout)
    : folder_(std::move(folder)), limit_(limit), to_stdout_(to_stdout) {}

Logger::~Logger() {
  if (out_) std::fclose(out_);
}

std::expected<std::unique_ptr<Logger>, std::string> Logger::open(
    const std::filesystem::path& folder, size_t limit, bool to_stdout) {
  // Append mode creates a missing file but not a missing folder, so the folder comes first.
  if (auto made = create_private_dir(folder); !made) return std::unexpected("log: " + made.error());
  std::unique_ptr<Logger> logger(new Logger(folder, limit, to_stdout));
  logger->out_ = std::fopen(logger->file().c_str(), "a");
  if (!logger->out_)
    return std::unexpected("log: open " + logger->file().string() + ": " + std::strerror(errno));
  std::error_code ignored;
  // Counting starts from what earlier runs left in the file, so the limit holds across restarts.
  logger->size_ = std::filesystem::file_size(logger->file(), ignored);
  return logger;
}

// The caller must hold mutex_ and have out_ open.
void Logger::rotate() {
  std::fclose(out_);
  std::error_code ignored;
  std::filesystem::remove(folder_ / numbered(kKeptFiles), ignored);
  // Runs from the highest number down, so each target name is already free: 4 moves to 5, then 3
  // to 4, and at last 0 to 1. Going up would overwrite files not yet moved. Gaps in the numbering
  // only cause ignored errors.
  for (int n = kKeptFiles - 1; n >= 0; n--)
    std::filesystem::rename(folder_ / numbered(n), folder_ / numbered(n + 1), ignored);
  // If this fails out_ is null; write() then skips the file and still serves standard output.
  out_ = std::fopen(file().c_str(), "w");
  size_ = 0;
}

void Logger::write(LogLevel level, std::string_view message) {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  // This variant fills a local buffer; it runs before the lock, where a shared static one could be
  // overwritten by another thread.
  localtime_r(&now, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "[%Y-%m-%d][%H:%M:%S]", &local);
  std::string line =
      std::string(stamp) + "[" + std::string(level_name(level)) + "] " + std::string(message);
  // The extra 1 is the newline: with a limit of 40000 a longer line is cut to 39999 bytes and
  // fills a file exactly.
  if (line.size() + 1 > limit_) line.resize(limit_ - 1);  // one line never outgrows a file
  line += '\n';
  std::lock_guard<std::mutex> held(mutex_);
  if (to_stdout_) std::fwrite(line.data(), 1, line.size(), stdout), std::fflush(stdout);
  // A file may reach its limit but not pass it: at 39900 bytes of 40000, a 100-byte line still
  // fits and a 101-byte line rotates first.
  if (out_ && size_ + line.size() > limit_) rotate();
  if (!out_) return;
  std::fwrite(line.data(), 1, line.size(), out_);
  // Flushing after each line keeps it from being lost in the buffer if the process crashes.
  std::fflush(out_);
  size_ += line.size();
}

void log(LogLevel level, std::string_view message) {
  if (Logger* logger = installed.load()) logger->write(level, message);
}

Plugin log_plugin() {
  return make_plugin("log", {},
                     [](const std::shared_ptr<AppHandle>& app,
                        const Context&) -> std::expected<void, std::string> {
                       auto data = app->app_data_dir();
                       if (!data) return std::unexpected("log: app_data_dir: " + data.error());
                       if (auto made = create_private_dir(*data); !made)
                         return std::unexpected("log: " + made.error());
                       auto logger = Logger::open(*data / "logs");
                       if (!logger) return std::unexpected(logger.error());
                       // Kept for the whole process: any thread may still be logging at exit.
                       installed.store(logger->release());
                       // Must follow the store above, since log() discards messages until a logger
                       // is installed.
                       log(LogLevel::Debug, "log started");
                       return {};
                     });
}

}  // namespace quorv::shell::plugins
