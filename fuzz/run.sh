#!/usr/bin/env bash
# Runs every fuzz target (or the ones named) for FUZZ_SECONDS each, one after the
# other, on a corpus kept in the build folder and seeded by seed_corpus.
# Findings land in <build>/fuzz-findings/<target>/; the exit code is 1 when there are any.
set -euo pipefail
build=${1:?usage: fuzz/run.sh <build folder> [target...]}
shift
seconds=${FUZZ_SECONDS:-60}
# The readers take paths: keep the scratch files in memory where possible.
if [ -z "${TMPDIR:-}" ] && [ -d /dev/shm ]; then export TMPDIR=/dev/shm; fi
source_dir=$(cd "$(dirname "$0")/.." && pwd)
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  # The list has no line end, so read reports end of file even though it read the list.
  IFS=';' read -r -a targets < "$build/fuzz_targets.txt" || [ ${#targets[@]} -gt 0 ]
fi

"$build/fuzz/seed_corpus" "$build/fuzz-seeds" "$source_dir/share/templates/beispiel_buchungen.csv"
found=0
for target in "${targets[@]}"; do
  corpus="$build/fuzz-corpus/$target"
  findings="$build/fuzz-findings/$target"
  mkdir -p "$corpus" "$findings"
  echo "== $target: ${seconds}s"
  if ! "$build/fuzz/$target" -max_total_time="$seconds" -rss_limit_mb=1024 -malloc_limit_mb=1024 -timeout=10 \
       -max_len=16384 -print_final_stats=1 -artifact_prefix="$findings/" \
       "$corpus" "$build/fuzz-seeds/$target" 2>"$build/fuzz-$target.log"; then
    echo "   finding: see $build/fuzz-$target.log and $findings/"
    found=1
  fi
  grep -E "^stat::(number_of_executed_units|peak_rss_mb)|^#[0-9]+ *DONE" "$build/fuzz-$target.log" || true
done
exit $found
