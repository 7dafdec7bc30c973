#!/usr/bin/env bash
# Fails on any path under src/, tests/, web/ or tools/ that HACKING.md names and the tree
# does not hold, so the map cannot point a newcomer at a file that has moved.
# A name with a wildcard (`*_test.js`, `settings.*`) or a placeholder (`tests/<layer>/`,
# `levelNN.route`: two digits) counts when anything matches it.
# Usage: tools/check_doc_paths.sh SOURCE_DIR
set -euo pipefail
root=${1:?usage: check_doc_paths.sh SOURCE_DIR}
doc=$root/HACKING.md
missing=0
# A path: one of the four folders, then letters, digits and _ . / * < > - ; a trailing dot
# or comma is the sentence's.
while IFS= read -r path; do
    path=${path%.}
    pattern=${path//<*>/*}
    pattern=${pattern//NN/[0-9][0-9]}
    if ! compgen -G "$root/$pattern" >/dev/null; then
        echo "HACKING.md names $path, which is not in the tree" >&2
        missing=1
    fi
done < <(grep -oE '(^|[^A-Za-z0-9_./-])(src|tests|web|tools)/[A-Za-z0-9_./*<>-]*' "$doc" |
    sed -E 's#^[^stw]##' | sort -u)
exit $missing
