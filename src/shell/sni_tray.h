// A tray icon over D-Bus: a StatusNotifierItem with its menu exported through
// the dbusmenu interface. Tray hosts call Activate on a left click (after the
// button is released), which is how the icon delivers left clicks reliably.
#pragma once

#include <gio/gio.h>

#include <expected>
#include <memory>
#include <string>

#include "shell/tray.h"

namespace quorv::shell {

class SniTray {
 public:
  // Claims a bus name of the form "org.kde.StatusNotifierItem-<pid>-<n>",
  // exports the item and its menu, and registers with the tray host whenever
  // one is (or later becomes) present. Method calls are handled on the main
  // context of the calling thread. `bus` is borrowed and must outlive the tray.
  static std::expected<std::unique_ptr<SniTray>, std::string> create(GDBusConnection* bus,
                                                                     TraySpec spec);
  ~SniTray();
  SniTray(const SniTray&) = delete;
  SniTray& operator=(const SniTray&) = delete;

  const std::string& bus_name() const;

  struct State;

 private:
  explicit SniTray(std::unique_ptr<State> state);
  std::unique_ptr<State> state_;
};

inline constexpr const char* kSniItemPath = "/StatusNotifierItem";
inline constexpr const char* kSniMenuPath = "/MenuBar";

}  // namespace quorv::shell
