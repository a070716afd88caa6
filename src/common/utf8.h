// UTF-8 checks and the Unicode white space rules that the readers of outside
// text share.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

namespace quorv {

// Where the first broken sequence starts, and how many of its bytes were read
// before it was found broken (its lead byte and the continuation bytes after it).
struct Utf8Error {
  size_t index;
  size_t length;
};

// The first broken sequence of `text`, or none when all of it is valid UTF-8
// (shortest forms only, no surrogates, nothing above U+10FFFF).
std::optional<Utf8Error> first_invalid_utf8(std::string_view text);
inline bool is_valid_utf8(std::string_view text) { return !first_invalid_utf8(text); }

// The Unicode White_Space property.
bool is_white_space(char32_t c);

// Over valid UTF-8 only: the words between runs of white space, and the text
// without its leading and trailing white space.
std::vector<std::string_view> split_white_space(std::string_view text);
std::string_view trim_white_space(std::string_view text);
// True when `text` is empty or holds only white space.
bool is_all_white_space(std::string_view text);

}  // namespace quorv
