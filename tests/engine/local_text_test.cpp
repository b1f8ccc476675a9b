// SPDX-License-Identifier: GPL-3.0-or-later
// The engine's texts: English without a translator, through it once one is set, and the
// placeholders filled in one pass.

#include <gtest/gtest.h>

#include <string>

#include "engine/local_text.h"
#include "engine/move_text.h"
#include "game_fixture.h"

namespace teeroll {
namespace {

TEST(LocalText, EnglishPluralsReadAsTheyAlwaysDid) {
    struct Case {
        const char* source;
        int n;
        const char* english;
    } cases[] = {
        {"%n hole(s)", 1, "1 hole"},
        {"%n hole(s)", 2, "2 holes"},
        {"%n hole(s)", 0, "0 holes"},
        {"Score: %1, %2, after %n hole(s).", 18, "Score: %1, %2, after 18 holes."},
        {"%n over par", 1, "1 over par"},
        {"no count here (s)", -1, "no count here (s)"},
    };
    for (const Case& c : cases) EXPECT_EQ(Translate("Review", c.source, nullptr, c.n), c.english) << c.source;
}

TEST(LocalText, FillInTakesEachArgumentAsItIs) {
    EXPECT_EQ(FillIn("%1 rolled %2.", {"Ann", "5"}), "Ann rolled 5.");
    // A name holding a placeholder of its own stays as typed.
    EXPECT_EQ(FillIn("%1: %2 lost", {"100%2", "1.50 strokes"}), "100%2: 1.50 strokes lost");
    EXPECT_EQ(FillIn("%2 before %1", {"a", "b"}), "b before a");
    EXPECT_EQ(FillIn("At %1 % the windows", {"150"}), "At 150 % the windows");
    EXPECT_EQ(FillIn("%3 missing", {"a"}), "%3 missing");
}

std::string Shouting(const char*, const char* source, const char*, int n) {
    std::string text = EnglishText(source, n);
    for (char& c : text) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
    return text;
}

// The rules' texts reach the player only through the translator the window layer sets.
using testing::GameFixture;
using testing::kMissHand;

TEST_F(GameFixture, TextsGoThroughTheTranslatorOnceSet) {
    Begin(1, false);
    SetTextTranslator(&Shouting);
    FirstRoll(kMissHand, 12);
    const std::string dieTotal = d.DieTotal, chance = d.Label3, rolls = d.RollNum;
    const std::string caption = CategoryCaption(kFullHouse);
    const std::string dice = DieList(0b00101);
    SetTextTranslator(nullptr);
    EXPECT_EQ(dieTotal, "DIE TOTAL =  16");
    EXPECT_EQ(chance, "CHANCE ROLL =  12");
    EXPECT_EQ(rolls, "ROLLS LEFT = 2");
    EXPECT_EQ(caption, "FULL HOUSE");
    EXPECT_EQ(dice, "DICE 1 AND 3");
    EXPECT_EQ(CategoryCaption(kFullHouse), "Full House");
    EXPECT_EQ(DieList(0b10111), "dice 1, 2, 3 and 5");
}

}  // namespace
}  // namespace teeroll
