#pragma once

#include "common/room_views/screens/ChangeViewButtonView.h"
#include "platform/ioc/Mediator.h"

namespace quorva::common {

// The stand-alone change-view button opens the view switcher.
class ChangeViewButtonMediator : public ioc::MediatorFor<ChangeViewButtonView> {
  public:
    void onRegister() override;
};

}  // namespace quorva::common
