#!/usr/bin/env bash
# Fails when any binary given loads SDL2, libsndfile or libpng: the tests of the
# platform, the levels and the play loop must build and run without a host library.
set -euo pipefail
status=0
for binary in "$@"; do
  found=$(ldd "$binary" | grep -Eo 'lib(SDL2|sndfile|png)[^ ]*' || true)
  if [[ -n "$found" ]]; then
    echo "$(basename "$binary") loads: $found"
    status=1
  else
    echo "$(basename "$binary"): no host library"
  fi
done
exit $status
