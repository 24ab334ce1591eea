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
         share/icons/hicolor/256x256/apps/frostmaw.png; do
  [ -e "$root/$f" ] || fail "$f is not installed"
done
find "$root" -name '*-stamp' | grep -q . && fail "build stamps were installed"
[ -e "$root/share/frostmaw/icons" ] && fail "the icon was installed among the game's data"
head -c 8 "$root/share/icons/hicolor/256x256/apps/frostmaw.png" | od -An -tx1 | grep -q '89 50 4e 47' ||
  fail "the icon is not a PNG"
grep -q '^Categories=Game;ActionGame;$' "$root/share/applications/frostmaw.desktop" || fail "desktop categories"
grep -q '^Icon=frostmaw$' "$root/share/applications/frostmaw.desktop" || fail "desktop icon name"
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$root/share/applications/frostmaw.desktop" || fail "desktop file does not validate"
fi

# Moved elsewhere and started from yet another directory, the program still finds its data beside
# itself and reaches the title with its pictures and music.
mv "$root" "$work/moved"
mkdir -p "$work/elsewhere"
printf 'step 5\nexpect engine.runCounter == 5\nexpect game.state == 0\nexpect engine.music == music/title.mp3\nshot title.png\n' >"$work/run.script"
(cd "$work/elsewhere" && env -u FROSTMAW_DATA_DIR "$work/moved/bin/frostmaw" --headless --script "$work/run.script" \
  --user-dir "$work/user" 2>"$work/stderr") || { cat "$work/stderr"; fail "the installed program failed"; }
grep -q 'cannot' "$work/stderr" && { cat "$work/stderr"; fail "the installed program did not find its data"; }
[ -s "$work/elsewhere/title.png" ] || fail "no title screenshot"
"$work/moved/bin/frostmaw" --version | grep -q '^frostmaw ' || fail "--version"
# --help names the data beside the program and the player's own data directory for save.xml.
help=$(cd "$work/elsewhere" && env -u FROSTMAW_DATA_DIR -u XDG_DATA_HOME HOME="$work/home" "$work/moved/bin/frostmaw" --help)
grep -qF "Data directory: $work/moved/share/frostmaw" <<<"$help" || { echo "$help"; fail "--help data directory"; }
grep -qF "User directory (save.xml, newlevel.xml): $work/home/.local/share/frostmaw/" <<<"$help" ||
  { echo "$help"; fail "--help user directory"; }
echo "install test passed"
