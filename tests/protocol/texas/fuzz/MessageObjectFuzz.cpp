// Decoders of the Texas hold'em message objects: the first byte picks the
// object, the rest is its text. Nothing may crash; whatever decodes must
// write a text that decodes again to the same text.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "protocol/texas/TexasGiftItems.h"
#include "protocol/texas/TexasProgressiveItem.h"
#include "protocol/texas/TexasResultItems.h"
#include "protocol/texas/TexasSeatItems.h"
#include "protocol/texas/TexasSkillItems.h"
#include "protocol/texas/TexasTableItems.h"

namespace {

using namespace quorva;
using namespace quorva::protocol::texas;

template <class T>
void check(std::string_view text) {
    const auto value = json::decode<T>(text);
    if (!value) {
        return;
    }
    const std::string once = json::write(*value);
    const auto again = json::decode<T>(once);
    if (!again || json::write(*again) != once) {
        std::abort();
    }
}

using Check = void (*)(std::string_view);

constexpr Check kChecks[] = {
    check<PlayerItem>,
    check<SitDownInfo>,
    check<TexasSitDown>,
    check<BuyinInfo>,
    check<TexasBuyin>,
    check<CardItem>,
    check<TexasHoldemStatus>,
    check<TexasStartGame>,
    check<TexasStepInfo>,
    check<TexasGameInfo>,
    check<TexasFlipCardInfo>,
    check<TexasBetRequest>,
    check<CardWin>,
    check<PlayerWin>,
    check<WinInfo>,
    check<TexasCalculatingInfo>,
    check<TexasGiftItem>,
    check<UseGiftAction>,
    check<FaceDownCardInfo>,
    check<ShieldItem>,
    check<TexasProgressiveItem>,
    check<TexasProgressiveUserItem>,
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    kChecks[data[0] % std::size(kChecks)](text);
    return 0;
}
