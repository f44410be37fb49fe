// Readers of the video chat's message objects; the first byte picks the
// object (tests/support/MessageFuzz.h).
#include <cstdint>
#include <optional>
#include <vector>

#include "protocol/shared/BankItem.h"
#include "protocol/shared/UserItem.h"
#include "protocol/videochat/VideoChatItems.h"
#include "tests/support/MessageFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace quorva::protocol::videochat;
    namespace shared = quorva::protocol;
    // The order of this list decides which object a first byte reaches, so changing it can send
    // saved inputs to another reader. The vector of optionals covers arrays with null elements.
    return quorva::testing::fuzzMessages<WebcamItem, VideoChatSettingItem, VideoChatUserItem,
                                         McItem, std::vector<std::optional<McItem>>,
                                         VideoChatGiftItem, shared::UserItem, shared::BankItem>(
        data, size);
}
