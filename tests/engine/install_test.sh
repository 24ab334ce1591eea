#!/usr/bin/env bash
# install_test.sh -- installs the build into a staging directory, checks where every file lands, and
# runs the installed program from another place than the one it was installed to.
# Usage: install_test.sh BUILD_DIR
set -u
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

DESTDIR="$work/stage" cmake --install "$build" --prefix /opt/frostmaw >"$work/install.log" 2>&1 ||
  { cat "$work/install.log"; fail "cmake --install failed"; }
root="$work/stage/opt/frostmaw"
for f in bin/frostmaw share/frostmaw/fonts/DejaVuSans-Bold.ttf share/applications/frostmaw.desktop \
         share/metainfo/frostmaw.metainfo.xml share/man/man6/frostmaw.6 \
         share/icons/hicolor/scalable/apps/frostmaw.svg; do
  [ -e "$root/$f" ] || fail "$f is not installed"
done
find "$root" -name '*-stamp' | grep -q . && fail "build stamps were installed"
grep -q '^Categories=Game;ActionGame;$' "$root/share/applications/frostmaw.desktop" || fail "desktop categories"
grep -q '^Icon=frostmaw$' "$root/share/applications/frostmaw.desktop" || fail "desktop icon name"
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$root/share/applications/frostmaw.desktop" || fail "desktop file does not validate"
fi

# Moved elsewhere, the program still finds its data beside itself.
mv "$root" "$work/moved"
printf 'step 5\nexpect engine.runCounter == 5\n' >"$work/run.script"
env -u FROSTMAW_DATA_DIR "$work/moved/bin/frostmaw" --headless --script "$work/run.script" \
  --user-dir "$work/user" 2>"$work/stderr" || { cat "$work/stderr"; fail "the installed program failed"; }
grep -q 'cannot find the font' "$work/stderr" && fail "the installed program did not find its data"
"$work/moved/bin/frostmaw" --version | grep -q '^frostmaw ' || fail "--version"
echo "install test passed"
