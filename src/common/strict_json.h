// The one strict JSON record reader and the writers shared by every sync
// record. Records are read in a single pass straight into their fields, with
// no document tree: each record names its fields in a table, unknown keys are
// skipped (iteratively, whatever their depth), a key given twice or a missing
// required field fails, and the array form lists the values in field order.
// Every failure is one text that ends with " at line L column C".
#pragma once

#include <cstddef>
#include <cstdint>
#include <expected>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/utf8.h"

namespace quorv::json {

// A reading failure: what is wrong and the byte offset where it was found.
struct ReadError {
  std::string message;
  size_t offset = 0;
};

using Status = std::expected<void, ReadError>;

class Reader;

// How a record field behaves when its key is absent (object form) or the
// array form ends before it.
enum class Presence {
  Required,   // absence fails
  Nullable,   // absent reads as null in the object form; the array form must still hold it
  Defaulted,  // absent keeps the record's default value, in both forms
};

template <class Record>
struct FieldSpec {
  std::string_view key;
  Presence presence;
  Status (*read)(Reader&, Record&);
};

template <class Record>
struct RecordSpec {
  std::string_view name;  // "Peer" gives "struct Peer" in type errors
  std::span<const FieldSpec<Record>> fields;
};

// A cursor over one input. Every read_* call skips white space first, reads
// one value and leaves the cursor just after it.
class Reader {
 public:
  explicit Reader(std::string_view input) : input_(input) {}
  // A reader that may decode strings over the input's own bytes (read_string_in_place).
  explicit Reader(std::span<char> input)
      : input_(input.data(), input.size()), writable_(input.data()) {}

  Status read_string(std::string& out);
  // Decodes the string over its own bytes in the input (the text never grows
  // when unescaped) and views the result there; only for a writable reader.
  Status read_string_in_place(std::string_view& out);
  Status read_optional_string_in_place(std::optional<std::string_view>& out);
  Status read_optional_string(std::optional<std::string>& out);
  Status read_bool(bool& out);
  Status read_u16(uint16_t& out);
  Status read_u32(uint32_t& out);
  Status read_u64(uint64_t& out);
  Status read_optional_u64(std::optional<uint64_t>& out);
  // Passes over any well-formed value without evaluating it.
  Status skip_value();

  // One record in its object or array form.
  template <class Record>
  Status read_record(Record& out, const RecordSpec<Record>& spec);
  // A JSON array of records (expectation "a sequence" for anything else).
  template <class Record>
  Status read_list(std::vector<Record>& out, const RecordSpec<Record>& spec);

  // Succeeds when only white space is left.
  Status finish();

  // The message followed by " at line L column C" for the error's offset.
  std::string describe(const ReadError& error) const;

 private:
  enum class Form { Object, Array };
  // Skips white space and opens the record's object or array, or fails as a
  // value of the wrong kind.
  std::expected<Form, ReadError> open_record(std::string_view name);
  // Before each member: false at the closing brace (not consumed).
  std::expected<bool, ReadError> next_key(bool& first);
  Status object_colon();
  // Before each element: false at the closing bracket (not consumed).
  std::expected<bool, ReadError> next_element(bool& first);
  // After the last field of a record's array form.
  Status close_record_array();
  // Fails for the field at `index` of a `fields`-long record whose array ended early.
  ReadError array_too_short(size_t index, size_t fields, std::string_view name);
  ReadError duplicate_field(std::string_view key);
  ReadError missing_field(std::string_view key);

  std::optional<uint8_t> skip_whitespace();
  std::optional<uint8_t> peek() const;
  ReadError error_here(std::string message) const;        // at the cursor
  ReadError error_after_peek(std::string message) const;  // just after the byte at the cursor
  ReadError invalid_type_here(std::string_view expected);
  Status expect_ident(std::string_view rest);
  Status read_unsigned(uint64_t& out, uint64_t max, std::string_view expected);
  Status parse_string_into(std::string& out);
  // `Out` is where decoded text goes: appended to a string, or over the input.
  template <class Out>
  Status decode_string(Out& out);
  template <class Out>
  Status parse_escape(Out& out);
  template <class Out>
  Status parse_unicode_escape(Out& out);
  std::expected<uint16_t, ReadError> hex_escape();
  Status skip_string();
  Status skip_number();

  struct Number;
  std::expected<Number, ReadError> parse_number();

  std::string_view input_;
  char* writable_ = nullptr;  // the same bytes as `input_`, when they may be rewritten
  size_t pos_ = 0;
  std::string key_;  // scratch for decoded keys
  // The (offset, length) spans of the input rewritten by in-place decoding,
  // in input order, which line counting passes over.
  std::vector<std::pair<size_t, size_t>> rewritten_;
};

// Reads the reader's input as exactly one record with only white space
// around it; the error is the whole text, position included.
template <class Record>
std::expected<Record, std::string> read_whole(Reader reader, const RecordSpec<Record>& spec) {
  Record record{};
  Status read = reader.read_record(record, spec);
  if (read) read = reader.finish();
  if (!read) return std::unexpected(reader.describe(read.error()));
  return record;
}

template <class Record>
std::expected<Record, std::string> read_whole(std::string_view input,
                                              const RecordSpec<Record>& spec) {
  return read_whole(Reader(input), spec);
}

// The one UTF-8 check, under the name the readers here use.
using quorv::is_valid_utf8;

// Appends `text` as a JSON string: quotation mark, backslash and control
// characters escaped, everything else as its own bytes.
void append_json_string(std::string& out, std::string_view text);
// The same without the quotation marks, and the length that gives.
void append_json_string_content(std::string& out, std::string_view text);
size_t json_string_content_size(std::string_view text);

// `text` as the content of a JSON string, a slice at a time, for texts too
// large to copy: a slice with nothing to escape is given as itself, any other
// escaped in one buffer that the next call reuses.
class JsonContentPieces {
 public:
  explicit JsonContentPieces(std::string_view text) : rest_(text) {}
  // The next piece; empty once the text is done.
  std::string_view next();

 private:
  std::string_view rest_;
  std::string escaped_;
};

// Builds JSON text member by member, compact or pretty-printed with a
// two-space indent. Keys and values must alternate as in JSON.
class Writer {
 public:
  enum class Layout { Compact, Pretty };
  explicit Writer(Layout layout = Layout::Compact) : layout_(layout) {}

  Writer& begin_object();
  Writer& end_object();
  Writer& begin_array();
  Writer& end_array();
  Writer& key(std::string_view name);
  Writer& string(std::string_view text);
  Writer& optional_string(std::optional<std::string_view> text);
  Writer& number(uint64_t value);
  Writer& optional_number(const std::optional<uint64_t>& value);
  Writer& boolean(bool value);
  Writer& null();

  // Room for `bytes` of output, for texts known to be large.
  Writer& reserve(size_t bytes) {
    out_.reserve(bytes);
    return *this;
  }
  size_t size() const { return out_.size(); }
  std::string take() { return std::move(out_); }

 private:
  void before_value();
  void close(char bracket);
  void new_line();

  Layout layout_;
  std::string out_;
  std::vector<bool> has_items_;  // per open object or array
  bool after_key_ = false;
};

// ---- record reading, generic over the field table ----

template <class Record>
Status Reader::read_record(Record& out, const RecordSpec<Record>& spec) {
  auto form = open_record(spec.name);
  if (!form) return std::unexpected(form.error());
  const auto& fields = spec.fields;

  if (*form == Form::Array) {
    bool first = true;
    for (size_t i = 0; i < fields.size(); ++i) {
      auto more = next_element(first);
      if (!more) return std::unexpected(more.error());
      if (!*more) {
        if (fields[i].presence == Presence::Defaulted) continue;
        return std::unexpected(array_too_short(i, fields.size(), spec.name));
      }
      if (Status read = fields[i].read(*this, out); !read) return read;
    }
    return close_record_array();
  }

  uint64_t seen = 0;  // one bit per field; records have far fewer than 64
  bool first = true;
  for (;;) {
    auto more = next_key(first);
    if (!more) return std::unexpected(more.error());
    if (!*more) break;
    size_t index = fields.size();
    for (size_t i = 0; i < fields.size(); ++i) {
      if (fields[i].key.size() == key_.size() && fields[i].key == key_) {
        index = i;
        break;
      }
    }
    if (index < fields.size() && (seen >> index & 1))
      return std::unexpected(duplicate_field(fields[index].key));
    if (Status colon = object_colon(); !colon) return colon;
    if (index == fields.size()) {
      if (Status skipped = skip_value(); !skipped) return skipped;
      continue;
    }
    seen |= uint64_t{1} << index;
    if (Status read = fields[index].read(*this, out); !read) return read;
  }
  ++pos_;  // the closing brace
  for (size_t i = 0; i < fields.size(); ++i) {
    if (!(seen >> i & 1) && fields[i].presence == Presence::Required)
      return std::unexpected(missing_field(fields[i].key));
  }
  return {};
}

template <class Record>
Status Reader::read_list(std::vector<Record>& out, const RecordSpec<Record>& spec) {
  auto start = skip_whitespace();
  if (!start) return std::unexpected(error_after_peek("EOF while parsing a value"));
  if (*start != '[') return std::unexpected(invalid_type_here("a sequence"));
  ++pos_;
  bool first = true;
  for (;;) {
    auto more = next_element(first);
    if (!more) return std::unexpected(more.error());
    if (!*more) break;
    Record item{};
    if (Status read = read_record(item, spec); !read) return read;
    out.push_back(std::move(item));
  }
  ++pos_;  // the closing bracket
  return {};
}

}  // namespace quorv::json
