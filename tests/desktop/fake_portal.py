#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""A stand-in for the XDG desktop portal's Settings interface, on the test's private bus.

    fake_portal.py MODE     MODE: light, dark, contrast, dark-contrast, garbage, silent

Answers Read of org.freedesktop.appearance color-scheme and contrast as the real portal
does (the value wrapped in a second variant); "garbage" answers a string, "silent" never
answers. org.example.TestControl.Set(scheme, contrast) changes both and sends
SettingChanged, as the portal does when the desktop's style changes. Prints "ready" once
it owns its name.
"""
import sys

import dbus
import dbus.mainloop.glib
import dbus.service
from gi.repository import GLib

APPEARANCE = "org.freedesktop.appearance"
SETTINGS = "org.freedesktop.portal.Settings"
START = {"light": (2, 0), "dark": (1, 0), "contrast": (0, 1), "dark-contrast": (1, 1),
         "garbage": (0, 0), "silent": (0, 0)}


class Settings(dbus.service.Object):
    def __init__(self, bus, mode):
        super().__init__(bus, "/org/freedesktop/portal/desktop")
        self.mode = mode
        scheme, contrast = START[mode]
        self.values = {"color-scheme": scheme, "contrast": contrast}

    @dbus.service.method(SETTINGS, in_signature="ss", out_signature="v",
                         async_callbacks=("reply", "error"))
    def Read(self, namespace, key, reply, error):
        if self.mode == "silent":
            return
        if self.mode == "garbage":
            reply(dbus.String("purple", variant_level=1))
            return
        if namespace != APPEARANCE or key not in self.values:
            error(dbus.exceptions.DBusException("no such key", name="org.freedesktop.portal.Error.NotFound"))
            return
        reply(dbus.UInt32(self.values[key], variant_level=1))

    @dbus.service.signal(SETTINGS, signature="ssv")
    def SettingChanged(self, namespace, key, value):
        pass

    @dbus.service.method("org.example.TestControl", in_signature="uu", out_signature="")
    def Set(self, scheme, contrast):
        self.mode = "light"
        self.values = {"color-scheme": int(scheme), "contrast": int(contrast)}
        for key, value in self.values.items():
            self.SettingChanged(APPEARANCE, key, dbus.UInt32(value))


def main():
    dbus.mainloop.glib.DBusGMainLoop(set_as_default=True)
    bus = dbus.SessionBus()
    name = dbus.service.BusName("org.freedesktop.portal.Desktop", bus)
    portal = Settings(bus, sys.argv[1])
    print("ready", flush=True)
    GLib.MainLoop().run()
    del name, portal


if __name__ == "__main__":
    main()
