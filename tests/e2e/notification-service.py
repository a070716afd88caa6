#!/usr/bin/python3
# A stand-in for the desktop's notification service on the bus at argv[1]:
# prints "ready" once it owns the name, then one JSON line per Notify call.
# A line "click N" on standard input clicks notification N (the Nth shown):
# the service emits ActionInvoked for its default action, as a desktop does.
import json
import sys

from gi.repository import Gio, GLib

XML = """<node><interface name="org.freedesktop.Notifications">
  <method name="Notify"><arg type="s" direction="in"/><arg type="u" direction="in"/><arg type="s" direction="in"/>
    <arg type="s" direction="in"/><arg type="s" direction="in"/><arg type="as" direction="in"/>
    <arg type="a{sv}" direction="in"/><arg type="i" direction="in"/><arg type="u" direction="out"/></method>
  <method name="CloseNotification"><arg type="u" direction="in"/></method></interface></node>"""

shown = 0


def handle(_connection, _sender, _path, _interface, method, params, invocation):
    global shown
    if method == "Notify":
        app, _replaces, _icon, title, body = params.unpack()[:5]
        print(json.dumps({"app": app, "title": title, "body": body}), flush=True)
        shown += 1
        invocation.return_value(GLib.Variant("(u)", (shown,)))
    else:
        invocation.return_value(None)


bus = Gio.DBusConnection.new_for_address_sync(
    sys.argv[1],
    Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION,
    None,
    None,
)
interface = Gio.DBusNodeInfo.new_for_xml(XML).interfaces[0]
bus.register_object("/org/freedesktop/Notifications", interface, handle, None, None)
owned = bus.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", "RequestName",
                      GLib.Variant("(su)", ("org.freedesktop.Notifications", 4)), None, Gio.DBusCallFlags.NONE, -1, None)
if owned.unpack()[0] != 1:
    sys.exit("notification-service: the name is taken")


def on_input(stream, _condition):
    line = stream.readline()
    if not line:
        return False
    words = line.split()
    if len(words) == 2 and words[0] == "click":
        bus.emit_signal(None, "/org/freedesktop/Notifications", "org.freedesktop.Notifications", "ActionInvoked",
                        GLib.Variant("(us)", (int(words[1]), "default")))
    return True


GLib.io_add_watch(sys.stdin, GLib.IO_IN | GLib.IO_HUP, on_input)
print("ready", flush=True)
GLib.MainLoop().run()
