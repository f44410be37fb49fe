/*
 * Keeps the games in the order they were added, for screens that read the list again on each
 * UPDATE.
 */
#pragma once

#include <memory>
#include <string_view>

#include "lobby/roomlist/IRoomTypeModel.h"
#include "platform/ioc/EventDispatcher.h"
#include "platform/ioc/EventKey.h"
#include "platform/ioc/Injector.h"

namespace quorva::lobby {

// The games of the server; every addition raises "room_type_update" once on
// the context's dispatcher.
class RoomTypeModel : public IRoomTypeModel {
  public:
    static constexpr ioc::Key<> UPDATE{"room_type_update"};

    void inject(ioc::Injector& injector) { dispatcher = injector.get<ioc::EventDispatcher>(); }

    // Refers to the live list: a later ADD or replacement can invalidate iterators and references
    // to its games.
    const std::vector<protocol::GameItem>& RoomTypeList() const override { return games_; }
    // Replaces the whole list without raising UPDATE, unlike ADD.
    void RoomTypeList(std::vector<protocol::GameItem> games) override { games_ = std::move(games); }
    void ADD(protocol::GameItem gameItem) override;
    void ADD(const std::vector<protocol::GameItem>& gameItems) override;

    // Null until inject() runs; updated() then raises nothing.
    std::shared_ptr<ioc::EventDispatcher> dispatcher;

  private:
    void updated() const;

    std::vector<protocol::GameItem> games_;
};

}  // namespace quorva::lobby
