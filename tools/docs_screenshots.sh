#!/usr/bin/env bash
# Remakes the README's screenshots: headless, seeded runs playing the replays in docs/. The salon
# once untouched, once after the scissors strokes of docs/cut_fringe.jsonl, once with the
# scissors just picked from the tools table (docs/pick_scissors.jsonl), once for a customer
# styled with the curler, a paint can and the shampoo (docs/style_customer.jsonl), once
# decorated from the decorations box (docs/decorate_customer.jsonl), and once for each table
# page that has tools, a tool at work (docs/table_*.jsonl; their finger is still down in the
# last frame); the street by day and by night (with the radio on, docs/radio_on.jsonl); the
# photo booth with a photo out. Then the start screen's title and, after the play button
# (docs/start_play.jsonl), its wall of photos, and the photo saved by the whole game's replay
# (tests/app/whole_game.jsonl), that photo in the gallery, and the grown-ups' panel past the
# gate (docs/grownups_panel.jsonl). Last, every customer seated with --customer, put
# side by side with ImageMagick's montage (Debian's imagemagick). The wall clock is fixed at ten
# past ten, and at half past nine at night for the street by night. Every run keeps what it
# saves (styles, settings, photos) in a save folder of its own, thrown away afterwards, so no
# run starts with a style another one left and the user's own folders stay untouched.
set -euo pipefail
export STRAND_CLOCK_TIME=10:10
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
game="$root/build/${PRESET:-release}/app/strandsalon"
saves="$(mktemp -d)"
trap 'rm -rf "$saves"' EXIT
runs=0
# The game headless and seeded, with a new save folder; the folder's name is in $save after.
play() {
  runs=$((runs + 1))
  save="$saves/$runs"
  "$game" --headless --seed 1 --fixed-dt 0.0166667 --savedir "$save" "$@"
}
run=(play --scene Salon)
docs="$root/docs"
"${run[@]}" --frames 45 --screenshot "$docs/salon_before_cut.png"
"${run[@]}" --frames 240 --script "$docs/cut_fringe.jsonl" --screenshot "$docs/salon_after_cut.png"
"${run[@]}" --frames 100 --script "$docs/pick_scissors.jsonl" --screenshot "$docs/salon_tools_table.png"
"${run[@]}" --frames 1000 --script "$docs/style_customer.jsonl" --screenshot "$docs/salon_styled.png"
"${run[@]}" --frames 660 --script "$docs/decorate_customer.jsonl" \
  --screenshot "$docs/salon_decorated.png"
"${run[@]}" --frames 346 --script "$docs/table_cut_and_wash.jsonl" \
  --screenshot "$docs/table_cut_and_wash.png"
"${run[@]}" --frames 380 --script "$docs/table_styling.jsonl" --screenshot "$docs/table_styling.png"
"${run[@]}" --frames 343 --script "$docs/table_paint.jsonl" --screenshot "$docs/table_paint.png"
"${run[@]}" --frames 420 --screenshot "$docs/salon_street_by_day.png"
STRAND_CLOCK_TIME=21:30 "${run[@]}" --frames 420 --script "$docs/radio_on.jsonl" \
  --screenshot "$docs/salon_street_by_night.png"
"${run[@]}" --frames 520 --script "$docs/table_photo_booth.jsonl" \
  --screenshot "$docs/table_photo_booth.png"

start=(play --scene StartScreen)
"${start[@]}" --frames 100 --screenshot "$docs/start_title.png"
"${start[@]}" --frames 220 --script "$docs/start_play.jsonl" --screenshot "$docs/start_photos.png"
"${start[@]}" --frames 200 --script "$docs/grownups_panel.jsonl" \
  --screenshot "$docs/grownups_panel.png"
# The whole game's replay up to the photo the customer sat for: the PNG the game saved, then
# the gallery on the start screen with it and two more of the same.
play --frames 1100 --script "$root/tests/app/whole_game.jsonl"
photo="$(ls "$save/photos/"*.png)"
cp "$photo" "$docs/finished_photo.png"
album="$save"
cp "$photo" "$album/photos/2026-12-24_18-00-00.000_001.png"
cp "$photo" "$album/photos/2026-12-24_17-00-00.000_001.png"
"$game" --headless --seed 1 --fixed-dt 0.0166667 --savedir "$album" --scene StartScreen \
  --frames 150 --script "$docs/gallery_open.jsonl" --screenshot "$docs/gallery.png"

customers=(Anton Bruno Mia Zuri Rosa Kenji Otto Leo)
shots="$saves/portraits"
mkdir -p "$shots"
portraits=()
for customer in "${customers[@]}"; do
  portrait="$shots/$customer.png"
  "${run[@]}" --customer "$customer" --size 1280x720 --frames 45 --screenshot "$portrait"
  convert "$portrait" -crop 560x480+360+20 +repage "$portrait"
  portraits+=("$portrait")
done
montage "${portraits[@]}" -tile 4x2 -geometry 420x360+4+4 -depth 8 "$docs/customers.png"
