/*
 * Loads the card back and the 52 card faces, finding each by its art name and returning it under a
 * name built from its id.
 */
#include "games/tienlen/views/mobile/TienLenCardPictures.h"

#include <array>
#include <memory>

#include "games/tienlen/rules/Stack.h"
#include "platform/log/Log.h"

namespace quorva::games::tienlen {
namespace {

constexpr std::array<const char*, 13> kRanks = {"3",  "4", "5", "6", "7", "8", "9",
                                                "10", "J", "Q", "K", "A", "2"};
constexpr std::array<char, 4> kSuits = {'S', 'C', 'D', 'H'};
constexpr std::int32_t kLowestRank = 3;

ui::SpritePtr renamed(const ui::SpritePtr& art, std::string name) {
    // The new name goes on a copy, so the sprite held by the source keeps its own.
    auto copy = std::make_shared<ui::Sprite>(*art);
    copy->name = std::move(name);
    return copy;
}

}  // namespace

std::string TienLenCardPictures::ArtName(std::int32_t cardId) {
    // Stack::getCard gives null for 0, so the back is settled first.
    if (cardId == 0) {
        return "cards/back";
    }
    const TienLenCard* card = Stack::getCard(cardId);
    if (card == nullptr) {
        return {};
    }
    // Card 143 has rank 14 and suit 3: entry 11 is "A" and entry 3 is 'H', giving "cards/AH".
    return std::string("cards/") + kRanks[static_cast<std::size_t>(card->index - kLowestRank)] +
           kSuits[static_cast<std::size_t>(card->attribute)];
}

std::vector<ui::SpritePtr> TienLenCardPictures::Load(const ui::SpriteSource& sprites) {
    std::vector<std::int32_t> ids{0};
    for (const TienLenCard& card : Stack::Cards()) {
        ids.push_back(card.id);
    }
    std::vector<ui::SpritePtr> out;
    for (std::int32_t id : ids) {
        const std::string art = ArtName(id);
        if (ui::SpritePtr found = sprites.sprite(art)) {
            out.push_back(renamed(found, "Card_" + std::to_string(id)));
        } else {
            log::warning("TienLenCardPictures:: no picture " + art);
        }
    }
    // The back comes first if found, then the cards by ascending id. A missing picture shifts
    // those after it, so find them by name and not by position.
    return out;
}

}  // namespace quorva::games::tienlen
