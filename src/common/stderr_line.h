// Writes one whole line to standard error with a single write, so lines from
// different threads never interleave.
#pragma once

#include <string_view>

namespace quorv {

void stderr_line(std::string_view line);

}  // namespace quorv
