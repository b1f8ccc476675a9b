// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the main window shows, written by the engine as plain data. The window copies it
// into its widgets after every handled event; tests read it directly.

#include <array>
#include <cstdint>
#include <string>

#include "engine/game_state.h"

namespace teeroll {

struct Colour {
    std::uint8_t r = 0, g = 0, b = 0;
    bool operator==(const Colour&) const = default;
};

inline constexpr Colour kBlack{0, 0, 0};
inline constexpr Colour kWhite{255, 255, 255};
inline constexpr Colour kLightGrey{192, 192, 192};
inline constexpr Colour kRed{255, 0, 0};

// Pictures of the hidden picture store, by their names there.
enum class BallPicture { Plain, Birdie, Par, Bogey };  // Picture6, Picture3, Picture4, Picture5

// A die picture is the store's image number: 0 nothing loaded yet, 1 the transparent blank
// (Image1), 11-16 grey dice showing 1-6, 17-22 teal dice showing 1-6.
using StoreImage = int;
inline constexpr StoreImage kNoPicture = 0;
inline constexpr StoreImage kBlankPicture = 1;

struct ScorecardCell {
    std::string Text;
    Colour Fore = kBlack;
    Colour Back = kLightGrey;
    bool operator==(const ScorecardCell&) const = default;
};

// One player's 21 cells: 0-17 holes 1-18, 18 "In" (holes 1-9), 19 "Out" (10-18), 20 total.
using ScorecardRow = std::array<ScorecardCell, 21>;

struct MainDisplay {
    std::string Hacker;
    std::string RollNum;
    std::string DieTotal;
    std::string Label3;
    std::string Note;
    std::string HoleNum;
    std::string Distance;
    std::string Course;
    OneBased<std::string, kSeats> PlayerPanels;  // Player1 to Player4
    BallPicture Picture2 = BallPicture::Plain;
    OneBased<StoreImage, kDice> DiePictures;  // Image6 to Image10
    OneBased<bool, kDice> TeeVisible;         // Image1 to Image5, each holding the tee
    OneBased<bool, kCategories> CategoryVisible;  // Command1 to Command18
    std::string Command14Caption;
    std::array<std::string, 21> HolePar;  // HolePar_0 to HolePar_20
    OneBased<ScorecardRow, kSeats> Golfer;  // Golfer1 to Golfer4
    std::string SoundsCaption;  // the Options menu's sound item
    bool SoundsChecked = false;

    bool operator==(const MainDisplay&) const = default;
};

}  // namespace teeroll
