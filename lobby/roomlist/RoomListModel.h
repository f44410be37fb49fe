/*
 * Holds the current rooms in a single vector, in the order they were added. RoomListHandler
 * empties it for a request and appends each reply's rooms, while screens read it directly or
 * through the queries.
 */
#pragma once

#include <string_view>

#include "common/crosscontext/IRoomListModel.h"
#include "platform/ioc/EventKey.h"

namespace quorva::lobby {

// The rooms of the game last asked for; one per room-list context.
class RoomListModel : public common::IRoomListModel {
  public:
    static constexpr ioc::Key<> UPDATE{"roomlist_update"};

    std::vector<std::int32_t> RoomLevel() const override;
    // Hands out the list itself. RoomListMediator passes its address to the view, so rooms_ must
    // stay the same object; replacing or clearing its contents keeps that address, but pointers to
    // single rooms can break when the list grows.
    std::vector<protocol::RoomItem>& RoomList() override { return rooms_; }
    void RoomList(std::vector<protocol::RoomItem> rooms) override { rooms_ = std::move(rooms); }
    void ADD(protocol::RoomItem roomItem) override { rooms_.push_back(std::move(roomItem)); }
    void CLEAR() override { rooms_.clear(); }
    std::vector<protocol::RoomItem> GetRoomListByLevel(std::int32_t level) const override;
    std::optional<protocol::RoomItem> GetRoomItem(const std::string& roomId) const override;
    std::int32_t GetGameType() const override;

  private:
    std::vector<protocol::RoomItem> rooms_;
};

}  // namespace quorva::lobby
