#!/usr/bin/env bash
# Runs one scenario script through the headless runner with a fresh user directory.
# Usage: run_scenario.sh FROSTMAW SCRIPT OUTDIR   (screenshots and dumps land in OUTDIR)
set -u
exe=$1 script=$2 out=$3
rm -rf "$out"; mkdir -p "$out"
user=$(mktemp -d)
trap 'rm -rf "$user"' EXIT
cd "$out" && "$exe" --headless --script "$script" --user-dir "$user"
