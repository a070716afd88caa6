/*
 * Puts a tray icon and its menu on the session bus as two D-Bus objects, one for the item and one
 * for the menu. Creation decodes the icon, exports both objects, claims a bus name and then
 * watches for a tray host's watcher, announcing that name when one appears. From then on the host
 * drives the code: GDBus passes its calls and property reads to the shared State, which answers
 * from the stored spec and forwards clicks to the spec's callbacks. State is handed to GDBus as a
 * raw pointer, so it must keep its address until its destructor has withdrawn the registrations.
 */
#include "shell/sni_tray.h"

#include <gdk-pixbuf/gdk-pixbuf.h>
#include <unistd.h>

#include <atomic>

namespace quorv::shell {

namespace {

// The order of the interfaces matters: export_object picks them by index, 0 for the item and 1 for
// the menu. GDBus checks incoming arguments against these signatures before it calls a handler,
// which is why the handlers unpack them without testing types. A changed signature here needs the
// matching format string changed below.
constexpr const char* kIntrospection = R"XML(
<node>
  <interface name="org.kde.StatusNotifierItem">
    <property name="Category" type="s" access="read"/>
    <property name="Id" type="s" access="read"/>
    <property name="Title" type="s" access="read"/>
    <property name="Status" type="s" access="read"/>
    <property name="WindowId" type="i" access="read"/>
    <property name="IconName" type="s" access="read"/>
    <property name="IconPixmap" type="a(iiay)" access="read"/>
    <property name="ToolTip" type="(sa(iiay)ss)" access="read"/>
    <property name="ItemIsMenu" type="b" access="read"/>
    <property name="Menu" type="o" access="read"/>
    <method name="Activate"><arg name="x" type="i" direction="in"/><arg name="y" type="i" direction="in"/></method>
    <method name="SecondaryActivate"><arg name="x" type="i" direction="in"/><arg name="y" type="i" direction="in"/></method>
    <method name="ContextMenu"><arg name="x" type="i" direction="in"/><arg name="y" type="i" direction="in"/></method>
    <method name="Scroll"><arg name="delta" type="i" direction="in"/><arg name="orientation" type="s" direction="in"/></method>
    <signal name="NewIcon"/>
    <signal name="NewToolTip"/>
    <signal name="NewStatus"><arg name="status" type="s"/></signal>
  </interface>
  <interface name="com.canonical.dbusmenu">
    <property name="Version" type="u" access="read"/>
    <property name="TextDirection" type="s" access="read"/>
    <property name="Status" type="s" access="read"/>
    <property name="IconThemePath" type="as" access="read"/>
    <method name="GetLayout">
      <arg name="parentId" type="i" direction="in"/>
      <arg name="recursionDepth" type="i" direction="in"/>
      <arg name="propertyNames" type="as" direction="in"/>
      <arg name="revision" type="u" direction="out"/>
      <arg name="layout" type="(ia{sv}av)" direction="out"/>
    </method>
    <method name="GetGroupProperties">
      <arg name="ids" type="ai" direction="in"/>
      <arg name="propertyNames" type="as" direction="in"/>
      <arg name="properties" type="a(ia{sv})" direction="out"/>
    </method>
    <method name="GetProperty">
      <arg name="id" type="i" direction="in"/>
      <arg name="name" type="s" direction="in"/>
      <arg name="value" type="v" direction="out"/>
    </method>
    <method name="Event">
      <arg name="id" type="i" direction="in"/>
      <arg name="eventId" type="s" direction="in"/>
      <arg name="data" type="v" direction="in"/>
      <arg name="timestamp" type="u" direction="in"/>
    </method>
    <method name="EventGroup">
      <arg name="events" type="a(isvu)" direction="in"/>
      <arg name="idErrors" type="ai" direction="out"/>
    </method>
    <method name="AboutToShow">
      <arg name="id" type="i" direction="in"/>
      <arg name="needUpdate" type="b" direction="out"/>
    </method>
    <method name="AboutToShowGroup">
      <arg name="ids" type="ai" direction="in"/>
      <arg name="updatesNeeded" type="ai" direction="out"/>
      <arg name="idErrors" type="ai" direction="out"/>
    </method>
    <signal name="ItemsPropertiesUpdated">
      <arg type="a(ia{sv})"/><arg type="a(ias)"/>
    </signal>
    <signal name="LayoutUpdated"><arg type="u"/><arg type="i"/></signal>
  </interface>
</node>)XML";

// Takes over the error and frees it, so the caller must not touch it afterwards. Null gives the
// fallback text.
std::string gerror_text(GError* error) {
  std::string text = error ? error->message : "unknown failure";
  if (error) g_error_free(error);
  return text;
}

// The icon as the protocol carries it: ARGB32 pixels in network byte order.
std::expected<GVariant*, std::string> icon_pixmap(std::span<const unsigned char> png) {
  GdkPixbufLoader* loader = gdk_pixbuf_loader_new_with_type("png", nullptr);
  GError* error = nullptr;
  // Closing is part of the check: the loader can accept the bytes it was given and report only at
  // the close that the image is incomplete.
  if (!gdk_pixbuf_loader_write(loader, png.data(), png.size(), &error) ||
      !gdk_pixbuf_loader_close(loader, &error)) {
    g_object_unref(loader);
    return std::unexpected("tray icon: " + gerror_text(error));
  }
  // The pixbuf belongs to the loader, so the loader is released only after the pixels have been
  // copied out.
  GdkPixbuf* pixbuf = gdk_pixbuf_loader_get_pixbuf(loader);
  int width = gdk_pixbuf_get_width(pixbuf), height = gdk_pixbuf_get_height(pixbuf);
  int channels = gdk_pixbuf_get_n_channels(pixbuf), stride = gdk_pixbuf_get_rowstride(pixbuf);
  const guchar* pixels = gdk_pixbuf_read_pixels(pixbuf);
  std::string argb;
  argb.reserve(static_cast<size_t>(width) * height * 4);
  for (int y = 0; y < height; y++) {
    for (int x = 0; x < width; x++) {
      // Rows may be padded, so the row offset uses the stride and not width * channels. With 3
      // channels, a width of 3 and a stride of 12, the pixel at x = 1, y = 2 starts at byte 2 * 12
      // + 1 * 3 = 27.
      const guchar* p = pixels + y * stride + x * channels;
      // Alpha moves from last to first: RGBA bytes 10, 20, 30, 80 become 80, 10, 20, 30. An image
      // without an alpha channel gets 255, fully opaque. Appending single bytes keeps the order
      // the same on any processor.
      argb += static_cast<char>(channels == 4 ? p[3] : 255);
      argb += static_cast<char>(p[0]);
      argb += static_cast<char>(p[1]);
      argb += static_cast<char>(p[2]);
    }
  }
  g_object_unref(loader);
  // Copies the bytes, so the variant does not depend on `argb` after the return.
  GVariant* bytes = g_variant_new_fixed_array(G_VARIANT_TYPE_BYTE, argb.data(), argb.size(), 1);
  GVariantBuilder list;
  g_variant_builder_init(&list, G_VARIANT_TYPE("a(iiay)"));
  // The "@ay" form takes the finished array as it is and consumes its floating reference, so
  // `bytes` needs no unref.
  g_variant_builder_add(&list, "(ii@ay)", width, height, bytes);
  // Turns the floating reference into a real one that the caller owns; State drops it in its
  // destructor.
  return g_variant_ref_sink(g_variant_builder_end(&list));
}

}  // namespace

// What the bus callbacks work on. It can be destroyed half built: zero ids, null pointers and an
// empty bus name mark the steps that were not reached, and the destructor skips them.
struct SniTray::State {
  // Borrowed: no reference is taken or dropped here, so the connection must outlive this object,
  // whose destructor still uses it.
  GDBusConnection* bus = nullptr;
  TraySpec spec;
  // Set only once the bus has granted the name, so a name that was refused is not released.
  std::string bus_name;
  // An owned reference, built once and handed out again on each read of the icon property.
  GVariant* pixmap = nullptr;
  GDBusNodeInfo* node = nullptr;
  guint item_registration = 0;
  guint menu_registration = 0;
  guint watcher_watch = 0;

  ~State() {
    // The watch and the exported objects go first, since their callbacks read the fields that are
    // freed further down.
    if (watcher_watch) g_bus_unwatch_name(watcher_watch);
    if (item_registration) g_dbus_connection_unregister_object(bus, item_registration);
    if (menu_registration) g_dbus_connection_unregister_object(bus, menu_registration);
    // Sent without a callback, so destruction does not wait for the bus to answer.
    if (!bus_name.empty())
      g_dbus_connection_call(bus, "org.freedesktop.DBus", "/org/freedesktop/DBus",
                             "org.freedesktop.DBus", "ReleaseName",
                             g_variant_new("(s)", bus_name.c_str()), nullptr,
                             G_DBUS_CALL_FLAGS_NONE, -1, nullptr, nullptr, nullptr);
    if (node) g_dbus_node_info_unref(node);
    if (pixmap) g_variant_unref(pixmap);
  }

  // Menu item ids on the bus: 0 is the root, item i of `spec.menu` is i + 1.
  GVariant* item_properties(int id) const {
    // The caller must have checked the id with known(), because it indexes the menu directly: id 1
    // reads spec.menu[0]. The result is a floating reference for the enclosing variant to take
    // over.
    GVariantBuilder props;
    g_variant_builder_init(&props, G_VARIANT_TYPE("a{sv}"));
    if (id == 0) {
      // Tells the host that the root has children to show as a menu.
      g_variant_builder_add(&props, "{sv}", "children-display", g_variant_new_string("submenu"));
    } else {
      g_variant_builder_add(&props, "{sv}", "label",
                            g_variant_new_string(spec.menu[id - 1].text.c_str()));
      g_variant_builder_add(&props, "{sv}", "enabled", g_variant_new_boolean(TRUE));
      g_variant_builder_add(&props, "{sv}", "visible", g_variant_new_boolean(TRUE));
    }
    return g_variant_builder_end(&props);
  }

  // Builds the node for one id. Only the root has children, so the recursion goes one level deep:
  // for two menu items, layout(0) holds nodes 1 and 2, each with an empty child list.
  GVariant* layout(int id) const {
    GVariantBuilder children;
    g_variant_builder_init(&children, G_VARIANT_TYPE("av"));
    if (id == 0) {
      for (size_t i = 0; i < spec.menu.size(); i++)
        g_variant_builder_add(&children, "v", layout(static_cast<int>(i) + 1));
    }
    // Passing the builder's address for "av" ends the builder and takes its contents, so it is not
    // ended separately.
    return g_variant_new("(i@a{sv}av)", id, item_properties(id), &children);
  }

  // With two menu items, ids 0, 1 and 2 are known, while -1 and 3 are not. The sign is tested
  // first, because a negative id cast to size_t would become a huge number.
  bool known(int id) const { return id >= 0 && static_cast<size_t>(id) <= spec.menu.size(); }

  void menu_event(int id, const char* event) {
    // Other events, such as hovering, are dropped. The root is a known id but has no menu entry,
    // so id > 0 keeps the index below from becoming -1.
    if (std::string_view(event) == "clicked" && id > 0 && known(id) && spec.on_menu)
      spec.on_menu(spec.menu[id - 1].id);
  }

  // Maps the host's three activation methods to mouse buttons. The x and y arguments are not
  // passed on.
  void item_call(const char* method, GDBusMethodInvocation* call) {
    std::string_view name = method;
    TrayEvent event;
    if (name == "Activate") {
      event.button = TrayEvent::Button::Left;
    } else if (name == "SecondaryActivate") {
      event.button = TrayEvent::Button::Middle;
    } else if (name == "ContextMenu") {
      event.button = TrayEvent::Button::Right;
    } else {
      // A null value sends an empty reply, so a scroll is acknowledged without raising an event.
      return g_dbus_method_invocation_return_value(call, nullptr);  // Scroll
    }
    // Answered before the callback runs, so the host does not wait for whatever on_event does.
    // Returning a value also gives up `call`, which must not be used again.
    g_dbus_method_invocation_return_value(call, nullptr);
    if (spec.on_event) spec.on_event(event);
  }

  void menu_call(const char* method, GVariant* params, GDBusMethodInvocation* call) {
    std::string_view name = method;
    if (name == "GetLayout") {
      gint32 parent = 0, depth = 0;
      g_variant_get_child(params, 0, "i", &parent);
      g_variant_get_child(params, 1, "i", &depth);
      // Must come before layout(), which would index outside the menu for an unknown id.
      if (!known(parent))
        return g_dbus_method_invocation_return_dbus_error(
            call, "com.canonical.dbusmenu.Error.UnknownId", "no such item");
      // The revision stays 1 because the menu is fixed once the tray is created.
      return g_dbus_method_invocation_return_value(
          call, g_variant_new("(u@(ia{sv}av))", 1u, layout(parent)));
    }
    if (name == "GetGroupProperties") {
      GVariantIter* ids = nullptr;
      g_variant_get_child(params, 0, "ai", &ids);
      GVariantBuilder out;
      g_variant_builder_init(&out, G_VARIANT_TYPE("a(ia{sv})"));
      gint32 id;
      while (g_variant_iter_next(ids, "i", &id)) {
        // Unknown ids are left out of the answer and do not fail the whole request.
        if (known(id)) g_variant_builder_add(&out, "(i@a{sv})", id, item_properties(id));
      }
      g_variant_iter_free(ids);
      return g_dbus_method_invocation_return_value(call, g_variant_new("(a(ia{sv}))", &out));
    }
    if (name == "GetProperty") {
      gint32 id = 0;
      const char* key = nullptr;
      g_variant_get(params, "(i&s)", &id, &key);
      GVariant* found =
          known(id) ? g_variant_lookup_value(item_properties(id), key, nullptr) : nullptr;
      if (!found)
        return g_dbus_method_invocation_return_dbus_error(
            call, "com.canonical.dbusmenu.Error.UnknownId", "no such property");
      return g_dbus_method_invocation_return_value(call, g_variant_new("(v)", found));
    }
    if (name == "Event") {
      gint32 id = 0;
      const char* event = nullptr;
      g_variant_get_child(params, 0, "i", &id);
      g_variant_get_child(params, 1, "&s", &event);
      // As with activation, the reply goes out before the menu callback runs.
      g_dbus_method_invocation_return_value(call, nullptr);
      return menu_event(id, event);
    }
    if (name == "EventGroup") {
      GVariantIter* events = nullptr;
      g_variant_get_child(params, 0, "a(isvu)", &events);
      gint32 id;
      const char* event;
      GVariant* data;
      guint32 stamp;
      // Collects the events of the group, whatever their kind; menu_event does the filtering. The
      // texts are copied into strings because "&s" only borrows them from the message, and they
      // are used after the iterator is freed.
      std::vector<std::pair<int, std::string>> clicked;
      while (g_variant_iter_next(events, "(i&svu)", &id, &event, &data, &stamp)) {
        clicked.emplace_back(id, event);
        // Each step of the iterator hands out a new reference for the "v" value, which is not
        // needed here.
        g_variant_unref(data);
      }
      g_variant_iter_free(events);
      // An empty array has no element to take its type from, so the type is given explicitly.
      g_dbus_method_invocation_return_value(
          call, g_variant_new("(@ai)", g_variant_new_array(G_VARIANT_TYPE_INT32, nullptr, 0)));
      for (auto& [item, what] : clicked) menu_event(item, what.c_str());
      return;
    }
    // The menu does not change, so the host never has to fetch it again before showing it.
    if (name == "AboutToShow")
      return g_dbus_method_invocation_return_value(call, g_variant_new("(b)", FALSE));
    if (name == "AboutToShowGroup") {
      GVariant* none = g_variant_new_array(G_VARIANT_TYPE_INT32, nullptr, 0);
      GVariant* errors = g_variant_new_array(G_VARIANT_TYPE_INT32, nullptr, 0);
      return g_dbus_method_invocation_return_value(call, g_variant_new("(@ai@ai)", none, errors));
    }
    // Reached only when no name above matched; each branch before it returns after answering.
    g_dbus_method_invocation_return_dbus_error(call, "org.freedesktop.DBus.Error.UnknownMethod",
                                               method);
  }

  // Returns a reference for GDBus to take over, or null for an unknown name, which the getter in
  // export_object turns into a D-Bus error.
  GVariant* item_property(const char* property) const {
    std::string_view name = property;
    if (name == "Category") return g_variant_new_string("ApplicationStatus");
    if (name == "Id") return g_variant_new_string(spec.id.c_str());
    if (name == "Title") return g_variant_new_string(spec.tooltip.c_str());
    if (name == "Status") return g_variant_new_string("Active");
    if (name == "WindowId") return g_variant_new_int32(0);
    if (name == "IconName") return g_variant_new_string("");
    // The other values are built for each read, but this one is shared. The extra reference is the
    // one GDBus drops; without it, the first read would use up State's own.
    if (name == "IconPixmap") return g_variant_ref(pixmap);
    // The tooltip text goes into the title position, and the pixmap list is left empty.
    if (name == "ToolTip")
      return g_variant_new("(s@a(iiay)ss)", "",
                           g_variant_new_array(G_VARIANT_TYPE("(iiay)"), nullptr, 0),
                           spec.tooltip.c_str(), "");
    // Tells the host that the item has an action of its own besides its menu, so a left click can
    // arrive as Activate.
    if (name == "ItemIsMenu") return g_variant_new_boolean(FALSE);
    // Leads the host from the item to the menu object, so it must be the path under which create()
    // exports the menu.
    if (name == "Menu") return g_variant_new_object_path(kSniMenuPath);
    return nullptr;
  }

  // Follows the same rule as item_property: a new value, or null for an unknown name.
  GVariant* menu_property(const char* property) const {
    std::string_view name = property;
    if (name == "Version") return g_variant_new_uint32(3);
    if (name == "TextDirection") return g_variant_new_string("ltr");
    if (name == "Status") return g_variant_new_string("normal");
    if (name == "IconThemePath") return g_variant_new_strv(nullptr, 0);
    return nullptr;
  }
};

namespace {

// Runs whenever the watcher name gains an owner, including at once if it already has one. It needs
// bus_name, so the watch is started only after the name is claimed. The call has no callback, so a
// failure goes unreported.
void register_with_watcher(GDBusConnection* bus, const char* watcher, const char*, gpointer data) {
  auto* state = static_cast<SniTray::State*>(data);
  g_dbus_connection_call(bus, watcher, "/StatusNotifierWatcher", "org.kde.StatusNotifierWatcher",
                         "RegisterStatusNotifierItem",
                         g_variant_new("(s)", state->bus_name.c_str()), nullptr,
                         G_DBUS_CALL_FLAGS_NONE, -1, nullptr, nullptr, nullptr);
}

// Exports one interface of the description at `path`. The id is written straight into State
// through `registration`, so the destructor withdraws the object if a later step of create()
// fails.
std::expected<void, std::string> export_object(SniTray::State& state, const char* path,
                                               int interface, guint& registration) {
  // GDBus takes plain function pointers, so these lambdas capture nothing and get the State
  // through the user data pointer.
  static const GDBusInterfaceVTable item_table = {
      [](GDBusConnection*, const char*, const char*, const char*, const char* method, GVariant*,
         GDBusMethodInvocation* call,
         gpointer data) { static_cast<SniTray::State*>(data)->item_call(method, call); },
      [](GDBusConnection*, const char*, const char*, const char*, const char* property,
         GError** error, gpointer data) -> GVariant* {
        GVariant* value = static_cast<SniTray::State*>(data)->item_property(property);
        // GDBus expects an error to be set whenever a getter returns null.
        if (!value)
          g_set_error(error, G_DBUS_ERROR, G_DBUS_ERROR_UNKNOWN_PROPERTY, "no property %s",
                      property);
        return value;
      },
      nullptr,
      {}};
  static const GDBusInterfaceVTable menu_table = {
      [](GDBusConnection*, const char*, const char*, const char*, const char* method,
         GVariant* params, GDBusMethodInvocation* call,
         gpointer data) { static_cast<SniTray::State*>(data)->menu_call(method, params, call); },
      [](GDBusConnection*, const char*, const char*, const char*, const char* property,
         GError** error, gpointer data) -> GVariant* {
        GVariant* value = static_cast<SniTray::State*>(data)->menu_property(property);
        if (!value)
          g_set_error(error, G_DBUS_ERROR, G_DBUS_ERROR_UNKNOWN_PROPERTY, "no property %s",
                      property);
        return value;
      },
      nullptr,
      {}};
  GError* error = nullptr;
  registration = g_dbus_connection_register_object(
      state.bus, path, state.node->interfaces[interface],
      interface == 0 ? &item_table : &menu_table, &state, nullptr, &error);
  // Zero is never a valid registration id, so it marks the failure.
  if (!registration)
    return std::unexpected("tray: export " + std::string(path) + ": " + gerror_text(error));
  return {};
}

}  // namespace

SniTray::SniTray(std::unique_ptr<State> state) : state_(std::move(state)) {}
// Defined here, where State is a complete type, as unique_ptr needs in order to delete it.
SniTray::~SniTray() = default;

const std::string& SniTray::bus_name() const { return state_->bus_name; }

// Each early return destroys `state`, which undoes the steps done so far.
std::expected<std::unique_ptr<SniTray>, std::string> SniTray::create(GDBusConnection* bus,
                                                                     TraySpec spec) {
  // Keeps names apart when one process creates several trays, even from different threads.
  static std::atomic<int> counter{0};
  auto state = std::make_unique<State>();
  state->bus = bus;
  state->spec = std::move(spec);
  // Reads the icon through state->spec, because the parameter has already been moved from.
  auto pixmap = icon_pixmap(state->spec.icon_png);
  if (!pixmap) return std::unexpected(pixmap.error());
  state->pixmap = *pixmap;

  GError* error = nullptr;
  state->node = g_dbus_node_info_new_for_xml(kIntrospection, &error);
  if (!state->node) return std::unexpected("tray: interface description: " + gerror_text(error));
  // Both objects are exported before the name is claimed and announced, so a host that learns the
  // name finds them ready.
  if (auto done = export_object(*state, kSniItemPath, 0, state->item_registration); !done)
    return std::unexpected(done.error());
  if (auto done = export_object(*state, kSniMenuPath, 1, state->menu_registration); !done)
    return std::unexpected(done.error());

  // For process 4321 the first tray is named "org.kde.StatusNotifierItem-4321-1" and the next one
  // ends in "-2".
  std::string name =
      "org.kde.StatusNotifierItem-" + std::to_string(getpid()) + "-" + std::to_string(++counter);
  // Blocks until the bus answers, because the name must be held before it is announced.
  GVariant* owned = g_dbus_connection_call_sync(
      bus, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", "RequestName",
      g_variant_new("(su)", name.c_str(), 4u /* do not queue */), G_VARIANT_TYPE("(u)"),
      G_DBUS_CALL_FLAGS_NONE, -1, nullptr, &error);
  if (!owned) return std::unexpected("tray: claim " + name + ": " + gerror_text(error));
  guint32 result = 0;
  g_variant_get(owned, "(u)", &result);
  g_variant_unref(owned);
  // A reply of 1 means this connection now owns the name. As queueing was declined, a name held by
  // another connection gives a different code.
  if (result != 1) return std::unexpected("tray: the bus name " + name + " is taken");
  state->bus_name = name;

  // A tray host may start after us (or restart): register each time one appears.
  state->watcher_watch = g_bus_watch_name_on_connection(
      bus, "org.kde.StatusNotifierWatcher", G_BUS_NAME_WATCHER_FLAGS_NONE, register_with_watcher,
      nullptr, state.get(), nullptr);
  // Only the unique_ptr moves; State keeps its address, so the pointers given to GDBus stay valid.
  return std::unique_ptr<SniTray>(new SniTray(std::move(state)));
}

}  // namespace quorv::shell
