/*
 * Runs a sync server and checks what it answers to raw HTTP text, then what each request left
 * behind in the peer store and the inbox. The fixture stores one paired sender; a typical test
 * publishes a snapshot, signs a request with that sender's secret, sends it and drains the inbox.
 * A sync succeeds only after a snapshot has been published, and a request already accepted is
 * refused when it comes again. Pairing is tested both over HTTP and by calling its handler with a
 * made-up source address. The inbox tests at the end use a bare state with no server or peer
 * store.
 */
#include "server/sync_server.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <thread>

#include "common/base64.h"
#include "common/brotli_body.h"
#include "peers/peer_store.h"
#include "peers/sync_messages.h"
#include "peers/sync_primitives.h"
#include "server/pair_exchange.h"
#include "server/sync_server_state.h"
#include "sync_test_support.h"

namespace quorv {
namespace {

using testing::http_answer;
using testing::http_exchange;
using testing::post;
using testing::SyncHost;

constexpr const char* kSecret = "AAUIAtANDqtOTPzRFC1OWrPPAwXKESOQNOeeKrhjHt1=";
constexpr const char* kSender = "0123456789abcdef0123456789abcdef";

// Sync refusals travel with status 200 and give their reason in the JSON. This helper fits those
// with a null device name; pin_mismatch names the device, so its answers are written out in full.
// The reason is pasted in unescaped and must hold nothing that JSON escapes.
std::string refusal(const std::string& reason) {
  return http_answer(200, "OK",
                     R"({"success":false,"reason":")" + reason +
                         R"(","data":null,"device_name":null,"snapshot_age_secs":null})");
}

std::string signed_post(const std::string& body, const std::string& sender = kSender,
                        const std::string& secret = kSecret) {
  // The signature covers exactly the bytes posted. The secret has to be valid base64, since
  // value() is taken without a check.
  auto auth = auth_header_value(sender, secret, body);
  return post("/sync", body, "X-Quorv-Auth: " + auth.value() + "\r\n");
}

class SyncServer : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(host_.state);
    Peer sender;
    sender.peer_id = kSender;
    sender.peer_name = "Kitchen tablet";
    sender.shared_secret = kSecret;
    sender.pin_hash = hash_to_hex("1234");
    // The address differs from the loopback one the tests connect from, so a test can see it
    // replaced by a sync while port 4242 stays.
    sender.last_known_ip = "10.0.0.9";
    sender.last_known_port = 4242;
    ASSERT_TRUE(upsert_peer(*host_.state->peer_store, sender));
  }
  std::string body(const std::string& pin = "1234") {
    // The time is in whole seconds, so two calls with one PIN in the same second give identical
    // text. Once the first is accepted, the second would count as a replay.
    return write_sync_request({"their data", hash_to_hex(pin), unix_now(), "tablet"});
  }
  std::string send(const std::string& request) { return http_exchange(host_.port(), request); }

  SyncHost host_;
};

TEST_F(SyncServer, HealthAndUnknownRoutes) {
  // The request line carries no HTTP version and is answered all the same.
  EXPECT_EQ(send("GET /healthz\r\n\r\n"), http_answer(200, "OK", R"({"ok":true})"));
  // Routes match on the method and the exact path: another case, a trailing slash, a query or the
  // wrong method all end in 404.
  const std::string not_found = http_answer(404, "Not Found", R"({"error":"not found"})");
  for (const char* line : {"POST /SYNC HTTP/1.1", "POST /sync/ HTTP/1.1", "POST /sync?x=1 HTTP/1.1",
                           "GET /pair HTTP/1.1", "POST /healthz HTTP/1.1", "PUT /sync HTTP/1.1"})
    EXPECT_EQ(send(std::string(line) + "\r\n\r\n"), not_found) << line;
}

TEST_F(SyncServer, AFailedConnectionLeavesOneLineAndTheServerGoesOn) {
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(send(""), "");  // connects, sends nothing, closes
  EXPECT_EQ(send("GET\r\n\r\n"), "");
  std::string logged;
  // The client can see the connection close before the server has written its log line, so the
  // test polls for two newlines, for at most 200 * 10 ms = 2 seconds of sleep.
  for (int i = 0; i < 200 && std::count(logged.begin(), logged.end(), '\n') < 2; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // The capture can only be read by ending it; take what came and capture again.
    logged += ::testing::internal::GetCapturedStderr();
    ::testing::internal::CaptureStderr();
  }
  // A capture is open however the loop ended, so it must be closed here; this also picks up a late
  // extra line, which the count below would catch.
  logged += ::testing::internal::GetCapturedStderr();
  EXPECT_NE(logged.find("[quorv-sync] connection error: client closed before sending headers\n"),
            std::string::npos)
      << logged;
  EXPECT_NE(logged.find("[quorv-sync] connection error: missing path\n"), std::string::npos)
      << logged;
  EXPECT_EQ(std::count(logged.begin(), logged.end(), '\n'), 2) << logged;
  EXPECT_EQ(send("GET /healthz HTTP/1.1\r\n\r\n"), http_answer(200, "OK", R"({"ok":true})"));
}

TEST_F(SyncServer, SyncRefusalsByteForByte) {
  const std::string good = body();
  EXPECT_EQ(send(post("/sync", good)), refusal("bad_auth"));
  EXPECT_EQ(send(post("/sync", good, "X-Quorv-Auth: no-colon\r\n")), refusal("bad_auth"));
  // The signature is made with a real secret, but the id belongs to no stored peer. The next case
  // has a garbage signature and gets the same reason, so the sender is looked up before the
  // signature is judged.
  EXPECT_EQ(send(signed_post(good, "ffffffffffffffffffffffffffffffff")), refusal("peer_not_found"));
  EXPECT_EQ(send(post("/sync", good, "X-Quorv-Auth: nobody:garbage\r\n")),
            refusal("peer_not_found"));

  const std::string no_pin = R"({"data":"x","timestamp":1,"sender_device_name":"t"})";
  for (const std::string& bad : {no_pin, std::string(R"("text")")}) {
    // The expected reason is built from the reader's own error, so this fixes the "bad_body:"
    // prefix and leaves the wording to read_sync_request. Both bodies are properly signed, which
    // gets them past bad_auth.
    const std::string reason = "bad_body:" + read_sync_request(bad).error();
    EXPECT_EQ(send(signed_post(bad)),
              http_answer(200, "OK", write_sync_response({false, reason, {}, {}, {}})));
  }

  EXPECT_EQ(send(signed_post(good)), refusal("snapshot_missing"));
  ASSERT_TRUE(publish_snapshot(*host_.state, "mine", "1234", "Desk"));
  EXPECT_EQ(
      send(signed_post(body("9999"))),
      http_answer(
          200, "OK",
          R"({"success":false,"reason":"pin_mismatch","data":null,"device_name":"Desk","snapshot_age_secs":null})"));
  // No refusal touched the peer or the inbox.
  EXPECT_EQ(get_peer(*host_.state->peer_store, kSender).value()->last_synced_unix, 0u);
  EXPECT_TRUE(drain_inbox(*host_.state, std::nullopt).value().empty());
}

TEST_F(SyncServer, APeerPairedByOneFamilyMemberGetsNoOtherMembersSnapshot) {
  // The sender was paired under 1234; 5678 is signed in here now. A request
  // carrying 5678's PIN hash is signed properly, but not by 5678's device.
  ASSERT_TRUE(publish_snapshot(*host_.state, "someone else's", "5678", "Desk"));
  // The request's hash equals that of the published snapshot, so a check against the snapshot
  // alone would let it through. What refuses it is the pin_hash stored with the peer, that of
  // 1234.
  EXPECT_EQ(
      send(signed_post(body("5678"))),
      http_answer(
          200, "OK",
          R"({"success":false,"reason":"pin_mismatch","data":null,"device_name":"Desk","snapshot_age_secs":null})"));
  EXPECT_TRUE(drain_inbox(*host_.state, std::nullopt).value().empty());
  EXPECT_EQ(get_peer(*host_.state->peer_store, kSender).value()->last_synced_unix, 0u);
}

TEST_F(SyncServer, TamperedBodyOrSignatureIsRefused) {
  ASSERT_TRUE(publish_snapshot(*host_.state, "mine", "1234", "Desk"));
  const std::string good = body();
  const std::string auth = auth_header_value(kSender, kSecret, good).value();
  const std::string signature = auth.substr(auth.find(':') + 1);

  std::string tampered_body = good;
  tampered_body[tampered_body.find("their")] = 'T';
  std::string flipped = signature;
  // All six bits of the first character belong to the tag, so the flipped text is still valid
  // base64, of the right length, for a different tag.
  flipped[0] = flipped[0] == 'A' ? 'B' : 'A';
  // Everything up to the first comma is replaced by the same field with a space after its colon:
  // equal as JSON, different as bytes. This relies on data being the first field written.
  const std::string respaced = R"({"data": "their data")" + good.substr(good.find(','));
  const std::string header = "X-Quorv-Auth: ";
  // The 31-byte signature is well-formed base64 of the wrong length. Every case gets the same
  // bad_auth, so the answer doesn't tell which part was wrong.
  for (const auto& [name, request] : std::initializer_list<std::pair<const char*, std::string>>{
           {"tampered body", post("/sync", tampered_body, header + auth + "\r\n")},
           {"respaced body", post("/sync", respaced, header + auth + "\r\n")},
           {"flipped signature", post("/sync", good, header + kSender + ":" + flipped + "\r\n")},
           {"unpadded signature",
            post("/sync", good, header + kSender + ":" + signature.substr(0, 43) + "\r\n")},
           {"short signature",
            post("/sync", good,
                 header + kSender + ":" + base64_encode(std::vector<uint8_t>(31, 1)) + "\r\n")},
           {"second colon", post("/sync", good, header + auth + ":x\r\n")},
       })
    EXPECT_EQ(send(request), refusal("bad_auth")) << name;

  // The first auth header counts, whatever case its name is written in.
  const std::string accepted =
      send(post("/sync", good, "x-QUORV-auth: " + auth + "\r\nX-Quorv-Auth: junk\r\n"));
  // The same body was posted several times above with bad signatures and is still accepted, so
  // those refusals did not mark it as seen. The text compared stops before the age, which depends
  // on the clock.
  EXPECT_NE(
      accepted.find(
          R"({"success":true,"reason":"ok","data":"mine","device_name":"Desk","snapshot_age_secs":)"),
      std::string::npos)
      << accepted;
}

TEST_F(SyncServer, ACapturedRequestIsAcceptedOnceAndOnlyWhileTheClocksAgree) {
  ASSERT_TRUE(publish_snapshot(*host_.state, "mine", "1234", "Desk"));
  const std::string once = signed_post(body());
  EXPECT_NE(send(once).find(R"("reason":"ok")"), std::string::npos);
  EXPECT_EQ(send(once), refusal("replayed_request"));

  // The clock is read once and the times below lie 5 seconds to either side of the window's edges.
  // That margin absorbs the time the requests take; with none, a passing second could move a
  // request across the edge.
  const uint64_t now = unix_now();
  auto at = [&](uint64_t timestamp) {
    return signed_post(
        write_sync_request({"their data", hash_to_hex("1234"), timestamp, "tablet"}));
  };
  EXPECT_EQ(send(at(now - kClockWindowSecs - 5)), refusal("clock_skew"));
  EXPECT_EQ(send(at(now + kClockWindowSecs + 5)), refusal("clock_skew"));
  // Just after this host started, from a sender whose clock runs behind or ahead.
  EXPECT_NE(send(at(now - kClockWindowSecs + 5)).find(R"("reason":"ok")"), std::string::npos);
  EXPECT_NE(send(at(now + kClockWindowSecs - 5)).find(R"("reason":"ok")"), std::string::npos);
  // The three are the first request and the two just inside the window. The replay and the two
  // skewed requests queued nothing.
  EXPECT_EQ(drain_inbox(*host_.state, std::nullopt).value().size(), 3u);
}

TEST_F(SyncServer, ACapturedRequestIsRefusedAfterARestart) {
  ASSERT_TRUE(publish_snapshot(*host_.state, "mine", "1234", "Desk"));
  const std::string captured = signed_post(body());
  EXPECT_NE(send(captured).find(R"("reason":"ok")"), std::string::npos);
  // From a sender whose clock runs ahead: its time is still to come after the restart.
  const std::string ahead = signed_post(write_sync_request(
      {"their data", hash_to_hex("1234"), unix_now() + kClockWindowSecs - 60, "tablet"}));
  EXPECT_NE(send(ahead).find(R"("reason":"ok")"), std::string::npos);

  // The host starts again with the same peers, in a later second.
  const uint64_t accepted_at = unix_now();
  while (unix_now() <= accepted_at) std::this_thread::sleep_for(std::chrono::milliseconds(50));
  // Only the peer store is shared with the first state, so what the new server knows of earlier
  // requests must have come by way of the store and not from the old state.
  auto restarted = std::make_shared<SyncServerState>(host_.state->peer_store);
  const uint16_t port = start_sync_server(restarted).value();
  // Published again on the new state, so that the answers below can't be due to a missing
  // snapshot.
  ASSERT_TRUE(publish_snapshot(*restarted, "mine", "1234", "Desk"));
  EXPECT_EQ(http_exchange(port, captured), refusal("replayed_request"));
  EXPECT_EQ(http_exchange(port, ahead), refusal("replayed_request"));
  // This is why the wait above is needed: body() differs from the captured text only in its
  // timestamp, and in the same second it would be refused as a replay.
  EXPECT_NE(http_exchange(port, signed_post(body())).find(R"("reason":"ok")"), std::string::npos);
  // A sender whose clock runs behind is taken on its first try, though it
  // signed before the restart.
  const std::string behind = signed_post(write_sync_request(
      {"their data", hash_to_hex("1234"), accepted_at - kClockWindowSecs + 60, "tablet"}));
  EXPECT_NE(http_exchange(port, behind).find(R"("reason":"ok")"), std::string::npos);
  // The memory lies beside the peers, readable by this user alone.
  struct stat kept {};
  ASSERT_EQ(::stat(accepted_requests_path(host_.state->peer_store->path()).c_str(), &kept), 0);
  // st_mode also holds the file type, so the mask keeps just the nine permission bits.
  EXPECT_EQ(kept.st_mode & 0777, 0600u);
}

TEST_F(SyncServer, AcceptedSyncRecordsTheContactAndQueuesTheData) {
  ASSERT_TRUE(publish_snapshot(*host_.state, "mine", "1234", std::nullopt));
  send(signed_post(body()));
  // The outer value() unwraps the store's result, the inner one the optional that is empty when no
  // such peer exists.
  auto peer = get_peer(*host_.state->peer_store, kSender).value().value();
  EXPECT_EQ(peer.last_known_ip, "127.0.0.1");
  EXPECT_EQ(peer.last_known_port, 4242);  // the sender's own server port, not the source port
  auto items = drain_inbox(*host_.state, std::nullopt).value();
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0].peer_name, "Kitchen tablet");
  EXPECT_EQ(items[0].data, "their data");
  // Contact time, sync time and the item's receipt time must be equal, so they have to come from
  // one reading of the clock; separate readings could fall in different seconds.
  EXPECT_EQ(peer.last_seen_unix, items[0].received_unix);
  EXPECT_EQ(peer.last_synced_unix, items[0].received_unix);
  auto event = host_.app->wait_for_event(kSyncDataReceivedEvent);
  ASSERT_TRUE(event);
  // The event carries the sender's id and not the data, which is fetched by draining the inbox.
  EXPECT_EQ(event->payload, Json(kSender));
}

TEST_F(SyncServer, LargeSnapshotsWithEscapesCrossBothWaysUnchanged) {
  // Quotation marks, backslashes and control characters throughout: across
  // the slices the answer is written in, and through the request's decoding.
  std::string mine, theirs;
  // Per pass `mine` grows by 13 bytes and `theirs` by 6, giving 520000 and 240000 bytes before
  // JSON escaping adds to them.
  for (int i = 0; i < 40000; ++i) {
    mine += "{\"k\":\"a\\b\"}\n\x01";
    theirs += "\"\\\t\xC3\xA9 ";
  }
  ASSERT_TRUE(publish_snapshot(*host_.state, mine, "1234", "Desk"));
  const std::string answer =
      send(signed_post(write_sync_request({theirs, hash_to_hex("1234"), unix_now(), "tablet"})));
  const size_t body_at = answer.find("\r\n\r\n") + 4;
  // The length must count the bytes after the blank line as sent, that is after escaping, and not
  // the size of the snapshot.
  EXPECT_NE(answer.find("\r\nContent-Length: " + std::to_string(answer.size() - body_at) + "\r\n"),
            std::string::npos);
  auto response = read_sync_response(answer.substr(body_at));
  ASSERT_TRUE(response) << response.error();
  EXPECT_EQ(response->data, mine);
  auto items = drain_inbox(*host_.state, std::nullopt).value();
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0].data, theirs);
}

// A signed POST /sync of `body` as it travels, coded or not.
std::string coded_post(const std::string& body, const std::string& extra_headers) {
  // The bytes are signed as given, so a brotli body has to be compressed first and signed
  // afterwards.
  auto auth = auth_header_value(kSender, kSecret, body);
  return post("/sync", body, "X-Quorv-Auth: " + auth.value() + "\r\n" + extra_headers);
}

std::string coded(const std::string& text) {
  // brotli_compress pulls its input from a function until that returns an empty piece.
  // std::exchange hands over the whole text on the first call and an empty view from then on. The
  // view points into `text`, which outlives the call.
  return brotli_compress([piece = std::string_view(
                              text)]() mutable { return std::exchange(piece, std::string_view()); },
                         text.size())
      .value();
}

TEST_F(SyncServer, BodiesComeAndGoBrotliCodedWhenTheSenderSaysSo) {
  ASSERT_TRUE(publish_snapshot(*host_.state, "mine", "1234", "Desk"));
  // Each request its own, so that none is taken for a replay.
  int sent = 0;
  auto next_body = [&] {
    // The counter goes up before use, so the first body says "their data 1", and two bodies made
    // in one second still differ.
    return write_sync_request(
        {"their data " + std::to_string(++sent), hash_to_hex("1234"), unix_now(), "tablet"});
  };
  // Asked for, the answer is brotli-coded; its length is that of the coded bytes.
  const std::string answer =
      send(coded_post(coded(next_body()), "Content-Encoding: br\r\nAccept-Encoding: gzip, BR\r\n"));
  const size_t body_at = answer.find("\r\n\r\n") + 4;
  EXPECT_TRUE(
      answer.starts_with("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\n"
                         "Content-Encoding: br\r\nContent-Length: " +
                         std::to_string(answer.size() - body_at) + "\r\n"))
      << answer;
  auto response = read_sync_response(
      brotli_decompress(std::string_view(answer).substr(body_at), 1 << 20).value());
  ASSERT_TRUE(response) << response.error();
  EXPECT_EQ(response->data, "mine");
  EXPECT_EQ(drain_inbox(*host_.state, std::nullopt).value().at(0).data, "their data 1");

  // Refused by q=0, or not named, the answer is plain.
  for (const char* accept : {"Accept-Encoding: br;q=0.0, gzip\r\n", ""}) {
    const std::string plain = send(coded_post(next_body(), accept));
    // The request bodies are plain here too, so a request without Content-Encoding is read as it
    // stands.
    EXPECT_EQ(plain.find("Content-Encoding"), std::string::npos) << plain;
    EXPECT_NE(plain.find(R"("data":"mine")"), std::string::npos) << plain;
  }

  // A coding this device does not read, or bytes that are not brotli: the body is refused.
  EXPECT_EQ(send(coded_post(next_body(), "Content-Encoding: gzip\r\n")),
            refusal("bad_body:unsupported content coding gzip"));
  // Plain JSON is sent under the br label with a correct signature, so it is the decoding that
  // fails. Only the prefix is compared, as the rest is the decoder's text.
  EXPECT_NE(send(coded_post(next_body(), "Content-Encoding: br\r\n"))
                .find(R"("reason":"bad_body:brotli: )"),
            std::string::npos);
}

TEST_F(SyncServer, PairRefusalsAnswer400) {
  PairRequest request{"token", "scanner", "Phone", hash_to_hex("1234"), kSecret, 5000};
  const std::string no_window = http_answer(
      400, "Bad Request",
      R"({"success":false,"host_peer_id":"","host_device_name":"","host_pin_hash":"","message":"No pairing window is open."})");
  // Unlike sync refusals, a pairing refusal shows in the HTTP status as well, as 400. This request
  // is well formed and fails only because no window is open.
  EXPECT_EQ(send(post("/pair", write_pair_request(request))), no_window);
  const std::string bad = send(post("/pair", "1"));
  EXPECT_NE(bad.find(R"("message":"Bad pair payload: )" + read_pair_request("1").error()),
            std::string::npos)
      << bad;
  EXPECT_NE(bad.find("struct PairRequest"), std::string::npos);
}

void set_window(SyncServerState& state, std::optional<PairingWindow> window) {
  **state.pairing_window.lock() = std::move(window);
}

// Returns a copy made while the lock is held; the temporary guard lasts to the end of the full
// expression. The same holds for the assignment in set_window.
std::optional<PairingWindow> window_of(SyncServerState& state) {
  return **state.pairing_window.lock();
}

TEST_F(SyncServer, PairingChecksInOrder) {
  SyncServerState& state = *host_.state;
  const SocketAddress from{"10.1.2.3", 50505};
  const std::string pin_hash = hash_to_hex("1234");
  PairRequest request{"aaaaaaaaaaaaaaaaaaaaaaaa", "scanner-id", "Phone", pin_hash, kSecret, 0};
  const PairingWindow open{"aaaaaaaaaaaaaaaaaaaaaaaa", pin_hash, unix_now() + 120};

  // The window ended one second ago. The attempt is refused and also clears the window, so the
  // host has to open a new one.
  set_window(state, PairingWindow{open.token, pin_hash, unix_now() - 1});
  auto expired = handle_pair_request(write_pair_request(request), from, state).value();
  EXPECT_EQ(expired.message, "Pairing window expired. Reopen it on the host device.");
  EXPECT_FALSE(window_of(state));

  set_window(state, open);
  // The same letters in upper case, then one character fewer and one more: a match needs equal
  // case and equal length, and no prefix will do.
  for (std::string token :
       {"AAAAAAAAAAAAAAAAAAAAAAAA", "aaaaaaaaaaaaaaaaaaaaaaa", "aaaaaaaaaaaaaaaaaaaaaaaaa"}) {
    PairRequest wrong = request;
    wrong.pairing_token = token;
    EXPECT_EQ(handle_pair_request(write_pair_request(wrong), from, state).value().message,
              "Pairing token did not match.");
  }
  // The token is right this time, so the request gets past the token check and is stopped by the
  // scanner's PIN hash alone.
  PairRequest other_member = request;
  other_member.scanner_pin_hash = hash_to_hex("9999");
  EXPECT_EQ(handle_pair_request(write_pair_request(other_member), from, state).value().message,
            "Both devices must be signed in as the same family member to pair.");
  EXPECT_TRUE(window_of(state));  // refusals leave the window open

  // Without scanner_port the request pairs and stores port 0.
  std::string body = write_pair_request(request);
  // Cuts the text from the last field on and closes the object again. This works only while
  // scanner_port is the last field that write_pair_request writes.
  body = body.substr(0, body.rfind(",\"scanner_port\"")) + "}";
  auto accepted = handle_pair_request(body, from, state).value();
  EXPECT_TRUE(accepted.success);
  EXPECT_EQ(accepted.message, std::nullopt);
  EXPECT_EQ(accepted.host_pin_hash, pin_hash);
  EXPECT_EQ(accepted.host_peer_id, read_self_peer_id(*state.peer_store).value());
  EXPECT_FALSE(window_of(state));
  auto stored = get_peer(*state.peer_store, "scanner-id").value().value();
  EXPECT_EQ(stored.last_known_ip, "10.1.2.3");
  EXPECT_EQ(stored.last_known_port, 0);
  // The request that has just succeeded fails when repeated, because success used up the window.
  EXPECT_EQ(handle_pair_request(write_pair_request(request), from, state).value().message,
            "No pairing window is open.");
}

TEST_F(SyncServer, OneQrCodePairsOneDeviceEvenWhenItsRequestIsCopiedInFlight) {
  SyncServerState& state = *host_.state;
  const std::string pin_hash = hash_to_hex("1234");
  set_window(state, PairingWindow{"aaaaaaaaaaaaaaaaaaaaaaaa", pin_hash, unix_now() + 120});
  // Someone on the network read the token and PIN hash off the first request
  // and sends them with a device of their own while the first is being stored.
  std::vector<std::thread> pairing;
  // Sized before the threads start, so each thread writes its own element and the vector never
  // moves.
  std::vector<std::string> answers(2);
  {
    // Holding the file lock keeps either request from finishing its write to the store, so both
    // can be in flight against one window. If the window were closed only after the write, both
    // would have passed its check.
    auto store_busy = state.peer_store->file().lock();
    ASSERT_TRUE(store_busy);
    for (size_t i = 0; i < answers.size(); ++i) {
      pairing.emplace_back([&, i] {
        PairRequest request{"aaaaaaaaaaaaaaaaaaaaaaaa",
                            "device-" + std::to_string(i),
                            "Phone",
                            pin_hash,
                            kSecret,
                            5000};
        answers[i] = send(post("/pair", write_pair_request(request)));
      });
    }
    // Gives both requests time to reach the server before the block ends and lets go of the lock.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
  }
  // Joined outside the block: with the lock still held, the threads would wait for answers that
  // need it, and the test would hang.
  for (std::thread& t : pairing) t.join();
  // Either device may win, so the test counts successes and does not name one.
  EXPECT_EQ(std::count_if(answers.begin(), answers.end(),
                          [](const std::string& a) { return a.starts_with("HTTP/1.1 200 OK"); }),
            1)
      << answers[0] << "\n"
      << answers[1];
  EXPECT_EQ(all_peers(*state.peer_store).value().size(), 2u);  // the sender and one device
}

TEST(SyncInbox, KeepsTheSixteenNewestAndDrainsByPin) {
  SyncServerState state(nullptr);
  // Items 0 to 16 are one more than the inbox holds, so "0" goes. The odd ones, 1 to 15, are the
  // eight under PIN "1"; the even ones, 2 to 16, are the eight left under "2".
  for (int i = 0; i < 17; ++i) {
    ASSERT_TRUE(
        push_inbox_item(state, {"p", "n", std::to_string(i), 0, hash_to_hex(i % 2 ? "1" : "2")}));
  }
  // The caller passes the PIN itself while items carry its hash. Only matching items are taken,
  // oldest first; the drain without a PIN then takes whatever is left.
  auto odd = drain_inbox(state, "1").value();
  ASSERT_EQ(odd.size(), 8u);
  EXPECT_EQ(odd.front().data, "1");
  auto rest = drain_inbox(state, std::nullopt).value();
  ASSERT_EQ(rest.size(), 8u);
  EXPECT_EQ(rest.front().data, "2");  // "0" was dropped as the oldest
  EXPECT_EQ(rest.back().data, "16");
  EXPECT_TRUE(drain_inbox(state, std::nullopt).value().empty());
}

TEST(SyncInbox, PoisonedInboxRefusesAndKeepsItems) {
  SyncServerState state(nullptr);
  ASSERT_TRUE(push_inbox_item(state, {"p", "n", "kept", 0, ""}));
  (*state.inbox.lock()).poison();
  // The caller gets an error and not an empty list, so it can tell a poisoned lock from an inbox
  // with nothing in it.
  EXPECT_EQ(drain_inbox(state, std::nullopt).error(), kPoisonedLock);
}

}  // namespace
}  // namespace quorv
