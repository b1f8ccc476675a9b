#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# tools/add-spdx.sh on a small tree of every kind of file it meets: it heads each source
# file that lacks the licence line with its language's comment, after a shebang, keeps the
# rest of the file and its mode, leaves other files and build folders alone, and a second
# run changes nothing.
#   add_spdx_fixture.sh SOURCE_ROOT
set -euo pipefail
tool=$(cd "${1:?source root}" && pwd)/tools/add-spdx.sh
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
tree=$work/tree
mkdir -p "$tree/engine" "$tree/tools" "$tree/.ci" "$tree/build/default" "$tree/docs"
cd "$tree"

printf '#pragma once\nint Answer();\n' >engine/answer.h
printf '// SPDX-License-Identifier: GPL-3.0-or-later\nint Answer() { return 42; }\n' >engine/answer.cpp
printf 'add_library(x answer.cpp)\n' >engine/CMakeLists.txt
printf 'message(STATUS hello)\n' >tools/checks.cmake
printf '#!/usr/bin/env bash\necho hello\n' >tools/hello.sh
printf '#!/usr/bin/env python3\n"""Says hello."""\nprint("hello")\n' >tools/hello.py
printf '#!/bin/sh\n# SPDX-License-Identifier: GPL-3.0-or-later\nexit 0\n' >tools/done.sh
printf '#!/usr/bin/env bash\n./test.sh\n' >.ci/run
printf '# What a reader wants\n' >docs/notes.md
printf 'int generated;\n' >build/default/generated.cpp
chmod 755 tools/hello.sh tools/hello.py .ci/run
cp -a "$tree" "$work/before"

failed=0
fail() { echo "FAILED: $*"; failed=1; }

expected_lacking=".ci/run
engine/CMakeLists.txt
engine/answer.h
tools/checks.cmake
tools/hello.py
tools/hello.sh"
if lacking=$("$tool" --check "$tree" 2>/dev/null); then
  fail "--check passed a tree that lacks the line"
fi
[ "$lacking" = "$expected_lacking" ] || fail "--check listed:
$lacking
expected:
$expected_lacking"

"$tool" "$tree"

# Each file: its first lines after the tool, then the rest must be the file as it was.
expect_head() {
  local file=$1 lines=$2 expected=$3 skip=$4
  [ "$(head -n "$lines" "$file")" = "$expected" ] || fail "$file begins: $(head -n "$lines" "$file")"
  cmp -s <(tail -n +"$((lines + 1))" "$file") <(tail -n +"$skip" "$work/before/$file") ||
    fail "$file: the rest of the file changed"
}
hash='# SPDX-License-Identifier: GPL-3.0-or-later'
expect_head engine/answer.h 1 '// SPDX-License-Identifier: GPL-3.0-or-later' 1
expect_head engine/CMakeLists.txt 1 "$hash" 1
expect_head tools/checks.cmake 1 "$hash" 1
expect_head tools/hello.sh 2 "#!/usr/bin/env bash
$hash" 2
expect_head tools/hello.py 2 "#!/usr/bin/env python3
$hash" 2
expect_head .ci/run 2 "#!/usr/bin/env bash
$hash" 2
for unchanged in engine/answer.cpp tools/done.sh docs/notes.md build/default/generated.cpp; do
  cmp -s "$unchanged" "$work/before/$unchanged" || fail "$unchanged was changed"
done
for script in tools/hello.sh tools/hello.py .ci/run; do
  [ -x "$script" ] || fail "$script is no longer executable"
done
[ "$(tools/hello.py)" = hello ] || fail "the Python script no longer runs"
leftovers=$(find . -name '*.spdx.*')
[ -z "$leftovers" ] || fail "temporary files left: $leftovers"

"$tool" --check "$tree" || fail "--check fails right after the tool ran"
cp -a "$tree" "$work/once"
"$tool" "$tree"
diff -r "$work/once" "$tree" || fail "a second run changed the tree"
exit "$failed"
