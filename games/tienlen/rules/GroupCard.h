#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "games/tienlen/rules/GroupType.h"
#include "games/tienlen/rules/TienLenCard.h"

namespace quorva::games::tienlen {

struct GroupResult;

// A set of cards that is one combination, its cards ascending by id. Groups
// hold their cards inline (a valid combination has at most 24 cards), so
// making one never allocates.
class GroupCard {
  public:
    static constexpr std::size_t kMaxCards = 24;

    // The rule texts of sets that are no combination.
    static constexpr std::string_view kNoCards = "cards must contain at least 1 card";
    static constexpr std::string_view kInvalidDouble = "Invalid double";
    static constexpr std::string_view kInvalidThree = "Invalid three cards";
    static constexpr std::string_view kInvalidStraightOfThree = "Invalid Straight";
    static constexpr std::string_view kInvalidDoubleStraight = "Invalid double straight";
    static constexpr std::string_view kNotLinear =
        "Invalid straight, all cards in a straight must be in a linear values";
    static constexpr std::string_view kContainsPig =
        "Invalid straight, a straight can not contain \"Heo\" card";

    struct Check {
        GroupType Type = GroupType::Undefined;
        std::string_view Refusal;  // empty for a combination
    };

    // The kind of `cards`, or Undefined with the rule text. Sorts `cards` in
    // place (ascending id) when it holds two or more.
    static Check checkCard(std::span<CardRef> cards);
    // The group of `cards` (sorted in place as by checkCard), or the rule text.
    static GroupResult Make(std::span<CardRef> cards);

    GroupType Type() const { return type_; }
    std::span<const CardRef> Cards() const { return {cards_.data(), size_}; }
    std::size_t size() const { return size_; }
    const TienLenCard& WeakestCard() const { return cards_[0]; }
    const TienLenCard& StrongestCard() const { return cards_[size_ - 1]; }

    // By strongest cards only: StrongestCard.id - other.StrongestCard.id; 1
    // when there is no other group. Kinds and sizes play no part.
    int CompareTo(const GroupCard* other) const {
        return other ? StrongestCard().id - other->StrongestCard().id : 1;
    }
    // "[MoveType: Straight3, Weakest Card: 30, Strongest Card: 50, Cards[0] =
    // 30, ..." (log text; other kinds by name).
    std::string ToString() const;

  private:
    friend class Stack;
    GroupCard(GroupType type, std::span<const CardRef> cards);
    // Removes the weakest card; the strongest stays.
    void DropWeakest();

    GroupType type_;
    std::size_t size_;
    std::array<CardRef, kMaxCards> cards_;
};

// The outcome of classifying a set of cards: a group, or the rule text that
// the set breaks.
struct GroupResult {
    std::optional<GroupCard> group;
    std::string_view refusal;
};

}  // namespace quorva::games::tienlen
