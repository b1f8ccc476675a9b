// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A whole-number field of the text files: an optional sign and decimal digits, nothing else.

#include <string_view>

#include "engine/game_state.h"

namespace teeroll {

enum class NumberKind { Number, NotNumber, OutOfRange };

// Sets `value` only for Number; OutOfRange is a number beyond -32768..32767.
NumberKind ParseInt16(std::string_view token, Int16& value);

}  // namespace teeroll
