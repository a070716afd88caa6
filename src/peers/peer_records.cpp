/*
 * Turns the text of the peers file into structs and back. Reading is driven by two field tables
 * that pair a key with the member it fills, the file's table using the peer's record for the
 * elements of its list; writing spells the same keys out by hand. The tables and the writer must
 * therefore change together: a Required key that the writer left out would keep the program from
 * reading back its own file.
 */
#include "peers/peer_records.h"

#include "common/strict_json.h"

namespace quorv {

namespace {

using json::FieldSpec;
using json::Presence;
using json::Reader;
using json::RecordSpec;

constexpr FieldSpec<Peer> kPeerFields[] = {
    {"peer_id", Presence::Required, [](Reader& r, Peer& p) { return r.read_string(p.peer_id); }},
    {"peer_name", Presence::Required,
     [](Reader& r, Peer& p) { return r.read_string(p.peer_name); }},
    {"shared_secret", Presence::Required,
     [](Reader& r, Peer& p) { return r.read_string(p.shared_secret); }},
    {"pin_hash", Presence::Required, [](Reader& r, Peer& p) { return r.read_string(p.pin_hash); }},
    {"last_known_ip", Presence::Required,
     [](Reader& r, Peer& p) { return r.read_string(p.last_known_ip); }},
    {"last_known_port", Presence::Required,
     [](Reader& r, Peer& p) { return r.read_u16(p.last_known_port); }},
    {"last_seen_unix", Presence::Required,
     [](Reader& r, Peer& p) { return r.read_u64(p.last_seen_unix); }},
    {"last_synced_unix", Presence::Required,
     [](Reader& r, Peer& p) { return r.read_u64(p.last_synced_unix); }},
    {"consecutive_failures", Presence::Required,
     [](Reader& r, Peer& p) { return r.read_u32(p.consecutive_failures); }},
    {"first_failure_unix", Presence::Required,
     [](Reader& r, Peer& p) { return r.read_u64(p.first_failure_unix); }},
};

// The `peers` entry of the file's table hands this record to read_list, so it has to be declared
// before that table.
constexpr RecordSpec<Peer> kPeerRecord{"Peer", kPeerFields};

constexpr FieldSpec<PeerFile> kPeerFileFields[] = {
    {"version", Presence::Required, [](Reader& r, PeerFile& f) { return r.read_u32(f.version); }},
    {"self_peer_id", Presence::Required,
     [](Reader& r, PeerFile& f) { return r.read_string(f.self_peer_id); }},
    {"self_port", Presence::Required,
     [](Reader& r, PeerFile& f) { return r.read_u16(f.self_port); }},
    {"peers", Presence::Required,
     [](Reader& r, PeerFile& f) { return r.read_list(f.peers, kPeerRecord); }},
};

}  // namespace

// An error from here makes load_peer_store set the file aside, so a new Required key would turn
// files already on disk into corrupt ones.
std::expected<PeerFile, std::string> read_peer_file(std::string_view text) {
  return json::read_whole(text, RecordSpec<PeerFile>{"PeerFile", kPeerFileFields});
}

// Zeros, empty strings and an empty `peers` list are written out too, because the reader's tables
// mark every key as Required. The version goes out as the struct holds it, so a number read from
// disk is kept across a load and save.
std::string write_peer_file(const PeerFile& file) {
  json::Writer w(json::Writer::Layout::Pretty);
  w.begin_object().key("version").number(file.version);
  w.key("self_peer_id").string(file.self_peer_id).key("self_port").number(file.self_port);
  w.key("peers").begin_array();
  for (const Peer& p : file.peers) {
    w.begin_object().key("peer_id").string(p.peer_id).key("peer_name").string(p.peer_name);
    w.key("shared_secret").string(p.shared_secret).key("pin_hash").string(p.pin_hash);
    w.key("last_known_ip").string(p.last_known_ip).key("last_known_port").number(p.last_known_port);
    w.key("last_seen_unix")
        .number(p.last_seen_unix)
        .key("last_synced_unix")
        .number(p.last_synced_unix);
    w.key("consecutive_failures").number(p.consecutive_failures);
    w.key("first_failure_unix").number(p.first_failure_unix);
    w.end_object();
  }
  return w.end_array().end_object().take();
}

}  // namespace quorv
