/*
 * Add replaces the held list rather than extending it, and dispatches UPDATE even when the new
 * list is empty.
 */
#include "games/dice/models/DiceTourUserListModel.h"

namespace quorva::games::dice {

void DiceTourUserListModel::Add(std::vector<std::shared_ptr<DiceUserItem>> users) {
    _users.clear();
    for (auto& user : users) {
        if (user) {
            _users.push_back(std::move(user));
        }
    }
    if (dispatcher) {
        dispatcher->dispatch(UPDATE);
    }
}

}  // namespace quorva::games::dice
