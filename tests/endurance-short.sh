#!/usr/bin/env bash
# Two auctions of the endurance run on a fresh folder (the full run is scripts/endurance).
set -euo pipefail
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT
printf '{"totalCash": {"int": 10000000}, "isTutorialCompleted": {"int": 1}}\n' >"$dir/prefs.json"
# Two auctions say nothing of growth; the lots built at the start still differ.
"$1" --data-dir "$dir" --out "$dir/endurance.jsonl" --auctions 2 --baseline 1 --growth 0.5 2>"$dir/stderr" || { cat "$dir/stderr"; exit 1; }
test "$(wc -l <"$dir/endurance.jsonl")" -eq 2
