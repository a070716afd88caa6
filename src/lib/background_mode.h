// Whether closing the window hides it instead of ending the application.
// Not persisted: the pages send the stored preference after they start.
#pragma once

#include <atomic>

namespace quorv {

struct BackgroundMode {
  std::atomic<bool> enabled{false};
};

}  // namespace quorv
