/*
 * Reads a whole file into memory and accepts it only if it is a regular file holding valid UTF-8.
 * A missing file is a success without text; other failures come back as a message. The tolerant
 * variant turns that message into one line on standard error and then answers as if the file were
 * absent.
 */
#include "common/text_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "common/os_error.h"
#include "common/stderr_line.h"
#include "common/unique_fd.h"
#include "common/utf8.h"

namespace quorv {

std::expected<std::optional<std::string>, std::string> read_text_file(
    const std::filesystem::path& path) {
  // Not blocking, so that a pipe put where the file belongs cannot hold start-up.
  UniqueFd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
  if (!fd) {
    if (errno == ENOENT) return std::nullopt;
    return std::unexpected(os_error(errno));
  }
  struct stat info {};
  // Asking the open descriptor, not the path, ties the kind checked here to the file read below,
  // even if the path is replaced meanwhile.
  if (::fstat(fd.get(), &info) != 0) return std::unexpected(os_error(errno));
  if (S_ISDIR(info.st_mode)) return std::unexpected(os_error(EISDIR));
  if (!S_ISREG(info.st_mode)) return std::unexpected(std::string("not a regular file"));
  std::string text;
  char buffer[65536];
  for (;;) {
    const ssize_t got = ::read(fd.get(), buffer, sizeof buffer);
    if (got < 0) {
      if (errno == EINTR) continue;
      return std::unexpected(os_error(errno));
    }
    if (got == 0) break;
    text.append(buffer, static_cast<size_t>(got));
  }
  // Checked only once all is read, since a multi-byte sequence can straddle two buffers.
  if (!is_valid_utf8(text))
    return std::unexpected(std::string("stream did not contain valid UTF-8"));
  return text;
}

void report_unreadable(std::string_view tag, const std::filesystem::path& path,
                       std::string_view cause, std::string_view taken_as) {
  stderr_line(std::string(tag) + " " + path.string() + " cannot be read (" + std::string(cause) +
              "); " + std::string(taken_as));
}

std::optional<std::string> read_text_file_or_absent(const std::filesystem::path& path,
                                                    std::string_view tag) {
  auto text = read_text_file(path);
  // A missing file passes through here too, as an empty optional, so it is not reported.
  if (text) return std::move(*text);
  report_unreadable(tag, path, text.error());
  return std::nullopt;
}

}  // namespace quorv
