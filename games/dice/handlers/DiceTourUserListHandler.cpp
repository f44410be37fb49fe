/*
 * Fetches the tournament's contestants: a plain dispatch sends the request, and the reply's list
 * goes to the model.
 */
#include "games/dice/handlers/DiceTourUserListHandler.h"

#include "games/dice/models/DiceRecords.h"

namespace quorva::games::dice {
namespace {
constexpr std::string_view kName = "DiceTourUserListHandler";
}

void DiceTourUserListHandler::Execute() {
    if (const auto* reply = response()) {
        logReply(kName, *reply);
        if (!ok(*reply)) {
            return;
        }
        // A refused or undecodable reply leaves the model alone, while an empty list is still
        // passed on.
        if (auto users = value(*reply, protocol::dice::DiceKeys::TourUsers, kName)) {
            diceTourUserListModel->Add(shareAll(std::move(*users)));
        }
        return;
    }
    if (serverEvent() != nullptr) {
        return;
    }
    send(diceRequest(protocol::DiceOperationCode::TourUserList).build());
}

}  // namespace quorva::games::dice
