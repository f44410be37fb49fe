// Feeds arbitrary text to every dice message decoder and to the date reader.
// Nothing may crash, and what a decoder accepts must write back to a text
// that decodes to the same text again.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "platform/net/Value.h"
#include "protocol/dice/BetItem.h"
#include "protocol/dice/DateText.h"
#include "protocol/dice/DealerItem.h"
#include "protocol/dice/DiceItem.h"
#include "protocol/dice/DiceKeys.h"
#include "protocol/dice/DiceProgressiveItem.h"
#include "protocol/dice/DiceStatusItem.h"
#include "protocol/dice/DiceTourItem.h"
#include "protocol/dice/DiceUserItem.h"

namespace quorva::protocol::dice {
namespace {

// The second decode starts from the text just written, not from the input, because the input may
// have unknown members, other key case or missing members that writing normalises. One write must
// therefore reach a stable form. A mismatch aborts, which the fuzzer records as a crash.
template <class T>
void roundTrip(std::string_view text) {
    std::string error;
    const auto value = json::decode<T>(text, &error);
    if (!value) {
        // Refusing input is fine, but a refusal must fill in the error text.
        if (error.empty()) {
            std::fprintf(stderr, "refused without a reason\n");
            std::abort();
        }
        return;
    }
    const std::string once = json::write(*value);
    const auto again = json::decode<T>(once, &error);
    if (!again || json::write(*again) != once) {
        std::fprintf(stderr, "no round trip: %s\n", once.c_str());
        std::abort();
    }
}

// Runs roundTrip for each type in turn, then again for a list of each type, so null entries and
// nesting inside arrays are reached as well.
template <class... T>
void roundTripAll(std::string_view text) {
    (roundTrip<T>(text), ...);
    (roundTrip<std::vector<T>>(text), ...);
}

}  // namespace
}  // namespace quorva::protocol::dice

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace quorva::protocol::dice;
    // The input has no terminating zero, so its length has to travel with it in the view.
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    roundTripAll<BetItem, MoveItem, DealerItem, DiceUserItem, DiceItem, DiceWinItem, HistoryItem,
                 WinItem, DiceSettingItem, DateItem, DiceProgressiveUserItem, DiceProgressiveItem,
                 DiceTourItem, DiceStatusItem>(text);
    (void)parseDateText(text);
    // The integer reader gets the same text through key 125, which exercises its conversion from
    // text. Its result is ignored, since only a crash counts here.
    const quorva::net::ParameterTable parameters{{125, quorva::net::Value(std::string(text))}};
    (void)read(parameters, DiceKeys::TourState);
    return 0;
}
