#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "games/tienlen/rules/GroupCard.h"
#include "games/tienlen/rules/TienLenCard.h"

namespace quorva::games::tienlen {

// The card table and the suggestion searches (static only).
//
// Each search takes `bases` (normally a hand; never changed) and a group to
// beat (none: the weakest group of the kind), scans a sorted copy of bases
// from the lowest id and returns the first group of its kind that is not
// weaker than the group to beat (CompareTo >= 0), or none. The searches do
// not look at the kind of the group to beat: callers pass a group of the
// searched kind, or none.
class Stack {
  public:
    Stack() = delete;

    static constexpr std::size_t kCardCount = 52;

    // The 52 shared cards in ascending id order, built on first use and kept
    // for the whole run.
    static const std::array<TienLenCard, kCardCount>& Cards();
    // The shared card of `id`; none for a number that is no card id (0 too).
    static const TienLenCard* getCard(std::int32_t id);
    // The twos of `cards`, in their order; none when `cards` is empty.
    static std::optional<CardList> getPigCards(std::span<const CardRef> cards);

    static std::optional<GroupCard> GetSingle(std::span<const CardRef> bases,
                                              const GroupCard* compareGroupCard);
    // Pairs, triples and fours are taken from neighbours of the sorted copy
    // only: three fives of suits 0, 1, 2 give the pairs (0, 1), then (1, 2).
    static std::optional<GroupCard> GetDouble(std::span<const CardRef> bases,
                                              const GroupCard* compareGroupCard);
    static std::optional<GroupCard> GetTriple(std::span<const CardRef> bases,
                                              const GroupCard* compareGroupCard);
    static std::optional<GroupCard> GetFourOfAKind(std::span<const CardRef> bases,
                                                   const GroupCard* compareGroup);
    // The top part, as long as the group to beat, of the lowest run of
    // consecutive ranks (the lowest suit of each rank, never a two) that is
    // long enough and whose top card is not weaker.
    static std::optional<GroupCard> GetStraight(std::span<const CardRef> bases,
                                                const GroupCard* compareGroupCard);
    // All pairs of the first run of three or more consecutive pairs (never
    // twos), even when a later run would be longer; none when that run is
    // shorter than the group to beat or weaker.
    static std::optional<GroupCard> GetDoubleStraight(std::span<const CardRef> bases,
                                                      const GroupCard* compareGroupCard);

    // Helpers of GetStraight. isStraight: the run holds more than 2 cards.
    // CheckCompare: the run as a straight measured against the group to beat
    // (cut to its length when longer), or none, which empties the run.
    // getBestGroupCard: drops the weakest cards until the group is as long as
    // the group to beat.
    static bool isStraight(std::span<const CardRef> result);
    static std::optional<GroupCard> CheckCompare(CardList& result,
                                                 const GroupCard* compareGroupCard);
    static GroupCard getBestGroupCard(GroupCard resultGroupCard, const GroupCard& compareGroupCard);
};

}  // namespace quorva::games::tienlen
