#!/bin/sh
# run_walk.sh PROGRAM WALKER
#
# Runs the accessibility walk as a screen reader would meet the program: a headless X
# display, a session bus with the desktop's accessibility bus on it, the program with its
# accessibility on, and the walk in the system's python with Debian's AT-SPI bindings. The
# program answers every question with its answer window, so that the walk meets it.
set -u
program=$1 walker=$2
if [ -z "${VEXO_WALK_SESSION:-}" ]; then
    VEXO_WALK_SESSION=1 exec dbus-run-session -- sh "$0" "$@"
fi

work=$(mktemp -d)
pids=""
finish() {
    for pid in $pids; do kill "$pid" 2>/dev/null; done
    rm -rf "$work"
}
trap finish EXIT

Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
pids="$!"
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$work/display")"
/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
pids="$! $pids"

mkdir -p "$work/config/vexo" "$work/student"
printf '[stuff]\nsavesettings=saved\nanswerwhenright=" 1"\nanswerwhenwrong=" 1"\n' >"$work/config/vexo/zuzevevez.ini"
cd "$work/student" || exit 1
XDG_CONFIG_HOME="$work/config" QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb "$program" 48101 >"$work/program.log" 2>&1 &
program_pid=$!
pids="$program_pid $pids"

/usr/bin/python3 "$walker" "$program_pid"
status=$?
[ $status -eq 0 ] || { echo "the program's output:"; cat "$work/program.log"; }
exit $status
