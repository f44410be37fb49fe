// Readers of the friends module's message objects; the first byte picks the
// object (tests/support/MessageFuzz.h).
#include <cstdint>
#include <optional>
#include <vector>

#include "protocol/shared/AccountItems.h"
#include "protocol/shared/ChatItem.h"
#include "protocol/shared/UserItem.h"
#include "tests/support/MessageFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace quorva::protocol;
    return quorva::testing::fuzzMessages<FriendItem, std::vector<std::optional<FriendItem>>,
                                         SearchItem, ChatItem, ChatListItem, ChatListResultItem,
                                         UserItem>(data, size);
}
