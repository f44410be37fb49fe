// Feeds arbitrary text to the decoder of every Tien Len message object. A
// decode must never crash; what it accepts must be written and read back to
// the same text.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "protocol/tienlen/PlayerItem.h"
#include "protocol/tienlen/TienLenMessages.h"
#include "protocol/tienlen/UseGiftAction.h"

namespace quorva::protocol::tienlen {
namespace {

// Values are compared by their written text, so T needs no equality operator.
template <class T>
void decodeAs(std::string_view text) {
    std::string error;
    const auto value = json::decode<T>(text, &error);
    if (!value) {
        // A refusal counts as correct only when the decoder gave a reason. With an empty reason
        // the process aborts, which makes the fuzzer keep the input as a failing one.
        if (error.empty()) {
            // A string_view need not end in a zero byte, so the length is passed as the precision,
            // which printf takes as an int.
            std::fprintf(stderr, "refused without a reason: %.*s\n", static_cast<int>(text.size()),
                         text.data());
            std::abort();
        }
        return;
    }
    // The first written text is the reference, not the input, as the input may differ in spacing
    // and still mean the same value.
    const std::string written = json::write(*value);
    const auto again = json::decode<T>(written, &error);
    if (!again || json::write(*again) != written) {
        std::fprintf(stderr, "did not read back: %s\n", written.c_str());
        std::abort();
    }
}

// The comma fold runs the types left to right, and an abort in one keeps the later ones from
// running on that input.
template <class... T>
void decodeAsEach(std::string_view text) {
    (decodeAs<T>(text), ...);
}

}  // namespace
}  // namespace quorva::protocol::tienlen

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace quorva::protocol::tienlen;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    decodeAsEach<PlayerItem, SitDownInfo, BuyinInfo, CardItem, MoneyStreamingItem, TienLenBetInfo,
                 TienLenBuyin, TienLenFlipCardInfo, TienLenForceCard, TienLenGameInfo,
                 TienLenGiftItem, TienLenHoldCreditInfo, TienLenMoneyStreamingInfo,
                 TienLenPrivateCardInfo, TienLenProgressiveItem, TienLenSitDown, TienLenStartGame,
                 TienLenStatus, TienLenStepInfo, TienLenWin, UseGiftAction>(text);
    return 0;
}
