/*
 * Builds the shared card table, finds its entries by arithmetic on the id, and picks the twos out
 * of a list.
 */
#include "games/tienlen/rules/Stack.h"

#include <utility>

#include "games/tienlen/rules/TienLenCardExtension.h"

namespace quorva::games::tienlen {
namespace {

constexpr std::int32_t kLowestRank = 3;
constexpr std::int32_t kSuits = 4;

// Four cards of one rank: ids base .. base + 3, suits 0 .. 3, rank base / 10.
constexpr TienLenCard createCard(std::int32_t base, std::int32_t suit) {
    return TienLenCard(base + suit, suit, base / 10);
}

template <std::size_t... I>
constexpr std::array<TienLenCard, sizeof...(I)> initCard(std::index_sequence<I...>) {
    // Position 5 gives rank 5 / 4 + 3 = 4 and suit 5 % 4 = 1, so id 41.
    return {createCard(static_cast<std::int32_t>(I / kSuits + kLowestRank) * 10,
                       static_cast<std::int32_t>(I % kSuits))...};
}

}  // namespace

const std::array<TienLenCard, Stack::kCardCount>& Stack::Cards() {
    static const std::array<TienLenCard, kCardCount> table =
        initCard(std::make_index_sequence<kCardCount>{});
    return table;
}

const TienLenCard* Stack::getCard(std::int32_t id) {
    const std::int32_t rank = id / 10;
    const std::int32_t suit = id % 10;
    // Without the suit test 35 would land on position 5, the card 41.
    if (id < 0 || rank < kLowestRank || rank > kPigIndex || suit >= kSuits) {
        return nullptr;
    }
    // Id 103 is rank 10 and suit 3, so position (10 - 3) * 4 + 3 = 31.
    return &Cards()[static_cast<std::size_t>((rank - kLowestRank) * kSuits + suit)];
}

std::optional<CardList> Stack::getPigCards(std::span<const CardRef> cards) {
    if (cards.empty()) {
        return std::nullopt;
    }
    // From here on the result is a list, empty when the cards hold no two.
    CardList pigs;
    for (const TienLenCard& card : cards) {
        if (TienLenCardExtension::IsPig(card)) {
            pigs.emplace_back(card);
        }
    }
    return pigs;
}

}  // namespace quorva::games::tienlen
