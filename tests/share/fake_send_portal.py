# A desktop portal of the test's own on a private session bus, with the two interfaces a share
# hands a picture over by: Email's ComposeEmail and OpenURI's OpenFile. Each request is written
# down as one line of JSON in the file given first (the method, the parent window, the options and
# the file behind the descriptor: its path and first bytes), then answered with the response code
# given second (0 done, 1 cancelled, 2 failed). Given "none" third, it offers neither interface.
import json
import os
import sys

import dbus
import dbus.mainloop.glib
import dbus.service
from gi.repository import GLib

dbus.mainloop.glib.DBusGMainLoop(set_as_default=True)
record_path, response = sys.argv[1], int(sys.argv[2])
bus = dbus.SessionBus()
name = dbus.service.BusName("org.freedesktop.portal.Desktop", bus)


class Request(dbus.service.Object):
    @dbus.service.signal("org.freedesktop.portal.Request", signature="ua{sv}")
    def Response(self, response, results):
        pass


def describe(fd):
    number = fd.take()
    try:
        path = os.readlink("/proc/self/fd/%d" % number)
        head = os.read(number, 8)
    finally:
        os.close(number)
    return {"path": path, "png": head == b"\x89PNG\r\n\x1a\n"}


def answer(method, parent, options, fds, sender):
    token = str(options.get("handle_token", "request"))
    path = "/org/freedesktop/portal/desktop/request/%s/%s" % (sender[1:].replace(".", "_"), token)
    record = {"method": method, "parent": str(parent), "files": [describe(fd) for fd in fds],
              "body": str(options.get("body", "")), "ask": bool(options.get("ask", False))}
    with open(record_path, "a") as out:
        out.write(json.dumps(record) + "\n")
    request = Request(bus, path)

    def respond():
        request.Response(dbus.UInt32(response), {})
        return False

    GLib.timeout_add(50, respond)
    return dbus.ObjectPath(path)


class Email(dbus.service.Object):
    @dbus.service.method("org.freedesktop.portal.Email", in_signature="sa{sv}", out_signature="o", sender_keyword="sender")
    def ComposeEmail(self, parent, options, sender=None):
        return answer("ComposeEmail", parent, options, list(options.get("attachment_fds", [])), sender)

    @dbus.service.method("org.freedesktop.portal.OpenURI", in_signature="sha{sv}", out_signature="o", sender_keyword="sender")
    def OpenFile(self, parent, fd, options, sender=None):
        return answer("OpenFile", parent, options, [fd], sender)


class Nothing(dbus.service.Object):
    @dbus.service.method("org.freedesktop.portal.Settings", in_signature="", out_signature="")
    def Nothing(self):
        pass


if len(sys.argv) > 3 and sys.argv[3] == "none":
    Nothing(bus, "/org/freedesktop/portal/desktop")
else:
    Email(bus, "/org/freedesktop/portal/desktop")
print("ready", flush=True)
GLib.MainLoop().run()
