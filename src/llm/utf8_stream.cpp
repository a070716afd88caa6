/*
 * Decodes UTF-8 piece by piece and replaces malformed input with U+FFFD. feed settles the
 * byte-order mark first and then passes each byte to decode_byte, which gathers a character across
 * calls and hands it to append_code_point when whole. finish must come last, as it releases what
 * is still held back. utf8_lossy runs both over a complete text, and is_blank builds on that.
 */
#include "llm/utf8_stream.h"

#include <algorithm>
#include <utility>

namespace quorv::llm {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr uint32_t kReplacement = 0xFFFD;

void append_code_point(uint32_t cp, std::string& out) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

}  // namespace

std::string Utf8Stream::feed(std::string_view bytes) {
  std::string out;
  if (!bom_checked_) {
    bom_prefix_.append(bytes);
    const size_t compared = std::min(bom_prefix_.size(), kByteOrderMark.size());
    // An EF alone matches so far and is held. EF BB followed by "x" no longer matches, so all
    // three bytes are decoded normally and give U+FFFD and "x".
    if (bom_prefix_.compare(0, compared, kByteOrderMark, 0, compared) == 0 &&
        compared < kByteOrderMark.size())
      return out;  // still possibly a byte-order mark
    bom_checked_ = true;
    std::string pending = std::move(bom_prefix_);
    bom_prefix_.clear();
    std::string_view rest = pending;
    if (rest.starts_with(kByteOrderMark)) rest.remove_prefix(kByteOrderMark.size());
    for (char c : rest) decode_byte(static_cast<uint8_t>(c), out);
    return out;
  }
  for (char c : bytes) decode_byte(static_cast<uint8_t>(c), out);
  return out;
}

std::string Utf8Stream::finish() {
  std::string out;
  if (!bom_checked_) {
    bom_checked_ = true;
    for (char c : std::exchange(bom_prefix_, {})) decode_byte(static_cast<uint8_t>(c), out);
  }
  if (bytes_needed_ != 0) {
    bytes_needed_ = bytes_seen_ = 0;
    code_point_ = 0;
    append_code_point(kReplacement, out);
  }
  return out;
}

void Utf8Stream::decode_byte(uint8_t byte, std::string& out) {
  if (bytes_needed_ == 0) {
    if (byte <= 0x7F) {
      out += static_cast<char>(byte);
    } else if (byte >= 0xC2 && byte <= 0xDF) {
      bytes_needed_ = 1;
      code_point_ = byte & 0x1F;
    } else if (byte >= 0xE0 && byte <= 0xEF) {
      // The first continuation byte has a narrower range after some lead bytes: E0 and F0 exclude
      // overlong forms, ED excludes surrogates and F4 excludes values above U+10FFFF.
      if (byte == 0xE0) lower_ = 0xA0;
      if (byte == 0xED) upper_ = 0x9F;
      bytes_needed_ = 2;
      code_point_ = byte & 0x0F;
    } else if (byte >= 0xF0 && byte <= 0xF4) {
      if (byte == 0xF0) lower_ = 0x90;
      if (byte == 0xF4) upper_ = 0x8F;
      bytes_needed_ = 3;
      code_point_ = byte & 0x07;
    } else {
      append_code_point(kReplacement, out);
    }
    return;
  }
  if (byte < lower_ || byte > upper_) {
    // The character ends early: report it and read this byte afresh.
    code_point_ = 0;
    bytes_needed_ = bytes_seen_ = 0;
    lower_ = 0x80;
    upper_ = 0xBF;
    append_code_point(kReplacement, out);
    // Recurses once at most, because bytes_needed_ is now 0. F0 followed by 41 gives U+FFFD and
    // then "A", so the valid letter is not swallowed.
    decode_byte(byte, out);
    return;
  }
  lower_ = 0x80;
  upper_ = 0xBF;
  // Each continuation byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC, the euro sign.
  code_point_ = (code_point_ << 6) | (byte & 0x3F);
  if (++bytes_seen_ != bytes_needed_) return;
  append_code_point(code_point_, out);
  code_point_ = 0;
  bytes_needed_ = bytes_seen_ = 0;
}

std::string utf8_lossy(std::string_view text) {
  // With `false` a leading byte-order mark is kept as a character instead of being dropped.
  Utf8Stream stream(false);
  return stream.feed(text) + stream.finish();
}

// Malformed bytes become U+FFFD, which is not white space, so such text is not blank.
bool is_blank(std::string_view text) { return is_all_white_space(utf8_lossy(text)); }

}  // namespace quorv::llm
