/*
 * Decides whether a group of cards may be laid on the last one, and which groups count as hot.
 * CanBeat runs from special to general, and the first case that applies decides. The order
 * matters, because the two helpers for differing groups assume that equal kind and size has been
 * settled before.
 */
#include "games/tienlen/rules/BeatRule.h"

#include "games/tienlen/rules/TienLenCardExtension.h"

namespace quorva::games::tienlen {
namespace {

bool isDoubleStraightOf(const GroupCard& group, std::size_t cards) {
    return group.Type() == GroupType::DoubleStraight && group.size() == cards;
}

// What beats a group of twos of another kind or size.
bool beatsTwos(const GroupCard& group, const GroupCard& twos) {
    switch (twos.Type()) {
        case GroupType::Single:
            return group.Type() == GroupType::DoubleStraight ||
                   group.Type() == GroupType::FourOfAKind;
        case GroupType::Double:
            return group.Type() == GroupType::FourOfAKind || isDoubleStraightOf(group, 8);
        default:
            return false;
    }
}

// What beats a group without twos of another kind or size.
bool beatsOther(const GroupCard& group, const GroupCard& previous) {
    switch (previous.Type()) {
        case GroupType::DoubleStraight:
            return previous.size() == 6 &&
                   (group.Type() == GroupType::FourOfAKind || isDoubleStraightOf(group, 8));
        case GroupType::FourOfAKind:
            // Any length from 8 cards up passes, so a 10-card double straight does too.
            return group.Type() == GroupType::DoubleStraight && group.size() >= 8;
        default:
            return false;
    }
}

}  // namespace

bool CanBeat(const GroupCard& group, const GroupCard* previous, SeatRound seat) {
    // Comes before the open-table test, so an open table does not free such a seat from the 8-card
    // rule.
    if (!seat.isOnLine && seat.isOnLineByHotCard) {
        return isDoubleStraightOf(group, 8);
    }
    if (!previous) {
        return true;
    }
    if (group.Type() == previous->Type() && group.size() == previous->size()) {
        // Of two single cards with ids 53 and 63, the 63 wins; an equal id does not beat.
        return group.StrongestCard().id > previous->StrongestCard().id;
    }
    if (TienLenCardExtension::IsPig(previous->StrongestCard())) {
        return beatsTwos(group, *previous);
    }
    return beatsOther(group, *previous);
}

bool IsHotGroup(const GroupCard& group) {
    switch (group.Type()) {
        case GroupType::DoubleStraight:
        case GroupType::FourOfAKind:
            return true;
        case GroupType::Single:
        case GroupType::Double:
            // Only twos make a single card or a pair hot; three of a kind falls to the default,
            // even when made of twos.
            return TienLenCardExtension::IsPig(group.StrongestCard());
        default:
            return false;
    }
}

}  // namespace quorva::games::tienlen
