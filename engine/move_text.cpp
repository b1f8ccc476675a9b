#include "engine/move_text.h"

#include <cmath>
#include <cstdio>
#include <vector>

#include "engine/number_text.h"

namespace teeroll {

std::string ButtonCaption(HandCategory category, int target) {
    if (category == kChance) return "Roll " + NumberText(target);
    return std::string(CategoryCaption(category));
}

std::string DieList(int marks) {
    std::vector<int> dice;
    for (int d = 0; d < kDice; ++d)
        if (marks & (1 << d)) dice.push_back(d + 1);
    if (dice.size() == kDice) return "all five dice";
    if (dice.size() == 1) return "die " + std::to_string(dice[0]);
    std::string text = "dice";
    for (std::size_t i = 0; i < dice.size(); ++i) {
        text += i == 0 ? " " : i + 1 == dice.size() ? " and " : ", ";
        text += std::to_string(dice[i]);
    }
    return text;
}

std::string Fixed(double value, bool sign) {
    if (std::fabs(value) < 0.005) value = 0;
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, sign ? "%+.2f" : "%.2f", value);
    return buffer;
}

}  // namespace teeroll
