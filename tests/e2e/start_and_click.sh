#!/usr/bin/env bash
# Starts the real program on a virtual X server, clicks the menu's first module button with
# real X events and checks that the window then shows the first page of the Sun module.
# Usage: start_and_click.sh path/to/velundra
set -euo pipefail
program=$1
work=$(mktemp -d)
cleanup() {
  [ -n "${app:-}" ] && kill "$app" 2>/dev/null || true
  [ -n "${xvfb:-}" ] && kill "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
export DISPLAY=":$(cat "$work/display")"
unset QT_QPA_PLATFORM

"$program" >"$work/app.log" 2>&1 &
app=$!

find_window() {
  for _ in $(seq 100); do
    if w=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1) && [ -n "$w" ]; then
      echo "$w"
      return 0
    fi
    sleep 0.1
  done
  echo "no window titled '$1'" >&2
  cat "$work/app.log" >&2
  return 1
}

menu=$(find_window "Menu ")
eval "$(xdotool getwindowgeometry --shell "$menu")"
echo "menu window: ${WIDTH}x${HEIGHT} at $X,$Y"

# Waits until the window titled $1 has a width that satisfies the test $2 (e.g. "-lt 1280").
wait_width() {
  for _ in $(seq 30); do
    if w=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1) && [ -n "$w" ]; then
      eval "$(xdotool getwindowgeometry --shell "$w")"
      # shellcheck disable=SC2086
      if [ "$WIDTH" $2 ]; then
        echo "$w"
        return 0
      fi
    fi
    sleep 0.1
  done
  return 1
}

# The screen point of a page point, in the window measured last ($WIDTH, $HEIGHT, $X, $Y):
# the page is scaled uniformly and centred.
screen_point() {
  awk -v w="$WIDTH" -v h="$HEIGHT" -v x="$X" -v y="$Y" -v px="$1" -v py="$2" 'BEGIN {
    s = w / 800; if (h / 553 < s) s = h / 553;
    printf "%d %d\n", x + (w - 800 * s) / 2 + px * s, y + (h - 553 * s) / 2 + py * s }'
}

# Presses F11 on the window titled $1 until its width satisfies $2: a key pressed while a
# new native window is still being mapped may be lost, so it is pressed again.
press_f11_until() {
  for _ in 1 2 3; do
    w=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1)
    xdotool windowfocus --sync "$w" 2>/dev/null || true
    xdotool key F11
    wait_width "$1" "$2" && return 0
  done
  return 1
}

# F11 leaves full screen for a window of the page's size, and comes back.
windowed=$(press_f11_until "Menu " "-lt 1280") || { echo "F11 did not leave full screen" >&2; exit 1; }
eval "$(xdotool getwindowgeometry --shell "$windowed")"
echo "after F11: ${WIDTH}x${HEIGHT}"
menu=$(press_f11_until "Menu " "-eq 1280") || { echo "F11 did not come back to full screen" >&2; exit 1; }
eval "$(xdotool getwindowgeometry --shell "$menu")"
echo "after F11 again: ${WIDTH}x${HEIGHT}"
# The page is scaled uniformly and centred: find the first module button (616,280 97x33).
read -r bx by < <(screen_point $((616 + 48)) $((280 + 16)))
sleep 0.3
xdotool mousemove --sync "$bx" "$by" click 1
find_window "SOLEIL_1" >/dev/null
echo "clicked the Sun module at $bx,$by: SOLEIL_1 is shown"

# MENU, then the close button of the menu, end the program.
read -r mx my < <(screen_point $((448 + 52)) $((496 + 20)))
xdotool mousemove --sync "$mx" "$my" click 1
find_window "Menu " >/dev/null
read -r fx fy < <(screen_point $((616 + 48)) $((472 + 16)))
sleep 0.3
xdotool mousemove --sync "$fx" "$fy" click 1
for _ in $(seq 100); do kill -0 "$app" 2>/dev/null || break; sleep 0.05; done
if kill -0 "$app" 2>/dev/null; then
  echo "the program did not end after Fermer" >&2
  exit 1
fi
status=0; wait "$app" || status=$?
[ "$status" -eq 0 ] || { echo "the program ended with status $status" >&2; cat "$work/app.log" >&2; exit 1; }
app=
echo "Fermer ended the program"
