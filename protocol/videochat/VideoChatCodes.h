/*
 * Holds the video chat server's wire numbers as X-macro lists, each turned into a typed code
 * table: operations, events, gifts and parameter keys. The operation codes are what
 * videoChatRequest takes, and VideoChatKeys ties the parameter keys to the type of value each one
 * carries. The numbers are shared with the server, so an entry can be renamed freely within the
 * client but not renumbered.
 */
#pragma once

#include <cstdint>

#include "protocol/shared/CodeTable.h"

namespace quorva::protocol {

// videoChatRequest narrows these to std::uint8_t although the table is 32 bits wide, so a code
// must stay within 0..255; 260 would go out as 4.
#define QUORVA_VIDEO_CHAT_OPERATION_CODE(X) \
    X(Status, 100)                          \
    X(UserStatus, 101)                      \
    X(StartWebcam, 103)                     \
    X(StopWebcam, 104)                      \
    X(RaiseDropHand, 105)                   \
    X(UpdateMcUser, 106)                    \
    X(SettingTimer, 107)                    \
    X(ForceLeaveRoom, 108)                  \
    X(UpdateWebcam, 109)                    \
    X(GiftToSinger, 110)
// Expanded in quorva::protocol, so the nested videochat namespace can use the type unqualified.
QUORVA_CODE_TABLE(VideoChatOperationCode, std::int32_t, QUORVA_VIDEO_CHAT_OPERATION_CODE)

#define QUORVA_VIDEO_CHAT_EVENT_CODE(X) \
    X(Waiting, 160)                     \
    X(WebcamWaiting, 161)               \
    X(WebcamStart, 162)                 \
    X(WebcamStop, 163)                  \
    X(RaiseDropHand, 164)               \
    X(UpdateMc, 165)                    \
    X(UpdateTimer, 166)                 \
    X(UpdateWebcam, 167)                \
    X(Gift, 168)
QUORVA_CODE_TABLE(VideoChatEventCode, std::int32_t, QUORVA_VIDEO_CHAT_EVENT_CODE)

// The gift a player sends to the singer, written as its number.
#define QUORVA_VIDEO_CHAT_GIFT_CODE(X) \
    X(GiftType1, 0)                    \
    X(GiftType2, 1)                    \
    X(GiftType3, 2)                    \
    X(GiftType4, 3)                    \
    X(GiftType5, 4)
QUORVA_CODE_TABLE(VideoChatGiftCode, std::int32_t, QUORVA_VIDEO_CHAT_GIFT_CODE)

// Parameter keys of the video chat server's own values (the shared ones are
// in ParameterKey).
#define QUORVA_VIDEO_CHAT_PARAMETER_KEY(X) \
    X(SettingItem, 100)                    \
    X(WebcamItem, 101)                     \
    X(UserItem, 102)                       \
    X(StageState, 103)                     \
    X(StartTime, 104)                      \
    X(Item, 105)                           \
    X(McList, 106)                         \
    X(GiftItem, 107)
QUORVA_CODE_TABLE(VideoChatParameterKey, std::uint8_t, QUORVA_VIDEO_CHAT_PARAMETER_KEY)

}  // namespace quorva::protocol
