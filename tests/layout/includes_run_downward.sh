#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a source includes a header from a folder above its own: a window reaching into
# the shell, or the widget kit into a window, would tie the layers back together.
# Usage: includes_run_downward.sh SOURCE_ROOT
root=${1:?source root}
cd "$root" || exit 2

# Each folder and the folders it may include from, lowest first.
allowed() {
  case $1 in
    engine/solver) echo "engine/solver engine" ;;
    engine)        echo "engine engine/solver" ;;
    files)         echo "files engine" ;;
    kit)           echo "kit engine" ;;
    net)           echo "net engine engine/solver" ;;
    courses)       echo "courses files engine" ;;
    courses/editor) echo "courses/editor courses files kit engine" ;;
    results)       echo "results courses files engine" ;;
    results/windows) echo "results/windows results courses files kit engine" ;;
    play)          echo "play net results courses files engine engine/solver" ;;
    setup)         echo "setup net courses results files kit engine engine/solver" ;;
    ui/media|ui/help) echo "$1 kit files engine" ;;
    ui)            echo "ui ui/media ui/help setup play results/windows results courses/editor courses net files kit engine engine/solver" ;;
    *) return 1 ;;
  esac
}

problems=$(
for folder in engine engine/solver files kit net courses courses/editor results results/windows play setup ui/media ui/help ui; do
  ok=$(allowed "$folder")
  for source in "$folder"/*.cpp "$folder"/*.h; do
    [ -f "$source" ] || continue
    grep -o '^#include "[^"]*/[^"]*"' "$source" | sed 's/^#include "//; s/"$//' | while read -r header; do
      from=${header%/*}
      case " $ok " in *" $from "*) ;; *) echo "$source includes $header: $folder may include only from $ok" ;; esac
    done
  done
done)
[ -z "$problems" ] && exit 0
echo "$problems"
exit 1
