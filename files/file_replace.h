// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Replacing a file's contents so that a crash at any moment leaves either the old contents
// or the new ones: write a temporary file beside it, flush it to disk, rename it over.

#include <functional>
#include <string>
#include <string_view>

namespace teeroll {

enum class ReplaceStep { CreateTemp, WriteTemp, SyncTemp, CloseTemp, Rename, SyncFolder };

// Runs before each step. A non-zero errno fails that step as if the system had refused
// it; tests use this, or stop the process here, to show every step leaves a whole file.
using ReplaceStepHook = std::function<int(ReplaceStep)>;

// 0, or the errno of the step that failed; the old file is then untouched and the
// temporary file removed. Keeps an existing file's permission bits.
// The temporary file is `<path>.tmp<pid>-<n>`. Before creating one, removes the files of
// that pattern for `path` that a killed save left: those of processes no longer running
// and those of this process's pid (saves here run one at a time). A running process's
// file is left alone: it may be another copy of the program saving the same file.
int ReplaceFileContents(const std::string& path, std::string_view contents,
                        const ReplaceStepHook& hook = {});

}  // namespace teeroll
