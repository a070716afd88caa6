#include "peers/device_name.h"

#include <optional>

namespace quorv {

namespace {

constexpr std::string_view kCutMark = "\u2026";
constexpr size_t kIdCharacters = 4;

bool is_hidden(char32_t c) {
  return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x061C || c == 0x200E || c == 0x200F ||
         (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

// The code point that starts at `at` and its length in bytes; none for a
// sequence that is not UTF-8 (its one byte is then skipped).
std::optional<char32_t> decode(std::string_view text, size_t at, size_t& length) {
  const auto lead = static_cast<unsigned char>(text[at]);
  length = 1;
  if (lead < 0x80) return lead;
  size_t need;
  char32_t point;
  if (lead >= 0xC2 && lead <= 0xDF) {
    need = 1, point = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    need = 2, point = lead & 0x0F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    need = 3, point = lead & 0x07;
  } else {
    return std::nullopt;
  }
  if (at + need >= text.size()) return std::nullopt;
  for (size_t k = 1; k <= need; ++k) {
    const auto next = static_cast<unsigned char>(text[at + k]);
    if ((next & 0xC0) != 0x80) return std::nullopt;
    point = (point << 6) | (next & 0x3F);
  }
  static constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
  if (point < kSmallest[need] || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF))
    return std::nullopt;
  length = need + 1;
  return point;
}

// `name` cleaned and cut to `most` characters.
std::string cleaned(std::string_view name, size_t most) {
  std::string kept;
  size_t characters = 0;
  size_t cut_at = 0;  // where the text stops when it must be cut
  for (size_t at = 0, length = 0; at < name.size(); at += length) {
    const auto point = decode(name, at, length);
    if (!point || is_hidden(*point)) continue;
    if (characters + 1 == most) cut_at = kept.size();
    if (characters == most) {
      kept.resize(cut_at);
      return kept += kCutMark;
    }
    kept.append(name.substr(at, length));
    ++characters;
  }
  return kept;
}

}  // namespace

std::string clean_device_name(std::string_view name) { return cleaned(name, kLongestDeviceName); }

std::string name_with_id(std::string_view computer_name, std::string_view self_peer_id) {
  const std::string id = cleaned(self_peer_id.substr(0, kIdCharacters), kIdCharacters);
  if (id.empty()) return clean_device_name(computer_name);
  // The id is never the part that is cut: " (" + id + ")" stays whole.
  return cleaned(computer_name, kLongestDeviceName - id.size() - 3) + " (" + id + ")";
}

}  // namespace quorv
