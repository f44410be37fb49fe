/*
 * Picks the key for a reel's strip and starts slot requests with the values they share.
 */
#include "protocol/slots/SlotKeys.h"

#include "platform/net/Value.h"
#include "protocol/shared/ServerCodes.h"

namespace quorva::protocol::slots {

JsonKey<std::vector<ReelItem>> SlotKeys::Strip(int reel) {
    static constexpr SlotParameterKey strips[] = {
        SlotParameterKey::ReelList1, SlotParameterKey::ReelList2, SlotParameterKey::ReelList3,
        SlotParameterKey::ReelList4, SlotParameterKey::ReelList5};
    // Out-of-range reels are clamped so the index stays within 0 to 4: reel 0 gives ReelList1,
    // reel 3 ReelList3, reel 9 ReelList5.
    return JsonKey<std::vector<ReelItem>>(strips[reel < 1 ? 0 : reel > 5 ? 4 : reel - 1]);
}

RequestBuilder slotRequest(std::uint8_t code, const std::string& roomId) {
    RequestBuilder request(code);
    request.serverType(ServerTypeCode::SlotMachine).put(ParameterKey::RoomId, roomId);
    return request;
}

}  // namespace quorva::protocol::slots
