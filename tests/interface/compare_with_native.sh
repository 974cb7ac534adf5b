#!/usr/bin/env bash
# Checks that the Windows console program, under Wine, writes the same drawings as the native one, but for line ends.
# The native one is built where that is needed, unless OSTREL_NATIVE_PROGRAM names it.
#   compare_with_native.sh MorvaneUtils.exe PART
set -euo pipefail

root=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/native" "$work/windows"

if [[ -n ${OSTREL_NATIVE_PROGRAM:-} ]]; then
  "$OSTREL_NATIVE_PROGRAM" "/I$2" "/O$work/native/plan.dxf"
else
  "$root/scripts/convert" "$2" "$work/native/plan.dxf"
fi
wine "$1" "/IZ:$2" "/OZ:$work/windows/plan.dxf"

test -s "$work/windows/plan.dxf"
diff --recursive --strip-trailing-cr "$work/native" "$work/windows"
