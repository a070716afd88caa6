// The host's own commands: background mode, the no-op sync stop, and the
// retired sync commands that now only name their replacements.
#pragma once

#include <vector>

#include "lib/dispatcher.h"

namespace quorv {

std::vector<Command> core_commands();

}  // namespace quorv
