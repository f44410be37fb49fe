/*
 * Keeps 64-bit amounts from overflowing, which is undefined behaviour for signed integers in C++,
 * by stopping at the nearest limit.
 */
#include "games/slots/views/MobileSlotGame/SlotAmounts.h"

#include <limits>
#include <string>

#include "platform/log/Log.h"

namespace quorva::games::slots {
namespace {

using Limits = std::numeric_limits<std::int64_t>;

std::int64_t saturated(bool negative, std::string_view where) {
    log::warning("Slot:: " + std::string(where) + " is beyond the 64-bit range; it saturates");
    return negative ? Limits::min() : Limits::max();
}

}  // namespace

std::int64_t SlotMul(std::int64_t a, std::int64_t b, std::string_view where) {
    std::int64_t out = 0;
    if (__builtin_mul_overflow(a, b, &out)) {
        // An overflowing product is negative when exactly one factor is; a zero factor can't
        // overflow.
        return saturated((a < 0) != (b < 0), where);
    }
    return out;
}

std::int64_t SlotAdd(std::int64_t a, std::int64_t b, std::string_view where) {
    std::int64_t out = 0;
    if (__builtin_add_overflow(a, b, &out)) {
        // A sum overflows only if both operands have the same sign, so the sign of a gives the
        // direction.
        return saturated(a < 0, where);
    }
    return out;
}

}  // namespace quorva::games::slots
