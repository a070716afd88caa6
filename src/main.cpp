// The Quorvane desktop host.
#include <csignal>

#include "lib/app.h"

int main() {
  std::signal(SIGPIPE, SIG_IGN);
  return quorv::run_app();
}
