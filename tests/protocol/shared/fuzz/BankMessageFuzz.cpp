// Readers of the bank's message objects; the first byte picks the object
// (tests/support/MessageFuzz.h).
#include <cstdint>
#include <vector>

#include "protocol/shared/BankItem.h"
#include "tests/support/MessageFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace quorva::protocol;
    return quorva::testing::fuzzMessages<BankItem, TransferItem, BankTransferItem,
                                         std::vector<LogItem>, AchievementItem>(data, size);
}
