// The sync commands of the pages, and the set-up step that loads the peer
// store and starts the persistent sync server.
#pragma once

#include <expected>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "shell/command.h"

namespace quorv {

std::vector<Command> sync_commands();

// Loads "peers.json" (its error ends start-up), builds and registers the
// server state and the peer store, and starts the server; a server that cannot
// start is reported on standard error and start-up goes on.
std::expected<void, std::string> start_sync_service(const std::shared_ptr<shell::AppHandle>& app,
                                                    const std::filesystem::path& app_data_dir);

}  // namespace quorv
