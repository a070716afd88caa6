/*
 * Turns the sync commands' records into JSON text. The two list writers share write_list, which
 * wraps each item in an object and leaves its fields to a callback; the others write one object
 * directly. Records are taken by value so that large snapshot texts can be released as soon as
 * they are written.
 */
#include "sync/results.h"

#include "common/strict_json.h"
#include "peers/peer_store.h"

namespace quorv {

namespace {

// Room for a text field as written, and for the record's other fields: a text
// holding a whole snapshot is written without growing, as each growth holds the
// old and the new buffer at once.
size_t room_for(std::string_view text) { return json::json_string_content_size(text) + 256; }

// Items are passed to the callback as mutable references, which lets it empty a field it has
// written. A `room` of 0 asks for no space in advance, and an empty list gives an empty array.
template <class Item, class WriteItem>
std::string write_list(std::vector<Item> items, WriteItem write_item, size_t room = 0) {
  json::Writer out;
  out.reserve(room);
  out.begin_array();
  for (Item& item : items) {
    out.begin_object();
    write_item(out, item);
    out.end_object();
  }
  out.end_array();
  return out.take();
}

}  // namespace

std::string write_peer_summaries(std::vector<PeerSummary> peers) {
  return write_list(std::move(peers), [](json::Writer& out, const PeerSummary& peer) {
    out.key("peer_id").string(peer.peer_id);
    out.key("peer_name").string(peer.peer_name);
    out.key("pin_hash").string(peer.pin_hash);
    out.key("last_known_ip").string(peer.last_known_ip);
    out.key("last_seen_unix").number(peer.last_seen_unix);
    out.key("last_synced_unix").number(peer.last_synced_unix);
    out.key("consecutive_failures").number(peer.consecutive_failures);
  });
}

std::string write_inbox_items(std::vector<InboxItem> items) {
  // Starts at 2 for the array's brackets. An item with 1000 bytes of data and a 10-byte name,
  // neither needing escapes, adds 1256 + 266 = 1522.
  size_t room = 2;
  for (const InboxItem& item : items) room += room_for(item.data) + room_for(item.peer_name);
  return write_list(
      std::move(items),
      [](json::Writer& out, InboxItem& item) {
        out.key("peer_id").string(item.peer_id);
        out.key("peer_name").string(item.peer_name);
        out.key("data").string(item.data);
        // Swapping with an empty string gives the buffer back, whereas clear() may keep its
        // capacity.
        std::string().swap(item.data);  // written: only the text holds it now
        out.key("received_unix").number(item.received_unix);
      },
      room);
}

std::string write_self_info(SelfInfo info) {
  json::Writer out;
  out.begin_object();
  out.key("peer_id").string(info.peer_id);
  out.key("port").number(info.port);
  out.key("ip").string(info.ip);
  out.key("device_name").string(info.device_name);
  out.end_object();
  return out.take();
}

std::string write_sync_outcome(SyncOutcome outcome) {
  json::Writer out;
  // Absent data adds nothing, so a 10-byte name without escapes reserves 266 bytes.
  out.reserve((outcome.data ? room_for(*outcome.data) : 0) + room_for(outcome.peer_name));
  out.begin_object();
  out.key("success").boolean(outcome.success);
  out.key("reason").optional_string(outcome.reason);
  out.key("peer_id").string(outcome.peer_id);
  out.key("peer_name").string(outcome.peer_name);
  out.key("data").optional_string(outcome.data);
  // Must follow the write above, since a reset optional would be written as null.
  outcome.data.reset();  // written: only the text holds it now
  out.key("snapshot_age_secs").optional_number(outcome.snapshot_age_secs);
  out.end_object();
  return out.take();
}

std::string write_pair_outcome(PairOutcome outcome) {
  json::Writer out;
  out.begin_object();
  out.key("success").boolean(outcome.success);
  out.key("host_peer_id").string(outcome.host_peer_id);
  out.key("host_device_name").string(outcome.host_device_name);
  out.key("message").optional_string(outcome.message);
  out.end_object();
  return out.take();
}

}  // namespace quorv
