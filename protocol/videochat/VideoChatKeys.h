#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "protocol/shared/BankItem.h"
#include "protocol/shared/ParameterKey.h"
#include "protocol/shared/RequestBuilder.h"
#include "protocol/shared/TypedKeys.h"
#include "protocol/shared/UserItem.h"
#include "protocol/videochat/VideoChatCodes.h"
#include "protocol/videochat/VideoChatItems.h"

namespace quorva::protocol::videochat {

using protocol::IntegerKey;
using protocol::JsonKey;
using protocol::NumberKey;
using protocol::put;
using protocol::read;
using protocol::TextKey;

// Which key carries what in the video chat room's requests, replies and
// events. Every request also carries key 0 (the server kind) and key 64 (the
// room id), see videoChatRequest.
struct VideoChatKeys {
    using K = VideoChatParameterKey;
    // Reply 100; events 161 to 163.
    static constexpr JsonKey<VideoChatSettingItem> Setting{K::SettingItem};
    // Reply 100; events 161 to 163, 167, 168; requests 103 and 109.
    static constexpr JsonKey<WebcamItem> Webcam{K::WebcamItem};
    // Replies 101 and 110; events 163 and 168.
    static constexpr JsonKey<VideoChatUserItem> ChatUser{K::UserItem};
    // Event 164: the room user whose hand went up or down.
    static constexpr JsonKey<UserItem> HandUser{K::UserItem};
    // Reply 100: the server's stage state, and (also events 161 to 163) the
    // clock's start time in seconds; any integer width.
    static constexpr IntegerKey<std::int32_t> StageState{K::StageState};
    static constexpr IntegerKey<std::int64_t> StartTime{K::StartTime};
    // Event 165.
    static constexpr JsonKey<McItem> Mc{K::Item};
    // Event 166.
    static constexpr JsonKey<VideoChatSettingItem> Timer{K::Item};
    // Request 110.
    static constexpr JsonKey<VideoChatGiftItem> Gift{K::Item};
    // Reply 100: the host list; a null entry is skipped by the reader.
    static constexpr JsonKey<std::vector<std::optional<McItem>>> McList{K::McList};
    // Event 168.
    static constexpr JsonKey<VideoChatGiftItem> GiftShown{K::GiftItem};
    // Event 166: the text the time-limit notice appends.
    static constexpr TextKey TimeText{ParameterKey::TimeLimitText};
    // Requests 106 and 108: a user name.
    static constexpr TextKey UserName{ParameterKey::UserKey};
    // Replies 100, 101 and 71 (read for a log line).
    static constexpr TextKey RoomId{ParameterKey::RoomId};
    // Request and reply 71.
    static constexpr IntegerKey<std::int64_t> BuyInAmount{ParameterKey::BuyInAmount};
    // Reply 71.
    static constexpr IntegerKey<std::int64_t> Credit{ParameterKey::GameCredit};
    static constexpr JsonKey<BankItem> Bank{ParameterKey::RoomBankItem};
    static constexpr JsonKey<UserItem> RoomUser{ParameterKey::RoomUser};
};

// A video chat request: key 0 the VideoChat kind as a 32-bit value, key 64
// the room id; no sub-code.
RequestBuilder videoChatRequest(std::uint8_t code, const std::string& roomId);
template <class E>
requires std::is_enum_v<E> RequestBuilder videoChatRequest(E code, const std::string& roomId) {
    return videoChatRequest(static_cast<std::uint8_t>(code), roomId);
}

}  // namespace quorva::protocol::videochat
