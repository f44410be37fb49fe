// Readers of the slot machine's message objects; the first byte picks the
// object (tests/support/MessageFuzz.h).
#include <cstdint>
#include <vector>

#include "protocol/slots/SlotItems.h"
#include "tests/support/MessageFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace quorva::protocol::slots;
    return quorva::testing::fuzzMessages<
        SpinItem, MachineItem, std::vector<MachineItem>, SlotUserItem, std::vector<ReelItem>,
        ReelVisibleItem, std::vector<LineItem>, WinItem, std::vector<WinItem>, BonusItem,
        BonusCardItem, std::vector<BonusCardItem>, DoubleDownItem, ProgressiveItem,
        ProgressiveWinItem, HistoryItem>(data, size);
}
