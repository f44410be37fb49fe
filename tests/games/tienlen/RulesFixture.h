/*
 * Turns short id lists into cards and validated groups for the rule tests and back again,
 * reporting bad ids as test failures instead of crashing.
 */
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "games/tienlen/rules/GroupCard.h"
#include "games/tienlen/rules/Stack.h"

namespace quorva::games::tienlen::testing {

inline CardList cards(std::initializer_list<int> ids) {
    CardList out;
    for (int id : ids) {
        const TienLenCard* card = Stack::getCard(id);
        EXPECT_TRUE(card) << id << " is no card id";
        if (card) {
            out.emplace_back(*card);
        }
    }
    return out;
}

inline std::vector<int> idsOf(std::span<const CardRef> list) {
    std::vector<int> out;
    for (const TienLenCard& card : list) {
        out.push_back(card.id);
    }
    return out;
}

// A valid group of the ids; fails the test when they are no combination.
inline GroupCard group(std::initializer_list<int> ids) {
    CardList list = cards(ids);
    auto result = GroupCard::Make(list);
    EXPECT_TRUE(result.group) << result.refusal;
    if (!result.group) {
        // The expectation above does not stop the test and a group must still be returned, so the
        // lone card 30, which is valid, stands in for the refused one.
        CardList single = cards({30});
        return *GroupCard::Make(single).group;
    }
    return *result.group;
}

}  // namespace quorva::games::tienlen::testing
