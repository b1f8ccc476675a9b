#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Puts the licence's SPDX identifier on the first line of every source file that lacks it
# (after a shebang, which must stay first): C++ files, CMake files, shell and Python
# scripts. A file that already carries it is left as it is, so running it again changes
# nothing.
#   tools/add-spdx.sh [DIR]          add the line where it is missing (DIR: the source tree)
#   tools/add-spdx.sh --check [DIR]  only list the files that lack it; fails if any do
set -euo pipefail

check=0
if [ "${1:-}" = --check ]; then
  check=1
  shift
fi
root=${1:-$(dirname "$0")/..}
cd "$root"

licence=GPL-3.0-or-later

# The comment form of a source file's language, or nothing for a file that is not source.
comment_for() {
  case $1 in
    *.cpp | *.h) echo "//" ;;
    */CMakeLists.txt | CMakeLists.txt | *.cmake | *.sh | *.py) echo "#" ;;
    *)
      # Scripts without an extension (.ci/run) are known by their shebang.
      if head -c 2 "$1" | grep -q '^#!' && head -n 1 "$1" | grep -qE '(sh|bash|python3?)( |$)'; then
        echo "#"
      fi
      ;;
  esac
}

# Build folders and other people's files stay out.
source_files() {
  find . \( -path ./.git -o -path './build' -o -path './build/*' -o -name 'build-*' -o -name node_modules \) -prune \
    -o -type f -print | sed 's|^\./||' | LC_ALL=C sort
}

lacking=0
while IFS= read -r file; do
  mark=$(comment_for "$file")
  [ -n "$mark" ] || continue
  line="$mark SPDX-License-Identifier: $licence"
  first=$(head -n 1 "$file")
  if [[ $first == '#!'* ]]; then
    at=2
  else
    at=1
  fi
  [ "$(sed -n "${at}p" "$file")" = "$line" ] && continue
  lacking=$((lacking + 1))
  if [ "$check" = 1 ]; then
    echo "$file"
    continue
  fi
  # Written through a copy in the same folder, keeping the file's mode.
  tmp=$(mktemp "$file.spdx.XXXXXX")
  if [ "$at" = 2 ]; then
    { head -n 1 "$file"; printf '%s\n' "$line"; tail -n +2 "$file"; } >"$tmp"
  else
    { printf '%s\n' "$line"; cat "$file"; } >"$tmp"
  fi
  chmod --reference="$file" "$tmp"
  mv "$tmp" "$file"
done < <(source_files)

if [ "$check" = 1 ] && [ "$lacking" -gt 0 ]; then
  echo "$lacking source files lack the line '// or # SPDX-License-Identifier: $licence'" \
       "(tools/add-spdx.sh adds it)" >&2
  exit 1
fi
exit 0
