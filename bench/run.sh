#!/usr/bin/env bash
# Generates the large book once and runs every benchmark on it.
set -euo pipefail
build=${1:-build}
data="$(dirname "$0")/data"
[ -f "$data/Gross_db.dat" ] || "$build/tools/make_large_book" "$data" Gross 100000
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
"$build/bench/bench_storage" "$data/Gross_db.dat"
[ -x "$build/bench/bench_grid_fill" ] && "$build/bench/bench_grid_fill"
[ -x "$build/bench/bench_overview" ] && "$build/bench/bench_overview" "$data/Gross_db.dat"
[ -x "$build/bench/bench_import_analysis" ] && "$build/bench/bench_import_analysis" "$data"
[ -x "$build/bench/bench_statistics" ] && "$build/bench/bench_statistics" "$data/Gross_db.dat"
[ -x "$build/bench/bench_balances" ] && "$build/bench/bench_balances" "$data/Gross_db.dat"
[ -x "$build/bench/bench_search_export" ] && "$build/bench/bench_search_export" "$data/Gross_db.dat"
[ -x "$build/bench/bench_rewrites" ] && "$build/bench/bench_rewrites" "$data/Gross_db.dat"
[ -x "$build/bench/bench_overviews" ] && "$build/bench/bench_overviews" "$data/Gross_db.dat"
[ -x "$build/bench/bench_startup" ] && "$build/bench/bench_startup" "$data/Gross_db.dat"
[ -x "$build/bench/bench_clicks" ] && "$build/bench/bench_clicks" "$data/Gross_db.dat"

# zlv8 itself, exec until its main window is painted: offscreen, then on an X display of
# its own as a user's desktop session has it: Xvfb, a small window manager and a session
# bus. (Without a bus, Qt's accessibility bridge has libdbus try to launch one at every
# start: a fork of the program and a search of the PATH, which no desktop user pays.)
zlv8="$build/lib/Zelvora-Haushaltsbuch/zlv8"
QT_QPA_PLATFORM=offscreen "$build/bench/bench_zlv8_start" "$zlv8" "$data/Gross_db.dat"
# The exit and the next start after a save (goal: within 1.2 times the previous version, run in turns with it).
[ -x "$build/bench/bench_save_restart" ] && QT_QPA_PLATFORM=offscreen "$build/bench/bench_save_restart" "$zlv8" "$data/Gross_db.dat"
if command -v Xvfb >/dev/null; then
  anzeige=$(mktemp)
  Xvfb -displayfd 3 -screen 0 1366x768x24 -nolisten tcp 3>"$anzeige" 2>/dev/null &
  xvfb=$!
  for _ in $(seq 100); do [ -s "$anzeige" ] && break; sleep 0.05; done
  export DISPLAY=":$(cat "$anzeige")"
  rm -f "$anzeige"
  wm=
  if command -v openbox >/dev/null; then
    openbox >/dev/null 2>&1 &
    wm=$!
    sleep 0.5
  else
    echo "zlv8 start on X: no window manager (openbox) found, measured without one"
  fi
  bus=
  if command -v dbus-daemon >/dev/null; then
    { read -r DBUS_SESSION_BUS_ADDRESS; read -r bus; } < <(dbus-daemon --session --fork --print-address=1 --print-pid=1 2>/dev/null)
    export DBUS_SESSION_BUS_ADDRESS
  else
    unset DBUS_SESSION_BUS_ADDRESS
    echo "zlv8 start on X: no session bus (dbus-daemon) found, measured without one"
  fi
  QT_QPA_PLATFORM=xcb "$build/bench/bench_zlv8_start" "$zlv8" "$data/Gross_db.dat" || true
  [ -n "$bus" ] && kill "$bus"
  [ -n "$wm" ] && kill "$wm"
  kill "$xvfb"
  wait 2>/dev/null || true
else
  echo "zlv8 start on X: skipped, Xvfb is not installed (goal: median <= 150 ms on X)"
fi
