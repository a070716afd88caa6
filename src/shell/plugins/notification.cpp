// Desktop notifications through the freedesktop notification service on the
// session bus. The desktop asks no permission, so it is always granted, and
// channels (a phone notion) are accepted and have no effect. A notification
// with an action type offers the service's default action; a click on it
// brings the window to the front and tells the pages which type was chosen.
#include <gio/gio.h>

#include <map>
#include <mutex>

#include "shell/plugins/plugins.h"

namespace quorv::shell::plugins {

namespace {

// The service uses the same text for its bus name and its interface, so the calls below pass this
// constant for both.
constexpr const char* kService = "org.freedesktop.Notifications";
constexpr const char* kPath = "/org/freedesktop/Notifications";

constexpr const char* kActionEvent = "notification-action";
// The key that a click on the notification itself reports. send() offers it and
// on_action_invoked() accepts no other, so both must use this constant.
constexpr const char* kDefaultAction = "default";

// State shared by the command handlers, the background sends and the click handler. The two maps
// form a chain: a page's id leads to the service's id, and that leads to the action type.
struct Notifier {
  // May return null when there is no session bus, so callers check the result.
  std::function<GDBusConnection*()> bus;
  std::mutex mutex;
  std::map<int64_t, guint32> shown;         // the page's id → the service's id; guarded by mutex
  std::map<guint32, std::string> actions;   // the service's id → action type; guarded by mutex
  std::weak_ptr<AppHandle> app;             // guarded by mutex
  GDBusConnection* listening_on = nullptr;  // main thread only
};

// The service's "ActionInvoked" signal, delivered on the main loop.
void on_action_invoked(GDBusConnection*, const char*, const char*, const char*, const char*,
                       GVariant* params, gpointer data) {
  // The subscription holds only a weak reference, so it does not keep the notifier alive; locking
  // it keeps the object valid until this handler returns.
  auto notifier = static_cast<std::weak_ptr<Notifier>*>(data)->lock();
  // The type is checked first because g_variant_get requires the value to match its format string.
  if (!notifier || !g_variant_is_of_type(params, G_VARIANT_TYPE("(us)"))) return;
  guint32 id = 0;
  const char* key = nullptr;
  // With "&s" the key points into params, so it is not freed and must not be used after params is
  // gone.
  g_variant_get(params, "(u&s)", &id, &key);
  if (std::string_view(key) != kDefaultAction) return;
  std::string type;
  std::shared_ptr<AppHandle> app;
  {
    // Type and app are copied out under the lock, which is released before the window and event
    // calls. Code they trigger can then take the mutex without deadlock.
    std::lock_guard<std::mutex> held(notifier->mutex);
    auto found = notifier->actions.find(id);
    // The service's signal can also concern other programs' notifications; an id not recorded here
    // is ignored.
    if (found == notifier->actions.end()) return;
    type = found->second;
    app = notifier->app.lock();
  }
  if (!app) return;
  if (auto window = app->window("main")) {
    (void)window->show();
    (void)window->set_focus();
  }
  app->emit(kActionEvent, Json{{"actionTypeId", type}});
}

// Subscribes once per bus to the clicks on our notifications.
void listen_for_actions(const std::shared_ptr<Notifier>& notifier, GDBusConnection* bus) {
  // A second subscription on the same bus would emit the event twice for one click.
  if (notifier->listening_on == bus) return;
  notifier->listening_on = bus;
  // GLib delivers the signal in the main context of the subscribing thread, so this has to be
  // called on the main thread. The heap-allocated weak pointer is freed by the last callback when
  // the subscription ends.
  g_dbus_connection_signal_subscribe(
      bus, kService, kService, "ActionInvoked", kPath, nullptr, G_DBUS_SIGNAL_FLAGS_NONE,
      on_action_invoked, new std::weak_ptr<Notifier>(notifier),
      [](gpointer data) { delete static_cast<std::weak_ptr<Notifier>*>(data); });
}

// Only JSON integers count as ids. For 5.0 or "5" the notification is still sent, but it cannot be
// replaced or cancelled later.
std::optional<int64_t> page_id(const Json& value) {
  if (value.is_number_integer()) return value.get<int64_t>();
  return std::nullopt;
}

// Blocks until the service answers, for up to ten seconds, so it belongs on a background thread.
// The mutex is held only around the map accesses and never during the call.
Result send(Notifier& notifier, const std::string& title, const std::string& body,
            std::optional<int64_t> id, const std::string& action_type) {
  GDBusConnection* bus = notifier.bus();
  if (!bus) return std::unexpected(std::string("notify: no session bus"));
  // Zero asks the service for a new notification. If page id 7 was last shown as service id 42,
  // sending 7 again passes 42 and replaces that one.
  guint32 replaces = 0;
  if (id) {
    std::lock_guard<std::mutex> held(notifier.mutex);
    if (auto found = notifier.shown.find(*id); found != notifier.shown.end())
      replaces = found->second;
  }
  GVariantBuilder actions;
  g_variant_builder_init(&actions, G_VARIANT_TYPE("as"));
  if (!action_type.empty()) {
    // Actions are a flat list of pairs, the key first and then its label, so the two additions
    // belong together in this order.
    g_variant_builder_add(&actions, "s", kDefaultAction);
    g_variant_builder_add(&actions, "s", "Open");
  }
  GError* error = nullptr;
  // The call consumes the floating parameters, and building them consumes the actions builder, so
  // neither is released here. The null stands for an empty hints dictionary, and -1 leaves the
  // display time to the service.
  GVariant* answer = g_dbus_connection_call_sync(
      bus, kService, kPath, kService, "Notify",
      g_variant_new("(susssasa{sv}i)", "Quorvane", replaces, "", title.c_str(), body.c_str(),
                    &actions, nullptr, -1),
      G_VARIANT_TYPE("(u)"), G_DBUS_CALL_FLAGS_NONE, 10000, nullptr, &error);
  if (!answer) return std::unexpected("notify: " + gerror_text(error));
  guint32 shown = 0;
  g_variant_get(answer, "(u)", &shown);
  g_variant_unref(answer);
  // The maps are updated only after a successful answer, so a failed send leaves the earlier ids
  // in place.
  std::lock_guard<std::mutex> held(notifier.mutex);
  if (id) notifier.shown[*id] = shown;
  // Keyed by the service's id, because that is what the click signal carries.
  if (!action_type.empty()) notifier.actions[shown] = action_type;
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
      // The id is looked up and erased in one locked step, then the call is made without the lock.
      // An id listed twice is closed once, as the second lookup finds nothing.
      std::lock_guard<std::mutex> held(notifier.mutex);
      auto found = notifier.shown.find(*id);
      if (found == notifier.shown.end()) continue;
      shown = found->second;
      // Forgetting the id makes the next notification with it a new one instead of a replacement
      // for a closed one.
      notifier.shown.erase(found);
    }
    // With no callback the reply is not waited for, so closing does not block the caller and a
    // failure goes unreported.
    g_dbus_connection_call(bus, kService, kPath, kService, "CloseNotification",
                           g_variant_new("(u)", shown), nullptr, G_DBUS_CALL_FLAGS_NONE, -1,
                           nullptr, nullptr, nullptr);
  }
}

}  // namespace

Plugin notification_plugin(std::function<GDBusConnection*()> bus) {
  auto notifier = std::make_shared<Notifier>();
  notifier->bus = std::move(bus);
  // Makes a handler that gives the same answer to each call, whatever the arguments.
  auto constant = [](Json value) { return [value](const Call&) -> Result { return value; }; };
  return make_plugin("notification",
                     {
                         sync_command("is_permission_granted", constant(true)),
                         sync_command("request_permission", constant("granted")),
                         sync_command("create_channel", constant(nullptr)),
                         // {title, body?, id?, actionTypeId?}: a notification with a known id
                         // replaces the one shown before.
                         {"notify",
                          [notifier](const Call& call, const Invocation& invocation) {
                            auto title = call.string("title");
                            if (!title) return invocation.reply.reject(title.error());
                            auto body = call.optional_string("body");
                            if (!body) return invocation.reply.reject(body.error());
                            auto action_type = call.optional_string("actionTypeId");
                            if (!action_type) return invocation.reply.reject(action_type.error());
                            std::optional<int64_t> id =
                                invocation.args.is_object() && invocation.args.contains("id")
                                    ? page_id(invocation.args["id"])
                                    : std::nullopt;
                            // App and subscription are set up before the notification is sent, so
                            // even an immediate click finds a listener. The lock ends before bus()
                            // is called. Without an action type there is nothing to listen for.
                            if (action_type->has_value()) {
                              {
                                std::lock_guard<std::mutex> held(notifier->mutex);
                                notifier->app = invocation.app;
                              }
                              if (GDBusConnection* bus = notifier->bus())
                                listen_for_actions(notifier, bus);
                            }
                            // The bus round trip runs off the main thread.
                            invocation.app->runtime().spawn(
                                [notifier, reply = invocation.reply, title = *title,
                                 body = body->value_or(""), id, type = action_type->value_or("")] {
                                  // The task works on its own copies of the arguments and the
                                  // reply, and its shared pointer keeps the notifier alive until
                                  // the send is done.
                                  Result sent = send(*notifier, title, body, id, type);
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

// Connects on the first call; the static makes that happen once even with several threads. A
// failure is kept too: the result is then null for the rest of the run.
GDBusConnection* session_bus() {
  static GDBusConnection* bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, nullptr);
  return bus;
}

}  // namespace quorv::shell::plugins
