#!/usr/bin/env bash
# layering_test.sh -- SDL stays inside the engine, and the engine includes no game header.
# Usage: layering_test.sh SOURCE_DIR
set -u
cd "$1/src" || exit 1
status=0
outside=$(grep -rlE '^\s*#\s*include\s*[<"](SDL|SDL2/)' --include='*.cpp' --include='*.h' . | grep -v '^\./engine/')
if [ -n "$outside" ]; then
  echo "SDL headers outside src/engine:"; echo "$outside"; status=1
fi
game=$(grep -rnE '^\s*#\s*include\s*"(shell|objects|level|files)/' engine)
if [ -n "$game" ]; then
  echo "game headers inside src/engine:"; echo "$game"; status=1
fi
[ $status -eq 0 ] && echo "layering holds"
exit $status
