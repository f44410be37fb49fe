/*
 * Gives the list operations empty bodies, apart from a fetch routine that only waits.
 */
#include "lobby/roomlist/MobileRoomTypeScrollList.h"

namespace quorva::lobby {

void MobileRoomTypeScrollList::SetItems(const std::vector<protocol::GameItem>&) {}

void MobileRoomTypeScrollList::RetrieveDataAndUpdate(int) {}

void MobileRoomTypeScrollList::OnDataRetrieved() {}

engine::Routine MobileRoomTypeScrollList::FetchItemsFromDataSourceAndUpdate(int) {
    // This co_await is also what makes the function a coroutine.
    co_await engine::waitSeconds(0.5F);
}

}  // namespace quorva::lobby
