#!/usr/bin/env bash
# The adviser's road typed by hand-like input, run by hand (not part of the test command): starts
# Taxora7 on a fresh installation folder under Xvfb with a real window manager (openbox), types
# and clicks with xdotool as a user does (first start, a company with accents, its forms, a 303
# typed, its draft previewed and exported to PDF, its agency file, its printed form) and grabs the
# whole screen after each step into the folder it names; the PDF and the agency's files it wrote
# are kept there too.
#
#   scripts/road-xvfb.sh [folder]        (after scripts/build.sh; the build folder is build/ or
#                                         TAXORA_BUILD_DIR; needs xvfb, openbox and xdotool)
#
# Each step waits a fixed pause for the program to answer: this is a look at the screen, not a test.
set -euo pipefail
# The accented letters of the road are split one by one.
export LC_ALL=C.UTF-8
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
# xdotool types a letter the keymap lacks on a spare key with no Shift, so the display sends a
# capital Ñ or Ú as its small letter (xev sees "ntilde" too): capitals go as Shift and the letter.
typed() {
  local text="$1" run="" ch sym i
  for ((i = 0; i < ${#text}; i++)); do
    ch="${text:i:1}"
    case "$ch" in
      Ñ) sym=Ntilde ;; Á) sym=Aacute ;; É) sym=Eacute ;; Í) sym=Iacute ;; Ó) sym=Oacute ;;
      Ú) sym=Uacute ;; Ü) sym=Udiaeresis ;; Ç) sym=Ccedilla ;; *) sym="" ;;
    esac
    if [ -z "$sym" ]; then run+="$ch"; continue; fi
    [ -n "$run" ] && xdotool type --delay 60 "$run"
    run=""
    xdotool key --delay 60 "shift+$sym"
  done
  [ -n "$run" ] && xdotool type --delay 60 "$run"
  return 0
}
# A click at a point of the 1280x1024 screen.
click() { xdotool mousemove "$1" "$2" click 1; sleep 0.5; }
pause() { sleep "${1:-2}"; }
# The agency's files the last run wrote in the filing folder, kept beside the screenshots.
keep() {
  local file
  while IFS= read -r file; do cp "$file" "$out/$1-$(basename "$file")"; rm -f "$file"; done \
    < <(find "$install" -iname '303*.txt' 2>/dev/null)
}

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
# What the agency's file asks of a legal person: its telephone, fiscal address and representative.
click 460 330; typed "976000000"
click 535 576; typed "Avda. de Aragón, 12"
click 535 602; typed "50001 Zaragoza"
click 1104 446; typed "Ibáñez Gil, Ángel"
click 1020 498; typed "12345678Z"; keys Tab
pause 1
shot company-typed
keys End
pause 3
# Its forms tab: the 303 quarterly (a click on its cell, then "Marcar"). Marking the period
# proposes the electronic filing and, with no bank account, payment in cash; the printed form is
# marked besides, the same way (marking a proposed cell again would take its mark off).
click 371 142
pause 2
for column in 753 896; do click "$column" 458; pause 1; click 328 999; pause 1; done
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
# The company is taken with Intro, as the window asks (Tab leaves the number unread).
typed "1"; keys Return
pause 3
shot model-303-company
click 432 250; typed "10000"; keys Tab; typed "21"; keys Tab
# Its presentation date: the agency's file and the printed form take the returns presented then.
click 1087 495; typed "200119"; keys Tab
pause 1
shot model-303-typed
keys End
pause 3
shot model-303-stored
# The window emptied with its accept button, then F4: the 303's reports (its draft, its file, its
# printed form).
click 1188 1003
pause 2
keys F4
pause 5
shot model-303-reports
# Row 1, the draft: its company typed, run to the preview (the run button takes the focus with the
# first click and runs with the second), then exported to PDF with F4.
click 387 925; typed "1"; keys Tab
pause 1
shot draft-questions
click 1188 1003
pause 1
click 1188 1003
pause 5
shot draft-preview
keys Escape
pause 2
keys F4
pause 3
shot draft-export
typed "$out/borrador-303.pdf"; keys Return
pause 3
shot draft-exported
# Row 3, the agency's file: the company and the presentation date typed, the run button
# focused with a click and the file recorded with FIN.
click 414 227
pause 2
click 387 788; typed "1"; keys Tab
click 405 816; typed "200119"; keys Tab
pause 1
shot file-questions
click 1188 1003
pause 1
click 1154 1003
pause 5
shot file-recorded
keep fichero
# Row 2, the printed form: the company typed, run as the file was.
click 414 207
pause 2
click 387 925; typed "1"; keys Tab
pause 1
shot printed-questions
click 1188 1003
pause 1
click 1154 1003
pause 5
shot printed-run
keys Return
pause 2
keep impreso
shot end
echo "road-xvfb: screenshots in $out"
