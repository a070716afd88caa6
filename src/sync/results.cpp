#include "sync/results.h"

#include "common/strict_json.h"
#include "peers/peer_store.h"

namespace quorv {

namespace {

template <class Item, class WriteItem>
std::string write_list(std::vector<Item> items, WriteItem write_item) {
  json::Writer out;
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
  return write_list(std::move(items), [](json::Writer& out, const InboxItem& item) {
    out.key("peer_id").string(item.peer_id);
    out.key("peer_name").string(item.peer_name);
    out.key("data").string(item.data);
    out.key("received_unix").number(item.received_unix);
  });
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
  out.begin_object();
  out.key("success").boolean(outcome.success);
  out.key("reason").optional_string(outcome.reason);
  out.key("peer_id").string(outcome.peer_id);
  out.key("peer_name").string(outcome.peer_name);
  out.key("data").optional_string(outcome.data);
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
