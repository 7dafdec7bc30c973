# shellcheck shell=bash
# What the fuzz runners share (sourced by tools/run_fuzzers.sh and tools/run_js_fuzzers.sh):
# each target's run, the caller's `run_target TARGET`, which leaves its verdict in
# $BUILD/logs/TARGET.verdict, AT_ONCE at a time; then every verdict printed and the
# targets that found something added to the caller's array `failed`.

run_targets() {
  local at_once=$1 running=0 target
  shift
  for target in "$@"; do
    rm -f "$BUILD/logs/$target.verdict"
    run_target "$target" &
    running=$((running + 1))
    if [[ $running -ge $at_once ]]; then
      wait -n || true
      running=$((running - 1))
    fi
  done
  wait
}

report_verdicts() {
  local target verdict
  for target in "$@"; do
    verdict="$BUILD/logs/$target.verdict"
    if [[ -f "$verdict" ]]; then cat "$verdict"; else echo "fuzz_$target: gave no verdict"; fi
    grep -q '^fuzz_[a-z_]*: [0-9?]* executions' "$verdict" 2>/dev/null || failed+=("$target")
  done
}
