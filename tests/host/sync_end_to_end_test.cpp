// Two instances of the host services, each with its own app data folder,
// pairing and syncing over loopback through the commands the pages call.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "common/brotli_body.h"
#include "loopback_client.h"
#include "peers/device_name.h"
#include "peers/peer_store.h"
#include "peers/sync_messages.h"
#include "peers/sync_primitives.h"
#include "server/http_request.h"
#include "server/own_device.h"
#include "server/pairing_window.h"
#include "server/snapshot_refresh.h"
#include "sync_test_support.h"

namespace quorv {
namespace {

using testing::closed_port;
using testing::SyncHost;

// SetUp publishes both snapshots under this PIN, and pair() and sync() use it unless told
// otherwise. The other PINs in the tests stand for other profiles.
constexpr const char* kPin = "2468";

std::string self_id(SyncHost& host) { return read_self_peer_id(*host.state->peer_store).value(); }

// The payload the host's pairing page would show, pointed at loopback so the
// test needs no network. A machine without a default route cannot find its
// own address; the window is then opened by hand with the same token rules.
std::string pairing_qr(SyncHost& host, const std::string& pin,
                       const std::optional<std::string>& device_name = std::nullopt) {
  Json args{{"pin", pin}};
  // The key is left out, not sent empty, when no name is given, so the command applies its own
  // default naming.
  if (device_name) args["deviceName"] = *device_name;
  auto answer = host.app->call("sync_open_pairing_window", args);
  PairQr qr;
  if (answer.ok) {
    qr = read_pair_qr(answer.text).value();
  } else {
    // One failure is tolerated here, the missing own address. Any other error text is recorded as
    // a test failure, though the window is still opened by hand.
    EXPECT_TRUE(answer.text.starts_with("Failed to determine local IP: ")) << answer.text;
    qr = {"", host.port(), self_id(host), "0123456789abcdef01234567"};
    **host.state->pairing_window.lock() = PairingWindow{
        qr.pairing_token, hash_to_hex(pin), unix_now() + 120, 0, device_name.value_or("")};
  }
  // Both branches end here: whatever address the window found, or none, is replaced, while port,
  // id and token stay as the window has them.
  qr.ip = "127.0.0.1";
  return write_pair_qr(qr);
}

// The value of the header `name` in a request head, empty without one.
std::string header_value(const std::string& head, std::string_view name) {
  // The leading line break and the trailing colon make the name match a whole header name at the
  // start of a line, so neither the first line of the head nor part of a longer name can match.
  // The search is case-sensitive.
  const std::string line = "\r\n" + std::string(name) + ": ";
  const size_t at = head.find(line);
  if (at == std::string::npos) return "";
  const size_t start = at + line.size();
  // The count runs to the next line break. If there is none, the subtraction still gives a huge
  // count and substr stops at the end of the head.
  return head.substr(start, head.find("\r\n", start) - start);
}

// Without a PIN the argument is absent and the pairings of all profiles come back; with one, just
// those made under it. Two members paired on the same devices give 1 and 1 with their PINs and 2
// without.
Json peers_of(SyncHost& host, std::optional<std::string> pin = std::nullopt) {
  Json args = Json::object();
  if (pin) args["pin"] = *pin;
  auto answer = host.app->call("sync_list_peers", args);
  EXPECT_TRUE(answer.ok) << answer.text;
  return answer.json();
}

// The host shows the QR payload and the scanner reads it; after pairing either can start a sync.
// GoogleTest builds a new fixture for each test, so pairings, inboxes and snapshots do not carry
// over.
class TwoDevices : public ::testing::Test {
 protected:
  // Both sides need a snapshot before any sync: a device that has none answers "snapshot_missing".
  // A failed ASSERT here keeps the test body from running.
  void SetUp() override {
    ASSERT_TRUE(host_.state && scanner_.state);
    ASSERT_TRUE(
        host_.app->call("sync_publish_snapshot", {{"data", "host data"}, {"pin", kPin}}).ok);
    ASSERT_TRUE(
        scanner_.app->call("sync_publish_snapshot", {{"data", "scanner data"}, {"pin", kPin}}).ok);
  }
  // The two checks differ: a refusal by the host comes back as a command that worked, with
  // "success" false. An ASSERT in this helper leaves just the helper, so the calling test goes on
  // after a failure.
  void pair() {
    auto paired = scanner_.app->call("sync_complete_pairing",
                                     {{"qrJson", pairing_qr(host_, kPin)}, {"pin", kPin}});
    ASSERT_TRUE(paired.ok) << paired.text;
    ASSERT_TRUE(paired.json()["success"].get<bool>()) << paired.text;
  }
  // `data` is what `from` sends into the inbox of `to`; the "data" of the returned answer is the
  // snapshot `to` gave in exchange. Use this where the command itself should succeed, even if the
  // sync is refused. A command error is recorded as a failure and yields a null Json.
  Json sync(SyncHost& from, SyncHost& to, const std::string& data, const std::string& pin = kPin) {
    auto answer =
        from.app->call("sync_to_peer", {{"peerId", self_id(to)}, {"pin", pin}, {"data", data}});
    EXPECT_TRUE(answer.ok) << answer.text;
    return answer.ok ? answer.json() : Json();
  }

  SyncHost host_;
  SyncHost scanner_;
};

TEST_F(TwoDevices, PairFromTheQrPayloadThenSyncBothWays) {
  pair();
  Json on_host = peers_of(host_, kPin);
  ASSERT_EQ(on_host.size(), 1u);
  EXPECT_EQ(on_host[0]["peer_id"], self_id(scanner_));
  EXPECT_EQ(on_host[0]["last_known_ip"], "127.0.0.1");
  Json on_scanner = peers_of(scanner_);
  ASSERT_EQ(on_scanner.size(), 1u);
  EXPECT_EQ(on_scanner[0]["peer_id"], self_id(host_));
  // Pairing alone does not count as a sync, so the time stays 0.
  EXPECT_EQ(on_scanner[0]["last_synced_unix"], 0);
  // A PIN without pairings gives an empty list, not the unfiltered one.
  EXPECT_TRUE(peers_of(scanner_, "1111").empty());

  Json there = sync(scanner_, host_, "scanner data");
  EXPECT_EQ(there["success"], true) << there;
  EXPECT_EQ(there["reason"], "ok");
  EXPECT_EQ(there["data"], "host data");
  EXPECT_EQ(there["peer_name"], on_scanner[0]["peer_name"]);
  // The event carries the sender's id and not the data; the data waits in the inbox until
  // sync_drain_inbox takes it.
  auto event = host_.app->wait_for_event("quorv:sync-data-received");
  ASSERT_TRUE(event);
  EXPECT_EQ(event->payload, self_id(scanner_));

  // The host reaches the scanner through the address it came from and the port it paired with.
  Json back = sync(host_, scanner_, "host data");
  EXPECT_EQ(back["success"], true) << back;
  EXPECT_EQ(back["data"], "scanner data");

  // A drain for another profile's PIN leaves the item queued; the right PIN takes it.
  auto other = host_.app->call("sync_drain_inbox", {{"pin", "1111"}});
  ASSERT_TRUE(other.ok);
  EXPECT_EQ(other.text, "[]");
  auto mine = host_.app->call("sync_drain_inbox", {{"pin", kPin}});
  ASSERT_TRUE(mine.ok);
  Json items = mine.json();
  ASSERT_EQ(items.size(), 1u);
  // Checked on the raw text, because the order of the fields can be lost once it is parsed.
  EXPECT_TRUE(mine.text.starts_with(R"([{"peer_id":")")) << mine.text;
  EXPECT_EQ(items[0]["data"], "scanner data");
  // Draining removes what it returns. Asking without a PIN shows that nothing is left for any
  // profile.
  EXPECT_EQ(host_.app->call("sync_drain_inbox").text, "[]");
  // Without a PIN the drain takes everything.
  auto all = scanner_.app->call("sync_drain_inbox");
  ASSERT_EQ(all.json().size(), 1u);
  EXPECT_EQ(all.json()[0]["data"], "host data");
}

// The profile deleted on the host: no paired device gets its snapshot any
// more, and what came in for it is dropped; another member's stays.
TEST_F(TwoDevices, ADeletedProfilesSnapshotIsWithdrawnAtOnce) {
  pair();
  ASSERT_EQ(sync(scanner_, host_, "scanner data")["success"], true);
  // Put straight into the inbox, since no device here is paired under that PIN. The hash ties the
  // item to its profile, as the drains below show.
  InboxItem other{"elsewhere", "Other device", "another member's data", unix_now(),
                  hash_to_hex("1111")};
  ASSERT_TRUE(push_inbox_item(*host_.state, other));

  // A PIN other than the snapshot's is no error: the command answers false and leaves the
  // snapshot, which the next sync still receives.
  auto wrong = host_.app->call("sync_withdraw_snapshot", {{"pin", "9999"}});
  ASSERT_TRUE(wrong.ok) << wrong.text;
  EXPECT_EQ(wrong.text, "false");
  EXPECT_EQ(sync(scanner_, host_, "scanner data, later")["success"], true);

  auto withdrawn = host_.app->call("sync_withdraw_snapshot", {{"pin", kPin}});
  ASSERT_TRUE(withdrawn.ok) << withdrawn.text;
  EXPECT_EQ(withdrawn.text, "true");
  Json refused = sync(scanner_, host_, "scanner data, later still");
  EXPECT_EQ(refused["success"], false);
  EXPECT_EQ(refused["reason"], "snapshot_missing");
  EXPECT_EQ(refused["data"], nullptr);
  // Empty for two reasons: the withdrawal dropped what the two earlier syncs had queued, and the
  // refused sync added nothing.
  EXPECT_EQ(host_.app->call("sync_drain_inbox", {{"pin", kPin}}).text, "[]");
  auto kept = host_.app->call("sync_drain_inbox", {{"pin", "1111"}});
  ASSERT_EQ(kept.json().size(), 1u);
  EXPECT_EQ(kept.json()[0]["data"], "another member's data");
}

TEST_F(TwoDevices, RefusalsFromEitherSide) {
  pair();
  // The scanner finds this mismatch itself, against the PIN it paired with. The host's own refusal
  // further down has a different reason, "pin_mismatch".
  EXPECT_EQ(sync(scanner_, host_, "x", "0000")["reason"], "local_pin_mismatch");
  // Called directly and not through sync(), because an unknown peer is a command error and sync()
  // would record it as a failure.
  auto unknown =
      scanner_.app->call("sync_to_peer", {{"peerId", "nobody"}, {"pin", kPin}, {"data", "x"}});
  EXPECT_FALSE(unknown.ok);
  EXPECT_EQ(unknown.text, "Unknown peer: nobody");
  // The host now shows another family member's snapshot.
  ASSERT_TRUE(
      host_.app
          ->call("sync_publish_snapshot", {{"data", "h"}, {"pin", "1357"}, {"deviceName", "Den"}})
          .ok);
  // The scanner's PIN matches its pairing, so the request goes out; it is the host that refuses,
  // as its snapshot now belongs to PIN 1357.
  Json mismatch = sync(scanner_, host_, "x");
  EXPECT_EQ(mismatch["success"], false);
  EXPECT_EQ(mismatch["reason"], "pin_mismatch");
  EXPECT_EQ(mismatch["data"], nullptr);
  // The host was reached and answered, so a refusal does not add to the count that can lead to
  // forgetting a peer.
  EXPECT_EQ(peers_of(scanner_)[0]["consecutive_failures"], 0);

  // Pairing under another PIN is refused by the host with status 400.
  auto refused = scanner_.app->call("sync_complete_pairing",
                                    {{"qrJson", pairing_qr(host_, kPin)}, {"pin", "1111"}});
  // The window was opened under kPin and the scanner gives 1111. The refusal still arrives as a
  // successful command, with the host's reason in "message".
  ASSERT_TRUE(refused.ok) << refused.text;
  EXPECT_EQ(refused.json()["success"], false);
  EXPECT_EQ(refused.json()["message"],
            "Both devices must be signed in as the same family member to pair.");
}

TEST_F(TwoDevices, ASecondFamilyMemberPairsTheSameDevicesBesideTheFirst) {
  pair();
  const std::string second = "1357";
  // Publishing replaces the snapshot a device shows, so from here on both devices show member
  // two's and no longer the one from SetUp.
  for (SyncHost* device : {&host_, &scanner_})
    ASSERT_TRUE(
        device->app->call("sync_publish_snapshot", {{"data", "member two"}, {"pin", second}}).ok);
  auto paired = scanner_.app->call("sync_complete_pairing",
                                   {{"qrJson", pairing_qr(host_, second)}, {"pin", second}});
  ASSERT_TRUE(paired.ok && paired.json()["success"].get<bool>()) << paired.text;
  for (SyncHost* device : {&host_, &scanner_}) {
    EXPECT_EQ(peers_of(*device, kPin).size(), 1u);
    EXPECT_EQ(peers_of(*device, second).size(), 1u);
    // Both entries carry the same peer id. A pairing is told apart by peer id and PIN together,
    // which is why the calls below pass both.
    EXPECT_EQ(peers_of(*device).size(), 2u);
  }

  // Each member's sync goes through that member's own pairing, both ways.
  Json there = sync(scanner_, host_, "member two", second);
  EXPECT_EQ(there["reason"], "ok") << there;
  EXPECT_EQ(there["data"], "member two");
  Json back = sync(host_, scanner_, "member two", second);
  EXPECT_EQ(back["reason"], "ok") << back;
  auto items = host_.app->call("sync_drain_inbox", {{"pin", second}}).json();
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0]["peer_id"], self_id(scanner_));
  // Still 0, because just the second member has synced. Marking the time by peer id alone would
  // have changed this entry too.
  EXPECT_EQ(peers_of(scanner_, kPin)[0]["last_synced_unix"], 0);
  EXPECT_GT(peers_of(scanner_, second)[0]["last_synced_unix"].get<uint64_t>(), 0u);
  // The host shows member two now; member one is told so, and stays paired.
  EXPECT_EQ(sync(scanner_, host_, "member one")["reason"], "pin_mismatch");

  // Renaming or unpairing one member's pairing leaves the other's.
  const std::string scanner_id = self_id(scanner_);
  EXPECT_EQ(
      host_.app
          ->call("sync_rename_peer", {{"peerId", scanner_id}, {"newName", "Den"}, {"pin", second}})
          .text,
      "true");
  EXPECT_EQ(peers_of(host_, second)[0]["peer_name"], "Den");
  EXPECT_NE(peers_of(host_, kPin)[0]["peer_name"], "Den");
  // Without the PIN the call would not say which of the two pairings with this device is meant.
  EXPECT_EQ(host_.app->call("sync_remove_peer", {{"peerId", scanner_id}, {"pin", second}}).text,
            "true");
  EXPECT_TRUE(peers_of(host_, second).empty());
  EXPECT_EQ(peers_of(host_, kPin).size(), 1u);
  // The host has to show member one's snapshot again before member one can sync. The "ok" that
  // follows proves that removing the other pairing left this one's secret working.
  ASSERT_TRUE(host_.app->call("sync_publish_snapshot", {{"data", "host data"}, {"pin", kPin}}).ok);
  EXPECT_EQ(sync(scanner_, host_, "member one")["reason"], "ok");
}

TEST_F(TwoDevices, DevicesAreListedByTheNamesGivenAtPairingOrTheirOwnToldApart) {
  // Without a name given, each is listed by its computer's name and the start of its id.
  pair();
  const std::string host_name = peers_of(scanner_)[0]["peer_name"];
  const std::string scanner_name = peers_of(host_)[0]["peer_name"];
  // Both hosts run on one computer, so local_device_name() is the same for both and the id part
  // alone makes the listed names differ.
  EXPECT_EQ(host_name, name_with_id(local_device_name(), self_id(host_)));
  EXPECT_EQ(scanner_name, name_with_id(local_device_name(), self_id(scanner_)));
  EXPECT_NE(host_name, scanner_name);

  // Names given at pairing come through cleaned and bounded, on both sides.
  const std::string long_name = "\u202E" + std::string(3000, 'k');
  auto paired = scanner_.app->call("sync_complete_pairing",
                                   {{"qrJson", pairing_qr(host_, kPin, "Den \u2066desk\u2069")},
                                    {"pin", kPin},
                                    {"deviceName", long_name}});
  ASSERT_TRUE(paired.ok && paired.json()["success"].get<bool>()) << paired.text;
  // The invisible isolate marks U+2066 and U+2069 are taken out, and the ordinary space between
  // the words stays.
  EXPECT_EQ(paired.json()["host_device_name"], "Den desk");
  EXPECT_EQ(peers_of(scanner_)[0]["peer_name"], "Den desk");
  EXPECT_EQ(peers_of(host_)[0]["peer_name"], clean_device_name(long_name));
  // The override is dropped and the 3000 letters are cut to 63 plus an ellipsis: 64 characters, or
  // 66 bytes in UTF-8.
  EXPECT_EQ(clean_device_name(long_name), std::string(63, 'k') + "\u2026");

  // A rename goes through the same cleaning as a name given at pairing.
  EXPECT_EQ(host_.app
                ->call("sync_rename_peer",
                       {{"peerId", self_id(scanner_)}, {"newName", "\u202Eevil"}, {"pin", kPin}})
                .text,
            "true");
  EXPECT_EQ(peers_of(host_)[0]["peer_name"], "evil");
}

TEST_F(TwoDevices, AfterTheOtherDeviceUnpairsThisOneIsToldAndForgetsIt) {
  pair();
  ASSERT_EQ(host_.app->call("sync_remove_peer", {{"peerId", self_id(scanner_)}}).text, "true");
  // The removal on the host sent the scanner nothing it acted on before this. The scanner learns
  // of it from the "peer_not_found" answer and then deletes its own entry.
  Json unpaired = sync(scanner_, host_, "x");
  EXPECT_EQ(unpaired["success"], false);
  EXPECT_EQ(unpaired["reason"], "peer_not_found");
  EXPECT_TRUE(peers_of(scanner_).empty());
}

TEST_F(TwoDevices, AFiveYearSnapshotTravelsWholeBothWays) {
  // Rows of an export, each a little different, well beyond the body limit
  // as plain text; both ways it goes brotli-coded and arrives unchanged.
  auto export_of = [](const std::string& device) {
    std::string text = R"({"version":"1.1","daily_data":[)";
    // The limit is 33554432 bytes, so rows are added until the text has at least 35554432. Row 43,
    // for example, gets "tracker-3" and severity 1 (301 % 10). The quotes and the é make the text
    // need care when it is wrapped in a JSON body; it is compared as a plain string and not parsed
    // here.
    for (int row = 0; text.size() < kMaxBodyBytes + 2'000'000; ++row)
      text += R"({"date":"2021-01-01","category":"tracker","subcategory":"tracker-)" +
              std::to_string(row % 40) + R"(","content":{"entries":[{"id":")" + device +
              std::to_string(row) + R"(","severity":)" + std::to_string(row * 7 % 10) +
              R"(,"notes":"a short note "quoted" about the day é"}]}},)";
    return text + "]}";
  };
  // The device prefix in each row id keeps the two exports different, so a side that got its own
  // text back would be noticed.
  const std::string mine = export_of("host-");
  const std::string theirs = export_of("scanner-");
  ASSERT_GT(theirs.size(), kMaxBodyBytes);
  pair();
  ASSERT_TRUE(host_.app->call("sync_publish_snapshot", {{"data", mine}, {"pin", kPin}}).ok);
  Json answer = sync(scanner_, host_, theirs);
  ASSERT_EQ(answer["success"], true) << answer["reason"];
  // EXPECT_TRUE on the comparison, not EXPECT_EQ, so that a failure does not print two texts of
  // over 33 million bytes.
  EXPECT_TRUE(answer["data"] == mine);
  auto items = host_.app->call("sync_drain_inbox", {{"pin", kPin}}).json();
  ASSERT_EQ(items.size(), 1u);
  EXPECT_TRUE(items[0]["data"] == theirs);
}

TEST_F(TwoDevices, TheAnswerHoldsWhatThePagesHaveNow) {
  pair();
  // The host's pages are open: they see the request and publish a snapshot for it.
  std::thread pages([&] {
    // This needs a thread of its own: sync() on the main thread blocks until the host answers, and
    // the host's answer depends on what is published here.
    auto wanted = host_.app->wait_for_event(kSnapshotWantedEvent);
    ASSERT_TRUE(wanted);
    // The acknowledgement goes out at once and the snapshot 200 ms later under the same request
    // id. The answer must hold the late snapshot, not the one from SetUp.
    EXPECT_EQ(host_.app->call("sync_ack_snapshot_request", {{"requestId", wanted->payload}}).text,
              "null");
    std::this_thread::sleep_for(std::chrono::milliseconds(200));  // an export takes a while
    EXPECT_TRUE(
        host_.app
            ->call("sync_publish_snapshot",
                   {{"data", "edited a moment ago"}, {"pin", kPin}, {"requestId", wanted->payload}})
            .ok);
  });
  Json fresh = sync(scanner_, host_, "x");
  // Joined before the checks: destroying a thread that is still joinable would end the whole test
  // program.
  pages.join();
  EXPECT_EQ(fresh["data"], "edited a moment ago");
  // Locked, the pages say nothing: the answer holds what was published last.
  Json locked = sync(scanner_, host_, "y");
  EXPECT_EQ(locked["success"], true);
  EXPECT_EQ(locked["data"], "edited a moment ago");
}

TEST_F(TwoDevices, UnreachableCountsAndLongUnreachableForgets) {
  pair();
  PeerStore& store = *scanner_.state->peer_store;
  // The first value() unwraps the result of reading the store, the second the peer itself, which
  // may be absent.
  Peer host = get_peer(store, self_id(host_)).value().value();
  // Nothing listens on this port, so the connection fails while the rest of the pairing stays
  // valid.
  host.last_known_port = closed_port();
  ASSERT_TRUE(upsert_peer(store, host));
  Json first = sync(scanner_, host_, "x");
  EXPECT_EQ(first["success"], false);
  // Just the prefix is compared, since the text after the colon describes the connection error and
  // can vary.
  EXPECT_TRUE(first["reason"].get<std::string>().starts_with("unreachable:")) << first;
  EXPECT_EQ(first["data"], nullptr);
  EXPECT_EQ(peers_of(scanner_)[0]["consecutive_failures"], 1);

  // Two failures already, the first of them 72 hours ago: this one forgets the peer.
  host = get_peer(store, self_id(host_)).value().value();
  host.consecutive_failures = 2;
  // Exactly at the limit. With the failure that follows, the count goes from 2 to 3 and the peer
  // is removed, where the first failure above merely counted 1.
  host.first_failure_unix = unix_now() - kLongUnreachableSecs;
  ASSERT_TRUE(upsert_peer(store, host));
  Json cleared = sync(scanner_, host_, "x");
  EXPECT_TRUE(cleared["reason"].get<std::string>().starts_with("unreachable_cleared:")) << cleared;
  EXPECT_TRUE(peers_of(scanner_).empty());

  // The local copy outlives the entry just removed from the store, so it can serve as a template.
  Peer nowhere = host;
  nowhere.peer_id = "nowhere";
  nowhere.last_known_ip = "";
  ASSERT_TRUE(upsert_peer(store, nowhere));
  // The PIN is wrong as well, yet the reason is the missing address: that check comes before the
  // one for the PIN.
  EXPECT_EQ(
      scanner_.app->call("sync_to_peer", {{"peerId", "nowhere"}, {"pin", "wrong"}, {"data", "x"}})
          .json()["reason"],
      "no_known_ip");
}

TEST_F(TwoDevices, AnswersOtherThanASyncResponse) {
  pair();
  PeerStore& store = *scanner_.state->peer_store;
  // Changes the stored port and keeps the PIN and secret of the real pairing, so that sync_to_peer
  // gets past its local checks and talks to the canned server. Each server has its own port, so
  // this is called anew for each.
  auto point_at = [&](uint16_t port) {
    Peer host = get_peer(store, self_id(host_)).value().value();
    host.last_known_port = port;
    ASSERT_TRUE(upsert_peer(store, host));
  };
  {
    testing::CannedServer server(
        "HTTP/1.1 404 Not Found\r\nContent-Length: 2\r\nConnection: close\r\n\r\n{}");
    point_at(server.port());
    EXPECT_EQ(sync(scanner_, host_, "x")["reason"], "http_404");
  }
  // Answers that cannot be read: no SyncResponse, and brotli-coded ones whose
  // stream is no brotli, ends early or passes the body limit.
  const std::string coded = R"({"success":true,"reason":"ok","data":"theirs"})";
  // The callable hands over its input piece by piece, and an empty piece ends it. std::exchange
  // returns the old value of `done`: false on the first call, which gives the whole text, then
  // true, which gives "".
  const std::string stream = brotli_compress(
                                 [&, done = false]() mutable {
                                   return std::exchange(done, true) ? "" : std::string_view(coded);
                                 },
                                 coded.size())
                                 .value();
  // Each case is the content coding, the body and the start of the expected cause. The first has
  // valid JSON of the wrong type. The last is 33554433 spaces, which are no brotli either; the
  // size message shows that the limit is applied to the bytes as received.
  for (const auto& [coding, body, cause] :
       {std::tuple<std::string, std::string, std::string>{"", "true", ""},
        {"br", coded, "brotli: "},
        {"br", stream.substr(0, stream.size() - 1), "brotli: the stream ended early"},
        {"br", std::string(kMaxBodyBytes + 1, ' '), "answer body larger than 33554432 bytes"}}) {
    const std::string head = "HTTP/1.1 200 OK\r\n" +
                             (coding.empty() ? "" : "Content-Encoding: " + coding + "\r\n") +
                             "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n";
    testing::CannedServer server(head + body);
    point_at(server.port());
    auto answer = scanner_.app->call("sync_to_peer",
                                     {{"peerId", self_id(host_)}, {"pin", kPin}, {"data", "x"}});
    EXPECT_FALSE(answer.ok);
    EXPECT_TRUE(answer.text.starts_with("Failed to parse sync response: " + cause)) << answer.text;
  }
  {
    // A redirect is not followed.
    testing::CannedServer server(
        "HTTP/1.1 307 Temporary Redirect\r\nLocation: http://127.0.0.1:1/sync\r\nContent-Length: "
        "0\r\n\r\n");
    point_at(server.port());
    // Had the redirect been followed, the reason would have come from port 1 and not have been the
    // status 307.
    EXPECT_EQ(sync(scanner_, host_, "x")["reason"], "http_307");
  }
  EXPECT_EQ(peers_of(scanner_)[0]["consecutive_failures"], 0);  // none of these counts a failure
  {
    // A device that reads only plain bodies refuses the coded one; it gets the request again,
    // plain.
    const std::string ok = R"({"success":true,"reason":"ok","data":"theirs","device_name":"Den",)"
                           R"("snapshot_age_secs":3})";
    // The two answers are served in order: the refusal for the coded request, then the success for
    // the plain one.
    testing::CannedServer server(
        {testing::http_answer(
             200, "OK",
             R"({"success":false,"reason":"bad_body:expected value at line 1 )"
             R"(column 1","data":null,"device_name":null,"snapshot_age_secs":null})"),
         testing::http_answer(200, "OK", ok)});
    point_at(server.port());
    // Quotes, a line break and a non-ASCII letter all have to survive the JSON body, in both the
    // coded and the plain form.
    const std::string mine = "mine, \"quoted\"\non two lines é";
    Json answer = sync(scanner_, host_, mine);
    EXPECT_EQ(answer["data"], "theirs") << answer;
    const auto& heads = server.heads();
    const auto& bodies = server.bodies();
    ASSERT_EQ(heads.size(), 2u);
    EXPECT_NE(heads[0].find("\r\nContent-Encoding: br"), std::string::npos) << heads[0];
    EXPECT_EQ(heads[1].find("Content-Encoding"), std::string::npos) << heads[1];
    // The plain body is exactly what the coded one decodes to, and each
    // request is signed over the bytes it sent.
    EXPECT_EQ(brotli_decompress(bodies[0], 1 << 20).value(), bodies[1]);
    EXPECT_EQ(read_sync_request(bodies[1]).value().data, mine);
    const std::string secret = get_peer(store, self_id(host_)).value()->shared_secret;
    // The two bodies differ in their bytes, so the second request needs a signature of its own;
    // reusing the first header would fail at i = 1.
    for (size_t i = 0; i < 2; ++i)
      EXPECT_EQ(header_value(heads[i], kAuthHeaderName),
                auth_header_value(self_id(scanner_), secret, bodies[i]).value())
          << i;
  }
}

TEST_F(TwoDevices, PairingAnswersThatAreNotAPairing) {
  // The payload is well formed and names the canned server's port, so the scanner gets through its
  // own checks and the outcome depends on the answer alone. The id and token are placeholders that
  // the server does not look at.
  auto pair_with = [&](const std::string& answer) {
    testing::CannedServer server(answer);
    return scanner_.app->call(
        "sync_complete_pairing",
        {{"qrJson", write_pair_qr({"127.0.0.1", server.port(), "h", "t"})}, {"pin", kPin}});
  };
  auto not_found = pair_with(testing::http_answer(404, "Not Found", R"({"error":"not found"})"));
  ASSERT_TRUE(not_found.ok) << not_found.text;
  // The body has no message to show, so the command builds one from the status line.
  EXPECT_EQ(not_found.json()["message"],
            "Pair failed (404 Not Found): the other device gave no reason. Show a new code there "
            "and scan it again.");
  // Valid JSON that is no object, an object without all its fields, and a body of 11 bytes where
  // 90 were announced. All three give the same error text.
  for (const std::string& unreadable :
       {testing::http_answer(200, "OK", "true"),
        testing::http_answer(200, "OK", R"({"success":true,"host_peer_id":"h"})"),
        std::string("HTTP/1.1 200 OK\r\nContent-Length: 90\r\n\r\n{\"success\":")}) {
    auto answer = pair_with(unreadable);
    EXPECT_FALSE(answer.ok);
    EXPECT_EQ(answer.text, "Failed to parse pair response: error decoding response body")
        << unreadable;
  }
  EXPECT_TRUE(peers_of(scanner_).empty());
}

TEST_F(TwoDevices, FiveWrongPinsCloseTheWindowUntilANewQrIsShown) {
  // The window is opened once; all five guesses carry its token, so they count against the same
  // window.
  const PairQr qr = read_pair_qr(pairing_qr(host_, kPin)).value();
  const std::string refused = "Both devices must be signed in as the same family member to pair.";
  // Each guess from an address of its own: the count is the window's, not an address's.
  for (int guess = 1; guess <= 5; ++guess) {
    const std::string source = "127.0.0." + std::to_string(guess + 1);
    PairRequest request{qr.pairing_token, "guesser", "Laptop", hash_to_hex(std::to_string(guess)),
                        "c2VjcmV0",       4000};
    UniqueFd client = testing::connect_to(host_.port(), source.c_str());
    testing::send_text(client, testing::post("/pair", write_pair_request(request)));
    const std::string answer = testing::answer_within(client, std::chrono::seconds(30));
    // The body starts after the blank line, whose four characters are skipped.
    const auto response = read_pair_response(answer.substr(answer.find("\r\n\r\n") + 4));
    ASSERT_TRUE(response) << answer;
    // Guesses 1 to 4 get the ordinary refusal; the fifth is already told that the window is
    // closed.
    EXPECT_EQ(response->message, guess < 5 ? refused : kTooManyWrongPins) << guess;
  }
  EXPECT_EQ(host_.app->call("sync_pairing_window_state").json(), "too_many_wrong_pins");

  // The right PIN no longer pairs through this QR code; a new one does.
  auto late =
      scanner_.app->call("sync_complete_pairing", {{"qrJson", write_pair_qr(qr)}, {"pin", kPin}});
  ASSERT_TRUE(late.ok) << late.text;
  EXPECT_NE(late.json()["message"].get<std::string>().find(kTooManyWrongPins), std::string::npos)
      << late.text;
  EXPECT_TRUE(peers_of(host_).empty());
  // pair() opens a new window with a new token and no wrong guesses, so the right PIN works again.
  // Its success closes that window, hence "closed" below and not "too_many_wrong_pins".
  pair();
  EXPECT_EQ(peers_of(host_).size(), 1u);
  EXPECT_EQ(host_.app->call("sync_pairing_window_state").json(), "closed");
}

TEST_F(TwoDevices, PairingPayloadChecks) {
  // In order: no JSON, JSON of the wrong type, a port one past the largest (65535), a host name
  // where an IP address is required, and text after the object. The last payload is valid and
  // fails later, at the connection, which its different prefix shows.
  const std::pair<std::string, std::string> cases[] = {
      {"not json", "Invalid QR: "},
      {"42", "Invalid QR: "},
      {R"({"ip":"127.0.0.1","port":65536,"host_peer_id":"h","pairing_token":"t"})", "Invalid QR: "},
      {R"({"ip":"example.org","port":80,"host_peer_id":"h","pairing_token":"t"})", "Invalid QR: "},
      {R"({"ip":"127.0.0.1","port":80,"host_peer_id":"h","pairing_token":"t"} x)", "Invalid QR: "},
      {write_pair_qr({"127.0.0.1", closed_port(), "h", "t"}), "Failed to reach pairing host: "},
  };
  for (const auto& [qr, prefix] : cases) {
    auto answer = scanner_.app->call("sync_complete_pairing", {{"qrJson", qr}, {"pin", kPin}});
    EXPECT_FALSE(answer.ok) << qr;
    EXPECT_TRUE(answer.text.starts_with(prefix)) << qr << " -> " << answer.text;
  }
  EXPECT_TRUE(peers_of(scanner_).empty());
  EXPECT_NE(scanner_.app->call("sync_complete_pairing", {{"qrJson", "42"}, {"pin", kPin}})
                .text.find("struct PairQr"),
            std::string::npos);
}

TEST(SyncCommands, SelfInfoAndPairingWindowResults) {
  SyncHost host;
  ASSERT_TRUE(host.state);
  auto info = host.app->call("sync_get_self_info");
  // Without a route the host cannot tell its own address, and sync_open_pairing_window would fail
  // too, so the test is skipped and not failed.
  if (!info.ok) GTEST_SKIP() << "no route for the own-address lookup: " << info.text;
  EXPECT_TRUE(info.text.starts_with(R"({"peer_id":")")) << info.text;
  EXPECT_EQ(info.json()["port"], host.port());
  auto qr = host.app->call("sync_open_pairing_window", {{"pin", "1"}});
  ASSERT_TRUE(qr.ok);
  EXPECT_TRUE(qr.text.starts_with(R"({"ip":")")) << qr.text;
  EXPECT_EQ(qr.json()["pairing_token"].get<std::string>().size(), 24u);
  // Opening the window again makes a new token, so each QR code shown has its own.
  EXPECT_NE(read_pair_qr(qr.text).value().pairing_token,
            read_pair_qr(host.app->call("sync_open_pairing_window", {{"pin", "1"}}).text)
                .value()
                .pairing_token);
  EXPECT_EQ(host.app->call("sync_close_pairing_window").text, "null");
  // Closing a window that is already closed is no error and gives the same answer.
  EXPECT_EQ(host.app->call("sync_close_pairing_window").text, "null");
}

TEST(SyncCommands, ArgumentsAndPeerCommands) {
  SyncHost host;
  ASSERT_TRUE(host.state);
  EXPECT_EQ(host.app->call("sync_publish_snapshot", {{"data", "x"}}).text,
            "invalid args `pin` for command `sync_publish_snapshot`: command sync_publish_snapshot "
            "missing "
            "required key pin");
  EXPECT_EQ(host.app->call("sync_list_peers", {{"pin", 5}}).text,
            "invalid args `pin` for command `sync_list_peers`: invalid type: integer `5`, expected "
            "a string");
  // A peer that is not in the store gives false, not a command error.
  EXPECT_EQ(host.app->call("sync_rename_peer", {{"peerId", "x"}, {"newName", "y"}}).text, "false");
  EXPECT_EQ(host.app->call("sync_remove_peer", {{"peerId", "x"}}).text, "false");
  Peer peer;
  peer.peer_id = "x";
  ASSERT_TRUE(upsert_peer(*host.state->peer_store, peer));
  // Plain quotes and outer spaces are kept as typed; cleaning a name does not trim them.
  EXPECT_EQ(host.app->call("sync_rename_peer", {{"peerId", "x"}, {"newName", " \"Den\" "}}).text,
            "true");
  // Comparing the whole text fixes the order of the fields and also what is left out: the peer's
  // shared secret, port and first failure time do not reach the pages.
  EXPECT_EQ(
      host.app->call("sync_list_peers").text,
      R"([{"peer_id":"x","peer_name":" \"Den\" ","pin_hash":"","last_known_ip":"","last_seen_unix":0,)"
      R"("last_synced_unix":0,"consecutive_failures":0}])");
  EXPECT_EQ(host.app->call("sync_remove_peer", {{"peerId", "x"}}).text, "true");
  // "peers.json" keeps the port the server listens on.
  EXPECT_EQ(read_self_port(*host.state->peer_store).value(), host.port());
}

}  // namespace
}  // namespace quorv
