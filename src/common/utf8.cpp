/*
 * Validates UTF-8 and applies the white space rules to text already known to be valid. The
 * validator checks every bound and reports the first broken sequence, while splitting and trimming
 * decode with no checks of their own. Text from outside must therefore pass the validator before
 * it reaches them. Words and trimmed text are views into the caller's bytes, which must outlive
 * them.
 */
#include "common/utf8.h"

#include <cstdint>
#include <cstring>

namespace quorv {

namespace {

size_t sequence_length(unsigned char lead) {
  return lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
}

// The code point at `at` of valid UTF-8, and the bytes it takes.
char32_t decode_at(std::string_view text, size_t at, size_t& length) {
  auto lead = static_cast<unsigned char>(text[at]);
  length = sequence_length(lead);
  // The mask keeps the lead byte's payload: 0x1F for two bytes, 0x0F for three, 0x07 for four.
  char32_t point = length == 1 ? lead : lead & (0x7F >> length);
  for (size_t k = 1; k < length; ++k)
    point = (point << 6) | (static_cast<unsigned char>(text[at + k]) & 0x3F);
  return point;
}

}  // namespace

std::optional<Utf8Error> first_invalid_utf8(std::string_view text) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
  const size_t size = text.size();
  size_t i = 0;
  while (i < size) {
    // Runs of ASCII, eight bytes at a time: large bodies are mostly ASCII.
    while (i + 8 <= size) {
      uint64_t word;
      std::memcpy(&word, bytes + i, 8);
      // A set top bit in any of the eight bytes means non-ASCII; the test is the same in either
      // byte order.
      if (word & 0x8080808080808080ULL) break;
      i += 8;
    }
    if (i >= size) break;
    const unsigned char lead = bytes[i];
    size_t need;
    char32_t smallest;
    if (lead < 0x80) {
      ++i;
      continue;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
      // 0xC0 and 0xC1 are left out because they could only begin overlong forms of ASCII.
      need = 1, smallest = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      need = 2, smallest = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      need = 3, smallest = 0x10000;
    } else {
      return Utf8Error{i, 1};
    }
    // E2 82 AC, for example, starts as 0x2, becomes 0x82 and ends as 0x20AC.
    char32_t point = lead & (0x3F >> need);
    size_t good = 1;
    for (; good <= need && i + good < size; ++good) {
      if ((bytes[i + good] & 0xC0) != 0x80) break;
      point = (point << 6) | (bytes[i + good] & 0x3F);
    }
    // Catches a sequence cut short, an overlong form (E0 80 80 gives 0, below 0x800), a value past
    // the Unicode range and a surrogate (ED A0 80 gives 0xD800).
    if (good <= need || point < smallest || point > 0x10FFFF ||
        (point >= 0xD800 && point <= 0xDFFF))
      return Utf8Error{i, good};
    i += need + 1;
  }
  return std::nullopt;
}

bool is_white_space(char32_t c) {
  return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
         (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
         c == 0x3000;
}

std::vector<std::string_view> split_white_space(std::string_view text) {
  std::vector<std::string_view> words;
  size_t at = 0, start = 0, length = 0;
  bool in_word = false;
  while (at < text.size()) {
    bool space = is_white_space(decode_at(text, at, length));
    if (space && in_word) words.push_back(text.substr(start, at - start));
    if (!space && !in_word) start = at;
    in_word = !space;
    at += length;
  }
  if (in_word) words.push_back(text.substr(start));
  return words;
}

std::string_view trim_white_space(std::string_view text) {
  // Only the ends are looked at: a header value is trimmed on every request.
  size_t start = 0, length = 0;
  while (start < text.size() && is_white_space(decode_at(text, start, length))) start += length;
  size_t end = text.size();
  while (end > start) {
    // Steps back over continuation bytes to the last character's lead byte. In 61 C2 A0 it moves
    // from A0 to C2, decodes 0xA0 as white space and leaves only 61.
    size_t lead = end - 1;
    while (lead > start && (static_cast<unsigned char>(text[lead]) & 0xC0) == 0x80) --lead;
    if (!is_white_space(decode_at(text, lead, length))) break;
    end = lead;
  }
  return text.substr(start, end - start);
}

bool is_all_white_space(std::string_view text) {
  size_t at = 0, length = 0;
  while (at < text.size()) {
    if (!is_white_space(decode_at(text, at, length))) return false;
    at += length;
  }
  return true;
}

}  // namespace quorv
