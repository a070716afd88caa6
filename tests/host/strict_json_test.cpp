// The strict record reader: exact error texts and positions, the array form,
// integer ranges, UTF-8, and a conformance table of valid and invalid JSON.
#include "common/strict_json.h"

#include <gtest/gtest.h>

#include <string>

#include "peers/peer_records.h"
#include "peers/sync_messages.h"

namespace quorv {
namespace {

// One row of a table test. The error is compared as a whole string, so wording and position both
// have to match, except in the integer table, where the position is checked apart and left out of
// the row.
struct Case {
  std::string input;
  std::string error;  // empty: the input reads
};

// Turns the result of whichever reader was called into plain text. Success becomes the empty
// string, the same convention as `Case::error`, so one comparison covers both accepted and refused
// inputs.
std::string error_of(const auto& result) { return result ? std::string() : result.error(); }

// A complete peer object with one field replaced by `field_json` (a "key": value text).
std::string peer_with(const std::string& key, const std::string& value) {
  // An array rather than a map, because the order of the fields decides the byte columns that
  // other tests expect. With no field replaced the object is 194 bytes long; changing a name, a
  // value or the order here shifts the literal columns in `PeerFileListRules`.
  const std::pair<std::string, std::string> fields[] = {
      {"peer_id", "\"p\""},        {"peer_name", "\"n\""},     {"shared_secret", "\"s\""},
      {"pin_hash", "\"h\""},       {"last_known_ip", "\"i\""}, {"last_known_port", "1"},
      {"last_seen_unix", "2"},     {"last_synced_unix", "3"},  {"consecutive_failures", "4"},
      {"first_failure_unix", "5"},
  };
  std::string out = "{";
  for (const auto& [k, v] : fields) {
    // `out` holds just the opening brace before the first field, so the comma goes in front of
    // every field but the first.
    if (out.size() > 1) out += ",";
    // The value is inserted as raw JSON, so a string has to bring its own quotes. A key that
    // matches no field, such as the empty one, leaves all the defaults in place and gives a valid
    // peer.
    out += "\"" + k + "\":" + (k == key ? value : v);
  }
  return out + "}";
}

// Wraps the text in an otherwise valid file. Everything before `peer` takes 55 bytes, so a default
// peer ends at column 55 + 194 = 249.
std::string peer_file_with_peer(const std::string& peer) {
  return R"({"version":1,"self_peer_id":"x","self_port":0,"peers":[)" + peer + "]}";
}

TEST(StrictJson, SyntaxErrorsAndPositions) {
  // Columns count bytes from 1 on the current line and restart after a newline; empty input gives
  // column 0. An unexpected character is reported where it stands: in `{ip:1}` the `i` is column
  // 2. At the end of input the column is that of the last byte. Most rows also lack required
  // fields, yet the syntax error is the one reported, since a missing field is only noticed once
  // the object closes. The unknown key `x` shows that skipped values are still checked for syntax.
  const Case cases[] = {
      {"", "EOF while parsing a value at line 1 column 0"},
      {"  \n ", "EOF while parsing a value at line 2 column 1"},
      {"\xEF\xBB\xBF{}", "expected value at line 1 column 1"},
      {"https://example", "expected value at line 1 column 1"},
      {"{", "EOF while parsing an object at line 1 column 1"},
      {R"({"ip")", "EOF while parsing an object at line 1 column 5"},
      {R"({"ip":)", "EOF while parsing a value at line 1 column 6"},
      {R"({"ip":"a")", "EOF while parsing an object at line 1 column 9"},
      {R"({"ip":"a",)", "EOF while parsing a value at line 1 column 10"},
      {R"({"ip":"a)", "EOF while parsing a string at line 1 column 8"},
      {R"({"ip" "a"})", "expected `:` at line 1 column 7"},
      {R"({"ip":"a" "port":1})", "expected `,` or `}` at line 1 column 11"},
      {R"({"ip":"a",})", "trailing comma at line 1 column 11"},
      {R"({,})", "key must be a string at line 1 column 2"},
      {R"({ip:1})", "key must be a string at line 1 column 2"},
      {R"({"ip":"a\x"})", "invalid escape at line 1 column 10"},
      {R"({"ip":"\u12G4"})", "invalid escape at line 1 column 13"},
      {R"({"ip":"\u12)", "EOF while parsing a string at line 1 column 11"},
      {R"({"ip":"\uDC00"})", "lone leading surrogate in hex escape at line 1 column 13"},
      {R"({"ip":"\uD800\u0041"})", "lone leading surrogate in hex escape at line 1 column 19"},
      {R"({"ip":"\uD800x"})", "unexpected end of hex escape at line 1 column 14"},
      {"{\"ip\":\"a\tb\"}",
       "control character (\\u0000-\\u001F) found while parsing a string at line 1 column 9"},
      {R"({"ip":nul})", "expected ident at line 1 column 10"},
      {R"({"ip":nu)", "EOF while parsing a value at line 1 column 8"},
      {R"({"port":01})", "invalid number at line 1 column 10"},
      {R"({"port":-})", "invalid number at line 1 column 10"},
      {R"({"port":1.})", "invalid number at line 1 column 11"},
      {R"({"port":1e})", "invalid number at line 1 column 11"},
      {R"({"port":1e999})", "number out of range at line 1 column 13"},
      {R"({"x":[1,]})", "expected value at line 1 column 9"},
      {R"({"x":{"a":1,}})", "key must be a string at line 1 column 13"},
      {R"({"x":[1 2]})", "expected `,` or `]` at line 1 column 9"},
      {R"({"x":[)", "EOF while parsing a list at line 1 column 6"},
      {R"({"x":{"a")", "EOF while parsing an object at line 1 column 9"},
      {R"({"x":-x})", "invalid number at line 1 column 7"},
      {R"({"x":"\u00zz"})", "invalid escape at line 1 column 12"},
      {R"({"ip":"a","port":1,"host_peer_id":"h","pairing_token":"t"} x)",
       "trailing characters at line 1 column 60"},
      {R"({"ip":"a","port":1,"host_peer_id":"h","pairing_token":"t"}{})",
       "trailing characters at line 1 column 59"},
      {"{\"ip\":\"a\",\n\"port\":1,\n\"host_peer_id\":5}",
       "invalid type: integer `5`, expected a string at line 3 column 16"},
  };
  for (const Case& c : cases) EXPECT_EQ(error_of(read_pair_qr(c.input)), c.error) << c.input;
}

TEST(StrictJson, RecordShapeErrors) {
  const Case cases[] = {
      {"{}", "missing field `ip` at line 1 column 2"},
      {R"({"ip":"a","host_peer_id":"h"})", "missing field `port` at line 1 column 29"},
      {R"({"ip":"a","port":1,"host_peer_id":"h"})",
       "missing field `pairing_token` at line 1 column 38"},
      {R"({"port":1,"port":1})", "duplicate field `port` at line 1 column 16"},
      {R"({"port":1,"port"  :[)", "duplicate field `port` at line 1 column 18"},
      {R"({"ip":"a","ip"})", "duplicate field `ip` at line 1 column 15"},
      {R"({"Port":1,"ip":"a","host_peer_id":"h","pairing_token":"t"})",
       "missing field `port` at line 1 column 58"},
      {R"({"x":1,"x":[[{"y":[]}]],"ip":"a","port":2,"host_peer_id":"h","pairing_token":"t"})", ""},
      {R"({"p\u006Frt":2,"ip":"a","host_peer_id":"h","pairing_token":"t"})", ""},
      {R"(["a",1,"h","t"])", ""},
      {R"(["a",1,"h"])",
       "invalid length 3, expected struct PairQr with 4 elements at line 1 column 11"},
      {R"([])", "invalid length 0, expected struct PairQr with 4 elements at line 1 column 2"},
      {R"(["a",1,"h","t","u"])", "trailing characters at line 1 column 16"},
      {R"(["a",1,"h","t",])", "trailing comma at line 1 column 16"},
      {R"(["a",1,"h","t",)", "trailing characters at line 1 column 15"},
      {R"(["a",1,"h","t")", "EOF while parsing a list at line 1 column 14"},
      {R"(["a",1,"h",])", "trailing comma at line 1 column 12"},
      {R"("{}")", "invalid type: string \"{}\", expected struct PairQr at line 1 column 4"},
      {"null", "invalid type: null, expected struct PairQr at line 1 column 4"},
      {"true", "invalid type: boolean `true`, expected struct PairQr at line 1 column 4"},
      {"-12", "invalid type: integer `-12`, expected struct PairQr at line 1 column 3"},
      {"2.5", "invalid type: floating point `2.5`, expected struct PairQr at line 1 column 3"},
      {R"({"ip":null})", "invalid type: null, expected a string at line 1 column 10"},
      {R"({"ip":[1]})", "invalid type: sequence, expected a string at line 1 column 6"},
      {R"({"ip":{"a":1}})", "invalid type: map, expected a string at line 1 column 6"},
      {R"({"ip":"a\"\\\t\n\u0000"})", "missing field `port` at line 1 column 24"},
  };
  for (const Case& c : cases) EXPECT_EQ(error_of(read_pair_qr(c.input)), c.error) << c.input;
}

TEST(StrictJson, IntegerRangesAndDescriptions) {
  // A whole number that fits 64 bits but not the field is an invalid value; anything held as
  // floating point is an invalid type, even when it is whole, like `80.0`. Integer text beyond the
  // 64-bit range turns into floating point, so 18446744073709551616 changes the error from value
  // to type, and so does going one below -9223372036854775808. `-0` is floating point too, which
  // keeps its sign. `1e-400` underflows to `0.0` instead of failing.
  const Case cases[] = {
      {"0", ""},
      {"65535", ""},
      {"65536", "invalid value: integer `65536`, expected u16"},
      {"-1", "invalid value: integer `-1`, expected u16"},
      {"80.0", "invalid type: floating point `80.0`, expected u16"},
      {"-0", "invalid type: floating point `-0.0`, expected u16"},
      {"8e3", "invalid type: floating point `8000.0`, expected u16"},
      {"\"8080\"", "invalid type: string \"8080\", expected u16"},
      {"true", "invalid type: boolean `true`, expected u16"},
      {"null", "invalid type: null, expected u16"},
      {"18446744073709551616",
       "invalid type: floating point `1.8446744073709552e19`, expected u16"},
      {"-9223372036854775808", "invalid value: integer `-9223372036854775808`, expected u16"},
      {"-9223372036854775809",
       "invalid type: floating point `-9.223372036854776e18`, expected u16"},
      {"1e16", "invalid type: floating point `1e16`, expected u16"},
      {"0.00001", "invalid type: floating point `0.00001`, expected u16"},
      {"0.000001", "invalid type: floating point `1e-6`, expected u16"},
      {"123456.789e3", "invalid type: floating point `123456789.0`, expected u16"},
      {"1e-400", "invalid type: floating point `0.0`, expected u16"},
  };
  for (const Case& c : cases) {
    // The value sits between valid fields, so it alone can cause an error. The text in front of it
    // is 17 bytes long.
    const std::string input =
        R"({"ip":"a","port":)" + c.input + R"(,"host_peer_id":"h","pairing_token":"t"})";
    std::string error = error_of(read_pair_qr(input));
    // Splits the position off so that the table can list messages alone. For `65536` the expected
    // column is 17 + 5 = 22. Accepted inputs have an empty error and skip this branch; an error
    // without a position would also skip it and still be compared below.
    if (auto at = error.find(" at line 1 column "); at != std::string::npos) {
      // The position is just after the value.
      EXPECT_EQ(error.substr(at), " at line 1 column " + std::to_string(17 + c.input.size()))
          << c.input;
      error.resize(at);
    }
    EXPECT_EQ(error, c.error) << c.input;
  }
}

TEST(StrictJson, WidthsOfPeerFields) {
  struct FieldCase {
    // `message` holds the error without its position, which the loop works out from the lengths of
    // the key and the value.
    std::string key, value, message;  // empty message: reads
  };
  // The limits of each width are tried from both sides. One above the u32 maximum is still an
  // integer and so an invalid value, while one above the u64 maximum has already become floating
  // point and is an invalid type. An empty string is accepted as a name.
  const FieldCase cases[] = {
      {"consecutive_failures", "4294967295", ""},
      {"consecutive_failures", "4294967296", "invalid value: integer `4294967296`, expected u32"},
      {"last_seen_unix", "18446744073709551615", ""},
      {"last_seen_unix", "18446744073709551616",
       "invalid type: floating point `1.8446744073709552e19`, expected u64"},
      {"last_known_port", "65536", "invalid value: integer `65536`, expected u16"},
      {"first_failure_unix", "-5", "invalid value: integer `-5`, expected u64"},
      {"peer_id", "123", "invalid type: integer `123`, expected a string"},
      {"pin_hash", "null", "invalid type: null, expected a string"},
      {"peer_name", "\"\"", ""},
  };
  const std::string prefix = R"({"version":1,"self_peer_id":"x","self_port":0,"peers":[)";
  for (const FieldCase& c : cases) {
    // The added 3 stands for the two quotes and the colon around the key. For `peer_id` with value
    // `123`, the key starts at offset 1 of the peer, so the column is 55 + 1 + 7 + 3 + 3 = 69.
    const std::string peer = peer_with(c.key, c.value);
    // The error stands just after the offending value.
    const size_t column =
        prefix.size() + peer.find("\"" + c.key + "\":") + c.key.size() + 3 + c.value.size();
    EXPECT_EQ(error_of(read_peer_file(peer_file_with_peer(peer))),
              c.message.empty() ? "" : c.message + " at line 1 column " + std::to_string(column))
        << c.key << "=" << c.value;
  }
}

TEST(StrictJson, PeerFileListRules) {
  // The long columns follow from the default peer ending at 249: a comma after it is column 250
  // and a bracket after that 251. A wrong type for the list itself shows the two positions of type
  // errors: `null` is reported at 58, after its last letter, but `{}` at 54, before the brace is
  // taken. The array form works for the file as it does for smaller records, with an error for too
  // few or too many elements.
  const Case cases[] = {
      {"null", "invalid type: null, expected struct PeerFile at line 1 column 4"},
      {R"({"version":1,"self_peer_id":"x","self_port":0,"peers":[]})", ""},
      {R"({"version":1,"self_peer_id":"x","self_port":0,"peers":null})",
       "invalid type: null, expected a sequence at line 1 column 58"},
      {R"({"version":1,"self_peer_id":"x","self_port":0,"peers":{}})",
       "invalid type: map, expected a sequence at line 1 column 54"},
      {R"({"version":1,"self_peer_id":"x","self_port":0,"peers":[5]})",
       "invalid type: integer `5`, expected struct Peer at line 1 column 56"},
      {R"({"version":1,"self_peer_id":"x","self_port":0,"peers":[["a","b","c"]]})",
       "invalid length 3, expected struct Peer with 10 elements at line 1 column 68"},
      {R"({"version":1,"self_peer_id":"x","self_port":0,"peers":[)" + peer_with("", "") + ",]}",
       "trailing comma at line 1 column 251"},
      {R"({"version":1,"self_peer_id":"x","self_port":0,"peers":[)" + peer_with("", "") + "}",
       "expected `,` or `]` at line 1 column 250"},
      {R"({"version":1,"self_peer_id":"x","self_port":0,"peers":[)" + peer_with("", "") + ",",
       "EOF while parsing a value at line 1 column 250"},
      {R"({"version":1,"self_peer_id":"x","self_port":0,"peers":[)" + peer_with("", ""),
       "EOF while parsing a list at line 1 column 249"},
      {R"({"self_port":65536})",
       "invalid value: integer `65536`, expected u16 at line 1 column 18"},
      {R"({"version":-1})", "invalid value: integer `-1`, expected u32 at line 1 column 13"},
      {R"({"version":1.0})",
       "invalid type: floating point `1.0`, expected u32 at line 1 column 14"},
      {R"({"Version":1,"self_peer_id":"x","self_port":0,"peers":[]})",
       "missing field `version` at line 1 column 57"},
      {R"({"version":1,"peers":[]})", "missing field `self_peer_id` at line 1 column 24"},
      {R"([7,"x",0,[]])", ""},
      {R"([7,"x",0])",
       "invalid length 3, expected struct PeerFile with 4 elements at line 1 column 9"},
      {R"([7,"x",0,])", "trailing comma at line 1 column 10"},
      {R"([7,"x",0,[],1])", "trailing characters at line 1 column 13"},
  };
  for (const Case& c : cases) EXPECT_EQ(error_of(read_peer_file(c.input)), c.error) << c.input;
}

TEST(StrictJson, PrettyFileErrorReportsItsLineAndByteColumn) {
  // The é takes two bytes, so the `x` on the third line stands at byte column 31; counting
  // characters would give 30. The key containing it is unknown and its value is skipped, which
  // lets the reader get as far as the bad value of `self_port`.
  const std::string text = "{\n  \"version\": 1,\n  \"self_p\xC3\xA9\": 1, \"self_port\": x\n}";
  EXPECT_EQ(error_of(read_peer_file(text)), "expected value at line 3 column 31");
}

TEST(StrictJson, Utf8OfDecodedStringsOnly) {
  // 0xC3 opens a two-byte sequence, but 0x28 is a plain `(` and not a continuation byte.
  const std::string bad = "\xC3\x28";
  const std::string sync_body =
      R"({"data":"a","pin_hash":"h","timestamp":1,"sender_device_name":"n"})";
  // The error stands at the closing quote, not at the bad byte: nine bytes come before the two bad
  // ones, and the quote is column 12. Keys follow the same rule, as the next check shows.
  EXPECT_EQ(error_of(read_sync_request(R"({"data":")" + bad + "\"}")),
            "invalid unicode code point at line 1 column 12");
  EXPECT_EQ(error_of(read_sync_request(R"({"d)" + bad + R"(":1})")),
            "invalid unicode code point at line 1 column 6");
  // The value of an unknown key is passed over without being decoded, so the same bytes do no harm
  // there. `substr(1)` drops the opening brace of the body so that its fields continue this
  // object.
  EXPECT_EQ(error_of(read_sync_request(R"({"skip":")" + bad + R"(",)" + sync_body.substr(1))), "");
  // Escapes that make a valid character are fine; so is every valid sequence.
  auto read = read_sync_request(
      R"({"data":"\ud83d\ude00 é 中","pin_hash":"","timestamp":0,"sender_device_name":""})");
  ASSERT_TRUE(read) << read.error();
  EXPECT_EQ(read->data, "\xF0\x9F\x98\x80 \xC3\xA9 \xE4\xB8\xAD");

  // In order: an overlong two-byte form, an overlong three-byte form, an encoded surrogate, a code
  // point above U+10FFFF, a byte that UTF-8 never uses, and a three-byte sequence cut short. The
  // letters around each one make the cut sequence run into `c` rather than into the end of the
  // text.
  for (std::string sequence :
       {"\xC0\xAF", "\xE0\x80\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xFF", "\xE4\xB8"})
    EXPECT_FALSE(json::is_valid_utf8("ab" + sequence + "cd")) << sequence.size();
  // The four-byte character comes last, so a check that stops looking closely after a long ASCII
  // run still has to handle what follows it.
  EXPECT_TRUE(
      json::is_valid_utf8("plain ascii text, long enough for the fast path \xF0\x9F\x98\x80"));
}

TEST(StrictJson, StringDescriptionsEscapeQuotesAndControls) {
  EXPECT_EQ(
      error_of(read_pair_qr(R"("a\"b\\c\td\r\ne\u0000f\u0001")")),
      R"(invalid type: string "a\"b\\c\td\r\ne\0f\u{1}", expected struct PairQr at line 1 column 30)");
}

// Valid and invalid JSON texts in the style of the well-known conformance
// suites, read as the skipped value of an unknown key: the valid ones are
// passed over, the invalid ones refused with a positioned error.
TEST(StrictJson, ConformanceOfSkippedValues) {
  const char* valid[] = {
      "[]",
      "{}",
      "[[]]",
      R"([""])",
      "[-0]",
      "[0e1]",
      "[0E+1]",
      "[1E-2]",
      "[-123.456e789]",
      "[1e400]",
      R"({"a":[],"a":{}})",
      R"([null, true, false])",
      R"(["\u0000"])",
      R"(["\uD800"])",
      R"(["\/\b\f\n\r\t\"\\"])",
      " [ 1 , 2 ] ",
      "123",
      R"("string")",
      "null",
      R"({"":0})",
      R"([[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]])",
      R"({"a":{"b":{"c":[{"d":null}]}}})",
      "[1.5e+9]",
      "\t[\r\n]",
  };
  // Some of these are only wrong together with the tail added below. An unclosed `[[]` takes
  // `"success"` as its next element and then fails at the colon, and the extra brace in `{"a":1}}`
  // closes the whole record early.
  const char* invalid[] = {
      "[1,]",
      "[,1]",
      "[1,,2]",
      "[01]",
      "[1.]",
      "[.1]",
      "[1e]",
      "[1e+]",
      "[+1]",
      "[-]",
      "[--1]",
      "[0x1]",
      "[Infinity]",
      "[NaN]",
      "['a']",
      R"(["a)",
      R"(["\x"])",
      R"(["\u12"])",
      "[tru]",
      "[nulll]",
      R"({"a" 1})",
      R"({"a":1,})",
      R"({1:1})",
      R"({"a":1 "b":2})",
      "[1 2]",
      "[",
      "{",
      "]",
      "}",
      R"([}])",
      R"({"a":]})",
      "[\"\x01\"]",
      "[1]x",
      "/* c */ 1",
      "[\xEF\xBB\xBF]",
      "[\"a\" // c\n]",
      R"({"a":1}})",
      "[[]",
      "\x0C[]",
  };
  // Supplies a known field after the skipped value, so an accepted text also proves that the
  // reader resumed at the right byte.
  const std::string tail = R"(,"success":true})";
  for (const char* text : valid)
    EXPECT_EQ(error_of(read_sync_response(std::string(R"({"skip":)") + text + tail)), "") << text;
  for (const char* text : invalid) {
    const std::string error =
        error_of(read_sync_response(std::string(R"({"skip":)") + text + tail));
    // Only the presence of a position is checked, since the exact messages belong to the tables
    // above.
    EXPECT_NE(error.find(" at line 1 column "), std::string::npos) << text << " gave: " << error;
  }
}

// Any text at all, cut at every length: the reader answers and never crashes.
TEST(StrictJson, EveryPrefixOfValidRecordsIsAnswered) {
  // The escapes, the surrogate pair, the exponent and the nested list put cuts in the middle of
  // each of these forms.
  const std::string texts[] = {
      peer_file_with_peer(peer_with("peer_name", R"("n\u00e9\ud83d\ude00")")),
      R"({"success":true,"reason":"ok","data":"d","device_name":null,"snapshot_age_secs":5,"x":[{"y":-1.5e3}]})",
  };
  for (const std::string& text : texts) {
    // The full text is left out, so every cut lacks at least the closing brace and must be
    // refused. Both readers get every cut, including those of the other record's text.
    for (size_t length = 0; length < text.size(); ++length) {
      const std::string cut = text.substr(0, length);
      EXPECT_FALSE(read_peer_file(cut)) << cut;
      EXPECT_FALSE(read_sync_response(cut)) << cut;
    }
  }
}

TEST(StrictJson, DeepNestingInSkippedValueDoesNotRecurse) {
  // A reader that called itself for each bracket would need 200000 nested calls here and could
  // exhaust the stack.
  const std::string deep = std::string(200000, '[') + std::string(200000, ']');
  EXPECT_EQ(error_of(read_sync_response(R"({"skip":)" + deep + R"(,"success":false})")), "");
  // A brace must be followed by a key, so this input already fails at the second brace: eight
  // bytes of prefix, then braces at columns 9 and 10.
  EXPECT_EQ(error_of(read_sync_response(R"({"skip":)" + std::string(200000, '{'))),
            "key must be a string at line 1 column 10");
}

TEST(StrictJson, WriterEscapesAndLayouts) {
  std::string out;
  json::append_json_string(out, "q\"b\\s/\b\f\n\r\t\x01\x1f\x7f\xC3\xA9");
  EXPECT_EQ(out, R"("q\"b\\s/\b\f\n\r\t\u0001\u001f)"
                 "\x7f\xC3\xA9\"");

  json::Writer pretty(json::Writer::Layout::Pretty);
  // The object stays open between the two statements, so the comma before `"c"` has to come from
  // state the writer keeps.
  pretty.begin_object().key("a").number(1).key("b").begin_array().end_array();
  pretty.key("c")
      .begin_array()
      .begin_object()
      .key("d")
      .null()
      .end_object()
      .boolean(false)
      .end_array();
  // Each level indents by two spaces and puts each member on its own line, while an empty array
  // stays closed up as `[]`. No newline follows the last brace.
  EXPECT_EQ(pretty.end_object().take(),
            "{\n  \"a\": 1,\n  \"b\": [],\n  \"c\": [\n    {\n      \"d\": null\n    },\n    "
            "false\n  ]\n}");
}

}  // namespace
}  // namespace quorv
