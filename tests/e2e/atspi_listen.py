# Listens on the accessibility bus as a screen reader does and prints the events it hears, one a line:
# type|role|name|description (line breaks as " / "); "ready" once it listens. Stops after argv[1] seconds.
import sys

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

EVENTS = ["object:property-change:accessible-name", "object:property-change:accessible-description",
          "object:state-changed:selected"]


def flat(text):
    return (text or "").replace("\n", " / ")


def heard(event):
    try:
        source = event.source
        print("|".join([event.type, source.get_role_name(), flat(source.get_name()), flat(source.get_description())]),
              flush=True)
    except GLib.Error as error:
        print(event.type + "|?|" + error.message, flush=True)


listener = Atspi.EventListener.new(heard)
for kind in EVENTS:
    listener.register(kind)
print("ready", flush=True)
GLib.timeout_add_seconds(int(sys.argv[1]), Atspi.event_quit)
Atspi.event_main()
