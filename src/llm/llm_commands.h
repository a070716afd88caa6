// The language-model commands of the dispatcher.
#pragma once

#include <vector>

#include "lib/dispatcher.h"

namespace quorv {

std::vector<Command> llm_commands();

}  // namespace quorv
