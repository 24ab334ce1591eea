#!/usr/bin/env bash
# window_test.sh -- the real window under Xvfb: its size and title, the exit question, the exit path.
# Usage: window_test.sh FROSTMAW. Exits 77 (skipped) when no X server can be started here.
set -u
exe=$1

for tool in xvfb-run xdotool xwininfo; do
  if ! command -v "$tool" >/dev/null; then
    echo "skipped: $tool is not installed (scripts/setup installs it)"
    exit 77
  fi
done

if [ -z "${WINDOW_TEST_DISPLAY_UP:-}" ]; then
  marker=$(mktemp)
  rm -f "$marker"
  WINDOW_TEST_DISPLAY_UP=$marker xvfb-run -a -s "-screen 0 1280x720x24" bash "$0" "$@"
  rc=$?
  if [ ! -e "$marker" ]; then
    echo "skipped: no X server could be started (xvfb-run exited $rc)"
    exit 77
  fi
  rm -f "$marker"
  exit $rc
fi
touch "$WINDOW_TEST_DISPLAY_UP"

unset SDL_VIDEODRIVER
export SDL_AUDIODRIVER=dummy FROSTMAW_LOG_EXIT=1 FROSTMAW_LOG_READY=1
work=$(mktemp -d)
pid=
cleanup() {
  if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then kill -9 "$pid"; fi
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*"
  echo "--- stderr of the game:"
  cat "$work/stderr" 2>/dev/null
  exit 1
}

# Polls `$@` for up to WAIT_SECONDS (default 20: a sanitizer build on a loaded machine is slow).
wait_for() {
  for _ in $(seq $((${WAIT_SECONDS:-20} * 10))); do
    if "$@"; then return 0; fi
    sleep 0.1
  done
  return 1
}

game_window() { xdotool search --name '^Frostmaw$' 2>/dev/null | head -1; }
has_game_window() { [ -n "$(game_window)" ]; }
# SDL's message box: a top-level window named after the game, with no class.
question_box() { xwininfo -root -tree | awk '/"Frostmaw": \(\)/ {print $1}' | head -1; }
has_question() { [ -n "$(question_box)" ]; }
no_question() { [ -z "$(question_box)" ]; }
game_ended() { ! kill -0 "$pid" 2>/dev/null; }
# The game says so once its first frame is shown and it reads keys.
game_ready() { grep -q 'ready: the first frame is shown' "$work/stderr"; }

start_game() {
  "$exe" "$@" --user-dir "$work/user" 2>"$work/stderr" &
  pid=$!
  # A start on a loaded machine can take long before its window shows: waited for as the frame is.
  WAIT_SECONDS=90 wait_for has_game_window ||
    fail "no window titled Frostmaw appeared ($*); named windows: $(xwininfo -root -tree | grep -o '"[^"]*"' | sort | uniq -c | tr -s ' \n' ' ')"
  # Mapped is not yet ready for keys: the pictures are still being decoded.
  WAIT_SECONDS=90 wait_for game_ready || fail "the game never showed its first frame ($*)"
}

# The exit path ran once, in order: the loop ended, then the engine shut down after the game.
check_exit() {
  wait_for game_ended || fail "the game is still running after the exit ($1)"
  wait "$pid"
  local rc=$?
  pid=
  [ "$rc" -eq 0 ] || fail "exit status $rc ($1)"
  local ended shut
  ended=$(grep -c 'exit: the loop has ended' "$work/stderr")
  shut=$(grep -c 'exit: the engine shuts down' "$work/stderr")
  [ "$ended" -eq 1 ] && [ "$shut" -eq 1 ] || fail "exit path ran $ended/$shut times ($1)"
  grep -A1 'exit: the loop has ended' "$work/stderr" | grep -q 'exit: the engine shuts down' ||
    fail "the engine shut down before the game object's destructor ($1)"
}

geometry() { xdotool getwindowgeometry "$1" | awk '/Geometry/ {print $2}'; }

# A window of 800 x 600 that closes at once on Esc.
start_game --window
window=$(game_window)
[ "$(geometry "$window")" = "800x600" ] || fail "window is $(geometry "$window"), not 800x600"
# Print Screen in the window mode saves the screen.
xdotool windowfocus --sync "$window" key Print
shot_saved() { [ -s "$work/user/screenshot-001.png" ]; }
wait_for shot_saved || fail "Print Screen saved no screenshot"
xdotool windowfocus --sync "$window" key Escape
check_exit "windowed, Esc"

# Full screen with no window manager, where nobody grants the desktop's size: the window still
# covers the screen, so the letterbox made for that size is the one seen. Esc asks; No goes on;
# Esc again and Yes quits.
start_game
window=$(game_window)
covers=$(xwininfo -id "$window" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
  /Width:/ {w=$NF} /Height:/ {h=$NF} END {print w "x" h "+" x "+" y}')
[ "$covers" = "1280x720+0+0" ] || fail "the full-screen window is $covers on a 1280x720 screen"
xdotool windowfocus --sync "$window" key Escape
wait_for has_question || fail "Esc asked no question"
xdotool windowfocus "$(question_box)" key Escape
wait_for no_question || fail "the question stayed after No"
sleep 0.5
game_ended && fail "No ended the game"
grep -q 'exit: the loop has ended' "$work/stderr" && fail "No ran the exit path"
xdotool windowfocus --sync "$window" key Escape
wait_for has_question || fail "the second Esc asked no question"
xdotool windowfocus "$(question_box)" key Return
check_exit "full screen, Yes"

echo "window test passed"
