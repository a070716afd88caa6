#include "common/os_error.h"

#include <system_error>

namespace quorv {

// The system category's message is strerror's text without strerror's shared buffer.
std::string os_error(int code) { return std::system_category().message(code); }

std::string os_error_numbered(int code) {
  return os_error(code) + " (os error " + std::to_string(code) + ")";
}

}  // namespace quorv
