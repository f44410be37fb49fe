// Seven-card evaluation: the fast path against a public hash evaluator on
// the same seeded random hands, and the card-list search for scale.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "bench/support/Checks.h"
#include "bench/texas/reference/HashEvaluator.h"
#include "games/texas/utilities/FastHandEvaluator.h"
#include "games/texas/utilities/PokerHand.h"

namespace {

using namespace quorva::games::texas;
namespace ref = quorva::bench::reference;

// 65,536 hands. It has to stay a power of two, because BM_PokerHandGetBest wraps its index with a
// bit mask.
constexpr std::size_t kHands = 1u << 16;
constexpr std::size_t kCards = 7;

// Both lists describe the same cards in the same order, so hand n starts at n × 7 in either one.
struct Hands {
    std::vector<std::int32_t> ids;        // rank × 10 + suit, ace as 1
    std::vector<std::int32_t> reference;  // rank × 4 + suit, two as 0
    std::int64_t categoryMismatches = 0;
};

// Lower strengths are better, and each row holds the last strength of its type. The rows must stay
// in ascending order, as the first bound that is not exceeded wins: 200 is past 166 but within
// 322, so it is a full house, and from 6186 on only a high card is left.
HandType referenceType(std::int32_t strength) {
    struct Bound {
        std::int32_t last;
        HandType type;
    };
    constexpr Bound kBounds[] = {
        {1, HandType::RoyalFlush},      {10, HandType::StraightFlush}, {166, HandType::FourOfAKind},
        {322, HandType::FullHouse},     {1599, HandType::Flush},       {1609, HandType::Straight},
        {2467, HandType::ThreeOfAKind}, {3325, HandType::TwoPairs},    {6185, HandType::OnePair},
    };
    for (const Bound& b : kBounds) {
        if (strength <= b.last) {
            return b.type;
        }
    }
    return HandType::HighCard;
}

Hands makeHands() {
    Hands h;
    // The fixed seed repeats the same hands on every run with the same standard library; the
    // distribution's algorithm may differ between libraries.
    std::mt19937 rng(36);
    std::array<std::int32_t, 52> deck{};
    for (std::int32_t i = 0; i < 52; ++i) {
        deck[static_cast<std::size_t>(i)] = i;
    }
    h.ids.reserve(kHands * kCards);
    h.reference.reserve(kHands * kCards);
    for (std::size_t n = 0; n < kHands; ++n) {
        for (std::size_t i = 0; i < kCards; ++i) {
            // A partial shuffle: position i draws only from i to 51, so the seven cards of a hand
            // are distinct. The deck is not reset between hands, which leaves the draws just as
            // even.
            std::uniform_int_distribution<std::size_t> pick(i, deck.size() - 1);
            std::swap(deck[i], deck[pick(rng)]);
            const std::int32_t card = deck[i];
            // Twos start at 0 in the reference numbering and aces come last, while the ids count
            // the ace as 1. Card 0 becomes rank 2 and id 20; card 51 has 51 / 4 = 12, so rank 1,
            // suit 3 and id 13.
            const std::int32_t rank = card / 4 == 12 ? 1 : card / 4 + 2;
            h.ids.push_back(rank * 10 + card % 4);
            h.reference.push_back(card);
        }
    }
    for (std::size_t n = 0; n < kHands; ++n) {
        const auto ours = FastHandEvaluator::evaluate({&h.ids[n * kCards], kCards});
        const auto theirs = ref::evaluate7(&h.reference[n * kCards]);
        // Adds 1 when no result came back or the hand types differ. The empty case is tested
        // first, so ours is never dereferenced without a value. Strength within a type is not
        // compared.
        h.categoryMismatches += !ours || ours->Type != referenceType(theirs);
    }
    return h;
}

const Hands& hands() {
    // Built on the first call and then shared. Callers fetch it before their timed loop, so
    // dealing and cross-checking are not measured.
    static const Hands h = makeHands();
    return h;
}

// Each iteration scores the whole seeded set; items are hands.
void BM_FastHandEvaluator(benchmark::State& state) {
    const Hands& h = hands();
    for (auto _ : state) {
        std::int64_t sum = 0;
        for (std::size_t n = 0; n < kHands; ++n) {
            sum += FastHandEvaluator::evaluate({&h.ids[n * kCards], kCards})->Point;
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(kHands));
    state.counters["category_mismatches"] = static_cast<double>(h.categoryMismatches);
    if (h.categoryMismatches != 0) {
        // The timing loop has already run by now; a mismatch turns its result into an error.
        quorva::bench::failCheck(
            state, std::to_string(h.categoryMismatches) + " hands ranked apart from the reference");
    }
}
BENCHMARK(BM_FastHandEvaluator);

void BM_ReferenceHashEvaluator(benchmark::State& state) {
    const Hands& h = hands();
    for (auto _ : state) {
        std::int64_t sum = 0;
        for (std::size_t n = 0; n < kHands; ++n) {
            // The same hands and the same summing as the fast path, read from the other numbering,
            // so only the evaluators differ.
            sum += ref::evaluate7(&h.reference[n * kCards]);
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(kHands));
}
BENCHMARK(BM_ReferenceHashEvaluator);

// One iteration scores a single hand here, against 65,536 in the cases above, so compare items per
// second and not time per iteration. Building the card list is part of the measured time.
void BM_PokerHandGetBest(benchmark::State& state) {
    const Hands& h = hands();
    std::size_t n = 0;
    CardList cards;
    for (auto _ : state) {
        cards.clear();
        for (std::size_t i = 0; i < kCards; ++i) {
            cards.emplace_back(h.ids[n * kCards + i]);
        }
        auto best = PokerHand::getBest(cards);
        benchmark::DoNotOptimize(best);
        // Moves to the next hand and wraps at the end: 65,535 + 1 masked with 65,535 gives 0.
        n = (n + 1) & (kHands - 1);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PokerHandGetBest);

}  // namespace
