#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace quorva::common {

// Event names of the room life cycle as other contexts see them.
struct RoomEvent {
    static constexpr std::string_view REMOVE_BY_TYPE = "room_remove_by_type";
    static constexpr std::string_view REMOVE = "room_remove";
    static constexpr std::string_view BUYIN_SUCCESS = "buyin_success";
    static constexpr std::string_view BUYIN_FAIL = "buyin_fail";
    static constexpr std::string_view BUYIN_REQUEST_SUCCESS = "buyin_request_success";
    static constexpr std::string_view SHOW_BUYIN = "show_buyin";
    static constexpr std::string_view HIDE_BUYIN = "hide_buyin";
    static constexpr std::string_view FORWARD_JOIN = "room_forward_join";
    static constexpr std::string_view ROOM_UPDATE = "ROOM_UPDATE";
    static constexpr std::string_view ERROR = "error";
    static constexpr std::string_view SHOW_ERROR = "show_error";
    static constexpr std::string_view PLAY_GIFT = "play_gift";
    static constexpr std::string_view INVITE_JOIN_ROOM = "invite_join_room";
    static constexpr std::string_view ROOM_START = "ROOM_START";
    static constexpr std::string_view ROOM_STOP = "ROOM_STOP";
};

// Event names of the room chat screens, on the room context's dispatcher.
struct RoomChatEvent {
    static constexpr std::string_view RECEIVE_CHAT = "room_receive_chat";
    static constexpr std::string_view REQUEST_INFO = "request_info";
    static constexpr std::string_view SHOW_GIFT = "show_gift";
    static constexpr std::string_view CHANGE_CATEGORY = "change_category";
    static constexpr std::string_view APPEND_EMOTICON = "append_emoticon";
    static constexpr std::string_view LOAD_GIFT_SUCCESS = "load_gift_success";
    static constexpr std::string_view TRIGGER_FREEZE = "on_trigger_freeze";
    static constexpr std::string_view ROOM_CHAT_MOVE_UP = "ROOM_CHAT_MOVE_UP";
    static constexpr std::string_view ROOM_CHAT_UPDATE_USER = "ROOM_CHAT_UPDATE_USER";
};

// The input of the join request.
struct RoomJoinItem {
    std::string RoomId;
    std::int32_t RoomType = 0;
    std::string RoomKey;  // a password: never logged
};

// The data of "append_emoticon".
struct RoomChatAppendEmoticonData {
    std::string SpriteSet;
    std::string SpriteName;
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
