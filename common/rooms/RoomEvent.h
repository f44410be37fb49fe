#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include "platform/ioc/EventKey.h"
#include "protocol/shared/BankItem.h"
#include "protocol/shared/ChatItem.h"
#include "protocol/shared/UserItem.h"

namespace quorva::common {

// The data of "append_emoticon".
struct RoomChatAppendEmoticonData {
    std::string SpriteSet;
    std::string SpriteName;
};

// Event keys of the room life cycle as other contexts see them.
struct RoomEvent {
    static constexpr ioc::Key<std::int64_t> REMOVE_BY_TYPE{"room_remove_by_type"};
    static constexpr ioc::Key<std::optional<std::string>> REMOVE{"room_remove"};
    static constexpr ioc::Key<> BUYIN_SUCCESS{"buyin_success"};
    static constexpr ioc::Key<> BUYIN_FAIL{"buyin_fail"};
    static constexpr ioc::Key<std::optional<protocol::BankItem>> BUYIN_REQUEST_SUCCESS{
        "buyin_request_success"};
    static constexpr ioc::Key<std::optional<std::int64_t>> SHOW_BUYIN{"show_buyin"};
    static constexpr ioc::Key<> HIDE_BUYIN{"hide_buyin"};
    static constexpr ioc::Key<protocol::RoomItem> FORWARD_JOIN{"room_forward_join"};
    static constexpr ioc::Key<protocol::RoomItem> ROOM_UPDATE{"ROOM_UPDATE"};
    static constexpr ioc::Key<std::string> ERROR{"error"};
    static constexpr ioc::Key<std::string> SHOW_ERROR{"show_error"};
    // The server's text of a refused join, for the join dialog.
    static constexpr ioc::Key<std::string> ERROR_MESSAGE{"error_message"};
    static constexpr ioc::Key<protocol::PlayGiftItem> PLAY_GIFT{"play_gift"};
    static constexpr ioc::Key<protocol::RoomItem> INVITE_JOIN_ROOM{"invite_join_room"};
    static constexpr ioc::Key<> ROOM_START{"ROOM_START"};
    static constexpr ioc::Key<> ROOM_STOP{"ROOM_STOP"};
};

// Event keys of the room chat screens, on the room context's dispatcher.
struct RoomChatEvent {
    static constexpr ioc::Key<protocol::ChatItem> RECEIVE_CHAT{"room_receive_chat"};
    static constexpr ioc::Key<> REQUEST_INFO{"request_info"};
    static constexpr ioc::Key<> SHOW_GIFT{"show_gift"};
    static constexpr ioc::Key<> CHANGE_CATEGORY{"change_category"};
    static constexpr ioc::Key<RoomChatAppendEmoticonData> APPEND_EMOTICON{"append_emoticon"};
    static constexpr ioc::Key<> LOAD_GIFT_SUCCESS{"load_gift_success"};
    static constexpr ioc::Key<> TRIGGER_FREEZE{"on_trigger_freeze"};
    static constexpr ioc::Key<bool> ROOM_CHAT_MOVE_UP{"ROOM_CHAT_MOVE_UP"};
    static constexpr ioc::Key<> ROOM_CHAT_UPDATE_USER{"ROOM_CHAT_UPDATE_USER"};
};

// The input of the join request.
struct RoomJoinItem {
    std::string RoomId;
    std::int32_t RoomType = 0;
    std::string RoomKey;  // a password: never logged
};

// One tile of a list of room types.
struct RoomTypeItem {
    std::int32_t Id = 0;
    std::string Name;
    std::string IconString;
    std::uint8_t Mode = 0;
    bool CheckCreateRoom = false;
};

}  // namespace quorva::common
