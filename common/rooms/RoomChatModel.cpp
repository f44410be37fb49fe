/*
 * Keeps the room chat as a list with the newest line at the front, and reports freeze and user
 * changes through the dispatcher. AddNewChat checks a line for the clear command, then hands it to
 * UpdateChatMsgList, which trims the old end before inserting. Whether a clear counts depends on
 * the origin: a lobby line brings its sender's roles, a room line has its sender looked up in the
 * user list.
 */
#include "common/rooms/RoomChatModel.h"

#include "common/rooms/RoomEvent.h"
#include "common/validation/UserHelper.h"

namespace quorva::common {
namespace {

constexpr std::size_t kTrimAbove = 30;
constexpr std::size_t kKeep = 20;

bool isPrivileged(const protocol::UserItem& user) {
    return UserHelper::isOperator(user) || UserHelper::isAdmin(user);
}

}  // namespace

RoomChatModel::RoomChatModel() {
    protocol::ChatItem help;
    help.Type = protocol::ChatTypeCode::System;
    help.Text = std::string(HELP_LINE);
    lines_.push_back(std::move(help));
}

void RoomChatModel::IsFreeze(bool value) {
    isFreeze_ = value;
    if (dispatcher) {
        dispatcher->dispatch(RoomChatEvent::TRIGGER_FREEZE);
    }
}

bool RoomChatModel::isClearCommand(const protocol::ChatItem& item, ChatOrigin origin) const {
    if (!item.SenderUserItem || item.Text != std::string(CLEAR_COMMAND)) {
        return false;
    }
    if (origin == ChatOrigin::Lobby) {
        return isPrivileged(*item.SenderUserItem);
    }
    // Roles written into the line are ignored here. Without a user list, a key or a known user,
    // the command stays ordinary text.
    const auto& key = item.SenderUserItem->UserKey;
    const protocol::UserItem* known = userList && key ? userList->GetUserItem(*key) : nullptr;
    return known != nullptr && isPrivileged(*known);
}

const protocol::ChatItem& RoomChatModel::AddNewChat(protocol::ChatItem item, ChatOrigin origin) {
    if (isClearCommand(item, origin)) {
        lines_.clear();
        item.Text = std::string(CLEARED);
    }
    UpdateChatMsgList(std::move(item));
    // The reference points into the list and holds only until the list next changes.
    return lines_.front();
}

void RoomChatModel::UpdateChatMsgList(protocol::ChatItem item) {
    // With 31 lines stored, the list is cut to 20 and the new line makes 21; with 30 it simply
    // grows to 31.
    if (lines_.size() > kTrimAbove) {
        lines_.resize(kKeep);
    }
    lines_.insert(lines_.begin(), std::move(item));
}

void RoomChatModel::UpdateUser(const protocol::UserItem& user) {
    for (auto& line : lines_) {
        if (line.SenderUserItem && line.SenderUserItem->UserKey == user.UserKey) {
            line.SenderUserItem = user;
        }
    }
    if (dispatcher) {
        dispatcher->dispatch(RoomChatEvent::ROOM_CHAT_UPDATE_USER);
    }
}

bool RoomChatModel::IsChatMsg(const protocol::ChatItem& item) {
    using T = protocol::ChatTypeCode;
    return item.Type == T::Room || item.Type == T::Public || item.Type == T::Text;
}

// The empty piece inside a CR LF pair is not counted, nor is a blank line: "a", two CR LF pairs
// and "b" give 2.
std::int32_t RoomChatModel::CountLine(std::string_view text) {
    std::int32_t count = 0;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = text.find_first_of("\r\n", start);
        const std::size_t stop = end == std::string_view::npos ? text.size() : end;
        if (stop > start) {
            ++count;
        }
        if (end == std::string_view::npos) {
            break;
        }
        start = end + 1;
    }
    return count;
}

}  // namespace quorva::common
