/*
 * Appends games to the list and raises the update event once the list is complete.
 */
#include "lobby/roomlist/RoomTypeModel.h"

namespace quorva::lobby {

void RoomTypeModel::ADD(protocol::GameItem gameItem) {
    games_.push_back(std::move(gameItem));
    updated();
}

void RoomTypeModel::ADD(const std::vector<protocol::GameItem>& gameItems) {
    games_.insert(games_.end(), gameItems.begin(), gameItems.end());
    // One event for the whole batch, even for an empty one.
    updated();
}

void RoomTypeModel::updated() const {
    if (dispatcher) {
        dispatcher->dispatch(UPDATE);
    }
}

}  // namespace quorva::lobby
