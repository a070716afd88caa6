#include "sync/sync_commands.h"

#include "common/stderr_line.h"
#include "peers/peer_store.h"
#include "peers/sync_messages.h"
#include "server/own_device.h"
#include "server/pairing_window.h"
#include "server/sync_server.h"
#include "server/sync_server_state.h"
#include "sync/pairing_client.h"
#include "sync/results.h"
#include "sync/sync_client.h"

namespace quorv {

namespace {

using Answer = std::expected<CommandResult, std::string>;

// Turns a body's result into the command's answer: its record written as JSON
// text, or its error text.
template <class Value, class Write>
Answer written(std::expected<Value, std::string> result, Write write) {
  if (!result) return std::unexpected(std::move(result.error()));
  return CommandResult::written(write(std::move(*result)));
}

Answer null_or_error(std::expected<void, std::string> result) {
  if (!result) return std::unexpected(std::move(result.error()));
  return nullptr;
}

template <class T>
Answer boolean_or_error(std::expected<T, std::string> result) {
  if (!result) return std::unexpected(std::move(result.error()));
  return Json(static_cast<bool>(*result));
}

}  // namespace

std::vector<Command> sync_commands() {
  return {
      {"sync_to_peer", RunsOn::Task,
       [](const Call& call) -> Answer {
         auto peer_id = call.string("peerId");
         if (!peer_id) return std::unexpected(peer_id.error());
         auto pin = call.string("pin");
         if (!pin) return std::unexpected(pin.error());
         auto data = call.string("data");
         if (!data) return std::unexpected(data.error());
         auto store = call.state<PeerStore>("peerStore");
         if (!store) return std::unexpected(store.error());
         return written(sync_to_peer(**store, *peer_id, *pin, std::move(*data)),
                        write_sync_outcome);
       }},
      {"sync_complete_pairing", RunsOn::Task,
       [](const Call& call) -> Answer {
         auto qr_json = call.string("qrJson");
         if (!qr_json) return std::unexpected(qr_json.error());
         auto pin = call.string("pin");
         if (!pin) return std::unexpected(pin.error());
         auto server = call.state<SyncServerState>("serverState");
         if (!server) return std::unexpected(server.error());
         auto store = call.state<PeerStore>("peerStore");
         if (!store) return std::unexpected(store.error());
         return written(sync_complete_pairing(*qr_json, *pin, **server, **store),
                        write_pair_outcome);
       }},
      {"sync_open_pairing_window", RunsOn::MainThread,
       [](const Call& call) -> Answer {
         auto pin = call.string("pin");
         if (!pin) return std::unexpected(pin.error());
         auto server = call.state<SyncServerState>("serverState");
         if (!server) return std::unexpected(server.error());
         return written(open_pairing_window(*pin, **server),
                        [](const PairQr& qr) { return write_pair_qr(qr); });
       }},
      {"sync_close_pairing_window", RunsOn::MainThread,
       [](const Call& call) -> Answer {
         auto server = call.state<SyncServerState>("serverState");
         if (!server) return std::unexpected(server.error());
         return null_or_error(close_pairing_window(**server));
       }},
      {"sync_list_peers", RunsOn::MainThread,
       [](const Call& call) -> Answer {
         auto pin = call.optional_string("pin");
         if (!pin) return std::unexpected(pin.error());
         auto store = call.state<PeerStore>("peerStore");
         if (!store) return std::unexpected(store.error());
         return written(list_peers(**store, *pin), write_peer_summaries);
       }},
      {"sync_rename_peer", RunsOn::MainThread,
       [](const Call& call) -> Answer {
         auto peer_id = call.string("peerId");
         if (!peer_id) return std::unexpected(peer_id.error());
         auto new_name = call.string("newName");
         if (!new_name) return std::unexpected(new_name.error());
         auto store = call.state<PeerStore>("peerStore");
         if (!store) return std::unexpected(store.error());
         return boolean_or_error(rename_peer(**store, *peer_id, *new_name));
       }},
      {"sync_remove_peer", RunsOn::MainThread,
       [](const Call& call) -> Answer {
         auto peer_id = call.string("peerId");
         if (!peer_id) return std::unexpected(peer_id.error());
         auto store = call.state<PeerStore>("peerStore");
         if (!store) return std::unexpected(store.error());
         return boolean_or_error(remove_peer(**store, *peer_id));
       }},
      {"sync_drain_inbox", RunsOn::MainThread,
       [](const Call& call) -> Answer {
         auto pin = call.optional_string("pin");
         if (!pin) return std::unexpected(pin.error());
         auto server = call.state<SyncServerState>("serverState");
         if (!server) return std::unexpected(server.error());
         return written(drain_inbox(**server, *pin), write_inbox_items);
       }},
      {"sync_publish_snapshot", RunsOn::MainThread,
       [](const Call& call) -> Answer {
         auto data = call.string("data");
         if (!data) return std::unexpected(data.error());
         auto pin = call.string("pin");
         if (!pin) return std::unexpected(pin.error());
         auto device_name = call.optional_string("deviceName");
         if (!device_name) return std::unexpected(device_name.error());
         auto server = call.state<SyncServerState>("serverState");
         if (!server) return std::unexpected(server.error());
         return null_or_error(
             publish_snapshot(**server, std::move(*data), *pin, std::move(*device_name)));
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
  auto store = load_peer_store(app_data_dir);
  if (!store) return std::unexpected(store.error());
  auto server = std::make_shared<SyncServerState>(*store);
  {
    auto slot = server->app_handle.lock();
    if (!slot) return std::unexpected(std::string("app_handle lock"));
    **slot = app;
  }
  if (auto started = start_sync_server(server); !started)
    stderr_line("[quorv-sync] failed to start persistent server: " + started.error());
  app->state().manage(server);
  app->state().manage(*store);
  return {};
}

}  // namespace quorv
