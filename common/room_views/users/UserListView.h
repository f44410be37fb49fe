#pragma once

#include "common/context/MediatedView.h"
#include "platform/ioc/EventKey.h"

namespace quorva::common {

// An event view with no behaviour of its own.
class UserListView : public CloneableView<UserListView> {
  public:
    static constexpr ioc::Key<> CLICK_EVENT{"CLICK_EVENT"};
};

}  // namespace quorva::common
