#!/usr/bin/env bash
# Builds every fuzz target with clang (libFuzzer, ASan, UBSan) in build-fuzz and runs
# each for SECONDS on a copy of its seed corpus. Fails on any crash, hang, leak or
# undefined behaviour; prints the executions of each target. Then the page's JavaScript
# targets, for SECONDS each too (tools/run_js_fuzzers.sh).
#
#   tools/run_fuzzers.sh SECONDS [TARGET...]     (targets: level_file title_picture tune demo command_line settings editor editor_saves share_code run_code
#                                                 user_dirs recovery proof_replay bests, page_parameters page_settings page_stored_files serve_request)
#
# JOBS (default: every core) is how many compile jobs build them and how many targets
# run at once.
#
# Findings are left in build-fuzz/findings/<target>/ (crash-*, timeout-*, leak-*), the
# full log of each run in build-fuzz/logs/<target>.log.
set -euo pipefail

readonly SECONDS_EACH="${1:?usage: tools/run_fuzzers.sh SECONDS [TARGET...]}"
shift
readonly ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
readonly BUILD="${WENDLE_FUZZ_BUILD:-$ROOT/build-fuzz}"
readonly ALL_TARGETS=(level_file title_picture tune demo command_line settings editor editor_saves share_code
  run_code user_dirs recovery proof_replay bests)
readonly JOBS="${JOBS:-$(nproc)}"
export JOBS  # the JavaScript targets' runner takes it too
readonly HANG_SECONDS=5
readonly RSS_LIMIT_MB=2048
readonly MAX_INPUT_BYTES=8192   # seeds are small; large inputs only slow the search
source "$ROOT/tools/fuzz_runs.sh"

if [[ ! "$SECONDS_EACH" =~ ^[0-9]+$ ]]; then
  echo "run_fuzzers: SECONDS must be a whole number, not '$SECONDS_EACH'" >&2
  exit 2
fi
if [[ ! "$JOBS" =~ ^[0-9]+$ ]] || [[ "$JOBS" -lt 1 ]]; then
  echo "run_fuzzers: JOBS must be a whole number from 1, not '$JOBS'" >&2
  exit 2
fi
readonly JS_TARGETS=(page_parameters page_settings page_stored_files page_best_runs serve_request)
targets=()
js_targets=()
for target in "$@"; do
  if [[ " ${JS_TARGETS[*]} " == *" $target "* ]]; then js_targets+=("$target"); else targets+=("$target"); fi
done
if [[ $# -eq 0 ]]; then
  targets=("${ALL_TARGETS[@]}")
  js_targets=("${JS_TARGETS[@]}")
fi

failed=()
if [[ ${#targets[@]} -gt 0 ]]; then
# Line tables are enough for the reports' stack traces, and much quicker to build; so are
# unity batches (the files built without coverage counters stay out of them, each alone).
generator=()
if command -v ninja >/dev/null; then generator=(-G Ninja); fi
cmake -S "$ROOT" -B "$BUILD" "${generator[@]}" -DWENDLE_FUZZ=ON -DCMAKE_C_COMPILER="${CC:-clang}" -DCMAKE_CXX_COMPILER="${CXX:-clang++}" \
  "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG" "-DCMAKE_C_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG" \
  -DCMAKE_UNITY_BUILD=ON >/dev/null
cmake --build "$BUILD" -j"$JOBS" >/dev/null

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:${ASAN_OPTIONS:-}"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:${UBSAN_OPTIONS:-}"

# One target's run; its verdict goes to $BUILD/logs/<target>.verdict, and it fails when
# the target found something.
run_target() {
  local target=$1
  local binary="$BUILD/fuzz_$target" seeds="$ROOT/fuzz/corpus/$target"
  local work="$BUILD/work/$target" findings="$BUILD/findings/$target" log="$BUILD/logs/$target.log"
  local verdict="$BUILD/logs/$target.verdict" status=0 runs
  rm -rf "$work"
  mkdir -p "$work" "$findings" "$(dirname "$log")"
  cp -r "$seeds/." "$work/"
  "$binary" "$work" -max_total_time="$SECONDS_EACH" -timeout="$HANG_SECONDS" -rss_limit_mb="$RSS_LIMIT_MB" \
    -max_len="$MAX_INPUT_BYTES" -artifact_prefix="$findings/" -print_final_stats=1 >"$log" 2>&1 || status=$?
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  if [[ $status -ne 0 ]] || grep -qE '^(==[0-9]+==ERROR|SUMMARY: |.*runtime error:)' "$log"; then
    { echo "fuzz_$target: FAILED after ${runs:-?} executions (status $status); see $log and $findings"
      grep -E 'ERROR|runtime error|SUMMARY|Test unit written' "$log" | head -5 | sed 's/^/  /'; } >"$verdict"
    return 1
  fi
  echo "fuzz_$target: ${runs:-?} executions in ${SECONDS_EACH} s, no findings" >"$verdict"
}

for target in "${targets[@]}"; do
  [[ -x "$BUILD/fuzz_$target" && -d "$ROOT/fuzz/corpus/$target" ]] || { echo "run_fuzzers: no target '$target'" >&2; exit 2; }
done

# Each target is one single-threaded process: JOBS of them run at once.
run_targets "$JOBS" "${targets[@]}"
report_verdicts "${targets[@]}"
fi

if [[ ${#js_targets[@]} -gt 0 ]]; then
  bash "$ROOT/tools/run_js_fuzzers.sh" "$SECONDS_EACH" "$BUILD" "${js_targets[@]}" || failed+=(javascript)
fi

if [[ ${#failed[@]} -gt 0 ]]; then
  echo "run_fuzzers: findings in ${failed[*]}" >&2
  exit 1
fi
