// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The course editor's rules, without a window: which typed keys and edits a par or yards
// box takes, the value a box stores when it loses the focus, the row sums and the checks
// before a save.

#include <optional>
#include <string>
#include <string_view>

#include "engine/game_state.h"

namespace teeroll {

enum class HoleBoxKind { Par, Yards };

// Par 3 to 9, yards 1 to 999.
bool ValueFits(HoleBoxKind kind, double value);

// The text a box would hold once `key` replaced the selection.
std::string TextAfterKey(std::string_view text, int selectionStart, int selectionLength, char key);

// The key filter: backspace (code 8) passes; any other non-digit is dropped; a digit
// passes when the text it would make reads as a value that fits the box.
bool KeyPasses(HoleBoxKind kind, std::string_view text, int selectionStart, int selectionLength,
               char key);

// The same rule for any change of a box's text (a paste, a cut, an undo): taking characters
// away always passes, as backspace and Delete do; anything else must leave digits only,
// reading as a value that fits. So what the box stores always fits, or is 0 for "empty".
bool EditPasses(HoleBoxKind kind, std::string_view oldText, std::string_view newText);

// A box's text as the value stored when it loses the focus: its leading number, rounded to
// a whole number with halves to the even neighbour; 0 when it does not begin with one.
// Values beyond the 16-bit range are held at its ends.
Int16 StoredValue(std::string_view text);

// The par and yards that the editor stores, 0 for "nothing entered".
struct CourseEntry {
    OneBased<Int16, kHoles> Par;
    OneBased<Int16, kHoles> Yards;
};

// The stored values of holes first..first+8 added up.
long NineHoleSum(const OneBased<Int16, kHoles>& values, int firstHole);

struct EditorMessage {
    std::string Text;
    std::string Title;
    bool operator==(const EditorMessage&) const = default;
};

// The check before a save: the par message when any hole lacks its par, else the yards
// message when any hole lacks its yards, else nothing.
std::optional<EditorMessage> CheckCourseEntry(const CourseEntry& entry);

// The path a save writes: the chosen one with ".gpf" added unless it already ends in it, in
// any case. A name with a dot of its own ("Pine Lake No. 2") still needs it to be listed.
std::string WithCourseSuffix(std::string path);

EditorMessage ParMissingMessage();    // critical icon
EditorMessage YardsMissingMessage();  // critical icon
EditorMessage EntryHelpMessage();     // exclamation icon

}  // namespace teeroll
