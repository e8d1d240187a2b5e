#!/usr/bin/env bash
# gnome_settings.sh SCHEMA KEY VALUE
# Sets one of GNOME's settings, as the desktop's Settings and Tweaks do, in
# the session's own settings store (dconf, on the session's D-Bus, under its
# HOME), and reads it back from a second process, so that a setting a test
# relies on is known to be kept, not just accepted. VALUE is in GVariant
# text form, as gsettings takes it: true, 'appmenu:close', ['<Super>Up'].
#
#   gnome_settings.sh org.gnome.desktop.wm.preferences button-layout 'appmenu:minimize,maximize,close'
#   gnome_settings.sh org.gnome.desktop.wm.preferences visual-bell true
#
# Run it inside with-mutter.sh, or give the setting to with-mutter.sh's
# --set, which sets it before mutter starts so that mutter reads it at
# start-up.
set -uo pipefail
[ $# -eq 3 ] || { echo "usage: gnome_settings.sh SCHEMA KEY VALUE" >&2; exit 2; }
schema=$1 key=$2 value=$3
command -v gsettings >/dev/null || { echo "FAIL: gsettings is missing (./dev installs it)" >&2; exit 1; }
[ -n "${DBUS_SESSION_BUS_ADDRESS:-}" ] || { echo "FAIL: no session bus to keep GNOME's settings on" >&2; exit 1; }

# gsettings prints a value in its normal form for the key's type: put what
# was asked for in that form, to compare.
wanted=$(/usr/bin/python3 - "$schema" "$key" "$value" <<'PY'
import sys
from gi.repository import Gio, GLib
schema = Gio.SettingsSchemaSource.get_default().lookup(sys.argv[1], True)
value_type = schema.get_key(sys.argv[2]).get_value_type()
try:
    value = GLib.Variant.parse(value_type, sys.argv[3], None, None)
except GLib.Error:
    if not value_type.is_subtype_of(GLib.VariantType("s")):
        raise
    value = GLib.Variant("s", sys.argv[3])  # as gsettings takes a string without quotes
print(value.print_(True))
PY
) || { echo "FAIL: $value is not a value for $schema $key" >&2; exit 1; }

gsettings set "$schema" "$key" "$value" || { echo "FAIL: gsettings could not set $schema $key" >&2; exit 1; }
kept=$(gsettings get "$schema" "$key")
if [ "$kept" != "$wanted" ]; then
    echo "FAIL: $schema $key reads $kept, not $wanted: GNOME's settings are not kept" \
        "in this session (dconf-gsettings-backend missing, or dconf under another HOME?)" >&2
    exit 1
fi
echo "GNOME setting $schema $key = $kept"
