#pragma once

#include "games/tienlen/layouts/SeatHoverTrigger.h"
#include "games/tienlen/views/objects/TienLenShowInfo.h"

namespace quorva::games::tienlen {

// The pointer over a modern seat shows its hold information.
class TienLenShowInfoHoverTrigger final
    : public SeatHoverTrigger<TienLenShowInfoHoverTrigger, TienLenShowInfo> {};

}  // namespace quorva::games::tienlen
