/*
 * Supplies the table's own answers to the shared panel, which reaches these private methods as a
 * friend.
 */
#include "games/tienlen/views/panels/MobileTienlenGiftInGameView.h"

#include <optional>
#include <string>

#include "common/context/EventNames.h"

namespace quorva::games::tienlen {

void MobileTienlenGiftInGameView::NotEnoughCredit() {
    if (auto* error = TxtError.get()) {
        error->setText(std::string(kNotEnoughCredit));
    }
}

std::int64_t MobileTienlenGiftInGameView::OtherReceivers() const {
    // Without a game model there are no other receivers to count.
    return GameModel.get() ? GameModel->GetPlayersCount() : 0;
}

void MobileTienlenGiftInGameView::ShowOwnProfile(ioc::EventDispatcher& d) {
    // An empty optional is sent where a user key would go.
    d.dispatch(common::UserEvent::SHOW_USER_INFO_BY_KEY, std::optional<std::string>());
}

}  // namespace quorva::games::tienlen
