#pragma once

#include "common/room_views/chat/RoomChatChangeCategoryView.h"
#include "platform/ioc/Mediator.h"

namespace quorva::common {

// Passes the category button's event on to the room as "change_category".
class RoomChatChangeCatagoryMediator : public ioc::MediatorFor<RoomChatChangeCategoryView> {
  public:
    static constexpr ioc::Key<> CHANGE_CATEGORY{"change_category"};

    void onRegister() override;
    void ChangeCategory();
};

}  // namespace quorva::common
