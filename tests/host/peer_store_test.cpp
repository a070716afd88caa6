// The peer store: loading, the set-aside of unreadable files, the exact file
// layout, safe saves, the operations and the failure bookkeeping.
#include "peers/peer_store.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <thread>

#include "capture_stderr.h"
#include "peers/device_name.h"
#include "peers/sync_primitives.h"

namespace quorv {
namespace {

namespace fs = std::filesystem;
using testing::capture_stderr;

// Reads in binary so that layouts can be compared byte for byte. A file that cannot be opened
// gives "".
std::string read_file(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The unnamed stream is closed at the end of the statement, so the text is on disk before the next
// line runs. A missing folder makes the write fail silently, which is why the tests create dir_
// first.
void write_file(const fs::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

// Gives each test a folder named after the process and the test, so that test processes running
// side by side do not share a store. The folder is not created in advance: making it is part of
// what load_peer_store has to do.
class PeerStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("quorv-peers-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
  }
  void TearDown() override {
    if (!fs::exists(dir_)) return;
    // Without its owner's write and search rights the folder could not be emptied, so they are
    // restored before the removal.
    fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::add);
    fs::remove_all(dir_);
  }

  fs::path file() const { return dir_ / "peers.json"; }

  // Loads the store in dir_ and returns null after recording a failure. The message calls error()
  // only when the expectation fails, which matters because a successful expected has no error to
  // read.
  std::shared_ptr<PeerStore> load() {
    auto store = load_peer_store(dir_);
    EXPECT_TRUE(store) << store.error();
    return store ? *store : nullptr;
  }

  fs::path dir_;
};

// The same arguments give an equal peer, so tests call this again to build the value they expect.
// The failure and sync fields keep their defaults, and the PIN is stored only as its hash.
Peer make_peer(std::string id, std::string pin = "1234") {
  Peer peer;
  peer.peer_id = std::move(id);
  peer.peer_name = "Device " + peer.peer_id;
  peer.shared_secret = base64_encode(std::vector<uint8_t>(32, 1));
  peer.pin_hash = hash_to_hex(pin);
  peer.last_known_ip = "192.0.2.7";
  peer.last_known_port = 47000;
  peer.last_seen_unix = 100;
  return peer;
}

TEST_F(PeerStoreTest, FreshStoreIsCreatedWithItsFolderAndPrivateMode) {
  auto store = load();
  ASSERT_TRUE(store);
  const std::string text = read_file(file());
  const std::string id = *read_self_peer_id(*store);
  EXPECT_EQ(id.size(), 32u);
  EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos);
  // Pins the whole layout: two-space indent, this member order, an empty list on one line and no
  // newline at the end.
  EXPECT_EQ(text, "{\n  \"version\": 1,\n  \"self_peer_id\": \"" + id +
                      "\",\n  \"self_port\": 0,\n  \"peers\": []\n}");
  EXPECT_EQ(fs::status(file()).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write);
  // The 0 in the file is the stored form of "no port yet" and is read back as nullopt.
  EXPECT_EQ(*read_self_port(*store), std::nullopt);

  // A second start keeps the identity; deleting the file gives a new one.
  EXPECT_EQ(*read_self_peer_id(*load()), id);
  fs::remove(file());
  EXPECT_NE(*read_self_peer_id(*load()), id);
}

TEST_F(PeerStoreTest, LoadedFileIsRewrittenInTheCanonicalLayout) {
  fs::create_directories(dir_);
  // The peer is written as an array, whose values fill the members in order: 5 becomes
  // last_known_port and 9 becomes first_failure_unix. The load itself rewrites the file, dropping
  // "extra", keeping version 7 and naming each member.
  write_file(
      file(),
      R"( {"peers":[["a","n","s","h","1.2.3.4",5,6,7,8,9]],"extra":{"x":[1]},"self_port":4242,
"self_peer_id":"me","version":7} )");
  auto store = load();
  ASSERT_TRUE(store);
  EXPECT_EQ(
      read_file(file()),
      "{\n  \"version\": 7,\n  \"self_peer_id\": \"me\",\n  \"self_port\": 4242,\n  \"peers\": [\n"
      "    {\n      \"peer_id\": \"a\",\n      \"peer_name\": \"n\",\n      \"shared_secret\": "
      "\"s\",\n"
      "      \"pin_hash\": \"h\",\n      \"last_known_ip\": \"1.2.3.4\",\n      "
      "\"last_known_port\": 5,\n"
      "      \"last_seen_unix\": 6,\n      \"last_synced_unix\": 7,\n      "
      "\"consecutive_failures\": 8,\n"
      "      \"first_failure_unix\": 9\n    }\n  ]\n}");
  EXPECT_EQ(*read_self_port(*store), 4242);
  EXPECT_FALSE(fs::exists(dir_ / "peers.json.corrupt"));
}

TEST_F(PeerStoreTest, NamesStoredBeforeTheyWereCleanedAreCleanedOnLoad) {
  fs::create_directories(dir_);
  Peer evil = make_peer("a");
  // U+202E is the right-to-left override, an invisible character that reverses how the text after
  // it is displayed; cleaning drops it and keeps "live".
  evil.peer_name = "\u202Elive";
  Peer endless = make_peer("b");
  endless.peer_name = std::string(100'000, 'n');
  write_file(file(), write_peer_file(PeerFile{1, "me", 0, {evil, endless, make_peer("c")}}));
  auto peers = *all_peers(*load());
  ASSERT_EQ(peers.size(), 3u);
  EXPECT_EQ(peers[0].peer_name, "live");
  // The ellipsis counts towards the limit, so the cut name keeps kLongestDeviceName - 1 letters
  // and ends in U+2026.
  EXPECT_EQ(peers[1].peer_name, std::string(kLongestDeviceName - 1, 'n') + "\u2026");
  EXPECT_EQ(peers[2], make_peer("c"));
  // The cleaned names must reach the disk as well, not just the copy in memory.
  EXPECT_EQ(read_peer_file(read_file(file()))->peers, peers);
}

TEST_F(PeerStoreTest, UnparsableFilesAreSetAsideWithTheirLine) {
  const std::string good_peer =
      R"({"peer_id":"a","peer_name":"n","shared_secret":"s","pin_hash":"h","last_known_ip":"","last_known_port":1,"last_seen_unix":1,"last_synced_unix":0,"consecutive_failures":0,"first_failure_unix":0})";
  struct Case {
    std::string content, error;
  };
  // Columns count from 1 and start again after a newline. A missing member is reported at the
  // closing brace (column 43), a number out of range at its last digit (49), and trailing text at
  // its first character that is not white space (59).
  const Case cases[] = {
      {"", "EOF while parsing a value at line 1 column 0"},
      {" \n\t", "EOF while parsing a value at line 2 column 1"},
      {"null", "invalid type: null, expected struct PeerFile at line 1 column 4"},
      {"\xEF\xBB\xBF{\"version\":1}", "expected value at line 1 column 1"},
      {R"({"version":1,"self_peer_id":"x","peers":[]})",
       "missing field `self_port` at line 1 column 43"},
      {R"({"version":1,"self_peer_id":"x","self_port":65536,"peers":[]})",
       "invalid value: integer `65536`, expected u16 at line 1 column 49"},
      {R"({"version":1,"self_peer_id":"x","self_port":1,"peers":[5]})",
       "invalid type: integer `5`, expected struct Peer at line 1 column 56"},
      {"{\n  \"version\": 1,\n  \"self_peer_id\": \"x\",\n  \"self_port\": 0,\n  \"peers\": [" +
           good_peer + ",\n" + good_peer.substr(0, good_peer.size() - 1) +
           ",\"peer_name\":\"again\"}]}",
       "duplicate field `peer_name` at line 6 column 204"},
      {R"({"version":1,"self_peer_id":"x","self_port":1,"peers":[]} {})",
       "trailing characters at line 1 column 59"},
  };
  for (const Case& c : cases) {
    fs::create_directories(dir_);
    write_file(file(), c.content);
    // An older set-aside file is planted each time, so the check below proves that the newest
    // unreadable file replaces it.
    write_file(dir_ / "peers.json.corrupt", "an older set-aside file");
    std::shared_ptr<PeerStore> store;
    // Only the load runs inside the capture, so the line compared below is exactly what loading
    // printed.
    const std::string line = capture_stderr([&] { store = load(); });
    ASSERT_TRUE(store) << c.content;
    EXPECT_EQ(line, "peers.json corrupt (" + c.error + "); backed up to " +
                        (dir_ / "peers.json.corrupt").string() + " and starting fresh\n");
    EXPECT_EQ(read_file(dir_ / "peers.json.corrupt"), c.content);
    EXPECT_TRUE(all_peers(*store)->empty());
    EXPECT_EQ(read_self_peer_id(*store)->size(), 32u);
    EXPECT_TRUE(read_peer_file(read_file(file()))) << "a fresh store is on disk";
  }
}

TEST_F(PeerStoreTest, ReadFailuresEndStartUpAndTouchNothing) {
  fs::create_directories(dir_);
  // 0xE9 is an accented letter in Latin-1, but in UTF-8 it opens a sequence of three bytes and the
  // quote after it cannot continue one. Such a file stops the start and stays in place, unlike one
  // with bad JSON, which is set aside.
  const std::string legacy =
      "{\"version\":1,\"self_peer_id\":\"x\",\"self_port\":0,\"peers\":[\"Caf\xE9\"]}";
  write_file(file(), legacy);
  auto invalid = load_peer_store(dir_);
  ASSERT_FALSE(invalid);
  EXPECT_EQ(invalid.error(), "Failed to read peers.json: stream did not contain valid UTF-8");
  EXPECT_EQ(read_file(file()), legacy);
  EXPECT_FALSE(fs::exists(dir_ / "peers.json.corrupt"));

  fs::remove(file());
  // A folder under the file's name can be found but not read as a file, which gives a read error
  // that does not depend on the user's rights.
  fs::create_directory(file());
  auto directory = load_peer_store(dir_);
  ASSERT_FALSE(directory);
  EXPECT_EQ(directory.error(), "Failed to read peers.json: Is a directory");
}

TEST_F(PeerStoreTest, AFileWhoseMetadataCannotBeReadCountsAsMissing) {
  // An app data "folder" that is a file: the store is missing, and its folder cannot be made.
  fs::create_directories(dir_);
  write_file(dir_ / "not-a-folder", "x");
  // Looking up peers.json below a regular file fails, and that failure alone is not reported. The
  // error comes from the next step, which tries to create the folder.
  auto store = load_peer_store(dir_ / "not-a-folder");
  ASSERT_FALSE(store);
  EXPECT_EQ(store.error(), "Failed to create app data dir: Not a directory");
  EXPECT_EQ(read_file(dir_ / "not-a-folder"), "x");
}

TEST_F(PeerStoreTest, FailedSetAsideNeverOverwritesTheFile) {
  fs::create_directories(dir_);
  write_file(file(), "garbage");
  fs::create_directories(dir_ / "peers.json.corrupt" /
                         "occupied");  // a non-empty folder cannot be replaced
  // The load() helper would record the failure this test wants, so load_peer_store is called
  // directly. The variable lives outside the lambda so that the result survives the capture.
  std::expected<std::shared_ptr<PeerStore>, std::string> store;
  const std::string line = capture_stderr([&] { store = load_peer_store(dir_); });
  ASSERT_FALSE(store);
  // rfind with position 0 can match only at the start, so this tests a prefix and leaves the
  // system's own error text open.
  EXPECT_EQ(store.error().rfind("Failed to set aside peers.json: ", 0), 0u) << store.error();
  EXPECT_EQ(
      line.rfind("peers.json corrupt (expected value at line 1 column 1); could not back it up to ",
                 0),
      0u)
      << line;
  // If the backup fails, the original is the only copy, so no fresh store may be written over it.
  EXPECT_EQ(read_file(file()), "garbage");
}

TEST_F(PeerStoreTest, SaveFailuresKeepTheFileAndTheChangeInMemory) {
  auto store = load();
  const std::string before = read_file(file());
  // A folder with the temporary file's name makes each save fail at its first step, before
  // peers.json is touched.
  fs::create_directory(dir_ / "peers.json.tmp");
  auto upserted = upsert_peer(*store, make_peer("a"));
  ASSERT_FALSE(upserted);
  EXPECT_EQ(upserted.error(), "Failed to open peers.json.tmp: Is a directory");
  EXPECT_EQ(read_file(file()), before);
  // The peer is already in memory when the save fails and is not taken out again.
  EXPECT_EQ(all_peers(*store)->size(), 1u);
  // Loading fails as well, although peers.json itself is good, because a load ends by saving the
  // file.
  auto at_start = load_peer_store(dir_);
  ASSERT_FALSE(at_start);
  EXPECT_EQ(at_start.error(), "Failed to open peers.json.tmp: Is a directory");

  // The next successful save writes what memory holds; a looser old temporary file is tightened.
  fs::remove(dir_ / "peers.json.tmp");
  write_file(dir_ / "peers.json.tmp", "left over");
  fs::permissions(dir_ / "peers.json.tmp",
                  fs::perms::owner_all | fs::perms::group_read | fs::perms::others_read);
  // Setting the port saves the whole store, which brings the peer from the failed save to disk
  // with it.
  ASSERT_TRUE(set_self_port(*store, 5000));
  EXPECT_EQ(read_peer_file(read_file(file()))->peers.size(), 1u);
  EXPECT_EQ(fs::status(file()).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(PeerStoreTest, AFailedFolderSyncIsLoggedAndTheSaveStands) {
  // The hook is a global, so it is put back straight after the load and before the assertion,
  // which could leave the test early.
  auto saved_sync = peer_store_folder_fsync;
  peer_store_folder_fsync = [](int) {
    // The logged reason is taken from errno, so the replacement has to set it as the real call
    // would.
    errno = EINVAL;  // what a filesystem without folder sync answers
    return -1;
  };
  std::shared_ptr<PeerStore> store;
  std::string logged = capture_stderr([&] { store = load(); });
  peer_store_folder_fsync = saved_sync;
  ASSERT_TRUE(store);
  EXPECT_EQ(logged,
            "[quorv-sync] peers.json saved; could not fsync app data dir: Invalid argument\n");
  EXPECT_EQ(read_peer_file(read_file(file()))->self_peer_id, read_self_peer_id(*store).value());
}

TEST_F(PeerStoreTest, PoisonedLockFailsEveryOperation) {
  auto store = load();
  const std::string before = read_file(file());
  // The poison outlasts this lock, so each later call meets it. Peer "a" was never stored, yet the
  // calls must report the lock and not an unknown peer.
  store->file().lock()->poison();
  EXPECT_EQ(save_peer_store(*store).error(), kPoisonedLock);
  EXPECT_EQ(read_self_peer_id(*store).error(), kPoisonedLock);
  EXPECT_EQ(upsert_peer(*store, make_peer("a")).error(), kPoisonedLock);
  EXPECT_EQ(remove_peer(*store, "a").error(), kPoisonedLock);
  EXPECT_EQ(record_sync_failure(*store, "a", 1).error(), kPoisonedLock);
  EXPECT_EQ(list_peers(*store, std::nullopt).error(), kPoisonedLock);
  // None of the refused operations may have written the file.
  EXPECT_EQ(read_file(file()), before);
}

TEST_F(PeerStoreTest, PeersAreFoundReplacedRenamedAndRemovedById) {
  auto store = load();
  ASSERT_TRUE(upsert_peer(*store, make_peer("a")));
  ASSERT_TRUE(upsert_peer(*store, make_peer("b", "9999")));
  Peer again = make_peer("a");
  again.peer_name = "Renamed at pairing";
  again.shared_secret = base64_encode(std::vector<uint8_t>(32, 2));
  ASSERT_TRUE(upsert_peer(*store, again));
  auto peers = *all_peers(*store);
  ASSERT_EQ(peers.size(), 2u);
  // The second pairing of "a" keeps its position ahead of "b" and replaces the entire record,
  // secret included.
  EXPECT_EQ(peers[0], again) << "replaced in place, whole";
  EXPECT_EQ(*get_peer(*store, "b"), peers[1]);
  // Ids are compared exactly, so "B" does not find "b".
  EXPECT_EQ(*get_peer(*store, "B"), std::nullopt);

  // A rename keeps the spaces as given; the result is true when a peer was found and false when
  // none was.
  EXPECT_EQ(rename_peer(*store, "b", "  spaced  "), true);
  EXPECT_EQ((*get_peer(*store, "b"))->peer_name, "  spaced  ");
  EXPECT_EQ(rename_peer(*store, "zz", "x"), false);

  // The filter takes the PIN itself and compares hashes, so the caller passes "9999" and not its
  // hash.
  auto for_pin = *list_peers(*store, "9999");
  ASSERT_EQ(for_pin.size(), 1u);
  EXPECT_EQ(for_pin[0],
            (PeerSummary{"b", "  spaced  ", hash_to_hex("9999"), "192.0.2.7", 100, 0, 0}));
  EXPECT_EQ(list_peers(*store, std::nullopt)->size(), 2u);
  // An empty PIN is still a filter and differs from nullopt, which lists everyone. It matches
  // nobody until a peer is stored with the hash of "".
  EXPECT_TRUE(list_peers(*store, "")->empty());
  ASSERT_TRUE(upsert_peer(*store, make_peer("c", "")));
  EXPECT_EQ(list_peers(*store, "")->size(), 1u);

  EXPECT_EQ(remove_peer(*store, "a"), true);
  EXPECT_EQ(remove_peer(*store, "a"), false);
  EXPECT_EQ(read_peer_file(read_file(file()))->peers.size(), 2u);
}

TEST_F(PeerStoreTest, DuplicateIdsActOnTheFirstAndRemoveBoth) {
  fs::create_directories(dir_);
  // Two records share an id but differ in PIN, a state that pairing can also produce. They are
  // written straight to the file to show that loading keeps both.
  PeerFile file_with_twins{1, "me", 0, {make_peer("a"), make_peer("a", "7")}};
  write_file(file(), write_peer_file(file_with_twins));
  auto store = load();
  ASSERT_TRUE(record_contact(*store, "a", "198.51.100.1", 1234, 500));
  auto peers = *all_peers(*store);
  EXPECT_EQ(peers[0].last_known_ip, "198.51.100.1");
  EXPECT_EQ(peers[0].last_known_port, 1234);
  EXPECT_EQ(peers[0].last_seen_unix, 500u);
  // A call given only an id changes the first match, so the twin must stay as it was written.
  EXPECT_EQ(peers[1], make_peer("a", "7"));
  EXPECT_EQ((*get_peer(*store, "a"))->pin_hash, hash_to_hex("1234"));
  // Removal by id takes out each record with that id, not just the first.
  EXPECT_EQ(remove_peer(*store, "a"), true);
  EXPECT_TRUE(all_peers(*store)->empty());
}

// A pairing is identified by peer id and PIN hash together. The store therefore holds three
// records here: "a" under two PINs and "b" under one.
TEST_F(PeerStoreTest, EachFamilyMemberHasAPairingOfItsOwn) {
  auto store = load();
  ASSERT_TRUE(upsert_peer(*store, make_peer("a", "1111")));
  ASSERT_TRUE(upsert_peer(*store, make_peer("b", "1111")));
  Peer second = make_peer("a", "2222");
  second.shared_secret = base64_encode(std::vector<uint8_t>(32, 9));
  ASSERT_TRUE(upsert_peer(*store, second));
  const std::string one = hash_to_hex("1111"), two = hash_to_hex("2222");
  ASSERT_EQ(all_peers(*store)->size(), 3u);
  EXPECT_EQ(pairings_of(*store, "a")->size(), 2u);
  // PeerKey takes the hash of the PIN, unlike list_peers, which takes the PIN.
  EXPECT_EQ(**get_peer(*store, PeerKey("a", two)), second);
  EXPECT_EQ((*get_peer(*store, PeerKey("a", one)))->pin_hash, one);
  // Both halves of the key must match: "b" exists and so does this hash, but not in one record.
  EXPECT_EQ(*get_peer(*store, PeerKey("b", two)), std::nullopt);

  // Each operation keyed by member touches that member's record alone.
  ASSERT_TRUE(record_contact(*store, PeerKey("a", two), "198.51.100.2", 2, 700));
  ASSERT_TRUE(record_sync_success(*store, PeerKey("a", two), 800));
  // The result says whether the pairing should be cleared, not whether it was found; a first
  // failure is far too few.
  EXPECT_EQ(record_sync_failure(*store, PeerKey("a", one), 900), false);
  EXPECT_EQ(rename_peer(*store, PeerKey("a", two), "Den"), true);
  EXPECT_EQ(rename_peer(*store, PeerKey("b", two), "Den"), false);
  auto first = **get_peer(*store, PeerKey("a", one));
  auto other = **get_peer(*store, PeerKey("a", two));
  EXPECT_EQ(first.last_known_ip, "192.0.2.7");
  EXPECT_EQ(first.last_synced_unix, 0u);
  EXPECT_EQ(first.consecutive_failures, 1u);
  EXPECT_EQ(first.peer_name, "Device a");
  EXPECT_EQ(other.last_known_ip, "198.51.100.2");
  EXPECT_EQ(other.last_synced_unix, 800u);
  EXPECT_EQ(other.consecutive_failures, 0u);
  EXPECT_EQ(other.peer_name, "Den");

  // Pairing the same member again replaces that member's record in its place.
  Peer again = make_peer("a", "1111");
  again.peer_name = "Paired again";
  ASSERT_TRUE(upsert_peer(*store, again));
  // The record returns to index 0, so pairing again neither moves it nor adds a fourth.
  EXPECT_EQ((*all_peers(*store))[0], again);
  EXPECT_EQ(list_peers(*store, "2222")->size(), 1u);

  // The file stays a plain list of records, read as it was written.
  EXPECT_EQ(read_peer_file(read_file(file()))->peers, *all_peers(*store));
  EXPECT_EQ(remove_peer(*store, PeerKey("a", one)), true);
  EXPECT_EQ(remove_peer(*store, PeerKey("a", one)), false);
  // Removing one member's pairing leaves the other pairing with the same device usable.
  ASSERT_EQ(pairings_of(*store, "a")->size(), 1u);
  EXPECT_EQ((*pairings_of(*store, "a"))[0].pin_hash, two);
}

TEST_F(PeerStoreTest, FailureRunClearsAfterThreeFailuresOverSeventyTwoHours) {
  auto store = load();
  ASSERT_TRUE(upsert_peer(*store, make_peer("a")));
  struct Step {
    uint64_t now;
    bool clear;
  };
  const uint64_t t0 = 1'000'000;
  // 259,200 seconds are 72 hours, and the limit is inclusive. The third failure comes one second
  // short, so it is false although the count is reached; the fourth lands exactly on the limit and
  // is true. The last step has five failures but an age of one second, so it is false again.
  const Step steps[] = {
      {t0, false}, {t0 + 10, false}, {t0 + 259'199, false}, {t0 + 259'200, true}, {t0 + 1, false}};
  for (const Step& step : steps)
    EXPECT_EQ(*record_sync_failure(*store, "a", step.now), step.clear) << step.now;
  auto peer = **get_peer(*store, "a");
  // An answer of true does not reset the run: the count goes on to 5 and the first failure time
  // stays.
  EXPECT_EQ(peer.consecutive_failures, 5u);
  EXPECT_EQ(peer.first_failure_unix, t0);

  // Many failures within a day never clear; the first one past 72 hours does.
  ASSERT_TRUE(record_sync_success(*store, "a", t0 + 5));
  peer = **get_peer(*store, "a");
  EXPECT_EQ(peer.consecutive_failures, 0u);
  EXPECT_EQ(peer.first_failure_unix, 0u);
  EXPECT_EQ(peer.last_synced_unix, t0 + 5);
  // These failures fall between t0 + 100 and t0 + 199, so a count of 100 alone is not enough. The
  // run starts at t0 + 100, and the call below comes exactly 259,200 seconds later.
  for (int i = 0; i < 100; ++i) EXPECT_FALSE(*record_sync_failure(*store, "a", t0 + 100 + i));
  EXPECT_TRUE(*record_sync_failure(*store, "a", t0 + 100 + 259'200));

  // A clock set back counts as no age; the count saturates.
  peer = **get_peer(*store, "a");
  // The run now starts at 2,000,000 while the failure comes at 1,000,000. A plain unsigned
  // subtraction would wrap to a huge age and clear the peer.
  peer.first_failure_unix = t0 * 2;
  // This is the largest 32-bit count; adding one would wrap it to 0 and lose the run.
  peer.consecutive_failures = 4'294'967'295u;
  ASSERT_TRUE(upsert_peer(*store, peer));
  EXPECT_FALSE(*record_sync_failure(*store, "a", t0));
  EXPECT_EQ((*get_peer(*store, "a"))->consecutive_failures, 4'294'967'295u);
  EXPECT_EQ(read_peer_file(read_file(file()))->peers[0].consecutive_failures, 4'294'967'295u);
}

TEST_F(PeerStoreTest, UnknownIdsSaveOnlyForAFailure) {
  auto store = load();
  // With the file gone, its return shows that an operation saved.
  fs::remove(file());
  ASSERT_TRUE(record_contact(*store, "nobody", "1.1.1.1", 1, 1));
  ASSERT_TRUE(record_sync_success(*store, "nobody", 1));
  EXPECT_FALSE(fs::exists(file()));
  // The failure changes no record but still saves, unlike the two calls above, which return
  // success without writing.
  EXPECT_EQ(record_sync_failure(*store, "nobody", 1), false);
  EXPECT_TRUE(fs::exists(file()));
}

TEST_F(PeerStoreTest, ParallelSavesNeverTearOrRollBackTheFile) {
  auto store = load();
  std::vector<std::thread> threads;
  for (int t = 0; t < 8; ++t) {
    // t is captured by value because the loop changes it while the threads run.
    threads.emplace_back([&store, t] {
      for (int i = 0; i < 10; ++i)
        EXPECT_TRUE(upsert_peer(*store, make_peer(std::to_string(t * 100 + i))));
    });
  }
  // All threads must finish before the file is read, or the count below could miss peers still to
  // be saved.
  for (auto& thread : threads) thread.join();
  auto on_disk = read_peer_file(read_file(file()));
  ASSERT_TRUE(on_disk) << on_disk.error();
  // Eight threads with ten peers each give 80 distinct ids, from 0 to 9 up to 700 to 709. A save
  // that wrote an older state last would leave fewer on disk.
  EXPECT_EQ(on_disk->peers.size(), 80u);
}

TEST_F(PeerStoreTest, SelfPortZeroReadsAsNone) {
  auto store = load();
  ASSERT_TRUE(set_self_port(*store, 47321));
  EXPECT_EQ(*read_self_port(*store), 47321);
  // Zero withdraws a port that was set: it is stored as 0 and read as none.
  ASSERT_TRUE(set_self_port(*store, 0));
  EXPECT_EQ(*read_self_port(*store), std::nullopt);
  EXPECT_EQ(read_peer_file(read_file(file()))->self_port, 0);
}

}  // namespace
}  // namespace quorv
