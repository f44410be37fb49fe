#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "common/context/IContextModel.h"
#include "common/crosscontext/IMainStateMachine.h"
#include "common/models/LobbyModels.h"
#include "common/service/ServiceHandler.h"

// The events the main server pushes to every signed-in player.
namespace quorva::main {

// 212: a global chat line, taken only in the ready state and only while the
// friends module's list is there to filter blocked senders. An operator's or
// administrator's "!clear" empties the lobby chat, "!clearall" every chat.
class GlobalChatEventHandler : public common::ServiceHandler {
  public:
    static constexpr std::int32_t CODE = 212;
    static constexpr std::string_view CLEAR = "!clear";
    static constexpr std::string_view CLEAR_ALL = "!clearall";

    void inject(ioc::Injector& injector) {
        ServiceHandler::inject(injector);
        sm = injector.get<common::IMainStateMachine>();
        globalChatModel = injector.get<common::IGlobalChatModel>();
    }
    void Execute() override;

    std::shared_ptr<common::IMainStateMachine> sm;
    std::shared_ptr<common::IGlobalChatModel> globalChatModel;

  private:
    void clear(protocol::ChatItem line, bool everywhere);
};

// 213: an invitation to a room, shown as a message box that offers to join.
class InviteGlobalEventHandler : public common::ServiceHandler {
  public:
    static constexpr std::int32_t CODE = 213;
    static constexpr std::string_view TITLE = "Join Room";

    void Execute() override;
};

// 53: a notice for the message box.
class MessageEventHandler : public common::ServiceHandler {
  public:
    void Execute() override;
};

// 42: a game server went down; every context hears "room_remove_by_type"
// with its kind, in the integer width it arrived in.
class SubServerDisconnectedEventHandler : public common::ServiceHandler {
  public:
    void inject(ioc::Injector& injector) {
        ServiceHandler::inject(injector);
        contextModel = injector.get<common::IContextModel>();
    }
    void Execute() override;

    std::shared_ptr<common::IContextModel> contextModel;
};

}  // namespace quorva::main
