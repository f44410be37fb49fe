/*
 * Finds dice pictures by a linear search of ListImage and keeps one instance reachable through the
 * static api_, which onCreate fills and onDestroy clears.
 */
#include "games/dice/views/DiceHelper/DiceHelper.h"

namespace quorva::games::dice {

std::string DiceHelper::GetShortDiceName(int diceIndex) {
    switch (diceIndex) {
        case 8:
            return "B";
        case 7:
            return "S";
        default:
            return std::to_string(diceIndex);
    }
}

ui::SpritePtr DiceHelper::GetSprite(std::string_view spriteName) const {
    for (const auto& [name, sprite] : ListImage) {
        if (name == spriteName) {
            return sprite;
        }
    }
    return nullptr;
}

void DiceHelper::onCreate() {
    // An instance without a scene does not take the slot.
    if (api_ == nullptr && scene() != nullptr) {
        api_ = this;
    }
}

void DiceHelper::onDestroy() {
    // Only the holder empties the slot; another instance going away leaves it alone.
    if (api_ == this) {
        api_ = nullptr;
    }
}

}  // namespace quorva::games::dice
