/*
 * Makes one span over the embedded icon bytes from their start and end symbols, without copying
 * them.
 */
#include "shell/tray.h"

extern "C" const unsigned char quorv_window_icon[];
extern "C" const unsigned char quorv_window_icon_end[];

namespace quorv::shell {

std::span<const unsigned char> default_window_icon_png() {
  return {quorv_window_icon, static_cast<size_t>(quorv_window_icon_end - quorv_window_icon)};
}

}  // namespace quorv::shell
