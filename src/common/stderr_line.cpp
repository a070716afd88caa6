/*
 * Writes a line to standard error through the raw descriptor, adding a line break if it lacks one,
 * going on after short writes and interrupts and dropping the rest on another error.
 */
#include "common/stderr_line.h"

#include <unistd.h>

#include <cerrno>
#include <string>

namespace quorv {

void stderr_line(std::string_view line) {
  std::string text(line);
  if (text.empty() || text.back() != '\n') text.push_back('\n');
  const char* data = text.data();
  size_t left = text.size();
  while (left > 0) {
    ssize_t written = ::write(STDERR_FILENO, data, left);
    if (written < 0) {
      if (errno == EINTR) continue;
      return;
    }
    data += written;
    left -= static_cast<size_t>(written);
  }
}

}  // namespace quorv
