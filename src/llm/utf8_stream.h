// UTF-8 text handling for generated pieces: an incremental decoder that lets a
// character split across tokens out only once it is whole, and the checks and
// lossy conversion the service needs for paths and prompts.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "common/utf8.h"

namespace quorv::llm {

// Decodes one byte stream as UTF-8 the way the WHATWG Encoding Standard does: a
// leading byte-order mark is dropped, malformed bytes become U+FFFD, and bytes of
// an unfinished character are held back until the rest arrives.
class Utf8Stream {
 public:
  explicit Utf8Stream(bool strip_bom = true) : bom_checked_(!strip_bom) {}

  // Decodes `bytes` as the next part of the stream; returns the text now complete.
  std::string feed(std::string_view bytes);
  // Ends the stream: an unfinished character becomes U+FFFD.
  std::string finish();

 private:
  void decode_byte(uint8_t byte, std::string& out);

  std::string bom_prefix_;  // the stream's first bytes while they may still be a BOM
  bool bom_checked_;
  uint32_t code_point_ = 0;
  int bytes_needed_ = 0;
  int bytes_seen_ = 0;
  uint8_t lower_ = 0x80;
  uint8_t upper_ = 0xBF;
};

// `text` with every malformed sequence replaced by U+FFFD.
std::string utf8_lossy(std::string_view text);
// True when `text` is empty or holds only characters with the Unicode White_Space property.
bool is_blank(std::string_view text);

using quorv::is_valid_utf8;

}  // namespace quorv::llm
