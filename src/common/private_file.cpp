/*
 * Replaces a file as a whole and clears up after replacements that were cut short. The new text
 * goes to a temporary in the same directory, is flushed to disk and only then renamed over the
 * target, so the target's name leads to the old content or to the complete new one. Both functions
 * depend on one name pattern, so a change to it in one must be made in the other.
 */
#include "common/private_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>

#include "common/os_error.h"

namespace quorv {

std::expected<void, std::string> replace_private_file(const std::filesystem::path& path,
                                                      const std::string& text) {
  std::string temp = path.string() + ".XXXXXX";
  int fd = mkstemp(temp.data());  // created with mode 0600
  if (fd < 0) return std::unexpected(os_error(errno));
  // Takes the code as an argument because close and unlink may overwrite errno before the text is
  // made.
  auto fail = [&](int code) -> std::expected<void, std::string> {
    close(fd);
    unlink(temp.c_str());
    return std::unexpected(os_error(code));
  };
  size_t written = 0;
  while (written < text.size()) {
    ssize_t n = write(fd, text.data() + written, text.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return fail(n < 0 ? errno : EIO);
    written += static_cast<size_t>(n);
  }
  if (fsync(fd) != 0) return fail(errno);
  // The descriptor is not closed a second time after a failed close, so this step cannot use fail.
  if (close(fd) != 0) {
    int code = errno;
    unlink(temp.c_str());
    return std::unexpected(os_error(code));
  }
  if (rename(temp.c_str(), path.c_str()) != 0) {
    int code = errno;
    unlink(temp.c_str());
    return std::unexpected(os_error(code));
  }
  return {};
}

void remove_stale_temporaries(const std::filesystem::path& path) {
  const std::string prefix = path.filename().string() + ".";
  std::error_code failed;
  for (const auto& entry : std::filesystem::directory_iterator(path.parent_path(), failed)) {
    const std::string name = entry.path().filename().string();
    const bool temporary = name.size() == prefix.size() + 6 && name.starts_with(prefix) &&
                           std::all_of(name.begin() + prefix.size(), name.end(),
                                       [](unsigned char c) { return std::isalnum(c) != 0; });
    if (temporary && entry.is_regular_file(failed)) std::filesystem::remove(entry.path(), failed);
  }
}

}  // namespace quorv
