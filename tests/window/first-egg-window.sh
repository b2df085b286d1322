#!/usr/bin/env bash
# A player's first minutes in a real window: Xvfb, real mouse clicks by xdotool, screenshots by
# ImageMagick. Consent, the play button, the first egg tapped open; then pixels are checked where
# faults were seen: the progress bar's star must show above the bottom ad banner.
#   first-egg-window.sh BINARY WORKDIR
# Exits 77 (skipped) when Xvfb, xdotool or ImageMagick is missing.
set -uo pipefail
binary="$1"; work="$2"
for tool in Xvfb xdotool import convert; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is missing"; exit 77; }
done
rm -rf "$work"; mkdir -p "$work"
display=""
for n in $(seq 120 160); do
  if [ ! -e "/tmp/.X$n-lock" ] && [ ! -e "/tmp/.X11-unix/X$n" ]; then display=":$n"; break; fi
done
[ -n "$display" ] || { echo "no free X display"; exit 1; }
# -noreset: a server that resets when its last client leaves (the readiness probe below) would
# refuse the game for a moment.
Xvfb "$display" -screen 0 720x1280x24 -nolisten tcp -noreset >"$work/xvfb.log" 2>&1 &
xvfb=$!
game=""
cleanup() { [ -n "$game" ] && kill "$game" 2>/dev/null; kill "$xvfb" 2>/dev/null; wait 2>/dev/null; }
trap cleanup EXIT
export DISPLAY="$display"
# Xvfb may take a while to answer on a busy machine.
ready=0
for i in $(seq 200); do
  if xdotool getmouselocation >/dev/null 2>&1; then ready=1; break; fi
  sleep 0.1
done
[ "$ready" = 1 ] || { echo "Xvfb did not answer on $display"; cat "$work/xvfb.log"; exit 1; }
# A player who has seen the tutorial once (the first play shows it; it has its own playtest).
printf 'set-key int Tutorial 1\n' | SDL_AUDIODRIVER=dummy "$binary" --headless --data-dir "$work/data" --script - >/dev/null
SDL_AUDIODRIVER=dummy "$binary" --data-dir "$work/data" --clock "2026-12-23 10:00" >"$work/game.out" 2>&1 &
game=$!
window=""
for i in $(seq 100); do
  window=$(xdotool search --onlyvisible --name Quorvia 2>/dev/null | head -n 1)
  [ -n "$window" ] && break; sleep 0.1
done
[ -n "$window" ] || { echo "the game's window did not appear"; cat "$work/game.out"; exit 1; }
sleep 1
eval "$(xdotool getwindowgeometry --shell "$window")"  # X Y WIDTH HEIGHT
# The game draws 720 x 1280 logical pixels letterboxed into the window.
scale=$(awk -v w="$WIDTH" -v h="$HEIGHT" 'BEGIN { s = w / 720; if (h / 1280 < s) s = h / 1280; print s }')
offx=$(awk -v w="$WIDTH" -v s="$scale" 'BEGIN { print (w - 720 * s) / 2 }')
offy=$(awk -v h="$HEIGHT" -v s="$scale" 'BEGIN { print (h - 1280 * s) / 2 }')
at() {  # game pixel -> screen pixel
  awk -v gx="$1" -v gy="$2" -v s="$scale" -v ox="$offx" -v oy="$offy" -v X="$X" -v Y="$Y" \
    'BEGIN { printf "%d %d", X + ox + gx * s, Y + oy + gy * s }'
}
click() { xdotool mousemove $(at "$1" "$2") click 1; sleep "${3:-0.6}"; }
shot() { import -window root "$work/$1.png"; }
pixel() {  # the colour at a game pixel of a screenshot, as "R G B" (0-255)
  convert "$work/$1.png" -format "%[fx:int(255*p{$(at "$2" "$3" | tr ' ' ',')}.r)] %[fx:int(255*p{$(at "$2" "$3" | tr ' ' ',')}.g)] %[fx:int(255*p{$(at "$2" "$3" | tr ' ' ',')}.b)]" info:
}

shot menu-consent
click 230 865 1.2      # Yes
click 360 865 1.5      # OK
shot menu
click 360 725 3        # play
shot stage
for i in $(seq 20); do click 360 620 0.7; done
sleep 1.5
shot first-egg

fail=0
# The star at the progress bar's end (world 2.35, -4.85): yellow, above the banner.
read -r r g b <<<"$(pixel first-egg 595 1125)"
if [ "$r" -lt 200 ] || [ "$g" -lt 160 ] || [ "$b" -gt 140 ]; then
  echo "the progress bar's star is not visible above the banner: colour $r $g $b"; fail=1
fi
# The banner itself is up at the bottom (its strip is 112 px high).
read -r r g b <<<"$(pixel first-egg 360 1272)"
if [ "$r" -gt 200 ] && [ "$g" -gt 200 ] && [ "$b" -gt 200 ]; then
  echo "no banner at the bottom: colour $r $g $b"; fail=1
fi
# The first creature was recorded: asked of the store by the game itself, once the window's
# game has ended.
kill "$game" 2>/dev/null; wait "$game" 2>/dev/null; game=""
if ! printf 'expect-key TOTALZRB 1\n' | SDL_AUDIODRIVER=dummy "$binary" --headless --data-dir "$work/data" --script - \
    >"$work/check.out" 2>&1; then
  echo "the first creature was not recorded:"; cat "$work/check.out"; fail=1
fi
[ "$fail" = 0 ] && echo "window test passed; screenshots in $work"
exit "$fail"
