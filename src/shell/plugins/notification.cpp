// Desktop notifications through the freedesktop notification service on the
// session bus. The desktop asks no permission, so it is always granted, and
// channels (a phone notion) are accepted and have no effect.
#include <gio/gio.h>

#include <map>
#include <mutex>

#include "shell/plugins/plugins.h"

namespace quorv::shell::plugins {

namespace {

constexpr const char* kService = "org.freedesktop.Notifications";
constexpr const char* kPath = "/org/freedesktop/Notifications";

struct Notifier {
  std::function<GDBusConnection*()> bus;
  std::mutex mutex;
  std::map<int64_t, guint32> shown;  // the page's id → the service's id; guarded by mutex
};

std::optional<int64_t> page_id(const Json& value) {
  if (value.is_number_integer()) return value.get<int64_t>();
  return std::nullopt;
}

Result send(Notifier& notifier, const std::string& title, const std::string& body,
            std::optional<int64_t> id) {
  GDBusConnection* bus = notifier.bus();
  if (!bus) return std::unexpected(std::string("notify: no session bus"));
  guint32 replaces = 0;
  if (id) {
    std::lock_guard<std::mutex> held(notifier.mutex);
    if (auto found = notifier.shown.find(*id); found != notifier.shown.end())
      replaces = found->second;
  }
  GError* error = nullptr;
  GVariant* answer = g_dbus_connection_call_sync(
      bus, kService, kPath, kService, "Notify",
      g_variant_new("(susssasa{sv}i)", "Quorvane", replaces, "", title.c_str(), body.c_str(),
                    nullptr, nullptr, -1),
      G_VARIANT_TYPE("(u)"), G_DBUS_CALL_FLAGS_NONE, 10000, nullptr, &error);
  if (!answer) return std::unexpected("notify: " + gerror_text(error));
  guint32 shown = 0;
  g_variant_get(answer, "(u)", &shown);
  g_variant_unref(answer);
  if (id) {
    std::lock_guard<std::mutex> held(notifier.mutex);
    notifier.shown[*id] = shown;
  }
  return nullptr;
}

void close_shown(Notifier& notifier, const Json& ids) {
  GDBusConnection* bus = notifier.bus();
  if (!bus || !ids.is_array()) return;
  for (const Json& value : ids) {
    auto id = page_id(value);
    if (!id) continue;
    guint32 shown = 0;
    {
      std::lock_guard<std::mutex> held(notifier.mutex);
      auto found = notifier.shown.find(*id);
      if (found == notifier.shown.end()) continue;
      shown = found->second;
      notifier.shown.erase(found);
    }
    g_dbus_connection_call(bus, kService, kPath, kService, "CloseNotification",
                           g_variant_new("(u)", shown), nullptr, G_DBUS_CALL_FLAGS_NONE, -1,
                           nullptr, nullptr, nullptr);
  }
}

}  // namespace

Plugin notification_plugin(std::function<GDBusConnection*()> bus) {
  auto notifier = std::make_shared<Notifier>();
  notifier->bus = std::move(bus);
  auto constant = [](Json value) { return [value](const Call&) -> Result { return value; }; };
  return make_plugin(
      "notification",
      {
          sync_command("is_permission_granted", constant(true)),
          sync_command("request_permission", constant("granted")),
          sync_command("create_channel", constant(nullptr)),
          // {title, body?, id?}: a notification with a known id replaces the one shown before.
          {"notify",
           [notifier](const Call& call, const Invocation& invocation) {
             auto title = call.string("title");
             if (!title) return invocation.reply.reject(title.error());
             auto body = call.optional_string("body");
             if (!body) return invocation.reply.reject(body.error());
             std::optional<int64_t> id =
                 invocation.args.is_object() && invocation.args.contains("id")
                     ? page_id(invocation.args["id"])
                     : std::nullopt;
             // The bus round trip runs off the main thread.
             invocation.app->runtime().spawn([notifier, reply = invocation.reply, title = *title,
                                              body = body->value_or(""), id] {
               Result sent = send(*notifier, title, body, id);
               sent ? reply.resolve(nullptr) : reply.reject(sent.error());
             });
           }},
          // {notifications: [id, …]}: ids never shown are ignored.
          sync_command("cancel",
                       [notifier](const Call& call) -> Result {
                         auto ids = call.any("notifications");
                         if (!ids) return std::unexpected(ids.error());
                         close_shown(*notifier, *ids);
                         return nullptr;
                       }),
      });
}

GDBusConnection* session_bus() {
  static GDBusConnection* bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, nullptr);
  return bus;
}

}  // namespace quorv::shell::plugins
