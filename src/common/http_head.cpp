/*
 * Reads an HTTP request from a ByteSource in two steps: the head up to its empty line, then the
 * body by its declared length. read_request_head gathers pieces under size and line limits, parses
 * the text before the empty line, and keeps whatever came after it as the head's leftover.
 * read_body or discard_body then starts from that leftover, so it must follow on the same source
 * and head, and either one empties the leftover. Error texts come from the caller's rules, with
 * the source's own cause added when a read fails.
 */
#include "common/http_head.h"

#include <algorithm>
#include <iterator>
#include <limits>

namespace quorv {

namespace {

constexpr size_t kReadPiece = 8'192;
constexpr std::string_view kHeadEnd = "\r\n\r\n";

// Upper case as full Unicode case mapping gives it for every letter whose upper
// case is plain ASCII; any other non-ASCII letter keeps a non-ASCII upper case,
// so such a method stays unequal to every ASCII one either way.
std::string upper_method(std::string_view text, MethodCase method_case) {
  struct Special {
    std::string_view from, to;
  };
  static constexpr Special kSpecials[] = {{"\u0131", "I"},   {"\u017F", "S"},  {"\uFB00", "FF"},
                                          {"\uFB01", "FI"},  {"\uFB02", "FL"}, {"\uFB03", "FFI"},
                                          {"\uFB04", "FFL"}, {"\uFB05", "ST"}, {"\uFB06", "ST"}};
  std::string out;
  for (size_t i = 0; i < text.size();) {
    auto lead = static_cast<unsigned char>(text[i]);
    // The lead byte tells how long the UTF-8 character is. This relies on the text being valid
    // UTF-8, which parse_request_head checks before it calls here.
    size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    std::string_view piece = text.substr(i, length);
    auto special = std::find_if(std::begin(kSpecials), std::end(kSpecials),
                                [&](const Special& s) { return s.from == piece; });
    // The special mappings count only in Unicode mode; otherwise such a character is copied
    // unchanged, as is every other non-ASCII one.
    if (method_case == MethodCase::Unicode && special != std::end(kSpecials))
      out += special->to;
    else if (length == 1 && piece[0] >= 'a' && piece[0] <= 'z')
      out += static_cast<char>(piece[0] - 'a' + 'A');
    else
      out += piece;
    i += length;
  }
  return out;
}

// Reads once, turning a failure into the rules' text.
std::expected<size_t, std::string> read_piece(ByteSource& source, char* into, size_t size,
                                              const std::string& read_failed) {
  auto count = source.read(into, size);
  if (!count) return std::unexpected(read_failed + count.error());
  return *count;
}

// The CR LF pairs of `text` whose LF lies at `from` or later.
size_t count_line_ends(std::string_view text, size_t from) {
  size_t count = 0;
  // Starts at 1 at the least because each LF looks back one byte. That look back also finds a pair
  // split between two reads, with its CR at the end of the older bytes, and counts it once, with
  // the read that brought the LF.
  for (size_t i = std::max<size_t>(from, 1); i < text.size(); ++i) {
    if (text[i] == '\n' && text[i - 1] == '\r') ++count;
  }
  return count;
}

}  // namespace

std::string ascii_lower(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

// One leading plus sign is allowed, so "+5" gives 5, while "+" alone, an empty text or any other
// non-digit gives none.
std::optional<uint64_t> parse_decimal(std::string_view text, uint64_t limit) {
  if (text.starts_with('+')) text.remove_prefix(1);
  if (text.empty()) return std::nullopt;
  uint64_t value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    uint64_t digit = static_cast<uint64_t>(c - '0');
    // Tested before multiplying, so the value can neither pass the limit nor wrap. With limit 255
    // and value 25, digit 5 passes since (255 - 5) / 10 is 25, but digit 6 fails since (255 - 6) /
    // 10 is 24.
    if (value > (limit - digit) / 10) return std::nullopt;
    value = value * 10 + digit;
  }
  return value;
}

uint64_t parse_content_length(std::string_view value) {
  return parse_decimal(value, std::numeric_limits<uint64_t>::max()).value_or(0);
}

// Compares names exactly, which works because parse_request_head stores them in lower case. The
// view returned points into `headers` and is good only as long as that list is unchanged.
std::optional<std::string_view> first_header(const HeaderList& headers,
                                             std::string_view lower_name) {
  for (const auto& [name, value] : headers) {
    if (name == lower_name) return value;
  }
  return std::nullopt;
}

// Goes through every Accept-Encoding header and each comma-separated item in it, so the coding may
// stand in any of them. `coding` must be given in lower case, as only the header's side is
// lowered.
bool accepts_coding(const HeaderList& headers, std::string_view coding) {
  constexpr std::string_view kSpace = " \t";
  auto trim = [&](std::string_view text) {
    const size_t first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos) return std::string_view();
    return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
  };
  for (const auto& [name, value] : headers) {
    if (name != "accept-encoding") continue;
    std::string_view rest = value;
    while (!rest.empty()) {
      const size_t comma = rest.find(',');
      std::string_view item = rest.substr(0, comma);
      rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
      const size_t semicolon = item.find(';');
      if (ascii_lower(trim(item.substr(0, semicolon))) != coding) continue;
      // "q=0", "q=0.0" and the like refuse the coding.
      const std::string params =
          semicolon == std::string_view::npos ? "" : ascii_lower(trim(item.substr(semicolon + 1)));
      // Refused when nothing but zeros and dots follows "q=": "q=0.000" refuses, "q=0.5" does not
      // because of the 5. A bare "q=" is not taken as a refusal.
      const bool refused = params.starts_with("q=") && params.size() > 2 &&
                           params.find_first_not_of("0.", 2) == std::string::npos;
      if (!refused) return true;
    }
  }
  return false;
}

// Expects the head without its closing empty line. The first two words of the first line become
// method and path; the lines after it become headers in the order received, with lower-case names
// and trimmed values.
std::expected<RequestHead, std::string> parse_request_head(std::string_view head,
                                                           const HeadRules& rules) {
  if (auto invalid = first_invalid_utf8(head)) return std::unexpected(rules.not_utf8(*invalid));
  RequestHead request;
  // With no CR LF at all this is npos: the whole text is then the request line and the header loop
  // does not run.
  size_t line_end = head.find("\r\n");
  auto words = split_white_space(head.substr(0, line_end));
  if (words.empty()) return std::unexpected(rules.no_method);
  request.method = upper_method(words[0], rules.method_case);
  if (words.size() < 2) return std::unexpected(rules.no_path);
  request.path = std::string(words[1]);
  while (line_end != std::string_view::npos) {
    size_t start = line_end + 2;
    line_end = head.find("\r\n", start);
    std::string_view line =
        head.substr(start, line_end == std::string_view::npos ? line_end : line_end - start);
    // Only the first colon divides, so a value such as "host:8080" keeps its own. A line without a
    // colon is passed over.
    size_t colon = line.find(':');
    if (colon == std::string_view::npos) continue;
    std::string name = ascii_lower(trim_white_space(line.substr(0, colon)));
    std::string value(trim_white_space(line.substr(colon + 1)));
    if (name == "content-length") request.content_length = parse_content_length(value);
    request.headers.emplace_back(std::move(name), std::move(value));
  }
  return request;
}

// Returns as soon as the empty line is in, however the bytes were split between reads. `on_read`,
// when set, hears the size of each piece before it is stored and can end the reading with its own
// error.
std::expected<RequestHead, std::string> read_request_head(
    ByteSource& source, const HeadRules& rules,
    const std::function<std::expected<void, std::string>(size_t)>& on_read) {
  std::string received;
  received.reserve(4096);
  char piece[kReadPiece];
  size_t head_end = std::string::npos;
  size_t line_ends = 0;  // of the bytes received so far
  while (head_end == std::string::npos) {
    auto count = read_piece(source, piece, sizeof piece, rules.read_failed);
    if (!count) return std::unexpected(count.error());
    if (*count == 0) return std::unexpected(rules.closed_early);
    if (on_read) {
      if (auto taken = on_read(*count); !taken) return std::unexpected(taken.error());
    }
    // Only the new bytes and the three before them can complete the first CR LF CR LF.
    const size_t before = received.size();
    received.append(piece, *count);
    // If the bytes so far end in CR LF CR and the new piece begins with LF, the match starts three
    // bytes before the new piece.
    head_end = received.find(kHeadEnd, before >= 3 ? before - 3 : 0);
    if (head_end != std::string::npos) break;
    // Without its empty line yet, the head holds all but the last three bytes
    // received and every line end but the last one.
    line_ends += count_line_ends(received, before);
    if (received.size() > kMaxHeadBytes + 3) return std::unexpected(rules.too_large);
    if (line_ends > kMaxHeaderLines + 1) return std::unexpected(rules.too_many_lines);
  }
  const std::string_view head_text = std::string_view(received).substr(0, head_end);
  // The loop leaves on finding the empty line before its own checks, and those allow some slack,
  // so the exact limits are applied here to the finished head.
  if (head_text.size() > kMaxHeadBytes) return std::unexpected(rules.too_large);
  // Between the request line and each header line, and between header lines.
  if (count_line_ends(head_text, 0) > kMaxHeaderLines) return std::unexpected(rules.too_many_lines);
  auto head = parse_request_head(head_text, rules);
  if (!head) return head;
  // A read may run past the head into the body; those bytes are gone from the source and must be
  // handed on.
  head->leftover = received.substr(head_end + kHeadEnd.size());
  return head;
}

std::expected<std::string, std::string> read_body(ByteSource& source, RequestHead& head,
                                                  const BodyTexts& texts) {
  const size_t length = head.content_length;
  std::string body = std::move(head.leftover);
  head.leftover.clear();
  // Bytes of the body that came with the head count as read. With a length of 10 and 4 bytes left
  // over, 6 remain to be read; a leftover beyond the length is cut off.
  size_t filled = std::min(body.size(), length);
  // Read straight into the body's own bytes, which are not zeroed first: no
  // piece buffer to copy out of, no pass over the memory before the data.
  std::expected<void, std::string> read;
  // The resize keeps the leftover at the front, so reading goes on right behind it. The count
  // returned becomes the string's size, and a failure is carried out of the callback in `read`.
  body.resize_and_overwrite(length, [&](char* bytes, size_t) {
    while (filled < length && read) {
      auto count = read_piece(source, bytes + filled, length - filled, texts.read_failed);
      if (!count)
        read = std::unexpected(count.error());
      else if (*count == 0)
        read = std::unexpected(texts.closed_early);
      else
        filled += *count;
    }
    return filled;
  });
  if (!read) return std::unexpected(read.error());
  return body;
}

// Takes the body off the source without storing it, in pieces of at most kReadPiece bytes, so
// memory use does not grow with the declared length.
std::expected<void, std::string> discard_body(ByteSource& source, RequestHead& head,
                                              const BodyTexts& texts) {
  // Taking the smaller of the two keeps the unsigned subtraction from wrapping when the leftover
  // is longer than the body.
  uint64_t remaining =
      head.content_length - std::min<uint64_t>(head.leftover.size(), head.content_length);
  head.leftover = std::string();
  char piece[kReadPiece];
  while (remaining > 0) {
    // Never asks for more than remains, so bytes behind the body stay in the source.
    auto count =
        read_piece(source, piece, static_cast<size_t>(std::min<uint64_t>(remaining, sizeof piece)),
                   texts.read_failed);
    if (!count) return std::unexpected(count.error());
    if (*count == 0) return std::unexpected(texts.closed_early);
    remaining -= *count;
  }
  return {};
}

}  // namespace quorv
