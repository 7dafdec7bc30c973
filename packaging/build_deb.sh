#!/usr/bin/env bash
# Builds the .deb with debhelper from a copy of the tracked files (nothing a build left
# in the tree goes in), then checks it with lintian. Run from the source folder.
# Called as: bash packaging/build_deb.sh <output-folder>
set -euo pipefail
out=$(realpath -m "$1")
source_dir=$(pwd)
readonly jobs=${JOBS:-$(nproc)}

rm -rf "$out"
mkdir -p "$out/wendle"
git -C "$source_dir" ls-files -z | tar --null -C "$source_dir" -T - -cf - | tar -C "$out/wendle" -xf -
(cd "$out/wendle" && DEB_BUILD_OPTIONS="parallel=$jobs" dpkg-buildpackage -b -us -uc) >"$out/build.log" 2>&1 ||
    { tail -40 "$out/build.log" >&2; echo "build_deb: dpkg-buildpackage failed, see $out/build.log" >&2; exit 1; }

deb=$(ls "$out"/wendle_*.deb)
echo "built $deb"
dpkg-deb --info "$deb" | sed -n 's/^ \(Package\|Version\|Architecture\|Depends\|Installed-Size\):/  &/p'
# lintian's own exit status fails on an error; its warnings and notes are shown.
lintian --info --display-info "$out"/wendle_*.changes
echo "lintian: no errors"
