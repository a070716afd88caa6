// The host's pairing window: 120 seconds in which one scanner may pair by
// presenting the token of the QR payload.
#pragma once

#include <expected>
#include <string>
#include <string_view>

#include "peers/sync_messages.h"

namespace quorv {

struct SyncServerState;

inline constexpr uint64_t kPairingWindowSecs = 120;

// Opens (or replaces) the window and returns the payload for the QR code.
std::expected<PairQr, std::string> open_pairing_window(std::string_view pin,
                                                       SyncServerState& state);

std::expected<void, std::string> close_pairing_window(SyncServerState& state);

}  // namespace quorv
