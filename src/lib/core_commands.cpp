/*
 * Supplies the host's own entries for the dispatcher's command table: a name, where the command
 * runs, and a body that turns the call into an answer or an error text. One body changes shared
 * state, the managed BackgroundMode; the others answer null or refuse. Nothing here replies to the
 * caller directly, as the dispatcher sends whatever a body returns.
 */
#include "lib/core_commands.h"

#include "lib/background_mode.h"

namespace quorv {

namespace {

using Answer = std::expected<Json, std::string>;

// A retired command checks its arguments first, so a call missing one is told
// so, and then always refuses with the text naming its replacement.
template <class... Checks>
Answer retired(const char* text, Checks... checks) {
  // The fold walks the checks in argument order and keeps the first error, so when both pin and
  // data fail in sync_send_data, the caller is told about pin.
  std::string error;
  ((error.empty() && !checks ? (void)(error = checks.error()) : (void)0), ...);
  return std::unexpected(error.empty() ? std::string(text) : error);
}

}  // namespace

std::vector<Command> core_commands() {
  return {
      {"set_background_mode", RunsOn::MainThread,
       [](const Call& call) -> Answer {
         auto enabled = call.boolean("enabled");
         if (!enabled) return std::unexpected(enabled.error());
         auto mode = call.state<BackgroundMode>("state");
         if (!mode) return std::unexpected(mode.error());
         (*mode)->enabled.store(*enabled);
         // Null is the success answer here, as there is nothing to report.
         return nullptr;
       }},
      {"sync_stop", RunsOn::MainThread, [](const Call&) -> Answer { return nullptr; }},
      {"sync_receive_data", RunsOn::Task,
       [](const Call& call) -> Answer {
         return retired(
             "sync_receive_data is deprecated \u2014 the persistent server now handles incoming "
             "sync",
             call.optional_string("hostData"));
       }},
      {"sync_send_data", RunsOn::Task,
       [](const Call& call) -> Answer {
         return retired(
             "sync_send_data is deprecated \u2014 use sync_complete_pairing then sync_to_peer",
             call.string("qrJson"), call.string("pin"), call.string("data"));
       }},
      {"sync_start_host", RunsOn::Task,
       [](const Call& call) -> Answer {
         return retired("sync_start_host is deprecated \u2014 use sync_open_pairing_window",
                        call.string("pin"));
       }},
  };
}

}  // namespace quorv
