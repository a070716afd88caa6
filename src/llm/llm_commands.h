// The language-model commands of the dispatcher.
#pragma once

#include <vector>

#include "shell/command.h"

namespace quorv {

std::vector<Command> llm_commands();

}  // namespace quorv
