/*
 * Moves long strings past the JSON messages in both directions. Uploaded pieces gather in a map
 * under the page's id until a call names them and its marks are swapped for the texts. Outgoing
 * answers are cut either as parsed values or directly in their JSON text; both ways store the
 * texts through `keep`, which hands out ids and piece counts, and the page then drains each text
 * with repeated takes. One mutex guards both maps and their bookkeeping, while scanning, decoding
 * and splitting run outside it.
 */
#include "shell/long_texts.h"

#include <algorithm>
#include <charconv>
#include <random>
#include <utility>

namespace quorv::shell {

namespace {

// Bounds on what a page that went away mid-transfer can leave behind.
constexpr size_t kMostUploadBytes = size_t{512} << 20;
// Counts texts, not whole answers: one answer with three long strings uses three of these places.
constexpr size_t kMostAnswers = 8;
constexpr size_t kLongestId = 64;

bool is_mark(const Json& value) {
  return value.is_string() && value.get_ref<const std::string&>().starts_with(kLongTextMark);
}

// Call only after `is_mark` has accepted the value: `get_ref` throws on a non-string.
std::string id_of_mark(const Json& value) {
  return value.get_ref<const std::string&>().substr(kLongTextMark.size());
}

// Piece ends of about kLongTextBytes each, never inside a UTF-8 sequence.
std::vector<size_t> piece_ends(const std::string& text) {
  std::vector<size_t> ends;
  for (size_t at = 0; at < text.size();) {
    size_t end = std::min(text.size(), at + kLongTextBytes);
    // Steps back while the byte at `end` is a continuation byte (10xxxxxx). A three-byte character
    // starting at offset 1048575 makes the first piece end there, one byte short of the limit. The
    // `at + 1` bound keeps each piece non-empty, so the outer loop advances even on malformed
    // text.
    while (end < text.size() && end > at + 1 &&
           (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
      --end;
    ends.push_back(end);
    at = end;
  }
  return ends;
}

// Four random numbers, each closed by a dot; with the counter added, an id looks like
// "a12.7.4031.88.0".
std::string answer_prefix() {
  std::random_device random;
  std::string prefix = "a";
  for (int i = 0; i < 4; ++i) prefix += std::to_string(random() % 10000) + ".";
  return prefix;
}

// Visits every string of `value`, nested ones included.
template <class Visit>
void each_string(Json& value, Visit&& visit) {
  if (value.is_string()) return visit(value);
  if (value.is_object() || value.is_array())
    for (Json& item : value) each_string(item, visit);
}

// Where each string literal of `json` at least kLongTextBytes long opens and
// closes (the places of its quotation marks); none when a literal never closes.
std::optional<std::vector<std::pair<size_t, size_t>>> long_string_literals(
    const std::string& json) {
  std::vector<std::pair<size_t, size_t>> found;
  // Outside a literal, JSON has no other use for a quotation mark, so the next one found after a
  // close opens a new literal.
  for (size_t open = json.find('"'); open != std::string::npos; open = json.find('"', open + 1)) {
    size_t close = open + 1;
    for (;;) {
      close = json.find_first_of("\"\\", close);
      if (close == std::string::npos) return std::nullopt;
      if (json[close] == '"') break;
      // In "a\"b" the backslash at 2 moves the search to 4, past the escaped quote, and the
      // literal closes at 5. A step past the end of the text makes the next search fail, which
      // reports an unclosed literal.
      close += 2;  // an escape and the character it escapes
    }
    // The length is that of the raw text, escapes included; the decoded string may be shorter.
    if (close - open - 1 >= kLongTextBytes) found.emplace_back(open, close);
    open = close;
  }
  return found;
}

unsigned hex_digit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  // One above the largest digit, which `hex4` takes as "not hexadecimal".
  return 16;
}

// The four hexadecimal digits at `at`, or none.
std::optional<char32_t> hex4(std::string_view raw, size_t at) {
  if (at + 4 > raw.size()) return std::nullopt;
  char32_t unit = 0;
  for (size_t k = 0; k < 4; ++k) {
    const unsigned digit = hex_digit(raw[at + k]);
    if (digit > 15) return std::nullopt;
    unit = unit << 4 | digit;
  }
  return unit;
}

// Expects a code point up to 0x10FFFF that is no surrogate; `decode_json_string` has ruled out the
// rest. For example 0xE9 becomes C3 A9, and 0x20AC becomes E2 82 AC.
void append_utf8(std::string& out, char32_t point) {
  if (point < 0x80) {
    out += static_cast<char>(point);
  } else if (point < 0x800) {
    out += static_cast<char>(0xC0 | point >> 6);
    out += static_cast<char>(0x80 | (point & 0x3F));
  } else if (point < 0x10000) {
    out += static_cast<char>(0xE0 | point >> 12);
    out += static_cast<char>(0x80 | (point >> 6 & 0x3F));
    out += static_cast<char>(0x80 | (point & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | point >> 18);
    out += static_cast<char>(0x80 | (point >> 12 & 0x3F));
    out += static_cast<char>(0x80 | (point >> 6 & 0x3F));
    out += static_cast<char>(0x80 | (point & 0x3F));
  }
}

}  // namespace

std::optional<std::string> decode_json_string(std::string_view raw) {
  std::string out;
  out.reserve(raw.size());
  for (size_t at = 0; at < raw.size();) {
    const size_t escape = raw.find('\\', at);
    // Without a further escape, `escape` is npos and the oversized count is clamped, so the rest
    // of the text is copied.
    out.append(raw.substr(at, escape - at));
    if (escape == std::string_view::npos) break;
    if (escape + 1 >= raw.size()) return std::nullopt;
    at = escape + 2;
    switch (raw[escape + 1]) {
      case '"':
        out += '"';
        break;
      case '\\':
        out += '\\';
        break;
      case '/':
        out += '/';
        break;
      case 'b':
        out += '\b';
        break;
      case 'f':
        out += '\f';
        break;
      case 'n':
        out += '\n';
        break;
      case 'r':
        out += '\r';
        break;
      case 't':
        out += '\t';
        break;
      case 'u': {
        auto unit = hex4(raw, at);
        if (!unit) return std::nullopt;
        at += 4;
        char32_t point = *unit;
        // A low surrogate here has no high one before it, so it encodes no character.
        if (point >= 0xDC00 && point <= 0xDFFF) return std::nullopt;
        if (point >= 0xD800 && point <= 0xDBFF) {
          // A high surrogate is followed by its low one.
          auto low = raw.substr(at, 2) == "\\u" ? hex4(raw, at + 2) : std::nullopt;
          if (!low || *low < 0xDC00 || *low > 0xDFFF) return std::nullopt;
          at += 6;
          // Each half carries ten bits: D83D and DE00 give 0x10000 + 0xF400 + 0x200 = 0x1F600.
          point = 0x10000 + ((point - 0xD800) << 10) + (*low - 0xDC00);
        }
        append_utf8(out, point);
        break;
      }
      default:
        return std::nullopt;
    }
  }
  return out;
}

std::expected<void, std::string> LongTexts::append(const std::string& id, std::string_view piece,
                                                   size_t whole) {
  if (id.empty() || id.size() > kLongestId)
    return std::unexpected(std::string("long text: invalid id"));
  std::lock_guard lock(mutex_);
  // The limit covers all unfinished uploads together, so `upload_bytes_` must stay the sum of the
  // sizes in `uploads_`.
  if (upload_bytes_ + piece.size() > kMostUploadBytes) {
    // A text this large is no text of ours; what it had so far goes too.
    if (auto found = uploads_.find(id); found != uploads_.end()) {
      upload_bytes_ -= found->second.size();
      uploads_.erase(found);
    }
    return std::unexpected(std::string("long text: too much in flight"));
  }
  auto [text, first] = uploads_.try_emplace(id);
  // `whole` is only the sender's estimate, counted in characters, so the reservation is capped at
  // the room left and the text may still outgrow it.
  if (first) text->second.reserve(std::min(whole, kMostUploadBytes - upload_bytes_));
  text->second.append(piece);
  upload_bytes_ += piece.size();
  return {};
}

std::expected<void, std::string> LongTexts::splice(Json& args, const Json& ids) {
  if (!ids.is_array()) return std::unexpected(std::string("long text: invalid list"));
  std::map<std::string, std::string> texts;
  bool missing = false;
  {
    std::lock_guard lock(mutex_);
    // Goes on after a missing id so that the remaining listed texts also leave the map. An id
    // listed twice counts as missing the second time, since the first extraction removed it.
    for (const Json& id : ids) {
      auto found = id.is_string() ? uploads_.find(id.get<std::string>()) : uploads_.end();
      if (found == uploads_.end()) {
        missing = true;
        continue;
      }
      upload_bytes_ -= found->second.size();
      texts.insert(uploads_.extract(found));
    }
  }
  if (missing) return std::unexpected(std::string("long text: a piece of the call did not arrive"));
  // Runs without the lock, as `texts` now owns the strings. A mark whose id was not listed stays
  // as it is.
  each_string(args, [&](Json& value) {
    if (!is_mark(value)) return;
    auto found = texts.find(id_of_mark(value));
    if (found != texts.end()) value = std::move(found->second);
  });
  return {};
}

std::vector<std::string> LongTexts::keep(std::vector<std::string> texts, Json& entries) {
  std::vector<std::pair<std::string, Answer>> taken;
  {
    std::lock_guard lock(mutex_);
    // Made once per process and shared by every instance; the counter tells the ids apart within
    // one.
    static const std::string prefix = answer_prefix();
    for (std::string& text : texts)
      taken.emplace_back(prefix + std::to_string(next_answer_++), Answer{std::move(text), {}, 0});
  }
  std::vector<std::string> ids;
  // The texts are still private to this call, so finding their piece ends does not block other
  // threads on the mutex.
  for (auto& [id, answer] : taken) {
    answer.ends = piece_ends(answer.text);
    entries.push_back({{"id", id}, {"pieces", answer.ends.size()}});
    ids.push_back(id);
  }
  std::lock_guard lock(mutex_);
  for (auto& [id, answer] : taken) {
    // Copy the id into the order list first: the next line moves it away.
    answer_order_.push_back(id);
    answers_.emplace(std::move(id), std::move(answer));
  }
  // The oldest texts make room, even if partly taken; a later take of one gets the "dropped"
  // error.
  while (answer_order_.size() > kMostAnswers) {
    answers_.erase(answer_order_.front());
    answer_order_.erase(answer_order_.begin());
  }
  return ids;
}

CutAnswer LongTexts::cut(Json value) {
  CutAnswer cut{std::move(value), Json::array()};
  // These pointers into `cut.value` stay valid because only string contents change until the marks
  // are written, never the size of a container.
  std::vector<Json*> places;
  std::vector<std::string> texts;
  each_string(cut.value, [&](Json& text) {
    if (text.get_ref<const std::string&>().size() < kLongTextBytes) return;
    texts.push_back(std::move(text.get_ref<std::string&>()));
    places.push_back(&text);
  });
  const std::vector<std::string> ids = keep(std::move(texts), cut.long_texts);
  for (size_t i = 0; i < ids.size(); ++i) *places[i] = std::string(kLongTextMark) + ids[i];
  return cut;
}

std::expected<std::string, std::string> LongTexts::take(const std::string& id) {
  std::lock_guard lock(mutex_);
  auto found = answers_.find(id);
  if (found == answers_.end())
    return std::unexpected(std::string("long text: no such answer, or it was dropped"));
  Answer& answer = found->second;
  // A piece starts where the previous one ended. With ends 1048576 and 1500000, the first take
  // returns 1048576 bytes, the second 451424, and then the text is erased.
  const size_t from = answer.next == 0 ? 0 : answer.ends[answer.next - 1];
  std::string piece = answer.text.substr(from, answer.ends[answer.next] - from);
  if (++answer.next == answer.ends.size()) {
    answers_.erase(found);
    std::erase(answer_order_, id);
  }
  return piece;
}

// `next_answer_` is deliberately not reset, so an id handed out before the clear cannot name a
// later text.
void LongTexts::clear() {
  std::lock_guard lock(mutex_);
  uploads_.clear();
  upload_bytes_ = 0;
  answers_.clear();
  answer_order_.clear();
}

void answer_piece_message(LongTexts& texts, std::string_view message, const Reply& reply) {
  // The id and the whole length, each closed by kPieceMessage.
  std::string_view fields[2];
  // Skips the leading separator unchecked; the `starts_with` test below verifies it before
  // anything is stored.
  size_t at = kPieceMessage.size();
  for (std::string_view& field : fields) {
    const size_t end = message.find(kPieceMessage, at);
    if (end == std::string_view::npos) return reply.reject("invalid bridge message");
    field = message.substr(at, end - at);
    at = end + kPieceMessage.size();
  }
  size_t whole = 0;
  const auto [parsed, error] =
      std::from_chars(fields[1].data(), fields[1].data() + fields[1].size(), whole);
  // The length field must be digits to its end: an empty field, "12x" or an overflowing number is
  // rejected.
  if (!message.starts_with(kPieceMessage) || error != std::errc() ||
      parsed != fields[1].data() + fields[1].size())
    return reply.reject("invalid bridge message");
  // Everything after the third separator is the piece, so the piece may contain that byte itself.
  auto appended = texts.append(std::string(fields[0]), message.substr(at), whole);
  appended ? reply.resolve(nullptr) : reply.reject(appended.error());
}

void answer_take_call(LongTexts& texts, const Json& args, const Reply& reply) {
  // Arguments that are no object share the missing-id path through `end()`.
  auto id = args.is_object() ? args.find("id") : args.end();
  if (id == args.end() || !id->is_string()) return reply.reject("invalid bridge message");
  auto taken = texts.take(id->get<std::string>());
  taken ? reply.resolve(Json(std::move(*taken))) : reply.reject(taken.error());
}

std::string answer_envelope(LongTexts& texts, std::string value_json) {
  // A text shorter than the limit cannot contain a literal that reaches it, so the scan is
  // skipped.
  if (value_json.size() < kLongTextBytes) return ok_envelope(value_json);
  // Cut in the text itself: a parsed copy of a whole snapshot would be held
  // beside the text, and the parser's buffers beside both.
  auto literals = long_string_literals(value_json);
  if (!literals || literals->empty()) return ok_envelope(value_json);
  std::vector<std::string> decoded;
  for (const auto& [open, close] : *literals) {
    auto text = decode_json_string(std::string_view(value_json).substr(open + 1, close - open - 1));
    // A literal that does not decode sends the whole answer uncut; nothing has been kept yet, so
    // no text is left behind.
    if (!text) return ok_envelope(value_json);
    decoded.push_back(std::move(*text));
  }
  Json entries = Json::array();
  const std::vector<std::string> ids = texts.keep(std::move(decoded), entries);
  std::string envelope = "{\"ok\":true,\"value\":";
  // `at` marks the first byte of `value_json` not yet copied.
  size_t at = 0;
  for (size_t i = 0; i < ids.size(); ++i) {
    const auto [open, close] = (*literals)[i];
    envelope.append(value_json, at, open - at);
    // `dump` writes its own quotation marks and escapes the mark's leading NUL, so the copy
    // resumes after the closing quote.
    envelope += Json(std::string(kLongTextMark) + ids[i]).dump();
    at = close + 1;
  }
  envelope.append(value_json, at);
  // Frees the source buffer before the envelope grows further; `clear` could keep its capacity.
  std::string().swap(value_json);
  return ((envelope += ",\"long_texts\":") += entries.dump()) += '}';
}

// Inserts `value_json` without parsing it, so it must already be valid JSON.
std::string ok_envelope(std::string_view value_json) {
  std::string envelope = "{\"ok\":true,\"value\":";
  envelope.reserve(envelope.size() + value_json.size() + 1);
  return (envelope += value_json) += '}';
}

}  // namespace quorv::shell
