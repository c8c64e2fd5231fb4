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
