// SPDX-License-Identifier: GPL-3.0-or-later
// A headless game on a built-in course, played by random choices, with its scorecard
// printed: the whole rule engine at work without a window.

#include <cstdio>
#include <string>
#include <vector>

#include "engine/game.h"

namespace {

using namespace teeroll;

// Stands in for the window's effects: messages go to standard output, sound does nothing, and
// opening End of Game sets finished, which stops the play loop in main.
class PrintingEffects : public Effects {
public:
    void ShowMessage(std::string_view text, MessageIcon, std::string_view) override {
        // The precision argument bounds the print to the view's length, since a string_view need
        // not end in a null.
        std::printf("    (%.*s)\n", static_cast<int>(text.size()), text.data());
    }
    int WaveOutputDevices() override { return 0; }
    void PlayWave(std::string_view) override {}
    void OpenEndOfGame() override { finished = true; }
    void OpenNewGame() override {}
    bool finished = false;
};

}  // namespace

int main() {
    PrintingEffects effects;
    ClockRandom random;
    Game game(effects, random);
    game.StartUp();

    GameState& s = game.State();
    const char* names[] = {"Ann", "Bob", "Cy"};
    for (int p = 1; p <= 3; ++p) s.PlayerNames[p] = names[p - 1];
    s.PlayerCount = 3;
    s.SkinsMode = 1;
    s.CourseName = "Demo Links";
    const int pars[18] = {4, 4, 3, 5, 4, 4, 3, 4, 5, 4, 3, 4, 5, 4, 4, 3, 4, 5};
    int front = 0, back = 0;
    for (int h = 1; h <= 18; ++h) {
        s.CoursePar[h] = static_cast<Int16>(pars[h - 1]);
        // For example, hole 1 (par 4) gets 100 + 25·4·2 = 300 yards, and hole 3 (par 3) gets 100 +
        // 25·3·4 = 400.
        s.CourseYards[h] = static_cast<Int16>(100 + 25 * pars[h - 1] * (h % 4 + 1));
        (h <= 9 ? front : back) += pars[h - 1];
    }
    // Slots 19 to 21 hold the nine-hole and total pars, 36, 36 and 72 for these pars.
    s.CoursePar[19] = static_cast<Int16>(front);
    s.CoursePar[20] = static_cast<Int16>(back);
    s.CoursePar[21] = static_cast<Int16>(front + back);
    game.ShowCourse();
    game.StartGame();

    while (!effects.finished) {
        game.RollDice();
        // A second roll comes with chance 0.6, and a third only after a second. Before each, every
        // die is marked for reroll with chance 0.5.
        for (int roll = 2; roll <= 3 && random.Next() < 0.6; ++roll) {
            for (int d = 1; d <= 5; ++d)
                if (random.Next() < 0.5) game.ToggleRerollMark(d);
            game.RollDice();
        }
        game.AcceptDice();
        std::vector<int> open;
        // Visible categories are the ones still open for this player, and one of them is picked at
        // random.
        for (int k = 1; k <= 18; ++k)
            if (game.Display().CategoryVisible[k]) open.push_back(k);
        const int k = open[static_cast<std::size_t>(random.Next() * open.size())];
        std::printf("%-4s hole %2d: %s\n", s.CurrentPlayerName.c_str(), s.CurrentHole,
                    std::string(CategoryCaption(k)).c_str());
        game.ClaimCategory(k);
    }

    const MainDisplay& d = game.Display();
    std::printf("\n%s\n%-6s", d.Course.c_str(), "Hole");
    for (int i = 1; i <= 9; ++i) std::printf("%4d", i);
    std::printf("  In");
    for (int i = 10; i <= 18; ++i) std::printf("%4d", i);
    std::printf(" Out Total\n%-6s", "Par");
    // Cells 0 to 8 and 9 to 17 are the holes, and 18, 19 and 20 are the nine totals and the grand
    // total. They are printed in the order of the header.
    for (int c : {0, 1, 2, 3, 4, 5, 6, 7, 8, 18, 9, 10, 11, 12, 13, 14, 15, 16, 17, 19, 20})
        std::printf("%4s", d.HolePar[c].c_str());
    for (int p = 1; p <= s.PlayerCount; ++p) {
        std::printf("\n%-6s", d.PlayerPanels[p].c_str());
        for (int c : {0, 1, 2, 3, 4, 5, 6, 7, 8, 18, 9, 10, 11, 12, 13, 14, 15, 16, 17, 19, 20}) {
            const ScorecardCell& cell = d.Golfer[p][static_cast<std::size_t>(c)];
            // A red cell is a won skin. Three columns plus the asterisk keep it four wide, like
            // the other cells.
            std::printf(cell.Back == kRed ? "%3s*" : "%4s", cell.Text.c_str());
        }
    }
    std::printf("\n(* hole won in skins)\n");
}
