#pragma once

#include <cstdint>

#include "platform/json/Json.h"
#include "protocol/videochat/VideoChatCodes.h"

// Message objects of the video chat server, written and read under their
// declared names in declaration order.
namespace quorva::protocol::videochat {

// The stage: the singer (or the user the server waits for) and the pot. A
// request to go on stage or to switch camera or microphone fills only
// Video and Audio.
struct WebcamItem {
    json::Text UserName;
    json::Text UserKey;
    bool Video = false;
    bool Audio = false;
    std::int64_t Prize = 0;
};

// The room's settings; the client never copies or reads RaiseHand.
struct VideoChatSettingItem {
    std::int32_t TimeLimitedInSec = 300;
    std::int32_t RaiseHand = 9999999;
};

// The signed-in player in this room and the player's video chat credit.
struct VideoChatUserItem {
    json::Text UserName;
    json::Text UserKey;
    std::int64_t Credit = 0;
};

// One host (MC) of the room.
struct McItem {
    json::Text UserName;
    json::Text UserKey;
};

// A gift to the singer; SenderName is left empty when the player sends one.
struct VideoChatGiftItem {
    json::Text SenderName;
    VideoChatGiftCode GiftType = VideoChatGiftCode::GiftType1;
};

QUORVA_JSON(WebcamItem, UserName, UserKey, Video, Audio, Prize)
QUORVA_JSON(VideoChatSettingItem, TimeLimitedInSec, RaiseHand)
QUORVA_JSON(VideoChatUserItem, UserName, UserKey, Credit)
QUORVA_JSON(McItem, UserName, UserKey)
QUORVA_JSON(VideoChatGiftItem, SenderName, GiftType)

}  // namespace quorva::protocol::videochat
