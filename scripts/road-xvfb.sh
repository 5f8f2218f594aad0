#!/usr/bin/env bash
# The adviser's road typed by hand-like input, run by hand (not part of the test command): starts
# Taxora7 on a fresh installation folder under Xvfb with a real window manager (openbox), types
# and clicks with xdotool as a user does (first start, a company with accents, its forms, a 303
# typed, its reports) and grabs the whole screen after each step into the folder it names.
#
#   scripts/road-xvfb.sh [folder]        (after scripts/build.sh; the build folder is build/ or
#                                         TAXORA_BUILD_DIR; needs xvfb, openbox and xdotool)
#
# Each step waits a fixed pause for the program to answer: this is a look at the screen, not a test.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${TAXORA_BUILD_DIR:-$root/build}"
out="${1:-${TMPDIR:-/tmp}/taxora-road-$(date +%Y%m%d-%H%M%S)}"
program="$build/apps/Taxora7"
grab="$build/tests/taxora_grabscreen"
for tool in Xvfb openbox xdotool; do
  command -v "$tool" >/dev/null || { echo "road-xvfb: $tool is missing (scripts/install-deps.sh)" >&2; exit 1; }
done
[ -x "$program/Taxora7" ] && [ -x "$grab" ] || { echo "road-xvfb: build Taxora7 and taxora_grabscreen first" >&2; exit 1; }
mkdir -p "$out"

# A fresh installation: the shipped files of the build linked in, no database yet.
install="$(mktemp -d "${TMPDIR:-/tmp}/taxora-road-root.XXXXXX")"
for entry in "$program"/*; do
  case "$(basename "$entry")" in
    CMakeFiles | *_autogen | *.a | *_tests | cmake_install.cmake | CTestTestfile.cmake) ;;
    NN2018) cp -r "$entry" "$install/" ;;
    *) ln -s "$entry" "$install/" ;;
  esac
done

display=":$((90 + RANDOM % 100))"
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$install"
}
trap cleanup EXIT
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >"$out/xvfb.log" 2>&1 &
pids=("$!" "${pids[@]}")
export DISPLAY="$display"
for _ in $(seq 50); do xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.2; done
openbox >"$out/openbox.log" 2>&1 &
pids=("$!" "${pids[@]}")
sleep 1
(cd "$install" && TAXORA_ROOT="$install" LC_ALL=C.UTF-8 QT_QPA_PLATFORM=xcb exec "$install/Taxora7") \
  >"$out/taxora7.log" 2>&1 &
pids=("$!" "${pids[@]}")

n=0
shot() {
  n=$((n + 1))
  local file
  file="$(printf '%s/%02d-%s.png' "$out" "$n" "$1")"
  "$grab" "$file" 2>/dev/null
  echo "$file"
}
keys() { xdotool key --delay 120 "$@"; }
typed() { xdotool type --delay 60 "$1"; }
# A click at a point of the 1280x1024 screen.
click() { xdotool mousemove "$1" "$2" click 1; sleep 0.5; }
pause() { sleep "${1:-2}"; }

pause 8
shot first-start-password
typed "clave1"; keys Tab; typed "clave1"; keys Return
pause 8
shot company-selection
# Year 2018, company 1: created, its initial data asked.
keys shift+Tab; typed "2018"; keys Tab; typed "1"; keys Return Return
pause 10
shot initial-data
typed "Ejercicio 2018"; keys Tab Tab; typed "Asesoría Núñez"; keys End
pause 3
shot initial-data-stored
keys Escape
pause 2

# The companies window (F5): company 1 typed with accents, its NIF, stored with End.
keys F5
pause 4
typed "1"; keys Return
pause 2
typed "Distribuciones Ñandú, S.L."; keys Tab
typed "Begoña Ibáñez"; keys Tab
typed "C/ Añón, 3"; keys Tab
typed "50001 Zaragoza"
click 535 446; typed "DISTRIBUCIONES ÑANDÚ SL"
click 411 472; typed "B12345674"; keys Tab
pause 1
shot company-typed
keys End
pause 3
# Its forms tab: the 303 quarterly, filed electronically, paid in cash (each cell and "Marcar").
click 371 142
pause 2
for column in 753 969 1041; do click "$column" 458; pause 1; click 328 999; pause 1; done
pause 1
shot company-forms
keys End
pause 2
keys Escape
pause 2

# The 303 (F11) of company 1: a base of 10,000.00 at 21 % typed into [01] and [02], stored.
keys F11
pause 5
shot model-303-opened
typed "1"; keys Tab
pause 3
shot model-303-company
click 432 250; typed "10000"; keys Tab; typed "21"; keys Tab
pause 1
shot model-303-typed
keys End
pause 3
shot model-303-stored
# Its reports (F4): the draft, the agency's file and the printed form are listed there.
keys F4
pause 5
shot model-303-reports
keys Escape
pause 2
shot end
echo "road-xvfb: screenshots in $out"
