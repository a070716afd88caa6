// The four tools the AI-access server offers, as `tools/list` describes them.
#pragma once

#include <string_view>

#include "shell/app_handle.h"

namespace quorv::mcp {

// The descriptor array: name, description and input schema of each tool.
shell::Json mcp_tool_descriptors();

// True for exactly the four tool names, compared byte for byte.
bool is_mcp_tool(std::string_view name);

}  // namespace quorv::mcp
