#pragma once

#include <string>
#include <vector>

#include "common/context/MediatedView.h"
#include "platform/engine/Ref.h"
#include "platform/ioc/EventKey.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "protocol/shared/UserItem.h"

namespace quorva::common {

// The stand-in table's seats: one button per room user, in joining order,
// labelled with the name; seats beyond the users are hidden, users beyond
// the seats are not seated. A press raises SEAT_CLICK with the seat's key.
class StandInSeatsView : public CloneableView<StandInSeatsView> {
  public:
    static constexpr ioc::Key<std::string> SEAT_CLICK{"standin_seat_click"};

    void Seat(const std::vector<protocol::UserItem>& users);

    std::vector<engine::Ref<ui::Button>> SeatButtons;
};

}  // namespace quorva::common
