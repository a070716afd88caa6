/*
 * Builds the fixed list of tool descriptors that clients are shown, and answers whether a
 * requested name is one of them. Both work from one array of names: the descriptors pick theirs by
 * position, while the check walks the array. Nothing here runs a tool or keeps state between
 * calls; each request for the descriptors builds a new JSON array.
 */
#include "mcp/tools.h"

#include <array>

namespace quorv::mcp {

namespace {

using shell::Json;

// The descriptors below index this array, so the order here ties a name to its description:
// swapping the second and third would offer quorv_list_trackers with the date-range arguments. A
// name added here passes is_mcp_tool at once but is listed only when it gets its own tool() call.
constexpr std::array<std::string_view, 4> kToolNames = {"quorv_today", "quorv_list_trackers",
                                                        "quorv_read_entries", "quorv_add_entry"};

Json argument(const char* type, const char* description) {
  return {{"type", type}, {"description", description}};
}

Json tool(std::string_view name, const char* description, Json properties,
          Json required = nullptr) {
  // JSON Schema accepts undeclared arguments unless `additionalProperties` is false.
  Json schema = {
      {"type", "object"}, {"properties", std::move(properties)}, {"additionalProperties", false}};
  // Without `required` the schema has no such member at all, rather than a null one; the two tools
  // that take no arguments rely on this.
  if (!required.is_null()) schema["required"] = std::move(required);
  return {{"name", name}, {"description", description}, {"inputSchema", std::move(schema)}};
}

}  // namespace

Json mcp_tool_descriptors() {
  return Json::array({
      tool(kToolNames[0],
           "Today's date and the current time in the user's own timezone, as Quorvane stores them. "
           "Call this "
           "before reading or adding by date.",
           Json::object()),
      tool(kToolNames[1],
           "Every tracker the user has data in: category, subcategory, how many days have records, "
           "and the first "
           "and last date.",
           Json::object()),
      tool(kToolNames[2],
           "Read the user's records between two dates (inclusive, YYYY-MM-DD), optionally for one "
           "category/subcategory (e.g. category 'tracker', subcategory 'bathroom'). Returns at "
           "most 400 "
           "day-records; narrow the range if truncated.",
           {{"start_date", argument("string", "YYYY-MM-DD")},
            {"end_date", argument("string", "YYYY-MM-DD")},
            {"category", argument("string", "Optional, e.g. 'tracker'")},
            {"subcategory", argument("string", "Optional, e.g. 'bathroom', 'pain', 'brain-fog'")}},
           Json::array({"start_date", "end_date"})),
      tool(kToolNames[3],
           "Add ONE entry to a tracker's list for a day. Read a recent day of that tracker first "
           "and mirror an "
           "existing entry's fields. Number fields the app always fills in (e.g. painIntensity) "
           "must be sent as "
           "numbers, or as null if the user didn't give one; never guess a number. An entry "
           "missing one is "
           "refused, with a message naming it. The app gives it an id, timestamps it, marks it as "
           "added by an AI, "
           "and shows the user a notice.",
           {{"date", argument("string", "YYYY-MM-DD, the day the entry belongs to")},
            {"subcategory", argument("string", "The tracker, e.g. 'bathroom'")},
            {"category", argument("string", "Defaults to 'tracker'")},
            {"entry",
             argument("object", "The entry's fields, shaped like the tracker's existing entries")}},
           Json::array({"date", "subcategory", "entry"})),
  });
}

bool is_mcp_tool(std::string_view name) {
  for (std::string_view known : kToolNames) {
    if (known == name) return true;
  }
  return false;
}

}  // namespace quorv::mcp
