// The tray icon as the application sees it: what to show and the two handlers
// that receive its events. A backend (the StatusNotifierItem one in
// sni_tray.h, or a test double) turns desktop input into these events.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

namespace quorv::shell {

struct TrayEvent {
  enum class Kind { Click, DoubleClick, Enter, Move, Leave };
  enum class Button { Left, Right, Middle };
  enum class ButtonState { Up, Down };
  Kind kind = Kind::Click;
  Button button = Button::Left;
  ButtonState state = ButtonState::Up;
};

struct TrayMenuItem {
  std::string id;
  std::string text;
};

struct TraySpec {
  std::string id;
  std::span<const unsigned char> icon_png;
  std::string tooltip;
  std::vector<TrayMenuItem> menu;
  std::function<void(const std::string& item_id)> on_menu;
  std::function<void(const TrayEvent&)> on_event;
};

// The default window icon, compiled into the binary (also the bundle icon
// "icons/128x128.png").
std::span<const unsigned char> default_window_icon_png();

}  // namespace quorv::shell
