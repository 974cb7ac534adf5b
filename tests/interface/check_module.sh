#!/usr/bin/env bash
# Checks that a Windows module exports exactly the names in a list, and imports only from DLLs that Windows has.
#   check_module.sh OBJDUMP MODULE LIST
set -euo pipefail
export LC_ALL=C

headers=$("$1" -p "$2")
# The order counts too: Windows finds a name by a binary search.
diff <(sort "$3") <(sed -n '/^\[Ordinal\/Name Pointer\] Table/,/^$/s/^\s*\[ *[0-9]*\] //p' <<<"$headers")

imports=$(sed -n 's/^\s*DLL Name: //p' <<<"$headers")
if grep -viE '^(advapi32|comctl32|gdi32|kernel32|msvcrt|ole32|oleaut32|shell32|user32)\.dll$' <<<"$imports"; then
  echo "$2 needs the DLLs above, which Windows does not have." >&2
  exit 1
fi
