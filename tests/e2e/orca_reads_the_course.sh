#!/usr/bin/env bash
# Follows the first three pages of the Sun module and the first page of each other module with
# the keyboard only and the Orca screen reader listening, as a pupil who does not look at the
# screen would, and checks what Orca said in its debug log ("SPEECH OUTPUT: '...'"): each
# page's caption and lesson when it opens, before the focused control; the text revealed after
# an animation; every line of a right and of a wrong answer's feedback, in order, and the
# question it reveals, before the control that takes the focus next; where the keyboard pointer
# stands on a page answered by pressing its drawing; nothing said twice.
# Speech itself is off: the log records what Orca would say, with no synthesizer or sound.
# Usage: orca_reads_the_course.sh path/to/velundra
# Exits 77 (skipped) when Orca, the assistive technology bus or the X server is not installed.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
if [ "${1:-}" != --with-reader ]; then
  command -v orca >/dev/null || { echo "orca is not installed: skipped"; exit 77; }
  command -v xdotool >/dev/null || { echo "xdotool is not installed: skipped"; exit 77; }
  exec "$here/with_reader_bus.sh" "$0" --with-reader "$@"
fi
program=$2

work=$(mktemp -d)
cleanup() {
  [ -n "${app:-}" ] && kill "$app" 2>/dev/null || true
  [ -n "${reader:-}" ] && kill "$reader" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# A home of its own, whose settings turn speech off.
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_DATA_HOME=$work/home/.local/share
mkdir -p "$XDG_DATA_HOME/orca"
cat >"$XDG_DATA_HOME/orca/user-settings.conf" <<'EOF'
{"general": {"enableSpeech": false}, "pronunciations": {}, "keybindings": {},
 "profiles": {"default": {"profile": ["Default", "default"], "enableSpeech": false}}}
EOF
# Orca runs once per user: a screen reader already running is never replaced (its --replace
# would end the pupil's or the developer's own), and the run is skipped.
if pgrep -u "$(id -u)" -x orca >/dev/null; then
  echo "Orca is already running for this user: skipped"
  exit 77
fi
log=$work/orca.log
orca --debug-file="$log" >"$work/orca.out" 2>&1 &
reader=$!
for _ in $(seq 200); do grep -qa "Startup complete" "$log" 2>/dev/null && break; sleep 0.1; done
grep -qa "Startup complete" "$log" 2>/dev/null || { echo "Orca did not start" >&2; cat "$work/orca.out" >&2; exit 1; }

unset QT_QPA_PLATFORM

said() { grep -a "SPEECH OUTPUT: '" "$log" | sed -e "s/^.*SPEECH OUTPUT: '//" -e "s/'[ ]*{.*\$//" | grep -v "shift \$"; }

# Waits until Orca has said a text containing $1 ($2 times, if given). Orca writes its log in
# blocks: a Shift press, which the page ignores, makes it write more.
wait_said() {
  local n
  for _ in $(seq 120); do
    n=$(said | grep -cF -- "$1") || true
    [ "$n" -ge "${2:-1}" ] && return 0
    xdotool key shift 2>/dev/null || true
    sleep 0.25
  done
  echo "Orca never said: $1" >&2
  said >&2
  exit 1
}

# Starts the course and waits until Orca has seen its menu window come (the $1-th time).
start_course() {
  "$program" >"$work/app.log" 2>&1 &
  app=$!
  local menu=
  for _ in $(seq 100); do
    menu=$(xdotool search --onlyvisible --name "^Menu \$" 2>/dev/null | head -n 1) && [ -n "$menu" ] && break
    sleep 0.1
  done
  [ -n "$menu" ] || { echo "no menu window" >&2; cat "$work/app.log" >&2; exit 1; }
  local n tries
  # A window focused while it is still being mapped may never become active: it is focused
  # again now and then until Orca sees it activated.
  for tries in $(seq 240); do
    ((tries % 20 == 1)) && { xdotool windowfocus --sync "$menu" 2>/dev/null || true; }
    n=$(grep -ac "window:activate for \[filler | Menu" "$log") || true
    [ "$n" -ge "$1" ] && return 0
    xdotool key shift 2>/dev/null || true
    sleep 0.25
  done
  echo "Orca never saw the menu window" >&2
  exit 1
}

end_course() {
  kill "$app"
  wait "$app" 2>/dev/null || true
  app=
}

start_course 1
# The menu's first Tab reaches its text, the second the Sun module's button.
xdotool key Tab
xdotool key Tab
wait_said "Le soleil push button"
xdotool key Return
wait_said "SUIVANT push button"
xdotool key Return
wait_said "Suite push button"
# Suite starts the animation; the photo's text and the question appear at its end, with the
# focus on the first answer. The third answer is wrong.
xdotool key Return
wait_said "un cercle"
xdotool key Down
wait_said "un arc"
xdotool key Down
wait_said "un segment"
xdotool key space
wait_said "La bonne réponse est la deuxième."
wait_said "SUIVANT push button" 2
# Soleil 3 is answered by pressing the pole star on the drawing: from the keyboard, the arrows
# move the pointer from where the page starts it (188,124) onto the star (175-185, 95-105).
xdotool key Return
wait_said "notification Soleil_3."
xdotool key Left
wait_said "Pointeur à"
xdotool key Left Left Left Left shift+Up shift+Up
xdotool key Return
wait_said "C'EST EXACT"
end_course

# The first page of each other module, opened from the menu's module buttons, which Tab
# reaches one after the other: its caption and its lesson, before the focused control; then a
# right and a wrong answer, each with the question it reveals.
# caption|a sentence of its lesson|what Orca says of the control the focus lands on
modules=("Jour_1|Le jour, la nuit, les saisons : tout cela te semble sans doute bien connu.|not selected radio button"
  "Lune_1|Il faut d'abord observer ; on interprétera ensuite.|not selected radio button"
  "planète_1|En plus du Soleil et de la Lune, d'autres astres se déplacent lentement parmi les étoiles|Début push button")
buttons=("Le jour et la nuit" "La lune" "Les planètes")
open_module() {
  start_course $(($1 + 2))
  for _ in $(seq $(($1 + 3))); do xdotool key Tab; done
  wait_said "${buttons[$1]} push button"
  IFS='|' read -r caption _ focus <<<"${modules[$1]}"
  before=$(said | grep -cF -- "$focus") || true
  xdotool key Return
  wait_said "notification $caption."
  wait_said "$focus" $((before + 1))
}

# Jour 1: Moscou "oui" and Sidney "non" are right; Vienne and Montréal "non" is wrong.
open_module 0
xdotool key space
wait_said "à Sidney ? panel"
xdotool key Down space
wait_said "C'est exact."
wait_said "Vienne et à Montréal"
xdotool key Down space
wait_said "NON, ta réponse est fausse. On y reviendra."
end_course

# Lune 1: "deux mois environ" is wrong; 27 days is right.
open_module 1
xdotool key Down space
wait_said "Non ! de même que le soleil est à l'origine de l'idée d'année"
wait_said "27"
xdotool key space
wait_said "C'est bien."
end_course

# Planète 1: after the trail is drawn, "mars" is not an inferior planet; "venus" is one.
open_module 2
xdotool key Return
wait_said "on dit que la planète rétrograde"
xdotool type --delay 50 mars
xdotool key Return
wait_said "Non, mars n'est pas une planète inférieure. Recommence !"
xdotool type --delay 50 venus
xdotool key Return
wait_said "Vénus est une planète inférieure. Nomme la seconde."
end_course

# One more event, so that everything said so far is in the log.
xdotool key shift
kill "$reader"
wait "$reader" 2>/dev/null || true
reader=

said >"$work/said"
echo "Orca said:"
sed 's/^/  /' "$work/said"

failures=0
# Checks that these texts were said in this order, each after the end of the one before.
in_order() {
  local rest text
  rest=$(cat "$work/said")
  for text in "$@"; do
    case "$rest" in
      *"$text"*) rest=${rest#*"$text"} ;;
      *)
        echo "FAIL: not said in order: $text (in: $*)" >&2
        failures=$((failures + 1))
        return ;;
    esac
  done
  echo "ok: $1 ... ${*: -1}"
}

# Soleil 1 opens with its caption, its lesson and its information, then the focused button.
in_order "SOLEIL_1." "Autrefois, les étoiles faisaient partie de la vie de tous les jours." "SUIVANT push button"
grep -qF "Quand un bouton apparaît tu dois cliquer dessus pour avancer" "$work/said" \
  || { echo "FAIL: the information of the module's first page was not said" >&2; failures=$((failures + 1)); }
# Soleil 2: its lesson, read as sentences across the memo's rows, then Suite.
in_order "SOLEIL_2. Il fait nuit, il n'y a aucun nuage et rien ne nous cache la vue." "Suite push button"
# The texts the animation reveals, then the question's first answer.
in_order "Suite push button" "Voici une photo du ciel prise avec une longue pose pendant l'observation." \
  "Pendant la nuit, des étoiles se couchent" "un cercle"
# The wrong answer's feedback, line by line, then the button the focus moves to.
in_order "un segment" "NON, regarde à nouveau la photo," "la durée de pose étant plus longue." \
  "La bonne réponse est la deuxième." "SUIVANT push button"
# Soleil 3: its question, where the pointer stands once moved, the right answer's feedback
# and the next question the answer reveals.
in_order "Soleil_3. Une des étoile photographiées est l'étoile polaire." \
  "La photo du ciel à longue pose" \
  "Pointeur à 5 dixièmes depuis la gauche, 4 dixièmes depuis le haut." "C'EST EXACT" \
  "Une des étoiles observées est apparue au dessus de l'horizon"
for m in "${modules[@]}"; do
  IFS='|' read -r caption lesson focus <<<"$m"
  in_order "notification $caption." "$lesson" "$focus"
done
# Each answer's feedback, then the question it revealed, before the control the focus takes.
in_order "notification Jour_1." "à Sidney ? panel" "C'est exact." "A Paris le" "Vienne et à Montréal" \
  "NON, ta réponse est fausse. On y reviendra." "Oran et à Accra"
in_order "notification Lune_1." "Non ! de même que le soleil est à l'origine de l'idée d'année" \
  "Quel est le nombre de jours nécessaires à cette révolution" "27" \
  "C'est bien." "Cette période, appelée période SIDERALE de la lune" "SUIVANT push button"
in_order "notification planète_1." "on dit que la planète rétrograde" \
  "Non, mars n'est pas une planète inférieure. Recommence !" \
  "Vénus est une planète inférieure. Nomme la seconde."
# Nothing the course announced was said twice.
repeated=$(grep "^notification " "$work/said" | sort | uniq -d)
if [ -n "$repeated" ]; then
  echo "FAIL: said twice: $repeated" >&2
  failures=$((failures + 1))
fi
[ "$failures" -eq 0 ] || exit 1
echo "Orca read the pages, the revealed texts, the pointer and the feedback"
