#!/usr/bin/env bash
# Runs a test program on a virtual X server with an assistive technology bus of its own, as on
# the desktop of a pupil who uses a screen reader: Qt turns accessibility on, and sends its
# accessibility events, only when such a bus is there. A test that skips here fails.
# Usage: with_reader_bus.sh program [test arguments...]
# Exits 77 (skipped) when the bus or the X server is not installed.
set -euo pipefail

launcher=/usr/libexec/at-spi-bus-launcher
if [ "${1:-}" != --inside ]; then
  for tool in dbus-run-session dbus-send Xvfb; do
    command -v "$tool" >/dev/null || { echo "$tool is not installed: skipped"; exit 77; }
  done
  [ -x "$launcher" ] || { echo "$launcher is not installed (at-spi2-core): skipped"; exit 77; }
  exec dbus-run-session -- "$0" --inside "$@"
fi
shift

work=$(mktemp -d)
cleanup() {
  [ -n "${bus:-}" ] && kill "$bus" 2>/dev/null || true
  [ -n "${xvfb:-}" ] && kill "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# The bus's socket lies in the runtime folder (in ~/.cache without one): one of this run's
# own, so that runs side by side, or a desktop's own bus, never meet.
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
"$launcher" >"$work/bus.log" 2>&1 &
bus=$!
registered() {
  dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q "boolean true"
}
for _ in $(seq 100); do registered && break; sleep 0.05; done
registered || { echo "the assistive technology bus did not start" >&2; cat "$work/bus.log" >&2; exit 1; }

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
export DISPLAY=":$(cat "$work/display")"
export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

status=0
"$@" >"$work/out.log" 2>&1 || status=$?
cat "$work/out.log"
if grep -q '^SKIP' "$work/out.log"; then
  echo "a test skipped with an assistive technology bus there" >&2
  exit 1
fi
exit "$status"
