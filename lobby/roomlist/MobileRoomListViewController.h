#pragma once

#include <string_view>

#include "common/context/MediatedView.h"

namespace quorva::lobby {

// The phone layout's screen controller: a view without fields, made once by
// the module's start, that only carries its mediator. CLICK_EVENT is never
// raised.
class MobileRoomListViewController : public common::CloneableView<MobileRoomListViewController> {
  public:
    static constexpr std::string_view CLICK_EVENT = "CLICK_EVENT";
};

}  // namespace quorva::lobby
