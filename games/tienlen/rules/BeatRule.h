#pragma once

#include "games/tienlen/rules/GroupCard.h"

namespace quorva::games::tienlen {

// The moving seat's place in the current round of play (its record's
// isOnLine and isOnLineByHotCard).
struct SeatRound {
    bool isOnLine = true;
    bool isOnLineByHotCard = false;
};

// Whether `group` may be played on `previous`, the last group of the round
// (none: the table is open).
// - A seat out of the round but let back in by a hot group plays only a
//   double straight of exactly 8 cards, whatever lies on the table.
// - An open table takes any group.
// - Same kind and size: a higher strongest card beats.
// - A single two falls to any double straight or four of a kind; a pair of
//   twos to a four of a kind or an 8-card double straight; three or four twos
//   to nothing.
// - A 6-card double straight falls to a four of a kind or an 8-card double
//   straight; a four of a kind to a double straight of 8 or more cards.
bool CanBeat(const GroupCard& group, const GroupCard* previous, SeatRound seat = {});

// A single two, a pair of twos, any double straight, any four of a kind.
bool IsHotGroup(const GroupCard& group);

}  // namespace quorva::games::tienlen
