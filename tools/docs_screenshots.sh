#!/usr/bin/env bash
# Remakes the README's screenshots: a headless, seeded run of the salon, once untouched, once
# after the scissors strokes of docs/cut_fringe.jsonl, and once with the scissors just picked
# from the tools table (docs/pick_scissors.jsonl).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
game="$root/build/${PRESET:-release}/app/strandsalon"
run=("$game" --headless --scene Salon --seed 1 --fixed-dt 0.0166667)
"${run[@]}" --frames 45 --screenshot "$root/docs/salon_before_cut.png"
"${run[@]}" --frames 240 --script "$root/docs/cut_fringe.jsonl" --screenshot "$root/docs/salon_after_cut.png"
"${run[@]}" --frames 100 --script "$root/docs/pick_scissors.jsonl" --screenshot "$root/docs/salon_tools_table.png"
