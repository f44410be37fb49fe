#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/ui/Sprite.h"

namespace quorva::common {

// The card pictures of a table, each named "Card_" + the card number.
class CardHelper final : public engine::Cloneable<CardHelper> {
  public:
    CardHelper() = default;
    explicit CardHelper(std::vector<ui::SpritePtr> cards) : CardsList(std::move(cards)) {}
    CardHelper(const CardHelper& other) : Cloneable(other), CardsList(other.CardsList) {}
    ~CardHelper() override;

    // The first live CardHelper; none when there is none.
    static CardHelper* Api();

    // The picture "Card_" + value, or none.
    ui::SpritePtr ConvertIntToCard(std::int32_t value) const;

    void onCreate() override;
    void onDestroy() override;

    std::vector<ui::SpritePtr> CardsList;
    std::map<std::string, ui::SpritePtr, std::less<>> CardsDict;
};

}  // namespace quorva::common
