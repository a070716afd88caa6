/*
 * Turns bytes into padded base64 text and back. The encoder packs three bytes into a 24-bit group
 * and cuts it into four 6-bit indices. The decoder validates the whole text first and only then
 * builds output, so a failure never yields partial bytes.
 */
#include "common/base64.h"

namespace quorv {

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Gives -1 for "=" too, so callers must handle padding before asking for a value.
int symbol_value(uint8_t c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  return -1;
}

std::unexpected<std::string> invalid_symbol(uint8_t byte, size_t offset) {
  return std::unexpected("Invalid symbol " + std::to_string(byte) + ", offset " +
                         std::to_string(offset) + ".");
}

}  // namespace

std::string base64_encode(std::span<const uint8_t> bytes) {
  std::string text;
  // Rounds up to whole groups: 4 bytes give (4 + 2) / 3 * 4 = 8 characters.
  text.reserve((bytes.size() + 2) / 3 * 4);
  size_t i = 0;
  for (; i + 3 <= bytes.size(); i += 3) {
    const uint32_t group = uint32_t{bytes[i]} << 16 | uint32_t{bytes[i + 1]} << 8 | bytes[i + 2];
    for (int shift = 18; shift >= 0; shift -= 6) text.push_back(kAlphabet[group >> shift & 0x3F]);
  }
  const size_t rest = bytes.size() - i;
  if (rest > 0) {
    // Missing bytes stay zero, which leaves the spare bits zero as the decoder demands. The single
    // byte 77 gives indices 19 and 16, so "TQ==".
    uint32_t group = uint32_t{bytes[i]} << 16;
    if (rest == 2) group |= uint32_t{bytes[i + 1]} << 8;
    text.push_back(kAlphabet[group >> 18 & 0x3F]);
    text.push_back(kAlphabet[group >> 12 & 0x3F]);
    text.push_back(rest == 2 ? kAlphabet[group >> 6 & 0x3F] : '=');
    text.push_back('=');
  }
  return text;
}

std::expected<std::vector<uint8_t>, std::string> base64_decode(std::string_view text) {
  const auto* s = reinterpret_cast<const uint8_t*>(text.data());
  const size_t n = text.size();
  // A lone character left after the last full group that is not even a symbol
  // (a line break after a complete text) is named before anything else.
  if (n % 4 == 1 && s[n - 1] != '=' && symbol_value(s[n - 1]) < 0)
    return invalid_symbol(s[n - 1], n - 1);

  // Symbols, then "=" only in the last two places of the final group.
  size_t symbols = n;
  for (size_t i = 0; i < n; ++i) {
    if (s[i] == '=') {
      if (symbols == n) symbols = i;
      // Reports the first "=", not the current one: "TQ===" fails at i = 4 but names offset 2.
      if (i % 4 < 2) return invalid_symbol('=', symbols);
      continue;
    }
    if (symbols != n) return invalid_symbol('=', symbols);
    if (symbol_value(s[i]) < 0) return invalid_symbol(s[i], i);
  }
  const size_t last_group = symbols % 4;
  if (last_group == 1) return std::unexpected("Invalid input length: " + std::to_string(symbols));
  const size_t padding = n - symbols;
  if (last_group != 0 && padding != 4 - last_group)
    return std::unexpected(std::string("Invalid padding"));
  if (last_group != 0) {
    const uint8_t last = s[symbols - 1];
    // Two symbols carry 12 bits for one byte, leaving 4 spare; three carry 18 for two bytes,
    // leaving 2. "TR==" fails because R is 17 and 17 & 0x0F is 1.
    const int spare_mask = last_group == 2 ? 0x0F : 0x03;
    if (symbol_value(last) & spare_mask)
      return std::unexpected("Invalid last symbol " + std::to_string(last) + ", offset " +
                             std::to_string(symbols - 1) + ".");
  }

  std::vector<uint8_t> bytes;
  bytes.reserve(symbols * 3 / 4);
  uint32_t buffer = 0;
  int bits = 0;
  for (size_t i = 0; i < symbols; ++i) {
    // At most 12 low bits are pending here; older bits shift out harmlessly, and the cast below
    // drops those already written.
    buffer = buffer << 6 | static_cast<uint32_t>(symbol_value(s[i]));
    bits += 6;
    if (bits >= 8) {
      bits -= 8;
      bytes.push_back(static_cast<uint8_t>(buffer >> bits));
    }
  }
  return bytes;
}

}  // namespace quorv
