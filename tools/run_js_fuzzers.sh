#!/usr/bin/env bash
# Runs the page's JavaScript fuzz targets (fuzz/js/fuzz_<target>.js, a Node fuzzer from
# npm installed under BUILD) for SECONDS each on a copy of their seed corpus. A target
# fails on an uncaught exception (the targets throw where a reader breaks its promise)
# or a worker that dies; one that runs its whole time found nothing.
#
#   tools/run_js_fuzzers.sh SECONDS BUILD [TARGET...]   (targets: page_parameters page_settings page_stored_files page_best_runs serve_request)
#
# Findings are left in BUILD/findings/<target>/ (crash-*), each run's log in BUILD/logs/<target>.log.
set -euo pipefail

readonly SECONDS_EACH="${1:?usage: tools/run_js_fuzzers.sh SECONDS BUILD [TARGET...]}"
readonly BUILD="${2:?usage: tools/run_js_fuzzers.sh SECONDS BUILD [TARGET...]}"
shift 2
readonly ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
readonly JS_TARGETS=(page_parameters page_settings page_stored_files page_best_runs serve_request)
readonly FUZZER="$BUILD/js-fuzzer"
readonly RSS_LIMIT_MB=2048
readonly HANG_SECONDS=5
readonly RAN_OUT=124  # timeout's status: the fuzzer ran its whole time
source "$ROOT/tools/fuzz_runs.sh"
targets=("$@")
[[ ${#targets[@]} -gt 0 ]] || targets=("${JS_TARGETS[@]}")

for target in "${targets[@]}"; do
  [[ -f "$ROOT/fuzz/js/fuzz_$target.js" && -d "$ROOT/fuzz/corpus/$target" ]] || { echo "run_js_fuzzers: no target '$target'" >&2; exit 2; }
done
if [[ ! -x "$FUZZER/node_modules/.bin/jsfuzz" ]]; then
  mkdir -p "$FUZZER"
  npm install --prefix "$FUZZER" --no-audit --no-fund --silent "$(cat "$ROOT/fuzz/js/fuzzer_version")"
fi

run_target() {
  local target=$1
  local work="$BUILD/work/$target" findings="$BUILD/findings/$target" log="$BUILD/logs/$target.log"
  local verdict="$BUILD/logs/$target.verdict" status=0 runs
  rm -rf "$work"
  mkdir -p "$work" "$findings" "$(dirname "$log")"
  cp -r "$ROOT/fuzz/corpus/$target/." "$work/"
  # The fuzzer finds its target from where it runs, and leaves its findings there.
  (cd "$findings" && timeout "$SECONDS_EACH" "$FUZZER/node_modules/.bin/jsfuzz" \
      "$(realpath --relative-to="$findings" "$ROOT/fuzz/js/fuzz_$target.js")" "$work" \
      --rss-limit-mb="$RSS_LIMIT_MB" --timeout="$HANG_SECONDS") >"$log" 2>&1 || status=$?
  runs=$(grep -a -o '^#[0-9]*' "$log" | tail -1 | tr -d '#')
  if [[ $status -ne $RAN_OUT ]]; then
    { echo "fuzz_$target: FAILED after ${runs:-?} executions (status $status); see $log and $findings"
      grep -a -E '^[A-Za-z]*Error|crash was written' "$log" | head -3 | cut -c1-300 | sed 's/^/  /'; } >"$verdict"
    return 1
  fi
  echo "fuzz_$target: ${runs:-?} executions in ${SECONDS_EACH} s, no findings" >"$verdict"
}

# Each target is a fuzzer and its worker: half as many at once as there may be jobs.
run_targets $(( (${JOBS:-$(nproc)} + 1) / 2 )) "${targets[@]}"
failed=()
report_verdicts "${targets[@]}"
if [[ ${#failed[@]} -gt 0 ]]; then
  echo "run_js_fuzzers: findings in ${failed[*]}" >&2
  exit 1
fi
