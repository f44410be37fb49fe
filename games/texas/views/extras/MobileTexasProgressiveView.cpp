#include "games/texas/views/extras/MobileTexasProgressiveView.h"

#include "common/room_views/screens/JackpotPanel.h"

namespace quorva::games::texas {

void MobileTexasProgressiveView::Init() {
    common::jackpot_panel::Init(*this, item());
}

void MobileTexasProgressiveView::OpenClick() {
    common::jackpot_panel::Toggle(*this, item(), soundModel.get(), "MobileTexasProgressiveView");
}

void MobileTexasProgressiveView::UpdateView() {
    common::jackpot_panel::Update(*this, item(), "MobileTexasProgressiveView");
}

}  // namespace quorva::games::texas
