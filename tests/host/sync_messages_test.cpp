// The pairing and sync messages: exact bytes written, what reads back, and
// the record-specific differences (defaults, nullable fields).
#include "peers/sync_messages.h"

#include <gtest/gtest.h>

#include <string>

namespace quorv {
namespace {

// Gives the empty string for a success, so a read that should have failed shows up as a mismatch
// with the expected text.
std::string error_of(const auto& result) { return result ? std::string() : result.error(); }

TEST(SyncMessages, WritersProduceCompactFieldOrderedBytes) {
  // Empty optional fields are written as null and keep their place; they are not left out.
  EXPECT_EQ(
      write_sync_response(SyncResponse{false, "snapshot_missing", {}, {}, {}}),
      R"({"success":false,"reason":"snapshot_missing","data":null,"device_name":null,"snapshot_age_secs":null})");
  // The snapshot travels as a JSON string, so its own quotes are escaped. An age of 0 is written
  // as 0, which keeps it apart from the null of an unknown age.
  EXPECT_EQ(
      write_sync_response(SyncResponse{true, "ok", "{\"a\":1}", "Desk", 0}),
      R"({"success":true,"reason":"ok","data":"{\"a\":1}","device_name":"Desk","snapshot_age_secs":0})");
  // On failure the host fields are empty strings, not null; of this record's fields only the
  // message can be null.
  EXPECT_EQ(
      write_pair_response(PairResponse{false, "", "", "", "No pairing window is open."}),
      R"({"success":false,"host_peer_id":"","host_device_name":"","host_pin_hash":"","message":"No pairing window is open."})");
  EXPECT_EQ(
      write_pair_response(PairResponse{true, "id", "Laptop", "ef09", {}}),
      R"({"success":true,"host_peer_id":"id","host_device_name":"Laptop","host_pin_hash":"ef09","message":null})");
  EXPECT_EQ(write_pair_qr(PairQr{"192.168.1.20", 47321, "abc", "tok"}),
            R"({"ip":"192.168.1.20","port":47321,"host_peer_id":"abc","pairing_token":"tok"})");
  // The quote, the backslash and the line feed are escaped, while the two UTF-8 bytes go out as
  // they are. The expected text leaves the raw literal for those bytes because escapes such as
  // \xC3 mean nothing inside one.
  EXPECT_EQ(write_pair_request(PairRequest{"t", "s", "Name \"q\"\\\n\xC3\xA9", "h", "c2VjcmV0", 0}),
            R"({"pairing_token":"t","scanner_peer_id":"s","scanner_device_name":"Name \"q\"\\\n)"
            "\xC3\xA9"
            R"(","scanner_pin_hash":"h","shared_secret":"c2VjcmV0","scanner_port":0})");
  // The largest 64-bit value must come out digit for digit, which a detour through a double would
  // not give.
  EXPECT_EQ(
      write_sync_request(SyncRequest{"d", "h", 18446744073709551615ULL, "n"}),
      R"({"data":"d","pin_hash":"h","timestamp":18446744073709551615,"sender_device_name":"n"})");
}

TEST(SyncMessages, EveryWrittenMessageReadsBackUnchanged) {
  const PairQr qr{"10.0.0.2", 65535, "host", "token"};
  EXPECT_EQ(read_pair_qr(write_pair_qr(qr)), qr);
  const PairRequest request{"t", "s", "A \"name\"\twith\\escapes \xE4\xB8\xAD", "h", "", 1};
  EXPECT_EQ(read_pair_request(write_pair_request(request)), request);
  const PairResponse response{true, "id", "", "", std::nullopt};
  EXPECT_EQ(read_pair_response(write_pair_response(response)), response);
  // One MiB of text followed by a control byte, which JSON allows inside a string only in escaped
  // form.
  const SyncRequest sync{std::string(1 << 20, 'x') + "\x01", "", 0, ""};
  EXPECT_EQ(read_sync_request(write_sync_request(sync)), sync);
  // A refusal can still name the device: the optional fields are independent of success and of
  // each other.
  const SyncResponse pin_mismatch{false, "pin_mismatch", {}, "Desk", {}};
  EXPECT_EQ(read_sync_response(write_sync_response(pin_mismatch)), pin_mismatch);
}

TEST(SyncMessages, PairRequestPortDefaultsOnlyWhenAbsent) {
  // The five required members without braces, so that each case can append its own port member.
  const std::string strings =
      R"("pairing_token":"t","scanner_peer_id":"s","scanner_device_name":"n","scanner_pin_hash":"h","shared_secret":"k")";
  auto absent = read_pair_request("{" + strings + "}");
  ASSERT_TRUE(absent) << absent.error();
  EXPECT_EQ(absent->scanner_port, 0);
  // A record may also come as an array, read by position. The port is the sixth element and the
  // only one that may be missing, so five elements still give port 0.
  auto five = read_pair_request(R"(["t","s","n","h","k"])");
  ASSERT_TRUE(five) << five.error();
  EXPECT_EQ(five->scanner_port, 0);
  EXPECT_EQ(read_pair_request(R"(["t","s","n","h","k",9])")->scanner_port, 9);

  // The default stands in for an absent port only; an explicit null is a type error. The five
  // members and the opening brace take 111 columns and the port member 20 more, so column 131 is
  // the last letter of null.
  EXPECT_EQ(error_of(read_pair_request("{" + strings + R"(,"scanner_port":null})")),
            "invalid type: null, expected u16 at line 1 column 131");
  // The repeat is reported at the closing quote of the second key, column 143, before its value is
  // looked at.
  EXPECT_EQ(error_of(read_pair_request("{" + strings + R"(,"scanner_port":1,"scanner_port":1})")),
            "duplicate field `scanner_port` at line 1 column 143");
  // Four elements leave out a required field, and the message names the full count of 6, not the 5
  // that would be enough.
  EXPECT_EQ(error_of(read_pair_request(R"(["t","s","n","h"])")),
            "invalid length 4, expected struct PairRequest with 6 elements at line 1 column 17");
  EXPECT_EQ(error_of(read_pair_request(R"(["t","s","n","h","k",1,2])")),
            "trailing characters at line 1 column 24");
  EXPECT_EQ(error_of(read_pair_request("")), "EOF while parsing a value at line 1 column 0");
  // With several fields missing, the first one in the record's order is named.
  EXPECT_EQ(error_of(read_pair_request("{}")), "missing field `pairing_token` at line 1 column 2");
  EXPECT_EQ(error_of(read_pair_request("1")),
            "invalid type: integer `1`, expected struct PairRequest at line 1 column 1");
  // A wrong type is reported where it stands, before the check for missing fields gets its turn.
  EXPECT_EQ(error_of(read_pair_request(R"({"scanner_peer_id":5})")),
            "invalid type: integer `5`, expected a string at line 1 column 20");
}

TEST(SyncMessages, PairResponseMessageIsNullable) {
  auto absent = read_pair_response(
      R"({"success":true,"host_peer_id":"a","host_device_name":"b","host_pin_hash":"c"})");
  ASSERT_TRUE(absent) << absent.error();
  EXPECT_EQ(absent->message, std::nullopt);
  // In the array form the message has to be present, if only as null: five elements equal the
  // object without it, while four are refused below.
  EXPECT_EQ(read_pair_response(R"([true,"a","b","c",null])"), absent);

  EXPECT_EQ(error_of(read_pair_response("{}")), "missing field `success` at line 1 column 2");
  EXPECT_EQ(error_of(read_pair_response(R"({"success":true,"host_peer_id":"a"})")),
            "missing field `host_device_name` at line 1 column 35");
  // A null counts as having seen the field, so the second message is a duplicate even though the
  // first set nothing.
  EXPECT_EQ(error_of(read_pair_response(R"({"message":null,"message":"x"})")),
            "duplicate field `message` at line 1 column 25");
  EXPECT_EQ(error_of(read_pair_response(R"({"message":5})")),
            "invalid type: integer `5`, expected a string at line 1 column 12");
  EXPECT_EQ(error_of(read_pair_response(R"({"success":"true"})")),
            "invalid type: string \"true\", expected a boolean at line 1 column 17");
  EXPECT_EQ(error_of(read_pair_response(R"([true,"a","b","c"])")),
            "invalid length 4, expected struct PairResponse with 5 elements at line 1 column 18");
}

TEST(SyncMessages, SyncResponseNullableFields) {
  // Only success is required here; the four other fields read as empty when absent.
  auto only_success = read_sync_response(R"({"success":true})");
  ASSERT_TRUE(only_success) << only_success.error();
  EXPECT_EQ(*only_success, (SyncResponse{true, {}, {}, {}, {}}));
  EXPECT_EQ(read_sync_response(R"( [false,"bad_auth",null,null,null] )"),
            (SyncResponse{false, "bad_auth", {}, {}, {}}));
  EXPECT_EQ(read_sync_response(R"([true,"ok","d","n",18446744073709551615])"),
            (SyncResponse{true, "ok", "d", "n", 18446744073709551615ULL}));

  struct Case {
    std::string input, error;
  };
  // Keys match by exact case, so "Success" is skipped as unknown and the real field is then
  // missing. For the age, -1 is an integer outside the range and gives "invalid value", while 1.5
  // and "5" are of the wrong kind and give "invalid type".
  const Case cases[] = {
      {R"({"reason":"ok"})", "missing field `success` at line 1 column 15"},
      {R"({"Success":true})", "missing field `success` at line 1 column 16"},
      {R"({"success":null})", "invalid type: null, expected a boolean at line 1 column 15"},
      {R"({"success":1})", "invalid type: integer `1`, expected a boolean at line 1 column 12"},
      {R"({"reason":null,"reason":"x"})", "duplicate field `reason` at line 1 column 23"},
      {R"({"success":true,"snapshot_age_secs":-1})",
       "invalid value: integer `-1`, expected u64 at line 1 column 38"},
      {R"({"success":true,"snapshot_age_secs":1.5})",
       "invalid type: floating point `1.5`, expected u64 at line 1 column 39"},
      {R"({"success":true,"snapshot_age_secs":"5"})",
       "invalid type: string \"5\", expected u64 at line 1 column 39"},
      {R"({"success":true,"data":{}})", "invalid type: map, expected a string at line 1 column 23"},
      {R"({"success":true,"device_name":7})",
       "invalid type: integer `7`, expected a string at line 1 column 31"},
      {R"([false,"bad_auth",null,null])",
       "invalid length 4, expected struct SyncResponse with 5 elements at line 1 column 28"},
      {R"([false,"bad_auth",null,null,null,null])", "trailing characters at line 1 column 34"},
      {R"({"success":true} x)", "trailing characters at line 1 column 18"},
      {"true", "invalid type: boolean `true`, expected struct SyncResponse at line 1 column 4"},
  };
  for (const Case& c : cases) EXPECT_EQ(error_of(read_sync_response(c.input)), c.error) << c.input;
}

TEST(SyncMessages, SyncRequestRequiresEveryField) {
  struct Case {
    std::string input, error;
  };
  // Fields are checked in the order data, pin_hash, timestamp, sender_device_name, so the input
  // without pin_hash and sender_device_name names pin_hash. A number written as -0 or 1e9 is taken
  // as floating point and refused, even where its value is whole. In the last case the raw literal
  // keeps the backslashes, so \n fills columns 10 and 11 and the bad \q ends at 13.
  const Case cases[] = {
      {"{}", "missing field `data` at line 1 column 2"},
      {R"({"data":"d","pin_hash":"h","sender_device_name":"n"})",
       "missing field `timestamp` at line 1 column 52"},
      {R"({"data":"d","timestamp":1})", "missing field `pin_hash` at line 1 column 26"},
      {R"({"data":"a","data":"b"})", "duplicate field `data` at line 1 column 18"},
      {R"({"data":null})", "invalid type: null, expected a string at line 1 column 12"},
      {R"({"timestamp":-0})",
       "invalid type: floating point `-0.0`, expected u64 at line 1 column 15"},
      {R"({"timestamp":1e9})",
       "invalid type: floating point `1000000000.0`, expected u64 at line 1 column 16"},
      {R"(["d","h",1])",
       "invalid length 3, expected struct SyncRequest with 4 elements at line 1 column 11"},
      {R"(["d","h",1,"n","x"])", "trailing characters at line 1 column 16"},
      {"null", "invalid type: null, expected struct SyncRequest at line 1 column 4"},
      {R"("text")",
       "invalid type: string \"text\", expected struct SyncRequest at line 1 column 6"},
      // The data is decoded over the body: escaped line breaks stay off the line count.
      {"{\"data\":\"\\n\\n\",\n\"pin_hash\":5}",
       "invalid type: integer `5`, expected a string at line 2 column 12"},
      {R"({"data":"\n\q"})", "invalid escape at line 1 column 13"},
  };
  for (const Case& c : cases) EXPECT_EQ(error_of(read_sync_request(c.input)), c.error) << c.input;
  // The unknown key "Timestamp" is skipped with its whole nested value, the members may come in
  // another order than they are written, and white space around the object, line break included,
  // is accepted.
  EXPECT_EQ(
      read_sync_request(
          R"(  {"Timestamp":{"deep":[[[]]]},"sender_device_name":"","timestamp":0,"pin_hash":"","data":""}
)"),
      (SyncRequest{"", "", 0, ""}));
}

TEST(SyncMessages, LargeSnapshotReadsWhole) {
  // 30 MiB, which with the other fields stays under the 32 MiB that the HTTP reader accepts as a
  // body.
  const std::string data(30 << 20, 'q');
  auto read = read_sync_request(write_sync_request(SyncRequest{data, "h", 1, "n"}));
  ASSERT_TRUE(read) << read.error();
  EXPECT_EQ(read->data.size(), data.size());
}

}  // namespace
}  // namespace quorv
