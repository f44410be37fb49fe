/*
 * Fills the seat buttons from a user list by position; visibility, label and listener are
 * rewritten on each call, so it can run again after each change.
 */
#include "common/room_views/users/StandInSeatsView.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RichText.h"

namespace quorva::common {

void StandInSeatsView::Seat(const std::vector<protocol::UserItem>& users) {
    for (std::size_t i = 0; i < SeatButtons.size(); ++i) {
        auto* seat = SeatButtons[i].get();
        if (seat == nullptr) {
            continue;
        }
        const bool taken = i < users.size();
        seat->gameObject().setActive(taken);
        if (!taken) {
            continue;
        }
        // Copied into the listener, so a press does not depend on the vector after this call
        // returns. A user without a key gets an empty one.
        const std::string key = users[i].UserKey.value_or("");
        if (auto* label = seat->gameObject().getComponentInChildren<ui::Text>()) {
            label->setText(ui::escapeRichText(users[i].UserName.value_or("")));
        }
        seat->setNavigation(ui::NavigationMode::None);
        // Replaced, not added: after a leave the same seat can hold another user, and one press
        // must raise one key.
        seat->onClick.replace([this, key] { viewDispatcher().dispatch(SEAT_CLICK, key); });
    }
}

}  // namespace quorva::common
