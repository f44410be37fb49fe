#pragma once

#include <compare>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace quorva::games::tienlen {

// One of the 52 cards: id = rank (index, 3..15; 14 the ace, 15 the two) x 10
// + suit (attribute, 0..3). Cards order by id. The only card objects are the
// shared ones of Stack; lists hold references to them.
struct TienLenCard {
    std::int32_t id = 0;
    std::int32_t attribute = 0;
    std::int32_t index = 0;

    constexpr TienLenCard(std::int32_t id, std::int32_t attribute, std::int32_t index)
        : id(id), attribute(attribute), index(index) {}

    // id - other.id; 1 when there is no other card.
    int CompareTo(const TienLenCard* other) const { return other ? id - other->id : 1; }
    bool Equals(const TienLenCard* other) const { return other && other->id == id; }
    // "ID: 30, Index: 3, Attribute: 0" (log text).
    std::string ToString() const;

    friend bool operator==(const TienLenCard& a, const TienLenCard& b) { return a.id == b.id; }
    friend std::strong_ordering operator<=>(const TienLenCard& a, const TienLenCard& b) {
        return a.id <=> b.id;
    }
};

// A card in a list: never empty.
using CardRef = std::reference_wrapper<const TienLenCard>;
using CardList = std::vector<CardRef>;

}  // namespace quorva::games::tienlen
