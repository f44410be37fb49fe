#pragma once

#include "games/tienlen/layouts/SeatHoverTrigger.h"
#include "games/tienlen/layouts/desktop/DefaultTienLenShowInfo.h"

namespace quorva::games::tienlen {

// The pointer over a desktop seat shows its hold information.
class DefaultTienLenShowInfoHoverTrigger final
    : public SeatHoverTrigger<DefaultTienLenShowInfoHoverTrigger, DefaultTienLenShowInfo> {};

}  // namespace quorva::games::tienlen
