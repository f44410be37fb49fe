#pragma once

#include <cstdint>

namespace quorva::games::texas {

// A card of the evaluator: id = rank × 10 + suit, rank 1 (the ace) to 13,
// or 14 for an ace counted high; suit 0 to 3.
class PokerCard {
  public:
    explicit PokerCard(std::int32_t cardId)
        : id(cardId), attribute(cardId % 10), index(cardId / 10) {}

    // Rank 1 to 14 and suit 0 to 3.
    static bool isValidId(std::int32_t cardId);

    // The rank with the ace highest: 14 for rank 1.
    std::int32_t cardPoint() const { return index == 1 ? 14 : index; }

    // By rank with the ace highest, then by suit for equal ranks.
    std::int32_t CompareTo(const PokerCard& other) const;
    bool Equals(const PokerCard& other) const { return id == other.id; }
    bool operator==(const PokerCard& other) const { return Equals(other); }

    std::int32_t id;
    // The suit.
    std::int32_t attribute;
    // The rank.
    std::int32_t index;
};

}  // namespace quorva::games::texas
