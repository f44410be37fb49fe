/*
 * Indexes the card sprites by name at creation, so that a card number can be turned into its
 * sprite.
 */
#include "common/format/CardHelper.h"

#include "common/scene/FirstInstance.h"

namespace quorva::common {

CardHelper::~CardHelper() {
    FirstInstance<CardHelper>::leave(this);
}

CardHelper* CardHelper::Api() {
    return FirstInstance<CardHelper>::first();
}

void CardHelper::onCreate() {
    FirstInstance<CardHelper>::enter(this);
    CardsDict.clear();
    for (const ui::SpritePtr& sprite : CardsList) {
        if (sprite) {
            // emplace keeps the first sprite when two share a name.
            CardsDict.emplace(sprite->name, sprite);
        }
    }
}

void CardHelper::onDestroy() {
    FirstInstance<CardHelper>::leave(this);
}

ui::SpritePtr CardHelper::ConvertIntToCard(std::int32_t value) const {
    auto it = CardsDict.find("Card_" + std::to_string(value));
    // A value of 7 looks up "Card_7"; an unknown number gives null, which callers must handle.
    return it == CardsDict.end() ? nullptr : it->second;
}

}  // namespace quorva::common
