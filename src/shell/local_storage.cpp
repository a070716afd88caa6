#include "shell/local_storage.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>

#include <cstdlib>
#include <system_error>
#include <vector>

namespace quorv::shell {

namespace {

// How long a step waits for the web view to finish a write of its own.
constexpr int kBusyWaitMs = 5000;

std::expected<void, std::string> compact_file(const std::filesystem::path& path) {
  sqlite3* db = nullptr;
  int code = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
  auto fail = [&](const std::string& step) {
    std::string cause = db ? sqlite3_errmsg(db) : sqlite3_errstr(code);
    sqlite3_close_v2(db);
    return std::unexpected(step + " " + path.filename().string() + ": " + cause);
  };
  if (code != SQLITE_OK) return fail("open");
  sqlite3_busy_timeout(db, kBusyWaitMs);
  if (sqlite3_exec(db, "VACUUM", nullptr, nullptr, nullptr) != SQLITE_OK) return fail("vacuum");
  // A checkpoint that could not copy every frame answers busy = 1 in its first column.
  int busy = 0;
  auto read_busy = [](void* out, int columns, char** values, char**) {
    if (columns > 0 && values[0]) *static_cast<int*>(out) = std::atoi(values[0]);
    return 0;
  };
  if (sqlite3_exec(db, "PRAGMA wal_checkpoint(TRUNCATE)", read_busy, &busy, nullptr) != SQLITE_OK)
    return fail("checkpoint");
  sqlite3_close_v2(db);
  if (busy) return std::unexpected("checkpoint " + path.filename().string() + ": busy");
  return {};
}

}  // namespace

std::expected<int, std::string> compact_local_storage(const std::filesystem::path& web_view_data) {
  const std::filesystem::path folder = web_view_data / "localstorage";
  std::error_code error;
  if (!std::filesystem::is_directory(folder, error)) return 0;
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    std::error_code kind_error;
    if (entry.path().extension() == ".localstorage" && entry.is_regular_file(kind_error))
      files.push_back(entry.path());
  }
  if (error) return std::unexpected("local storage: " + error.message());
  for (const auto& file : files) {
    if (auto done = compact_file(file); !done)
      return std::unexpected("local storage: " + done.error());
  }
  return static_cast<int>(files.size());
}

bool claim_data_dir(const std::filesystem::path& data_dir) {
  // Every copy holds a shared lock on this file while it runs; the file stays
  // open until the process ends, which lets the lock go however it ends.
  const int fd = ::open((data_dir / "in-use.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  const bool alone = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
  ::flock(fd, LOCK_SH);
  return alone;
}

}  // namespace quorv::shell
