# A desktop portal of the test's own on a private session bus: its file chooser writes down what
# it was asked (the parent window, the title, the folder and the filters) into the file given
# first, then answers with the address given second, as a person choosing that file would.
import json
import sys

import dbus
import dbus.mainloop.glib
import dbus.service
from gi.repository import GLib

dbus.mainloop.glib.DBusGMainLoop(set_as_default=True)
record_path, answer = sys.argv[1], sys.argv[2]
bus = dbus.SessionBus()
name = dbus.service.BusName("org.freedesktop.portal.Desktop", bus)


class Request(dbus.service.Object):
    @dbus.service.signal("org.freedesktop.portal.Request", signature="ua{sv}")
    def Response(self, response, results):
        pass


class Desktop(dbus.service.Object):
    @dbus.service.method("org.freedesktop.portal.FileChooser", in_signature="ssa{sv}", out_signature="o",
                         sender_keyword="sender")
    def OpenFile(self, parent, title, options, sender=None):
        token = str(options.get("handle_token", "request"))
        path = "/org/freedesktop/portal/desktop/request/%s/%s" % (sender[1:].replace(".", "_"), token)
        folder = bytes(options.get("current_folder", b"")).rstrip(b"\0").decode()
        filters = [[str(f[0]), [str(rule[1]) for rule in f[1]]] for f in options.get("filters", [])]
        with open(record_path, "w") as record:
            json.dump({"parent": str(parent), "title": str(title), "folder": folder, "filters": filters}, record)
        request = Request(bus, path)

        def respond():
            request.Response(dbus.UInt32(0), {"uris": dbus.Array([answer], signature="s")})
            return False

        GLib.timeout_add(200, respond)
        return dbus.ObjectPath(path)


Desktop(bus, "/org/freedesktop/portal/desktop")
print("ready", flush=True)
GLib.MainLoop().run()
