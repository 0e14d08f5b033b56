#!/bin/sh
# portal_scheme.sh SCHEME_PROBE FAKE_PORTAL
#
# The colour scheme as the desktop's portal gives it, read over a session bus of this
# test's own: a stand-in portal that prefers dark, one that prefers light, one without a
# preference (the palette decides: light, headless), and no portal at all.
set -u
probe=$1 portal=$2
if [ -z "${VEXO_PORTAL_SESSION:-}" ]; then
    VEXO_PORTAL_SESSION=1 exec dbus-run-session -- sh "$0" "$@"
fi

work=$(mktemp -d)
portal_pid=""
finish() {
    [ -n "$portal_pid" ] && kill "$portal_pid" 2>/dev/null
    rm -rf "$work"
}
trap finish EXIT

ask() { # ask EXPECTED WHY
    found=$(QT_QPA_PLATFORM=offscreen "$probe") || { echo "FAIL: asking took too long ($2)"; exit 1; }
    [ "$found" = "$1" ] || { echo "FAIL: expected $1, found $found ($2)"; exit 1; }
}

ask light "no portal on the bus"
for case in "1 dark" "2 light" "0 light"; do
    set -- $case
    rm -f "$work/ready"
    /usr/bin/python3 "$portal" "$1" "$work/ready" &
    portal_pid=$!
    for _ in $(seq 50); do [ -s "$work/ready" ] && break; sleep 0.1; done
    [ -s "$work/ready" ] || { echo "FAIL: the stand-in portal did not start"; exit 1; }
    ask "$2" "the portal answers $1"
    kill "$portal_pid"; wait "$portal_pid" 2>/dev/null; portal_pid=""
done
echo "the desktop portal's colour scheme is read: dark, light, no preference and no portal"
