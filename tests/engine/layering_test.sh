#!/usr/bin/env bash
# layering_test.sh -- SDL stays inside the engine, the engine includes no game header, the game never
# includes the host's header, and no header defines a static object (each includer would get a copy).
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
host=$(grep -rlE '^\s*#\s*include\s*"engine/gamexhost\.h"' shell objects level files)
if [ -n "$host" ]; then
  echo "the host's header inside the game:"; echo "$host"; status=1
fi
statics=$(grep -rnE '^static\s+[A-Za-z_:<>]+\s+[A-Za-z_]\w*\s*(;|=|\{|\()' --include='*.h' . | grep -vE '\bconstexpr\b|\(.*\)\s*(const\s*)?[;{]')
if [ -n "$statics" ]; then
  echo "static objects defined in headers:"; echo "$statics"; status=1
fi
[ $status -eq 0 ] && echo "layering holds"
exit $status
