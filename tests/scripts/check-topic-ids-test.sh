#!/usr/bin/env bash
# The bare-topic-number check passes clean code and reports exactly the lines marked "// fault".
set -uo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
check="$root/scripts/check-topic-ids.sh"
data="$root/tests/data/topic-ids"
failed=0
# The reports go into a folder of this run's own, removed however the script ends.
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT

if ! "$check" "$data/clean" 2>"$out/clean"; then
    echo "clean code was reported:"; cat "$out/clean"; failed=1
fi
if "$check" "$data/offender" 2>"$out/offender"; then
    echo "the planted offenders passed"; failed=1
fi
reported=$(grep -oE '^[^:]+:[0-9]+' "$out/offender" | sed 's/.*://' | sort -n | tr '\n' ' ')
marked=$(grep -n '// fault' "$data/offender/Offender.cpp" | cut -d: -f1 | sort -n | tr '\n' ' ')
if [ "$reported" != "$marked" ]; then
    echo "reported lines: $reported"; echo "marked lines:   $marked"; failed=1
fi
# The sources themselves hold no bare topic number.
"$check" "$root/src" || failed=1
exit $failed
