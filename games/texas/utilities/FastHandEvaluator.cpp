#include "games/texas/utilities/FastHandEvaluator.h"

#include <array>
#include <bit>

namespace quorva::texas {
namespace {

// Rank r in the masks and counts below is the card's point less 2: the two
// is 0, the ace 12.
constexpr int kRanks = 13;
constexpr int kAceRank = 12;
constexpr std::uint32_t kRankMask = (1u << kRanks) - 1;
constexpr int kSuitShift = 16;
constexpr std::uint8_t kInvalid = 0xFF;
constexpr std::int32_t kIds = 144;
constexpr std::size_t kFewest = 5;
constexpr std::size_t kMost = 7;

// Suit counts four bits a suit: adding 3 to each carries into the top bit
// exactly for five or more.
constexpr std::uint32_t kSuitCountBias = 0x3333;
constexpr std::uint32_t kSuitCountTop = 0x8888;
// Rank counts four bits a rank (0 to 4).
constexpr std::uint64_t kNibbleLow = 0x1111111111111ull;
constexpr std::uint64_t kTwoOrMore = kNibbleLow * 0x6;
constexpr std::uint64_t kFour = kNibbleLow * 0x4;

// The category's highest value less 14, to which the key card's point is
// added; two pairs add both pairs to the highest value of one pair.
constexpr std::int32_t base(HandType type) {
    return type == HandType::TwoPairs ? static_cast<std::int32_t>(HandType::OnePair)
                                      : static_cast<std::int32_t>(type) - 14;
}

constexpr std::int32_t point(int rank) {
    return rank + 2;
}

struct Tables {
    // Per card id: suit << 4 | rank, or kInvalid.
    std::array<std::uint8_t, kIds> card{};
    // Per set of ranks: the point of the straight's top card, 0 for none.
    std::array<std::uint8_t, 1u << kRanks> straightTop{};
};

constexpr Tables makeTables() {
    Tables t;
    for (std::int32_t id = 0; id < kIds; ++id) {
        const std::int32_t rank = id / 10;
        const std::int32_t suit = id % 10;
        const bool valid = rank >= 1 && rank <= 14 && suit <= 3;
        const int r = rank == 1 ? kAceRank : rank - 2;
        t.card[static_cast<std::size_t>(id)] =
            valid ? static_cast<std::uint8_t>(suit << 4 | r) : kInvalid;
    }
    constexpr std::uint32_t kRun = 0x1F;
    constexpr std::uint32_t kWheel = 1u << kAceRank | 0xF;
    for (std::uint32_t m = 0; m < (1u << kRanks); ++m) {
        std::uint8_t top = 0;
        for (int high = kAceRank; high >= 4 && top == 0; --high) {
            const std::uint32_t run = kRun << (high - 4);
            if ((m & run) == run) {
                top = static_cast<std::uint8_t>(point(high));
            }
        }
        if (top == 0 && (m & kWheel) == kWheel) {
            top = 5;
        }
        t.straightTop[m] = top;
    }
    return t;
}

constexpr Tables kTables = makeTables();

int highestRank(std::uint32_t ranks) {
    return std::bit_width(ranks) - 1;
}

// The rank of the highest non-zero count.
int highestCount(std::uint64_t counts) {
    return (std::bit_width(counts) - 1) >> 2;
}

HandScore flush(std::uint32_t suited) {
    const std::int32_t top = kTables.straightTop[suited];
    if (top == point(kAceRank)) {
        return {HandType::RoyalFlush, static_cast<std::int32_t>(HandType::RoyalFlush)};
    }
    if (top != 0) {
        return {HandType::StraightFlush, base(HandType::StraightFlush) + top};
    }
    return {HandType::Flush, base(HandType::Flush) + point(highestRank(suited))};
}

HandScore straightOr(std::uint32_t ranks, HandScore otherwise) {
    const std::int32_t top = kTables.straightTop[ranks];
    if (top != 0) {
        return {HandType::Straight, base(HandType::Straight) + top};
    }
    return otherwise;
}

HandScore repeated(std::uint64_t counts, std::uint32_t ranks) {
    if (const std::uint64_t four = counts & kFour) {
        return {HandType::FourOfAKind, base(HandType::FourOfAKind) + point(highestCount(four))};
    }
    const std::uint64_t threes = counts & (counts >> 1) & kNibbleLow;
    const std::uint64_t pairs = (counts >> 1) & ~counts & kNibbleLow;
    if (threes) {
        const int three = highestCount(threes);
        if ((threes & ~(1ull << (4 * three))) | pairs) {
            return {HandType::FullHouse, base(HandType::FullHouse) + point(three)};
        }
        return straightOr(ranks,
                          {HandType::ThreeOfAKind, base(HandType::ThreeOfAKind) + point(three)});
    }
    const int high = highestCount(pairs);
    if (const std::uint64_t rest = pairs & ~(1ull << (4 * high))) {
        return straightOr(ranks, {HandType::TwoPairs, base(HandType::TwoPairs) + point(high) +
                                                          point(highestCount(rest))});
    }
    return straightOr(ranks, {HandType::OnePair, base(HandType::OnePair) + point(high)});
}

}  // namespace

std::optional<HandScore> FastHandEvaluator::evaluate(std::span<const std::int32_t> cardIds) {
    if (cardIds.size() < kFewest || cardIds.size() > kMost) {
        return std::nullopt;
    }
    std::uint64_t mask = 0;
    std::uint64_t counts = 0;
    std::uint32_t suits = 0;
    for (const std::int32_t id : cardIds) {
        if (static_cast<std::uint32_t>(id) >= static_cast<std::uint32_t>(kIds)) {
            return std::nullopt;
        }
        const std::uint8_t code = kTables.card[static_cast<std::size_t>(id)];
        if (code == kInvalid) {
            return std::nullopt;
        }
        const unsigned suit = code >> 4;
        const unsigned rank = code & 0xF;
        const std::uint64_t bit = 1ull << (suit * kSuitShift + rank);
        if (mask & bit) {
            return std::nullopt;
        }
        mask |= bit;
        counts += 1ull << (4 * rank);
        suits += 1u << (4 * suit);
    }
    if (const std::uint32_t flushSuit = (suits + kSuitCountBias) & kSuitCountTop) {
        const int suit = std::countr_zero(flushSuit) >> 2;
        return flush(static_cast<std::uint32_t>(mask >> (suit * kSuitShift)) & kRankMask);
    }
    const auto ranks = static_cast<std::uint32_t>(
        (mask | mask >> kSuitShift | mask >> (2 * kSuitShift) | mask >> (3 * kSuitShift)) &
        kRankMask);
    if ((counts & kTwoOrMore) == 0) {
        const int high = highestRank(ranks);
        const int second = highestRank(ranks & ~(1u << high));
        return straightOr(ranks, {HandType::HighCard, point(high) + point(second)});
    }
    return repeated(counts, ranks);
}

}  // namespace quorva::texas
