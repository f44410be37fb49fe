#pragma once

#include <memory>

#include "common/crosscontext/ISettingModel.h"
#include "common/models/SoundModel.h"
#include "common/room_views/users/RoomUserListAndChatView.h"
#include "common/rooms/RoomStateMachine.h"
#include "platform/ioc/Injector.h"
#include "platform/ioc/Mediator.h"

namespace quorva::common {

// The list-and-chat panel's mediator: while registered the room chat panel
// counts as open (the bottom bar stops previewing lines); it adds the user
// list and the chat (removed again with the panel), opens the user card on "SHOW_PLAYER_INFO" and
// closes the panel on its close event.
class RoomUserListAndChatMediator : public ioc::MediatorFor<RoomUserListAndChatView> {
  public:
    void inject(ioc::Injector& injector);
    void onRegister() override;
    void onRemove() override;

    std::shared_ptr<IRoomStateMachine> roomStateMachine;
    std::shared_ptr<ISoundModel> soundModel;
    std::shared_ptr<ISettingModel> settingModel;
    std::shared_ptr<IAndroidWindowMetrics> androidWindow;
};

}  // namespace quorva::common
