/*
 * Decides which combination a set of cards forms and builds the group that holds it. Make calls
 * checkCard, which sorts the caller's cards and passes them to the check for their count; only a
 * set with a kind reaches the private constructor. The checks read ranks by position, so they
 * depend on that sort. A refused set comes back as one of the rule texts, without a group.
 */
#include "games/tienlen/rules/GroupCard.h"

#include <algorithm>
#include <utility>

#include "games/tienlen/rules/CardOrder.h"
#include "games/tienlen/rules/TienLenCardExtension.h"

namespace quorva::games::tienlen {
namespace {

using Check = GroupCard::Check;

// CardRef has no default constructor, so every slot of the array needs a card from the start.
template <std::size_t... I>
std::array<CardRef, sizeof...(I)> filledWith(const TienLenCard& card, std::index_sequence<I...>) {
    return {((void)I, CardRef(card))...};
}

std::int32_t rank(std::span<const CardRef> cards, std::size_t i) {
    return cards[i].get().index;
}

bool consecutive(std::span<const CardRef> cards) {
    for (std::size_t i = 0; i + 1 < cards.size(); ++i) {
        if (rank(cards, i + 1) != rank(cards, i) + 1) {
            return false;
        }
    }
    return true;
}

Check checkFour(std::span<const CardRef> c) {
    // In sorted cards equal ranks at both ends mean equal ranks throughout. Four twos are accepted
    // here, before the test for a two below.
    if (rank(c, 0) == rank(c, 3)) {
        return {GroupType::FourOfAKind, {}};
    }
    if (rank(c, 3) == kPigIndex) {
        return {GroupType::Undefined, GroupCard::kContainsPig};
    }
    if (consecutive(c)) {
        return {GroupType::Straight, {}};
    }
    return {GroupType::Undefined, GroupCard::kNotLinear};
}

Check checkThree(std::span<const CardRef> c) {
    if (rank(c, 0) == rank(c, 2)) {
        return {GroupType::Triple, {}};
    }
    if (rank(c, 2) == kPigIndex) {
        return {GroupType::Undefined, GroupCard::kContainsPig};
    }
    // The middle rank lies halfway: 3, 4, 5 passes the next test, while 5, 7, 9 fails it and gets
    // the straight text. 3, 4, 7 is not evenly spaced and ends in kInvalidThree.
    if (rank(c, 0) + rank(c, 2) == 2 * rank(c, 1)) {
        if (rank(c, 2) == rank(c, 0) + 2) {
            return {GroupType::Straight, {}};
        }
        return {GroupType::Undefined, GroupCard::kInvalidStraightOfThree};
    }
    return {GroupType::Undefined, GroupCard::kInvalidThree};
}

Check checkTwo(std::span<const CardRef> c) {
    if (rank(c, 0) == rank(c, 1)) {
        return {GroupType::Double, {}};
    }
    return {GroupType::Undefined, GroupCard::kInvalidDouble};
}

// Five or more cards: a double straight when the count is even and the first
// two pair up, otherwise a straight.
Check checkLong(std::span<const CardRef> c) {
    const std::size_t n = c.size();
    if (rank(c, n - 1) == kPigIndex) {
        return {GroupType::Undefined, GroupCard::kContainsPig};
    }
    if (n % 2 == 0 && rank(c, 0) == rank(c, 1)) {
        // The loop stops before the last pair, so that pair is tested here. For 3 3 4 4 5 5 the
        // loop checks the pairs at 0 and 2 and the step up from each.
        bool pairs = rank(c, n - 1) == rank(c, n - 2);
        for (std::size_t i = 0; pairs && i < n - 2; i += 2) {
            pairs = rank(c, i) == rank(c, i + 1) && rank(c, i + 2) == rank(c, i) + 1;
        }
        if (pairs) {
            return {GroupType::DoubleStraight, {}};
        }
        return {GroupType::Undefined, GroupCard::kInvalidDoubleStraight};
    }
    if (consecutive(c)) {
        return {GroupType::Straight, {}};
    }
    return {GroupType::Undefined, GroupCard::kNotLinear};
}

}  // namespace

Check GroupCard::checkCard(std::span<CardRef> cards) {
    if (cards.empty()) {
        return {GroupType::Undefined, kNoCards};
    }
    if (cards.size() == 1) {
        return {GroupType::Single, {}};
    }
    SortById(cards);
    switch (cards.size()) {
        case 4:
            return checkFour(cards);
        case 3:
            return checkThree(cards);
        case 2:
            return checkTwo(cards);
        default:
            return checkLong(cards);
    }
}

GroupResult GroupCard::Make(std::span<CardRef> cards) {
    const Check check = checkCard(cards);
    if (check.Type == GroupType::Undefined) {
        return {std::nullopt, check.Refusal};
    }
    if (cards.size() > kMaxCards) {
        // Only cards made outside the table, with ranks beyond the ace, get here.
        return {std::nullopt, kNotLinear};
    }
    return {GroupCard(check.Type, cards), {}};
}

// `cards` must not be empty, as its first card fills the unused slots; Make has refused empty sets
// before this.
GroupCard::GroupCard(GroupType type, std::span<const CardRef> cards)
    : type_(type),
      size_(cards.size()),
      cards_(filledWith(cards.front(), std::make_index_sequence<kMaxCards>{})) {
    std::copy(cards.begin(), cards.end(), cards_.begin());
}

// Moves the rest down one slot and keeps type_ as it is, so the caller must leave enough cards for
// the kind. The old last slot stays filled but lies outside size_.
void GroupCard::DropWeakest() {
    std::copy(cards_.begin() + 1, cards_.begin() + size_, cards_.begin());
    --size_;
}

std::string GroupCard::ToString() const {
    std::string out = "[MoveType: ";
    if (type_ == GroupType::Straight) {
        out += "Straight" + std::to_string(size_);
    } else {
        out += GroupTypeName(type_);
    }
    out += ", Weakest Card: " + std::to_string(WeakestCard().id) +
           ", Strongest Card: " + std::to_string(StrongestCard().id);
    for (std::size_t i = 0; i < size_; ++i) {
        out += ", Cards[" + std::to_string(i) + "] = " + std::to_string(cards_[i].get().id);
    }
    return out;
}

}  // namespace quorva::games::tienlen
