// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How long a name may be wherever it is typed, kept or sent: a player's or a course's, in
// UTF-8 bytes (22 Japanese characters are 66).

namespace teeroll {

inline constexpr int kMaxNameBytes = 64;

}  // namespace teeroll
