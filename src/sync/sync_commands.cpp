/*
 * Connects the sync commands the pages call to the functions that carry them out. A table entry
 * names where it runs and holds a lambda that reads arguments and managed states from the Call,
 * stops with the error text if that fails, and otherwise runs its body and turns the result into
 * JSON. start_sync_service builds those states and registers them with the app. The server state
 * is built on the same peer store that the commands use, so a rename or removal acts on the store
 * the server holds.
 */
#include "sync/sync_commands.h"

#include "common/stderr_line.h"
#include "peers/device_name.h"
#include "peers/peer_store.h"
#include "peers/sync_messages.h"
#include "peers/sync_primitives.h"
#include "server/own_device.h"
#include "server/pairing_window.h"
#include "server/sync_server.h"
#include "server/sync_server_state.h"
#include "sync/pairing_client.h"
#include "sync/results.h"
#include "sync/sync_client.h"

namespace quorv {

namespace {

using Answer = CommandAnswer;

// Turns a body's result into the command's answer: its record written as JSON
// text, or its error text.
template <class Value, class Write>
Answer written(std::expected<Value, std::string> result, Write write) {
  if (!result) return std::unexpected(std::move(result.error()));
  // The value is handed to the writer as an rvalue, so a record that carries a whole snapshot need
  // not be copied here.
  return CommandResult::written(write(std::move(*result)));
}

// The pages get these words as the state. Closed leaves the switch and shares the last return,
// which also covers a value outside the enumerators.
std::string_view state_name(PairingWindowState window) {
  switch (window) {
    case PairingWindowState::Open:
      return "open";
    case PairingWindowState::TooManyWrongPins:
      return "too_many_wrong_pins";
    case PairingWindowState::Closed:
      break;
  }
  return "closed";
}

// For bodies whose result is a yes or no. A false is still a successful answer; only the error arm
// makes the command fail.
template <class T>
Answer boolean_or_error(std::expected<T, std::string> result) {
  if (!result) return std::unexpected(std::move(result.error()));
  return Json(static_cast<bool>(*result));
}

// No PIN gives no hash. A PIN that is present but empty is still hashed, so it does not count as
// absent.
std::optional<std::string> hash_of(const std::optional<std::string>& pin) {
  return pin ? std::optional<std::string>(hash_to_hex(*pin)) : std::nullopt;
}

PeerKey key_of(const std::string& peer_id, const std::optional<std::string>& pin_hash) {
  return pin_hash ? PeerKey(peer_id, *pin_hash) : PeerKey(peer_id);
}

}  // namespace

std::vector<Command> sync_commands() {
  return {
      {"sync_to_peer", RunsOn::OwnThread,
       [](const Call& call) -> Answer {
         // This exchange waits on another device, with a 30 second timeout set in sync_client.h,
         // so it has its own thread and does not hold up the main loop.
         auto args = all_args(call.string("peerId"), call.string("pin"), call.take_string("data"),
                              call.state<PeerStore>("peerStore"));
         if (!args) return std::unexpected(args.error());
         // The names refer to the elements inside args, so moving data below takes the text out of
         // args and the snapshot is not copied into sync_to_peer's parameter. After that call data
         // must not be read again.
         auto& [peer_id, pin, data, store] = *args;
         return written(sync_to_peer(*store, peer_id, pin, std::move(data)), write_sync_outcome);
       }},
      {"sync_complete_pairing", RunsOn::OwnThread,
       [](const Call& call) -> Answer {
         auto args = all_args(
             call.string("qrJson"), call.string("pin"), call.optional_string("deviceName"),
             call.state<SyncServerState>("serverState"), call.state<PeerStore>("peerStore"));
         if (!args) return std::unexpected(args.error());
         auto& [qr_json, pin, device_name, server, store] = *args;
         return written(sync_complete_pairing(qr_json, pin, *server, *store, device_name),
                        write_pair_outcome);
       }},
      {"sync_open_pairing_window", RunsOn::MainThread,
       [](const Call& call) -> Answer {
         auto args = all_args(call.string("pin"), call.optional_string("deviceName"),
                              call.state<SyncServerState>("serverState"));
         if (!args) return std::unexpected(args.error());
         auto& [pin, device_name, server] = *args;
         return written(open_pairing_window(pin, *server, device_name),
                        [](const PairQr& qr) { return write_pair_qr(qr); });
       }},
      {"sync_close_pairing_window", RunsOn::MainThread,
       [](const Call& call) -> Answer {
         auto server = call.state<SyncServerState>("serverState");
         if (!server) return std::unexpected(server.error());
         return null_or_error(close_pairing_window(**server));
       }},
      {"sync_pairing_window_state", RunsOn::MainThread,
       [](const Call& call) -> Answer {
         auto server = call.state<SyncServerState>("serverState");
         if (!server) return std::unexpected(server.error());
         auto window = pairing_window_state(**server);
         // Reading the state can itself fail; that is reported as an error and not as a closed
         // window.
         if (!window) return std::unexpected(window.error());
         return Json(state_name(*window));
       }},
      {"sync_list_peers", RunsOn::MainThread,
       [](const Call& call) -> Answer {
         auto args = all_args(call.optional_string("pin"), call.state<PeerStore>("peerStore"));
         if (!args) return std::unexpected(args.error());
         auto& [pin, store] = *args;
         // The PIN goes to list_peers as it came, whereas renaming and removing hash it here
         // first.
         return written(list_peers(*store, pin), write_peer_summaries);
       }},
      // With a PIN, only that family member's pairing of the device.
      {"sync_rename_peer", RunsOn::MainThread,
       [](const Call& call) -> Answer {
         auto args = all_args(call.string("peerId"), call.string("newName"),
                              call.optional_string("pin"), call.state<PeerStore>("peerStore"));
         if (!args) return std::unexpected(args.error());
         auto& [peer_id, new_name, pin, store] = *args;
         // Kept in a named local so that the hash outlives the key built from it in the call
         // below.
         const std::optional<std::string> pin_hash = hash_of(pin);
         return boolean_or_error(
             rename_peer(*store, key_of(peer_id, pin_hash), clean_device_name(new_name)));
       }},
      {"sync_remove_peer", RunsOn::MainThread,
       [](const Call& call) -> Answer {
         auto args = all_args(call.string("peerId"), call.optional_string("pin"),
                              call.state<PeerStore>("peerStore"));
         if (!args) return std::unexpected(args.error());
         auto& [peer_id, pin, store] = *args;
         const std::optional<std::string> pin_hash = hash_of(pin);
         // Without a PIN the key holds the peer ID alone, as in sync_rename_peer.
         return boolean_or_error(remove_peer(*store, key_of(peer_id, pin_hash)));
       }},
      // Off the main loop: what it writes or reads may be a whole profile.
      {"sync_drain_inbox", RunsOn::Task,
       [](const Call& call) -> Answer {
         auto args =
             all_args(call.optional_string("pin"), call.state<SyncServerState>("serverState"));
         if (!args) return std::unexpected(args.error());
         auto& [pin, server] = *args;
         return written(drain_inbox(*server, pin), write_inbox_items);
       }},
      {"sync_publish_snapshot", RunsOn::Task,
       [](const Call& call) -> Answer {
         auto args = all_args(call.take_string("data"), call.string("pin"),
                              call.optional_string("deviceName"), call.optional_u64("requestId"),
                              call.state<SyncServerState>("serverState"));
         if (!args) return std::unexpected(args.error());
         auto& [data, pin, device_name, request_id, server] = *args;
         // A missing requestId is passed as 0, so publish_snapshot cannot tell it from a page that
         // sent 0.
         return null_or_error(publish_snapshot(*server, std::move(data), pin,
                                               std::move(device_name), request_id.value_or(0)));
       }},
      // The family member's profile was deleted on this device.
      {"sync_withdraw_snapshot", RunsOn::MainThread,
       [](const Call& call) -> Answer {
         auto args = all_args(call.string("pin"), call.state<SyncServerState>("serverState"));
         if (!args) return std::unexpected(args.error());
         auto& [pin, server] = *args;
         return boolean_or_error(withdraw_member(*server, pin));
       }},
      // The pages saw a refresh request and are exporting a snapshot for it.
      {"sync_ack_snapshot_request", RunsOn::MainThread,
       [](const Call& call) -> Answer {
         auto args = all_args(call.u64("requestId"), call.state<SyncServerState>("serverState"));
         if (!args) return std::unexpected(args.error());
         auto& [request_id, server] = *args;
         // The answer is null whatever the ID was, so the page does not learn whether a request
         // was still waiting for it.
         server->refresh.seen(request_id);
         return Json(nullptr);
       }},
      {"sync_get_self_info", RunsOn::MainThread,
       [](const Call& call) -> Answer {
         auto server = call.state<SyncServerState>("serverState");
         if (!server) return std::unexpected(server.error());
         return written(self_info(**server), write_self_info);
       }},
  };
}

std::expected<void, std::string> start_sync_service(const std::shared_ptr<shell::AppHandle>& app,
                                                    const std::filesystem::path& app_data_dir) {
  // A failure here returns before anything is registered or started.
  auto store = load_peer_store(app_data_dir);
  if (!store) return std::unexpected(store.error());
  auto server = std::make_shared<SyncServerState>(*store);
  {
    // The handle is set before the server starts, so it is in place for whatever the server runs.
    // The braces release the lock before start_sync_server is called.
    auto slot = server->app_handle.lock();
    if (!slot) return std::unexpected(std::string("app_handle lock"));
    **slot = app;
  }
  // A failed start is not returned, so control goes on to the registration below and the commands
  // still find both states.
  if (auto started = start_sync_server(server); !started)
    stderr_line("[quorv-sync] failed to start persistent server: " + started.error());
  app->state().manage(server);
  app->state().manage(*store);
  return {};
}

}  // namespace quorv
