#pragma once

#include <memory>

#include "common/models/IMainUserModel.h"
#include "common/room_views/bottom/RoomSettingView.h"
#include "platform/ioc/Injector.h"
#include "platform/ioc/Mediator.h"

namespace quorva::common {

// Room settings: hands the room as it is now to the dialog, sends an update
// as room operation 79 and closes the dialog after an update or a cancel.
class RoomSettingMediator : public ioc::MediatorFor<RoomSettingView> {
  public:
    void inject(ioc::Injector& injector);
    void onRegister() override;

    std::shared_ptr<protocol::RoomItem> RoomItem;
    std::shared_ptr<IMainUserModel> mainUserModel;

  private:
    void close();
};

}  // namespace quorva::common
