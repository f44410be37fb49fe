#pragma once

#include <cstdint>
#include <string>

namespace quorva::common {

// The buy-in dialog's sums, apart from its screen objects. All amounts are
// coins; nothing overflows for balances up to the 64-bit limit, and an
// amount never leaves [min, max] nor exceeds the bank.
struct BuyInArithmetic {
    enum class Case { BelowMinimum, AlreadyAtMax, Open };

    struct Limits {
        std::int64_t coin = 0;    // the bank
        std::int64_t credit = 0;  // already at the table
        std::int64_t withdrawMin = 0;
        std::int64_t withdrawMax = 0;
    };

    // What one refresh shows.
    struct Refresh {
        Case kind = Case::Open;
        std::int64_t minValue = 0;
        std::int64_t maxValue = 0;
        float sliderLow = 0;
        float sliderHigh = 0;
        float position = 0;  // where the refresh puts the slider (Open, min != max)
        std::int64_t amount = 0;
        std::int64_t bankLeft = 0;
    };

    static Refresh Compute(const Limits& limits);

    // maxValue × p / 100 for a whole percentage p, truncated toward zero.
    static std::int64_t Percent(std::int64_t maxValue, std::int64_t p);
    // (min × 100) / max as the slider's lower end; 0 when max is 0.
    static float LowerEnd(std::int64_t min, std::int64_t max);

    // The amount for a slider position (negative positions: none).
    static bool AmountAt(float position, std::int64_t maxValue, std::int64_t minValue,
                         std::int64_t coin, std::int64_t& amount);

    // Whether a refresh starts the auto-close countdown for this game.
    static bool CountdownStarts(std::int32_t game, std::int64_t credit, std::int64_t withdrawMin);

    // The amount Buy sends: none (close) for 0 or less, else capped at the bank.
    static std::int64_t BuyAmount(std::int64_t amount, std::int64_t coin);

    // The desktop dialog's amount: its float position rounded half to even,
    // then clamped to the bank and the room's limits like the phone dialog's.
    static std::int64_t DesktopAmount(float position, const Limits& limits);

    static constexpr std::int32_t TienLen = 5;
    static constexpr std::int32_t TexasHoldem = 8;
};

}  // namespace quorva::common
