#include "games/tienlen/layouts/desktop/DefaultTienLenSlotView.h"

namespace quorva::games::tienlen {

void DefaultTienLenSlotView::Refresh() {
    stopAllRoutines();
    if (WaitingBorder) {
        WaitingBorder->setFillAmount(0);
    }
    TienLenSeat::Refresh();
}

}  // namespace quorva::games::tienlen
