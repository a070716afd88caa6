/*
 * Reads typed values out of one command's JSON arguments and words the rejection when that fails.
 * The readers look a key up through `find`, where a null pointer means absent: required readers
 * turn that into `missing`, optional ones into an empty optional. A value of the wrong kind goes
 * through `mismatch`, with `describe_json` naming what was found. `take_string` alone alters the
 * arguments, so any other read of the same key has to come before it.
 */
#include "shell/call.h"

#include <limits>

namespace quorv {

std::string invalid_args(std::string_view command, std::string_view key, std::string_view cause) {
  // Each += returns `text`, so the parentheses make the parts append from left to right; without
  // them += groups from the right and would try to append to a string_view.
  std::string text = "invalid args `";
  ((((text += key) += "` for command `") += command) += "`: ") += cause;
  return text;
}

std::string describe_json(const Json& value) {
  switch (value.type()) {
    case Json::value_t::null:
      return "null";
    case Json::value_t::boolean:
      return std::string("boolean `") + (value.get<bool>() ? "true" : "false") + "`";
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
      return "integer `" + value.dump() + "`";
    case Json::value_t::number_float:
      return "floating point `" + value.dump() + "`";
    case Json::value_t::string:
      // dump() adds the quotes and escapes, which keeps the string "true" apart from the boolean
      // `true` in the message.
      return "string " + value.dump();
    case Json::value_t::array:
      // Containers are named by kind alone, so their contents do not end up in the error text.
      return "sequence";
    case Json::value_t::object:
      return "map";
    // Reached by the library's binary and discarded kinds.
    default:
      return "unsupported value";
  }
}

// The pointer leads into the invocation's own arguments: use it before they change or go away.
const Json* Call::find(std::string_view key) const {
  const Json& args = invocation_.args;
  // The page may send any JSON value as its arguments; one that is not an object counts as having
  // no keys, so required readers report a missing key.
  if (!args.is_object()) return nullptr;
  auto found = args.find(key);
  return found == args.end() ? nullptr : &*found;
}

// For key `pin` of command `unlock` the whole text is: invalid args `pin` for command `unlock`:
// command unlock missing required key pin.
std::string Call::missing(std::string_view key) const {
  std::string cause = "command ";
  (((cause += command()) += " missing required key ") += key);
  return invalid_args(command(), key, cause);
}

std::string Call::mismatch(std::string_view key, std::string_view cause) const {
  return invalid_args(command(), key, cause);
}

// Not worded through `invalid_args`, because the state comes from the application's registry and
// not from the page's arguments.
std::string Call::state_not_managed(std::string_view key) const {
  std::string text = "state not managed for field `";
  ((((text += key) += "` on command `") += command()) += "`. ");
  return text + "Register the state with the shell's state registry before the command is called.";
}

std::expected<std::string, std::string> Call::string(std::string_view key) const {
  const Json* value = find(key);
  if (!value) return std::unexpected(missing(key));
  // An explicit null is present but not a string, so it is rejected as "invalid type: null,
  // expected a string" and not as a missing key.
  if (!value->is_string())
    return std::unexpected(
        mismatch(key, "invalid type: " + describe_json(*value) + ", expected a string"));
  return value->get<std::string>();
}

std::expected<std::string, std::string> Call::take_string(std::string_view key) const {
  // The default iterator only gives both branches one type; the next line tests `own_args_` first
  // and so never compares it.
  auto text = own_args_ ? own_args_->find(key) : shell::Json::iterator();
  // `string` handles whatever cannot be taken: it copies the text when the call was built from a
  // const invocation, and words the error for an absent or mistyped key.
  if (!own_args_ || text == own_args_->end() || !text->is_string()) return string(key);
  // get_ref yields a reference into the arguments, so the move takes the stored text itself. This
  // const method can do so because `own_args_` points to non-const JSON.
  return std::move(text->get_ref<std::string&>());
}

std::expected<std::optional<std::string>, std::string> Call::optional_string(
    std::string_view key) const {
  const Json* value = find(key);
  // Absent and null both succeed with an empty optional; a value of another type is still an
  // error.
  if (!value || value->is_null()) return std::optional<std::string>();
  if (!value->is_string())
    return std::unexpected(
        mismatch(key, "invalid type: " + describe_json(*value) + ", expected a string"));
  return std::optional<std::string>(value->get<std::string>());
}

std::expected<bool, std::string> Call::boolean(std::string_view key) const {
  const Json* value = find(key);
  if (!value) return std::unexpected(missing(key));
  // Nothing is converted: 0, 1 and "true" are rejected like any other type.
  if (!value->is_boolean())
    return std::unexpected(
        mismatch(key, "invalid type: " + describe_json(*value) + ", expected a boolean"));
  return value->get<bool>();
}

std::expected<uint64_t, std::string> Call::u64(std::string_view key) const {
  const Json* value = find(key);
  if (!value) return std::unexpected(missing(key));
  // The JSON parser stores non-negative integers as unsigned and negative ones as signed. So 7
  // returns here, -1 goes on to "invalid value: integer `-1`, expected u64", and 1.5 ends as an
  // invalid type.
  if (value->is_number_unsigned()) return value->get<uint64_t>();
  if (value->is_number_integer())
    return std::unexpected(
        mismatch(key, "invalid value: " + describe_json(*value) + ", expected u64"));
  return std::unexpected(
      mismatch(key, "invalid type: " + describe_json(*value) + ", expected u64"));
}

std::expected<std::optional<uint32_t>, std::string> Call::optional_u32(std::string_view key) const {
  const Json* value = find(key);
  if (!value || value->is_null()) return std::optional<uint32_t>();
  // The type test must come before get, and the comparison is made in 64 bits so that the cast
  // cannot cut the number: 4294967295 passes, 4294967296 does not.
  if (value->is_number_unsigned() && value->get<uint64_t>() <= std::numeric_limits<uint32_t>::max())
    return std::optional<uint32_t>(static_cast<uint32_t>(value->get<uint64_t>()));
  // is_number_integer also holds for unsigned numbers, so both -1 and 4294967296 are reported as
  // an invalid value rather than an invalid type.
  if (value->is_number_integer())
    return std::unexpected(
        mismatch(key, "invalid value: " + describe_json(*value) + ", expected u32"));
  return std::unexpected(
      mismatch(key, "invalid type: " + describe_json(*value) + ", expected u32"));
}

std::expected<std::optional<uint64_t>, std::string> Call::optional_u64(std::string_view key) const {
  const Json* value = find(key);
  // Null has to be caught here, since `u64` would reject it as an invalid type.
  if (!value || value->is_null()) return std::optional<uint64_t>();
  auto number = u64(key);
  if (!number) return std::unexpected(number.error());
  return std::optional<uint64_t>(*number);
}

// Returns a copy of the value whatever its type. Null counts as a value, so only an absent key
// fails.
std::expected<Json, std::string> Call::any(std::string_view key) const {
  const Json* value = find(key);
  if (!value) return std::unexpected(missing(key));
  return *value;
}

}  // namespace quorv
