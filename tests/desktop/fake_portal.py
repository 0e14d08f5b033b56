"""fake_portal.py SCHEME READY_FILE

A stand-in for the XDG desktop portal's settings on the session bus: Read of
org.freedesktop.appearance color-scheme answers SCHEME, as the portal does (a variant in a
variant). READY_FILE is written once the portal's name is owned."""
import sys
from gi.repository import Gio, GLib

INTERFACE = """<node><interface name="org.freedesktop.portal.Settings">
<method name="Read"><arg type="s" direction="in"/><arg type="s" direction="in"/><arg type="v" direction="out"/></method>
</interface></node>"""
scheme, ready_file = int(sys.argv[1]), sys.argv[2]


def call(connection, sender, path, interface, method, parameters, invocation):
    if tuple(parameters.unpack()) == ("org.freedesktop.appearance", "color-scheme"):
        invocation.return_value(GLib.Variant("(v)", (GLib.Variant("v", GLib.Variant("u", scheme)),)))
    else:
        invocation.return_dbus_error("org.freedesktop.portal.Error.NotFound", "no such setting")


def bus_acquired(connection, name):
    node = Gio.DBusNodeInfo.new_for_xml(INTERFACE)
    connection.register_object("/org/freedesktop/portal/desktop", node.interfaces[0], call, None, None)


def name_acquired(connection, name):
    with open(ready_file, "w") as ready:
        ready.write("ready\n")


Gio.bus_own_name(Gio.BusType.SESSION, "org.freedesktop.portal.Desktop", Gio.BusNameOwnerFlags.NONE,
                 bus_acquired, name_acquired, None)
GLib.MainLoop().run()
