// The standard reason phrase of an HTTP status code.
#pragma once

#include <string_view>

namespace quorv::llm {

// "Not Found" for 404; "<unknown status code>" for a code without a standard phrase.
std::string_view http_reason(long status);

}  // namespace quorv::llm
