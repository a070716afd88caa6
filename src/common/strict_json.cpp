/*
 * Reads JSON from a byte buffer into typed fields and writes values out as JSON text. The reader
 * moves one cursor, pos_, forward: a caller opens a record, asks for its keys or elements one at a
 * time and reads or skips each value. A failure comes back as a message with a byte offset, which
 * describe turns into line and column. Strings can be decoded over the input itself, and
 * rewritten_ notes where, so that lines can still be counted afterwards. The writer appends to a
 * string and uses has_items_ and after_key_ to place commas and line breaks.
 */
#include "common/strict_json.h"

#include <locale.h>
#include <stdlib.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

namespace quorv::json {

namespace {

bool is_whitespace(uint8_t c) { return c == ' ' || c == '\n' || c == '\t' || c == '\r'; }

bool is_digit(uint8_t c) { return c >= '0' && c <= '9'; }

int hex_digit(uint8_t c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Decoded text appended to a string.
struct Appended {
  std::string& out;
  // Marks where the new text begins, so that text() and the UTF-8 check leave out what the string
  // already held.
  size_t start = out.size();
  void push_back(char c) { out.push_back(c); }
  void append(std::string_view run) { out.append(run); }
  std::string_view text() const { return std::string_view(out).substr(start); }
};

// Decoded text written over the string's own bytes from `base` on. Unescaping
// never lengthens a text, so the writing stays behind the reading.
struct InPlace {
  char* base;
  size_t size = 0;
  void push_back(char c) { base[size++] = c; }
  void append(std::string_view run) {
    // Source and target may overlap, hence memmove. Until the first escape both are the same
    // address and nothing needs to move.
    if (run.data() != base + size) std::memmove(base + size, run.data(), run.size());
    size += run.size();
  }
  std::string_view text() const { return {base, size}; }
};

// Writes one to four bytes; the high bits of the first tell how many follow. U+20AC takes the
// three-byte branch and gives E2 82 AC. Surrogates are not refused here, so parse_unicode_escape
// has to keep them out.
template <class Out>
void append_utf8(Out& out, uint32_t code_point) {
  if (code_point < 0x80) {
    out.push_back(static_cast<char>(code_point));
  } else if (code_point < 0x800) {
    out.push_back(static_cast<char>(0xC0 | code_point >> 6));
    out.push_back(static_cast<char>(0x80 | (code_point & 0x3F)));
  } else if (code_point < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | code_point >> 12));
    out.push_back(static_cast<char>(0x80 | (code_point >> 6 & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (code_point & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | code_point >> 18));
    out.push_back(static_cast<char>(0x80 | (code_point >> 12 & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (code_point >> 6 & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (code_point & 0x3F)));
  }
}

// Shortest text that reads back as `value`: plain notation from 1e-5 up to
// below 1e16 (always with a fractional part), otherwise mantissa "e" exponent.
std::string format_float(double value) {
  char buffer[64];
  // Without a precision, to_chars gives the fewest digits that read back as the same double, such
  // as "1.2345e+02". The rest of the function only takes that text apart and places the decimal
  // point anew.
  auto [end, ec] =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
  std::string_view text(buffer, ec == std::errc() ? end - buffer : 0);
  std::string out;
  if (!text.empty() && text.front() == '-') {
    out.push_back('-');
    text.remove_prefix(1);
  }
  const size_t e = text.find('e');
  std::string digits;
  for (char c : text.substr(0, e))
    if (c != '.') digits.push_back(c);
  int exponent = 0;
  std::string_view exp_text = text.substr(e + 1);
  if (!exp_text.empty() && exp_text.front() == '+') exp_text.remove_prefix(1);
  std::from_chars(exp_text.data(), exp_text.data() + exp_text.size(), exponent);

  // For 123.45 the digits are 12345 and the exponent is 2, so point is 3 and k is -2, and the
  // point goes after the third digit. 1e15 has one digit, point 16 and k 15, and is written in
  // full with ".0"; 1e16 has point 17 and takes the exponent form.
  const int length = static_cast<int>(digits.size());
  const int point = exponent + 1;  // digits before the decimal point
  const int k = point - length;    // value = digits * 10^k
  if (k >= 0 && point <= 16) {
    out += digits;
    out.append(static_cast<size_t>(k), '0');
    out += ".0";
  } else if (point > 0 && point <= 16) {
    out += digits.substr(0, point);
    out.push_back('.');
    out += digits.substr(point);
  } else if (point > -5 && point <= 0) {
    // 0.00001 has the digit 1 and point -4, so four zeros go in front of it. 0.000001 has point -5
    // and becomes "1e-6".
    out += "0.";
    out.append(static_cast<size_t>(-point), '0');
    out += digits;
  } else {
    out.push_back(digits[0]);
    if (length > 1) {
      out.push_back('.');
      out += digits.substr(1);
    }
    out.push_back('e');
    out += std::to_string(point - 1);
  }
  return out;
}

// A decoded string as it appears in a value description.
std::string describe_string(std::string_view text) {
  std::string out = "string \"";
  static constexpr char kHex[] = "0123456789abcdef";
  for (unsigned char c : text) {
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\t':
        out += "\\t";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\0':
        out += "\\0";
        break;
      default:
        if (c < 0x20 || c == 0x7F) {
          out += "\\u{";
          if (c >= 0x10) out.push_back(kHex[c >> 4]);
          out.push_back(kHex[c & 0xF]);
          out.push_back('}');
        } else {
          out.push_back(static_cast<char>(c));
        }
    }
  }
  out.push_back('"');
  return out;
}

locale_t c_locale() {
  // Made on first use and kept for the life of the process, so parsing a number does not build a
  // locale each time.
  static locale_t locale = newlocale(LC_ALL_MASK, "C", nullptr);
  return locale;
}

}  // namespace

// A number as the grammar gives it: unsigned, negative or floating point.
struct Reader::Number {
  enum class Kind { Unsigned, Negative, Float } kind;
  // For Negative this runs from 1 to 2^63, because parse_number turns minus zero and anything
  // lower into Float.
  uint64_t magnitude = 0;  // Unsigned: the value; Negative: minus the value
  double value = 0;        // Float

  std::string describe() const {
    switch (kind) {
      case Kind::Unsigned:
        return "integer `" + std::to_string(magnitude) + "`";
      case Kind::Negative:
        return "integer `-" + std::to_string(magnitude) + "`";
      case Kind::Float:
        break;
    }
    return "floating point `" + format_float(value) + "`";
  }
};

// ---- positions and errors ----

std::string Reader::describe(const ReadError& error) const {
  // error_after_peek and error_here stay within the input, and the clamp keeps the loop below in
  // bounds for other offsets too.
  const size_t offset = std::min(error.offset, input_.size());
  size_t line = 1;
  size_t line_start = 0;
  // The entries are in ascending order because the cursor only moves forward, so one pass over
  // both is enough. Without the skip, a line break decoded from \n and written over its escape
  // would count as a line of the input.
  auto rewritten = rewritten_.begin();
  for (size_t i = 0; i < offset; ++i) {
    // Text decoded in place was string content, which holds no raw line break.
    if (rewritten != rewritten_.end() && i == rewritten->first) {
      // The loop's own ++i takes the last step, hence the minus one.
      i += rewritten->second - 1;
      ++rewritten;
      continue;
    }
    if (input_[i] == '\n') {
      ++line;
      line_start = i + 1;
    }
  }
  // The column is the number of bytes between the start of the line and the offset: an error just
  // behind the third byte of a line is at column 3, and one right after a line break at column 0.
  return error.message + " at line " + std::to_string(line) + " column " +
         std::to_string(offset - line_start);
}

// For errors found once the offending byte has been taken: pos_ already lies behind it.
ReadError Reader::error_here(std::string message) const { return {std::move(message), pos_}; }

// For errors found by looking at a byte without taking it. The position counts that byte as read,
// and at the end of the input it stays at the end.
ReadError Reader::error_after_peek(std::string message) const {
  return {std::move(message), std::min(pos_ + 1, input_.size())};
}

// Comparing the result with a character is false at the end of the input, so callers can test for
// a byte without a bounds check of their own.
std::optional<uint8_t> Reader::peek() const {
  if (pos_ >= input_.size()) return std::nullopt;
  return static_cast<uint8_t>(input_[pos_]);
}

std::optional<uint8_t> Reader::skip_whitespace() {
  while (pos_ < input_.size() && is_whitespace(static_cast<uint8_t>(input_[pos_]))) ++pos_;
  return peek();
}

// To be called after the outermost value: only white space may follow it.
Status Reader::finish() {
  if (skip_whitespace()) return std::unexpected(error_after_peek("trailing characters"));
  return {};
}

// The caller has taken the first letter, so `rest` is "ull" for null. A wrong byte is taken before
// the error is made, which puts the position behind it. What follows the word is not looked at: in
// "nullx" the x is left for the next call to refuse.
Status Reader::expect_ident(std::string_view rest) {
  for (char expected : rest) {
    if (pos_ >= input_.size()) return std::unexpected(error_here("EOF while parsing a value"));
    if (input_[pos_++] != expected) return std::unexpected(error_here("expected ident"));
  }
  return {};
}

// Reads the value at the cursor only to describe it, and fails with
// "invalid type: <value>, expected <expected>" just after it. Arrays and
// objects are named without being entered.
ReadError Reader::invalid_type_here(std::string_view expected) {
  std::string found;
  const uint8_t c = peek().value_or(0);
  switch (c) {
    case 'n':
    case 't':
    case 'f': {
      ++pos_;
      const std::string_view rest = c == 'n' ? "ull" : c == 't' ? "rue" : "alse";
      // A value that is itself malformed is reported with its own syntax error; the type error is
      // only for a value that reads through.
      if (Status ident = expect_ident(rest); !ident) return ident.error();
      found = c == 'n' ? "null" : c == 't' ? "boolean `true`" : "boolean `false`";
      break;
    }
    case '"': {
      ++pos_;
      std::string text;
      if (Status read = parse_string_into(text); !read) return read.error();
      found = describe_string(text);
      break;
    }
    case '[':
      // The bracket is not taken, so the position stays in front of it.
      found = "sequence";
      break;
    case '{':
      found = "map";
      break;
    default: {
      if (c != '-' && !is_digit(c)) return error_after_peek("expected value");
      auto number = parse_number();
      if (!number) return number.error();
      found = number->describe();
    }
  }
  return error_here("invalid type: " + found + ", expected " + std::string(expected));
}

ReadError Reader::duplicate_field(std::string_view key) {
  // The position follows the key and any white space after it; a closing
  // brace right there counts as read.
  if (skip_whitespace() == '}') ++pos_;
  return error_here("duplicate field `" + std::string(key) + "`");
}

ReadError Reader::missing_field(std::string_view key) {
  return error_here("missing field `" + std::string(key) + "`");
}

// The cursor must stand on the closing bracket, where next_element leaves it when it returns
// false.
ReadError Reader::array_too_short(size_t index, size_t fields, std::string_view name) {
  ++pos_;  // the closing bracket
  return error_here("invalid length " + std::to_string(index) + ", expected struct " +
                    std::string(name) + " with " + std::to_string(fields) + " elements");
}

// ---- record structure ----

std::expected<Reader::Form, ReadError> Reader::open_record(std::string_view name) {
  // A record may be written as an object with named fields or as an array of its fields. The form
  // returned tells the caller whether to go on with next_key or with next_element.
  auto start = skip_whitespace();
  if (!start) return std::unexpected(error_after_peek("EOF while parsing a value"));
  if (*start == '{' || *start == '[') {
    ++pos_;
    return *start == '{' ? Form::Object : Form::Array;
  }
  return std::unexpected(invalid_type_here("struct " + std::string(name)));
}

// Set `first` to true for a new object and call again after each value has been read or skipped.
// The key is decoded into key_, which the next call overwrites, and the colon is left to
// object_colon. False means that the cursor stands on the closing brace, which is not taken.
std::expected<bool, ReadError> Reader::next_key(bool& first) {
  auto c = skip_whitespace();
  if (!c) return std::unexpected(error_after_peek("EOF while parsing an object"));
  if (*c == '}') return false;
  // A comma right after the opening brace is not accepted: `first` is still true, so "{,"  ends in
  // "key must be a string".
  if (*c == ',' && !first) {
    ++pos_;
    c = skip_whitespace();
  } else if (first) {
    first = false;
  } else {
    return std::unexpected(error_after_peek("expected `,` or `}`"));
  }
  if (!c) return std::unexpected(error_after_peek("EOF while parsing a value"));
  if (*c == '}') return std::unexpected(error_after_peek("trailing comma"));
  if (*c != '"') return std::unexpected(error_after_peek("key must be a string"));
  ++pos_;
  key_.clear();
  if (Status key = parse_string_into(key_); !key) return std::unexpected(key.error());
  return true;
}

Status Reader::object_colon() {
  auto c = skip_whitespace();
  if (!c) return std::unexpected(error_after_peek("EOF while parsing an object"));
  if (*c != ':') return std::unexpected(error_after_peek("expected `:`"));
  ++pos_;
  return {};
}

// Works as next_key does, for arrays. On true the cursor stands on the byte where the element
// should begin; that byte is not checked, so in "[,1]" it is the value's reader that refuses the
// comma. On false the closing bracket is not taken.
std::expected<bool, ReadError> Reader::next_element(bool& first) {
  auto c = skip_whitespace();
  if (!c) return std::unexpected(error_after_peek("EOF while parsing a list"));
  if (*c == ']') return false;
  if (first) {
    first = false;
    return true;
  }
  if (*c != ',') return std::unexpected(error_after_peek("expected `,` or `]`"));
  ++pos_;
  c = skip_whitespace();
  if (!c) return std::unexpected(error_after_peek("EOF while parsing a value"));
  if (*c == ']') return std::unexpected(error_after_peek("trailing comma"));
  return true;
}

// To be called after the last expected element. Unlike next_element it takes the closing bracket,
// and a further element is an error: "trailing comma" if only the bracket follows the comma,
// otherwise "trailing characters".
Status Reader::close_record_array() {
  auto c = skip_whitespace();
  if (!c) return std::unexpected(error_after_peek("EOF while parsing a list"));
  if (*c == ']') {
    ++pos_;
    return {};
  }
  if (*c == ',') {
    ++pos_;
    if (skip_whitespace() == ']') return std::unexpected(error_after_peek("trailing comma"));
  }
  return std::unexpected(error_after_peek("trailing characters"));
}

// ---- field values ----

Status Reader::read_string(std::string& out) {
  auto c = skip_whitespace();
  if (!c) return std::unexpected(error_after_peek("EOF while parsing a value"));
  if (*c != '"') return std::unexpected(invalid_type_here("a string"));
  ++pos_;
  // parse_string_into appends, so the old content has to go first.
  out.clear();
  return parse_string_into(out);
}

// The view points into the input buffer, so it is good only as long as that buffer is. The raw
// string is overwritten and cannot be parsed again: the four bytes a, \, n, b become a, line
// break, b, and the fourth byte stays as it was.
Status Reader::read_string_in_place(std::string_view& out) {
  auto c = skip_whitespace();
  if (!c) return std::unexpected(error_after_peek("EOF while parsing a value"));
  if (*c != '"') return std::unexpected(invalid_type_here("a string"));
  const size_t start = ++pos_;
  InPlace decoded{writable_ + start};
  Status read = decode_string(decoded);
  // Noted before the result is looked at, because a string that fails half-way has already changed
  // bytes that describe will walk over.
  if (decoded.size > 0) rewritten_.emplace_back(start, decoded.size);
  out = decoded.text();
  return read;
}

Status Reader::read_optional_string_in_place(std::optional<std::string_view>& out) {
  // Only null can begin with n here. `out` is emptied before the rest of the word is checked, so a
  // misspelt null fails with `out` already reset.
  if (skip_whitespace() == 'n') {
    ++pos_;
    out.reset();
    return expect_ident("ull");
  }
  std::string_view text;
  if (Status read = read_string_in_place(text); !read) return read;
  out = text;
  return {};
}

Status Reader::read_optional_string(std::optional<std::string>& out) {
  if (skip_whitespace() == 'n') {
    ++pos_;
    out.reset();
    return expect_ident("ull");
  }
  // Read into a local first, so that `out` keeps its value when the string fails.
  std::string text;
  if (Status read = read_string(text); !read) return read;
  out = std::move(text);
  return {};
}

Status Reader::read_bool(bool& out) {
  auto c = skip_whitespace();
  if (!c) return std::unexpected(error_after_peek("EOF while parsing a value"));
  if (*c == 't' || *c == 'f') {
    ++pos_;
    // Set before the rest of the word is checked, so after an error the value means nothing.
    out = *c == 't';
    return expect_ident(out ? "rue" : "alse");
  }
  return std::unexpected(invalid_type_here("a boolean"));
}

// An integer that is negative or above `max` is an invalid value, while a floating point number is
// an invalid type, even a whole one. For u16, 65536 gives "invalid value: integer `65536`,
// expected u16" and 1.0 gives "invalid type: floating point `1.0`, expected u16". An integer of
// 2^64 or more arrives as Float and so is a type error too.
Status Reader::read_unsigned(uint64_t& out, uint64_t max, std::string_view expected) {
  auto c = skip_whitespace();
  if (!c) return std::unexpected(error_after_peek("EOF while parsing a value"));
  if (*c != '-' && !is_digit(*c)) return std::unexpected(invalid_type_here(expected));
  auto number = parse_number();
  if (!number) return std::unexpected(number.error());
  const std::string tail = ", expected " + std::string(expected);
  switch (number->kind) {
    case Number::Kind::Unsigned:
      if (number->magnitude <= max) {
        out = number->magnitude;
        return {};
      }
      [[fallthrough]];
    case Number::Kind::Negative:
      return std::unexpected(error_here("invalid value: " + number->describe() + tail));
    case Number::Kind::Float:
      break;
  }
  return std::unexpected(error_here("invalid type: " + number->describe() + tail));
}

Status Reader::read_u16(uint16_t& out) {
  uint64_t value = 0;
  Status read = read_unsigned(value, std::numeric_limits<uint16_t>::max(), "u16");
  // The cast loses nothing, as read_unsigned has checked the range; after an error `out` keeps its
  // old value.
  if (read) out = static_cast<uint16_t>(value);
  return read;
}

Status Reader::read_u32(uint32_t& out) {
  uint64_t value = 0;
  Status read = read_unsigned(value, std::numeric_limits<uint32_t>::max(), "u32");
  if (read) out = static_cast<uint32_t>(value);
  return read;
}

Status Reader::read_u64(uint64_t& out) {
  return read_unsigned(out, std::numeric_limits<uint64_t>::max(), "u64");
}

Status Reader::read_optional_u64(std::optional<uint64_t>& out) {
  if (skip_whitespace() == 'n') {
    ++pos_;
    out.reset();
    return expect_ident("ull");
  }
  uint64_t value = 0;
  if (Status read = read_u64(value); !read) return read;
  out = value;
  return {};
}

// ---- numbers ----

// Reads the number at the cursor (which stands at '-' or a digit). Integers
// that fit are kept exact; fractions, exponents, minus zero and integers
// beyond 64 bits become floating point.
std::expected<Reader::Number, ReadError> Reader::parse_number() {
  const size_t start = pos_;
  const bool negative = input_[pos_] == '-';
  if (negative) ++pos_;
  if (pos_ >= input_.size()) return std::unexpected(error_here("EOF while parsing a value"));
  const uint8_t first = static_cast<uint8_t>(input_[pos_++]);
  if (!is_digit(first)) return std::unexpected(error_here("invalid number"));

  uint64_t magnitude = first - '0';
  bool overflow = false;
  if (first == '0') {
    // A leading zero must stand alone: "01" is refused, while "0", "0.5" and "0e1" go on.
    if (peek() && is_digit(*peek())) return std::unexpected(error_after_peek("invalid number"));
  } else {
    while (peek() && is_digit(*peek())) {
      const uint64_t digit = *peek() - '0';
      // Tests before multiplying whether magnitude * 10 + digit still fits. At 1844674407370955161
      // a following 5 passes, giving 2^64 - 1, and a 6 does not. Once set, `overflow` stays set
      // and the remaining digits only move the cursor; the value is then taken from the text.
      if (magnitude > (std::numeric_limits<uint64_t>::max() - digit) / 10) overflow = true;
      if (!overflow) magnitude = magnitude * 10 + digit;
      ++pos_;
    }
  }

  bool is_float = overflow;
  if (peek() == '.') {
    is_float = true;
    ++pos_;
    bool any = false;
    while (peek() && is_digit(*peek())) {
      ++pos_;
      any = true;
    }
    // "1." at the end of the input is reported as cut off, "1.x" as an invalid number.
    if (!any)
      return std::unexpected(
          error_after_peek(peek() ? "invalid number" : "EOF while parsing a value"));
  }
  if (peek() == 'e' || peek() == 'E') {
    is_float = true;
    ++pos_;
    if (peek() == '+' || peek() == '-') ++pos_;
    if (pos_ >= input_.size()) return std::unexpected(error_here("EOF while parsing a value"));
    if (!is_digit(static_cast<uint8_t>(input_[pos_++])))
      return std::unexpected(error_here("invalid number"));
    while (peek() && is_digit(*peek())) ++pos_;
  }

  if (!is_float) {
    if (!negative) return Number{Number::Kind::Unsigned, magnitude, 0};
    // Minus zero is left out because an integer would lose its sign. 2^63 is the largest magnitude
    // of a negative 64-bit integer, so -9223372036854775808 stays exact and -9223372036854775809
    // falls through to floating point.
    if (magnitude != 0 && magnitude <= uint64_t{1} << 63)
      return Number{Number::Kind::Negative, magnitude, 0};
  }
  // strtod_l under the C locale, so the decimal point never depends on the user's locale.
  const std::string text(input_.substr(start, pos_ - start));
  const double value = strtod_l(text.c_str(), nullptr, c_locale());
  // 1e400 becomes infinite and is refused, while 1e-400 becomes zero and is accepted.
  if (std::isinf(value)) return std::unexpected(error_here("number out of range"));
  return Number{Number::Kind::Float, 0, value};
}

// Follows the grammar of parse_number without working out the value, so 1e400 passes here. A
// number cut off by the end of the input is an "invalid number" here, where parse_number names the
// end of the input.
Status Reader::skip_number() {
  if (input_[pos_] == '-') ++pos_;
  if (pos_ >= input_.size() || !is_digit(static_cast<uint8_t>(input_[pos_]))) {
    if (pos_ < input_.size()) ++pos_;
    return std::unexpected(error_here("invalid number"));
  }
  if (input_[pos_++] == '0') {
    if (peek() && is_digit(*peek())) return std::unexpected(error_after_peek("invalid number"));
  } else {
    while (peek() && is_digit(*peek())) ++pos_;
  }
  if (peek() == '.') {
    ++pos_;
    bool any = false;
    while (peek() && is_digit(*peek())) {
      ++pos_;
      any = true;
    }
    if (!any) return std::unexpected(error_after_peek("invalid number"));
  }
  if (peek() == 'e' || peek() == 'E') {
    ++pos_;
    if (peek() == '+' || peek() == '-') ++pos_;
    if (pos_ >= input_.size() || !is_digit(static_cast<uint8_t>(input_[pos_]))) {
      if (pos_ < input_.size()) ++pos_;
      return std::unexpected(error_here("invalid number"));
    }
    while (peek() && is_digit(*peek())) ++pos_;
  }
  return {};
}

// ---- strings ----

// Appends the decoded string whose opening quote has been read to `out`.
Status Reader::parse_string_into(std::string& out) {
  Appended appended{out};
  return decode_string(appended);
}

// Decodes the string whose opening quote has been read into `out`; runs
// without escapes are copied whole. The result must be UTF-8.
template <class Out>
Status Reader::decode_string(Out& out) {
  // Start of the bytes not yet copied; what lies before it has gone to `out` or was an escape.
  size_t run = pos_;
  for (;;) {
    while (pos_ < input_.size()) {
      const uint8_t c = static_cast<uint8_t>(input_[pos_]);
      if (c == '"' || c == '\\' || c < 0x20) break;
      ++pos_;
    }
    if (pos_ >= input_.size()) return std::unexpected(error_here("EOF while parsing a string"));
    out.append(input_.substr(run, pos_ - run));
    const uint8_t c = static_cast<uint8_t>(input_[pos_++]);
    if (c == '"') break;
    if (c != '\\')
      return std::unexpected(
          error_here("control character (\\u0000-\\u001F) found while parsing a string"));
    if (Status escape = parse_escape(out); !escape) return escape;
    run = pos_;
  }
  // The scan stops only at quotes, backslashes and control bytes, so bytes from 0x80 up have
  // passed unchecked until now. The closing quote has been taken, which puts this error behind the
  // whole string.
  if (!is_valid_utf8(out.text())) return std::unexpected(error_here("invalid unicode code point"));
  return {};
}

// The backslash has been taken. Each branch takes the bytes of its escape before it writes the
// result, which InPlace needs so as not to overwrite input that is still to be read.
template <class Out>
Status Reader::parse_escape(Out& out) {
  if (pos_ >= input_.size()) return std::unexpected(error_here("EOF while parsing a string"));
  switch (input_[pos_++]) {
    case '"':
      out.push_back('"');
      break;
    case '\\':
      out.push_back('\\');
      break;
    case '/':
      out.push_back('/');
      break;
    case 'b':
      out.push_back('\b');
      break;
    case 'f':
      out.push_back('\f');
      break;
    case 'n':
      out.push_back('\n');
      break;
    case 'r':
      out.push_back('\r');
      break;
    case 't':
      out.push_back('\t');
      break;
    case 'u':
      return parse_unicode_escape(out);
    default:
      return std::unexpected(error_here("invalid escape"));
  }
  return {};
}

std::expected<uint16_t, ReadError> Reader::hex_escape() {
  // pos_ does not pass the end of the input, so the subtraction cannot wrap. With fewer than four
  // bytes left the string counts as cut off, whatever those bytes are.
  if (input_.size() - pos_ < 4) {
    pos_ = input_.size();
    return std::unexpected(error_here("EOF while parsing a string"));
  }
  uint16_t value = 0;
  bool valid = true;
  for (int i = 0; i < 4; ++i) {
    const int digit = hex_digit(static_cast<uint8_t>(input_[pos_ + i]));
    valid = valid && digit >= 0;
    // hex_digit's -1 is masked to F here, which does no harm because `valid` is false by then. All
    // four bytes are taken before a bad one is reported, so the position is behind the group.
    value = static_cast<uint16_t>(value << 4 | (digit & 0xF));
  }
  pos_ += 4;
  if (!valid) return std::unexpected(error_here("invalid escape"));
  return value;
}

// After "\u": one code unit, or a surrogate pair of two escapes.
template <class Out>
Status Reader::parse_unicode_escape(Out& out) {
  auto unit = hex_escape();
  if (!unit) return std::unexpected(unit.error());
  // The second half of a pair cannot come first.
  if (*unit >= 0xDC00 && *unit <= 0xDFFF)
    return std::unexpected(error_here("lone leading surrogate in hex escape"));
  if (*unit < 0xD800 || *unit > 0xDBFF) {
    append_utf8(out, *unit);
    return {};
  }
  for (char expected : std::string_view("\\u")) {
    if (pos_ >= input_.size()) return std::unexpected(error_here("EOF while parsing a string"));
    if (input_[pos_++] != expected)
      return std::unexpected(error_here("unexpected end of hex escape"));
  }
  auto trail = hex_escape();
  if (!trail) return std::unexpected(trail.error());
  if (*trail < 0xDC00 || *trail > 0xDFFF)
    return std::unexpected(error_here("lone leading surrogate in hex escape"));
  append_utf8(out, 0x10000 + ((uint32_t{*unit} - 0xD800) << 10 | (uint32_t{*trail} - 0xDC00)));
  return {};
}

// Passes over a string whose opening quote has been read, checking the
// grammar of its escapes only.
Status Reader::skip_string() {
  for (;;) {
    while (pos_ < input_.size()) {
      const uint8_t c = static_cast<uint8_t>(input_[pos_]);
      if (c == '"' || c == '\\' || c < 0x20) break;
      ++pos_;
    }
    if (pos_ >= input_.size()) return std::unexpected(error_here("EOF while parsing a string"));
    const uint8_t c = static_cast<uint8_t>(input_[pos_]);
    if (c == '"') {
      ++pos_;
      return {};
    }
    if (c != '\\')
      return std::unexpected(
          error_here("control character (\\u0000-\\u001F) found while parsing a string"));
    ++pos_;
    if (pos_ >= input_.size()) return std::unexpected(error_here("EOF while parsing a string"));
    switch (input_[pos_++]) {
      case '"':
      case '\\':
      case '/':
      case 'b':
      case 'f':
      case 'n':
      case 'r':
      case 't':
        break;
      case 'u':
        if (auto unit = hex_escape(); !unit) return std::unexpected(unit.error());
        break;
      default:
        return std::unexpected(error_here("invalid escape"));
    }
  }
}

// ---- skipping ----

// Iterative, with one byte of stack per open array or object, so no input
// depth can exhaust the call stack.
Status Reader::skip_value() {
  std::string open;  // '[' or '{' per enclosing level
  // Each turn passes one simple value or opens one bracket, then closes what ends there. In
  // [1,{"a":2}] the turns are "[", 1 with its comma, "{" with the key and colon, and 2, after
  // which both brackets close, `open` is empty and the value is done.
  for (;;) {
    auto c = skip_whitespace();
    if (!c) return std::unexpected(error_after_peek("EOF while parsing a value"));
    bool opened = false;
    switch (*c) {
      case 'n':
        ++pos_;
        if (Status s = expect_ident("ull"); !s) return s;
        break;
      case 't':
        ++pos_;
        if (Status s = expect_ident("rue"); !s) return s;
        break;
      case 'f':
        ++pos_;
        if (Status s = expect_ident("alse"); !s) return s;
        break;
      case '"':
        ++pos_;
        if (Status s = skip_string(); !s) return s;
        break;
      case '[':
      case '{':
        open.push_back(static_cast<char>(*c));
        ++pos_;
        opened = true;
        break;
      default:
        if (*c != '-' && !is_digit(*c)) return std::unexpected(error_after_peek("expected value"));
        if (Status s = skip_number(); !s) return s;
    }

    // After a value (or an opening bracket): close levels until one wants more.
    bool accept_comma = !opened;
    for (;;) {
      if (open.empty()) return {};
      const char frame = open.back();
      auto next = skip_whitespace();
      if (!next)
        return std::unexpected(error_after_peek(frame == '[' ? "EOF while parsing a list"
                                                             : "EOF while parsing an object"));
      // A comma counts only after a value. Right after an opening bracket it is left in place and
      // refused as a value or key.
      if (*next == ',' && accept_comma) {
        ++pos_;
        // Another value or key must follow the comma, so "[1,]" fails at the bracket with
        // "expected value".
        break;
      }
      if ((*next == ']' && frame == '[') || (*next == '}' && frame == '{')) {
        ++pos_;
        open.pop_back();
        // The array or object just closed is itself a value of the level around it, so a comma may
        // follow there.
        accept_comma = true;
        continue;
      }
      if (accept_comma)
        return std::unexpected(
            error_after_peek(frame == '[' ? "expected `,` or `]`" : "expected `,` or `}`"));
      // Reached only behind a bracket just opened, whose first element or key comes next.
      break;
    }
    // In an object the key and its colon have to be passed before the next turn can take the
    // value.
    if (open.back() == '{') {
      auto q = skip_whitespace();
      if (!q) return std::unexpected(error_after_peek("EOF while parsing an object"));
      if (*q != '"') return std::unexpected(error_after_peek("key must be a string"));
      ++pos_;
      if (Status s = skip_string(); !s) return s;
      if (Status colon = object_colon(); !colon) return colon;
    }
  }
}

// ---- writing ----

namespace {

// 0x7F and the bytes from 0x80 up need no escape, so UTF-8 text passes through unchanged.
bool needs_escape(uint8_t c) { return c < 0x20 || c == '"' || c == '\\'; }

// The letter of a two-character escape; 0 for a control character written as \u00XX.
char short_escape(uint8_t c) {
  switch (c) {
    case '"':
      return '"';
    case '\\':
      return '\\';
    case '\b':
      return 'b';
    case '\t':
      return 't';
    case '\n':
      return 'n';
    case '\f':
      return 'f';
    case '\r':
      return 'r';
    default:
      return 0;
  }
}

}  // namespace

size_t json_string_content_size(std::string_view text) {
  size_t size = text.size();
  for (unsigned char c : text) {
    if (needs_escape(c)) size += short_escape(c) ? 1 : 5;
  }
  return size;
}

void append_json_string(std::string& out, std::string_view text) {
  out.push_back('"');
  append_json_string_content(out, text);
  out.push_back('"');
}

void append_json_string_content(std::string& out, std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  // Start of the bytes not yet copied, so stretches without escapes are appended whole.
  size_t run = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    const uint8_t c = static_cast<uint8_t>(text[i]);
    if (!needs_escape(c)) continue;
    out.append(text.substr(run, i - run));
    run = i + 1;
    out.push_back('\\');
    if (const char letter = short_escape(c)) {
      out.push_back(letter);
    } else {
      out += "u00";
      out.push_back(kHex[c >> 4]);
      out.push_back(kHex[c & 0xF]);
    }
  }
  out.append(text.substr(run));
}

// Takes at most 256 KiB of the text per call, so a long one is never escaped in memory as a whole.
// A slice with nothing to escape is returned as a view of the text itself, otherwise as a view of
// escaped_, which a later call overwrites: use each piece before asking for the next. A cut inside
// a UTF-8 character does no harm once the pieces are joined. An empty view means the end.
std::string_view JsonContentPieces::next() {
  constexpr size_t kSlice = 256 * 1024;
  const std::string_view slice = rest_.substr(0, kSlice);
  rest_.remove_prefix(slice.size());
  if (json_string_content_size(slice) == slice.size()) return slice;
  escaped_.clear();
  append_json_string_content(escaped_, slice);
  return escaped_;
}

// has_items_ holds one entry per open level, so its size is the depth: two open levels give four
// spaces.
void Writer::new_line() {
  out_.push_back('\n');
  out_.append(has_items_.size() * 2, ' ');
}

// Runs before each key and each value. A key gets the comma and line break, and after_key_ then
// makes its value go without them. A value outside all brackets gets neither.
void Writer::before_value() {
  if (after_key_) {
    after_key_ = false;
    return;
  }
  if (has_items_.empty()) return;
  if (has_items_.back()) out_.push_back(',');
  has_items_.back() = true;
  if (layout_ == Layout::Pretty) new_line();
}

// The level is popped before new_line, so the bracket lines up with the level around it. An empty
// object or array stays on one line as {} or []. Each call needs an open level, and the caller
// must pair the brackets, since their kind is not recorded.
void Writer::close(char bracket) {
  const bool had_items = has_items_.back();
  has_items_.pop_back();
  if (had_items && layout_ == Layout::Pretty) new_line();
  out_.push_back(bracket);
}

Writer& Writer::begin_object() {
  // The object is an item of the level around it, so this has to run before the new level is
  // pushed.
  before_value();
  out_.push_back('{');
  has_items_.push_back(false);
  return *this;
}

Writer& Writer::end_object() {
  close('}');
  return *this;
}

Writer& Writer::begin_array() {
  before_value();
  out_.push_back('[');
  has_items_.push_back(false);
  return *this;
}

Writer& Writer::end_array() {
  close(']');
  return *this;
}

// One value must be written next: after_key_ stays set until before_value runs again.
Writer& Writer::key(std::string_view name) {
  before_value();
  append_json_string(out_, name);
  out_ += layout_ == Layout::Pretty ? ": " : ":";
  after_key_ = true;
  return *this;
}

Writer& Writer::string(std::string_view text) {
  before_value();
  append_json_string(out_, text);
  return *this;
}

// string and null run before_value themselves; running it here as well would put a comma between
// the key and its value.
Writer& Writer::optional_string(std::optional<std::string_view> text) {
  return text ? string(*text) : null();
}

Writer& Writer::number(uint64_t value) {
  before_value();
  out_ += std::to_string(value);
  return *this;
}

// An absent number is written as null, so a key already written still gets its value.
Writer& Writer::optional_number(const std::optional<uint64_t>& value) {
  return value ? number(*value) : null();
}

Writer& Writer::boolean(bool value) {
  before_value();
  out_ += value ? "true" : "false";
  return *this;
}

Writer& Writer::null() {
  before_value();
  out_ += "null";
  return *this;
}

}  // namespace quorv::json
