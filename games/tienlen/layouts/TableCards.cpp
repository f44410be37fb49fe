/*
 * Turns card ids and hands into what a table needs to draw: pictures, positions, display order,
 * marked cards and card counts. The functions keep no state of their own; the picture cache and
 * the random source belong to the caller. Both grouping functions work on a copy of the hand,
 * repeatedly asking the rules for a group and removing it until none is left. Ids the rules do not
 * know are dropped or answered with nothing.
 */
#include "games/tienlen/layouts/TableCards.h"

#include <algorithm>

#include "games/tienlen/rules/Stack.h"
#include "games/tienlen/views/mobile/TienLenCardPictures.h"
#include "platform/log/Log.h"

namespace quorva::games::tienlen {
namespace {

using Search = std::optional<GroupCard> (*)(std::span<const CardRef>, const GroupCard*);

// The group sort's order of kinds.
constexpr Search kGroupOrder[] = {&Stack::GetDoubleStraight, &Stack::GetFourOfAKind,
                                  &Stack::GetStraight,       &Stack::GetTriple,
                                  &Stack::GetDouble,         &Stack::GetSingle};

constexpr const char* kFaceFolder = "Assets/Quorva/TienLenModule/Assets/Bundles/Common/Images/";
constexpr std::int32_t kHand = 13;

// Matches by id, so cards of equal rank and different suit stay. The search loops below rely on
// this removal to come to an end.
void dropAll(CardList& from, std::span<const CardRef> cards) {
    for (const TienLenCard& card : cards) {
        std::erase_if(from, [&](const TienLenCard& c) { return c.id == card.id; });
    }
}

}  // namespace

std::optional<std::string> TableCards::FacePath(std::int32_t cardId) {
    const TienLenCard* card = Stack::getCard(cardId);
    if (card == nullptr) {
        return std::nullopt;
    }
    // The file name counts suits from one: index 15 with attribute 3 gives "15_4.png".
    return std::string(kFaceFolder) + std::to_string(card->index) + "_" +
           std::to_string(card->attribute + 1) + ".png";
}

ui::SpritePtr TableCards::Face(FaceCache& cache, const ui::SpriteSource* sprites,
                               std::int32_t cardId) {
    if (const auto found = cache.find(cardId); found != cache.end()) {
        return found->second;
    }
    const auto path = FacePath(cardId);
    if (!path) {
        log::error("TableCards:: no card " + std::to_string(cardId));
        return nullptr;
    }
    if (sprites == nullptr) {
        return nullptr;
    }
    // The packs hold the faces as the shared card art, as for the phone table.
    ui::SpritePtr face = sprites->sprite(TienLenCardPictures::ArtName(cardId));
    if (face) {
        cache[cardId] = face;
    }
    return face;
}

std::vector<engine::Vector3> TableCards::TablePositions(float cardWidth, std::size_t cardCount,
                                                        engine::IRandom& random) {
    const float n = static_cast<float>(cardCount);
    // Neighbours overlap, showing 1/2.5 of a card's width. With width 100 and 5 cards the step is
    // 40 and x0 lies between -100 and 0.
    const float x0 = random.range(((cardWidth * n) / 2.5F) * -0.5F, 0.0F);
    const float y0 = static_cast<float>(random.range(-30, 30));
    std::vector<engine::Vector3> out;
    out.reserve(cardCount);
    for (std::size_t k = 0; k < cardCount; ++k) {
        out.push_back({x0 + (cardWidth * static_cast<float>(k)) / 2.5F, y0, 0});
    }
    return out;
}

std::vector<std::int32_t> TableCards::GroupOrder(const CardList& hand) {
    CardList rest = hand;
    std::vector<std::int32_t> ordered;
    for (Search search : kGroupOrder) {
        // The null argument means there is no group to beat. A card used by an earlier kind is
        // gone for the later ones, so each card is listed once.
        while (auto group = search(rest, nullptr)) {
            for (const TienLenCard& card : group->Cards()) {
                ordered.push_back(card.id);
            }
            dropAll(rest, group->Cards());
        }
    }
    return ordered;
}

std::vector<std::int32_t> TableCards::PenaltyCards(const CardList& flipCards, bool isWinner) {
    CardList rest = flipCards;
    std::vector<std::int32_t> marked;
    const auto twos = Stack::getPigCards(rest);
    if (twos && (!isWinner || twos->size() == 4)) {
        for (const TienLenCard& card : *twos) {
            marked.push_back(card.id);
        }
    }
    // Fours are taken first, unlike in GroupOrder. In 5 5 6 6 7 7 7 7 the sevens go as a four and
    // only the fives and sixes are left for a double straight. Marked twos are still in the rest,
    // so the check below keeps a four of twos from being listed twice.
    for (Search search : {&Stack::GetFourOfAKind, &Stack::GetDoubleStraight}) {
        while (auto group = search(rest, nullptr)) {
            for (const TienLenCard& card : group->Cards()) {
                if (std::find(marked.begin(), marked.end(), card.id) == marked.end()) {
                    marked.push_back(card.id);
                }
            }
            dropAll(rest, group->Cards());
        }
    }
    return marked;
}

CardList TableCards::DealtHand(const CardList& privateCards) {
    CardList hand;
    for (const TienLenCard& card : privateCards) {
        if (Stack::getCard(card.id) != nullptr && hand.size() < static_cast<std::size_t>(kHand)) {
            hand.emplace_back(*Stack::getCard(card.id));
        }
    }
    // The loop stops adding at 13, so this warns of a short hand only; an empty one is accepted
    // silently.
    if (!hand.empty() && hand.size() != static_cast<std::size_t>(kHand)) {
        log::warning("TableCards:: a hand of " + std::to_string(hand.size()) + " cards");
    }
    return hand;
}

std::int32_t TableCards::HandSize(std::int32_t remainCards) {
    // For example -1 becomes 0 and 20 becomes 13.
    const std::int32_t n = std::clamp(remainCards, 0, kHand);
    if (n != remainCards) {
        log::warning("TableCards:: RemainCards " + std::to_string(remainCards));
    }
    return n;
}

}  // namespace quorva::games::tienlen
