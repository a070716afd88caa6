// Commands that only the automation build of the host answers, so end-to-end
// tests can make native code do things no page can ask for.
#pragma once

#include "shell/invocation.h"

namespace quorv {

// Returns false for names it does not own.
bool handle_automation_command(shell::Invocation& invocation);

}  // namespace quorv
