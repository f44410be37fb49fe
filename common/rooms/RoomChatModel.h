#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "common/rooms/RoomUserListModel.h"
#include "platform/ioc/EventDispatcher.h"
#include "platform/ioc/Injector.h"
#include "protocol/shared/ChatItem.h"

namespace quorva::common {

// Who vouches for the sender of a line that reaches the room chat.
enum class ChatOrigin {
    // A line of this room: the sender's roles are those the room's server gave
    // for that user (the room user list); roles written into the line count
    // for nothing.
    Room,
    // A lobby line relayed by the main server, which stamps its sender.
    Lobby,
};

// The room's chat lines, newest first, with the player's chat style and
// switches.
class IRoomChatModel {
  public:
    virtual ~IRoomChatModel() = default;

    virtual bool IsBold() const = 0;
    virtual void IsBold(bool value) = 0;
    virtual bool IsItalic() const = 0;
    virtual void IsItalic(bool value) = 0;
    virtual bool IsUnderLine() const = 0;
    virtual void IsUnderLine(bool value) = 0;
    virtual const std::string& ColorCode() const = 0;
    virtual void ColorCode(std::string value) = 0;
    virtual bool IsReceiveSystemChat() const = 0;
    virtual void IsReceiveSystemChat(bool value) = 0;
    virtual bool IsReceivePublicChat() const = 0;
    virtual void IsReceivePublicChat(bool value) = 0;
    virtual bool IsFreeze() const = 0;
    // Dispatches "on_trigger_freeze", also when the value is unchanged.
    virtual void IsFreeze(bool value) = 0;
    virtual const std::vector<protocol::ChatItem>& ChatMsgList() const = 0;
    virtual void ChatMsgList(std::vector<protocol::ChatItem> lines) = 0;
    // Adds the line at the top and gives the stored line. A line "clear"
    // from an operator or administrator, as the origin vouches, first empties
    // the list and is stored as "Messages Cleared!".
    virtual const protocol::ChatItem& AddNewChat(protocol::ChatItem item,
                                                 ChatOrigin origin = ChatOrigin::Room) = 0;
    // Puts the user into every line it sent, then dispatches
    // "ROOM_CHAT_UPDATE_USER".
    virtual void UpdateUser(const protocol::UserItem& user) = 0;
};

class RoomChatModel : public IRoomChatModel {
  public:
    static constexpr std::size_t LIMIT_CHAR = 1000;
    static constexpr std::size_t LIMIT_LINE = 10;
    static constexpr std::string_view HELP_LINE = "<b>!</b> [text] to chat global.";
    static constexpr std::string_view CLEAR_COMMAND = "clear";
    static constexpr std::string_view CLEARED = "Messages Cleared!";

    RoomChatModel();

    void inject(ioc::Injector& injector) {
        dispatcher = injector.get<ioc::EventDispatcher>();
        userList = injector.tryGet<IRoomUserListModel>();
    }

    bool IsBold() const override { return isBold_; }
    void IsBold(bool value) override { isBold_ = value; }
    bool IsItalic() const override { return isItalic_; }
    void IsItalic(bool value) override { isItalic_ = value; }
    bool IsUnderLine() const override { return isUnderLine_; }
    void IsUnderLine(bool value) override { isUnderLine_ = value; }
    const std::string& ColorCode() const override { return colorCode_; }
    void ColorCode(std::string value) override { colorCode_ = std::move(value); }
    bool IsReceiveSystemChat() const override { return receiveSystem_; }
    void IsReceiveSystemChat(bool value) override { receiveSystem_ = value; }
    bool IsReceivePublicChat() const override { return receivePublic_; }
    void IsReceivePublicChat(bool value) override { receivePublic_ = value; }
    bool IsFreeze() const override { return isFreeze_; }
    void IsFreeze(bool value) override;
    const std::vector<protocol::ChatItem>& ChatMsgList() const override { return lines_; }
    void ChatMsgList(std::vector<protocol::ChatItem> lines) override { lines_ = std::move(lines); }
    const protocol::ChatItem& AddNewChat(protocol::ChatItem item,
                                         ChatOrigin origin = ChatOrigin::Room) override;
    void UpdateUser(const protocol::UserItem& user) override;

    // Room, public and text lines.
    static bool IsChatMsg(const protocol::ChatItem& item);
    // The non-empty pieces of text between line breaks.
    static std::int32_t CountLine(std::string_view text);

    std::shared_ptr<ioc::EventDispatcher> dispatcher;
    std::shared_ptr<IRoomUserListModel> userList;  // none: no room line is vouched

  private:
    bool isClearCommand(const protocol::ChatItem& item, ChatOrigin origin) const;
    void UpdateChatMsgList(protocol::ChatItem item);

    std::string colorCode_ = "000000FF";
    bool isBold_ = false;
    bool isItalic_ = false;
    bool isUnderLine_ = false;
    bool receiveSystem_ = true;
    bool receivePublic_ = true;
    bool isFreeze_ = false;
    std::vector<protocol::ChatItem> lines_;
};

}  // namespace quorva::common
