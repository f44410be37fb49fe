#pragma once

#include <cstdint>

// Reference for the benchmark only, never linked into the client: the hash
// evaluator of the npm package phe 0.6.0 (MIT licence, reference/LICENSE),
// itself a port of the public PokerHandEvaluator's 7-card evaluation,
// written in C++ over its own tables.
namespace quorva::bench::reference {

#include "bench/texas/reference/HashEvaluatorTables.inc"

// Card ids 0 to 51: rank × 4 + suit, rank 0 the two to 12 the ace. The
// result is the hand's strength, 1 (a royal flush) to 7462 (seven high).
inline std::int32_t evaluate7(const std::int32_t* c) {
    constexpr int kRanks = 13;
    constexpr int kCards = 7;
    std::int32_t suitHash = 0;
    std::uint8_t quinary[kRanks] = {};
    for (int i = 0; i < kCards; ++i) {
        suitHash += kSuitBitById[c[i]];
        ++quinary[c[i] >> 2];
    }
    if (const std::uint8_t suit = kSuits[suitHash]) {
        std::uint16_t binary[4] = {};
        for (int i = 0; i < kCards; ++i) {
            binary[c[i] & 0x3] |= kBinariesById[c[i]];
        }
        return kFlush[binary[suit - 1]];
    }
    std::int32_t sum = 0;
    int k = kCards;
    for (int i = 0; i < kRanks; ++i) {
        sum += kDp[(quinary[i] * 14 + (kRanks - i - 1)) * 8 + k];
        k -= quinary[i];
        if (k <= 0) {
            break;
        }
    }
    return kNoFlush7[sum];
}

}  // namespace quorva::bench::reference
