// The platform's descriptions of errno values. Each caller picks the form its
// messages have always had.
#pragma once

#include <string>

namespace quorv {

// "Connection refused"
std::string os_error(int code);
// "Connection refused (os error 111)"
std::string os_error_numbered(int code);

}  // namespace quorv
