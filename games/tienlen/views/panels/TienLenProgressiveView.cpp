/*
 * Forwards the jackpot panel's setup, click and redraw to the shared jackpot_panel functions,
 * passing itself and its item.
 */
#include "games/tienlen/views/panels/TienLenProgressiveView.h"

#include "common/room_views/screens/JackpotPanel.h"

namespace quorva::games::tienlen {

void TienLenProgressiveView::Init() {
    common::jackpot_panel::Init(*this, item());
}

void TienLenProgressiveView::OpenClick() {
    // The sound model is passed as a raw pointer; ownership stays with this view.
    common::jackpot_panel::Toggle(*this, item(), soundModel.get(), "TienLenProgressiveView");
}

void TienLenProgressiveView::UpdateView() {
    common::jackpot_panel::Update(*this, item(), "TienLenProgressiveView");
}

}  // namespace quorva::games::tienlen
