/*
 * Searches a hand for the first group of one kind that can stand against the group to beat. Each
 * search works on its own sorted copy, so the caller's order stays. Pairs, triples and fours share
 * one window scan. GetStraight collects a run and has CheckCompare judge it, which cuts a longer
 * one through getBestGroupCard; GetDoubleStraight collects pairs first and then a run of them.
 * Each group is built through GroupCard::Make, even one that is shortened afterwards.
 */
#include <algorithm>

#include "games/tienlen/rules/CardOrder.h"
#include "games/tienlen/rules/CoupleCard.h"
#include "games/tienlen/rules/Stack.h"
#include "games/tienlen/rules/TienLenCardExtension.h"

namespace quorva::games::tienlen {
namespace {

CardList sortedCopy(std::span<const CardRef> bases) {
    CardList cards(bases.begin(), bases.end());
    SortById(cards);
    return cards;
}

// Equal strongest cards count as accepted, since the comparison then gives 0.
bool accepted(const GroupCard& candidate, const GroupCard* compare) {
    return !compare || candidate.CompareTo(compare) >= 0;
}

std::int32_t rankOf(const CardRef& card) {
    return card.get().index;
}

// The first `count` neighbours of one rank, weakest first, that are not
// weaker than the group to beat.
std::optional<GroupCard> getSameRank(std::span<const CardRef> bases, const GroupCard* compare,
                                     std::size_t count) {
    if (bases.size() < count) {
        return std::nullopt;
    }
    CardList cards = sortedCopy(bases);
    for (std::size_t i = 0; i + count <= cards.size(); ++i) {
        // The window is sorted, so equal ranks at its two ends cover the cards between.
        if (rankOf(cards[i]) != rankOf(cards[i + count - 1])) {
            continue;
        }
        // With 50, 51, 52 in hand and a pair to beat that ends in 52, the window 50, 51 is passed
        // over and 51, 52 is returned.
        if (compare && cards[i + count - 1].get().id < compare->StrongestCard().id) {
            continue;
        }
        auto result = GroupCard::Make(std::span(cards).subspan(i, count));
        if (result.group) {
            return result.group;
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<GroupCard> Stack::GetSingle(std::span<const CardRef> bases,
                                          const GroupCard* compareGroupCard) {
    if (bases.empty()) {
        return std::nullopt;
    }
    CardList cards = sortedCopy(bases);
    for (std::size_t i = 0; i < cards.size(); ++i) {
        if (!compareGroupCard || cards[i].get().id >= compareGroupCard->StrongestCard().id) {
            return GroupCard::Make(std::span(cards).subspan(i, 1)).group;
        }
    }
    return std::nullopt;
}

std::optional<GroupCard> Stack::GetDouble(std::span<const CardRef> bases,
                                          const GroupCard* compareGroupCard) {
    return getSameRank(bases, compareGroupCard, 2);
}

std::optional<GroupCard> Stack::GetTriple(std::span<const CardRef> bases,
                                          const GroupCard* compareGroupCard) {
    return getSameRank(bases, compareGroupCard, 3);
}

std::optional<GroupCard> Stack::GetFourOfAKind(std::span<const CardRef> bases,
                                               const GroupCard* compareGroup) {
    return getSameRank(bases, compareGroup, 4);
}

bool Stack::isStraight(std::span<const CardRef> result) {
    return result.size() > 2;
}

// Only the weakest cards go, so the comparison of strongest cards made by CheckCompare still
// holds. Ranks 3 to 8 against a straight of three leave 6, 7, 8.
GroupCard Stack::getBestGroupCard(GroupCard resultGroupCard, const GroupCard& compareGroupCard) {
    while (resultGroupCard.size() > compareGroupCard.size()) {
        resultGroupCard.DropWeakest();
    }
    return resultGroupCard;
}

// Every refusal empties `result`, because GetStraight goes on with the same list and must start
// the next run from nothing.
std::optional<GroupCard> Stack::CheckCompare(CardList& result, const GroupCard* compareGroupCard) {
    if (!isStraight(result)) {
        result.clear();
        return std::nullopt;
    }
    auto made = GroupCard::Make(result);
    if (!made.group) {
        result.clear();
        return std::nullopt;
    }
    if (!compareGroupCard) {
        return made.group;
    }
    if (result.size() < compareGroupCard->size() || !accepted(*made.group, compareGroupCard)) {
        result.clear();
        return std::nullopt;
    }
    if (result.size() == compareGroupCard->size()) {
        return made.group;
    }
    return getBestGroupCard(*made.group, *compareGroupCard);
}

std::optional<GroupCard> Stack::GetStraight(std::span<const CardRef> bases,
                                            const GroupCard* compareGroupCard) {
    if (bases.size() < 3) {
        return std::nullopt;
    }
    const CardList cards = sortedCopy(bases);
    CardList run;
    run.reserve(cards.size());
    for (const CardRef& card : cards) {
        // Twos sort last, so nothing from the first one on can join a straight.
        if (TienLenCardExtension::IsPig(card.get())) {
            break;
        }
        if (!run.empty() && rankOf(card) == rankOf(run.back())) {
            continue;
        }
        // A gap ends the run. When the run is refused the list is empty, so the push below starts
        // a new run with this card.
        if (!run.empty() && rankOf(card) > rankOf(run.back()) + 1) {
            if (auto group = CheckCompare(run, compareGroupCard)) {
                return group;
            }
        }
        run.push_back(card);
    }
    // The last run meets no gap in the loop and is judged here.
    if (isStraight(run)) {
        return CheckCompare(run, compareGroupCard);
    }
    return std::nullopt;
}

std::optional<GroupCard> Stack::GetDoubleStraight(std::span<const CardRef> bases,
                                                  const GroupCard* compareGroupCard) {
    if (bases.size() < 6) {
        return std::nullopt;
    }
    const CardList cards = sortedCopy(bases);
    // Taking the weakest neighbour pair out again and again: no pair ever
    // forms across a removed one, so one pass finds them all in order.
    std::vector<CoupleCard> pairs;
    pairs.reserve(cards.size() / 2);
    for (std::size_t i = 0; i + 1 < cards.size();) {
        if (rankOf(cards[i]) != rankOf(cards[i + 1])) {
            ++i;
            continue;
        }
        if (TienLenCardExtension::IsPig(cards[i].get())) {
            break;
        }
        pairs.push_back({cards[i], cards[i + 1]});
        // A third card of the rank stays unpaired; four of a rank give two pairs.
        i += 2;
    }
    if (pairs.size() < 3) {
        return std::nullopt;
    }
    std::vector<CoupleCard> run;
    run.reserve(pairs.size());
    for (const CoupleCard& pair : pairs) {
        const std::int32_t rank = rankOf(pair.card1);
        if (run.empty() || rank == rankOf(run.back().card1) + 1) {
            run.push_back(pair);
        } else if (rank <= rankOf(run.back().card1)) {
            // This is the second pair out of four equal cards; skipping it keeps the run going.
            continue;
        } else if (run.size() > 2) {
            // The run is long enough, so the gap ends the search and later pairs are not looked
            // at.
            break;
        } else {
            // The run was too short to keep: 3 3 4 4 followed by 6 6 starts again from the sixes.
            run.assign(1, pair);
        }
    }
    // The group's size counts cards while the run counts pairs: eight cards to beat need four
    // pairs.
    if (run.size() < 3 || (compareGroupCard && run.size() < compareGroupCard->size() / 2)) {
        return std::nullopt;
    }
    CardList groupCards;
    groupCards.reserve(run.size() * 2);
    for (const CoupleCard& pair : run) {
        groupCards.push_back(pair.card1);
        groupCards.push_back(pair.card2);
    }
    auto made = GroupCard::Make(groupCards);
    if (!made.group || !accepted(*made.group, compareGroupCard)) {
        return std::nullopt;
    }
    return made.group;
}

}  // namespace quorva::games::tienlen
