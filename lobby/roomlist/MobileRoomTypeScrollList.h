#pragma once

#include <vector>

#include "common/context/MediatedView.h"
#include "platform/engine/Routine.h"
#include "protocol/shared/UserItem.h"

namespace quorva::lobby {

// A view templates may carry beside a game-type list; it has no fields and no
// mediator, and its operations change nothing.
class MobileRoomTypeScrollList : public common::CloneableView<MobileRoomTypeScrollList> {
  public:
    void SetItems(const std::vector<protocol::GameItem>& items);
    void RetrieveDataAndUpdate(int count);
    void OnDataRetrieved();
    // Waits half a second and ends.
    engine::Routine FetchItemsFromDataSourceAndUpdate(int count);
};

}  // namespace quorva::lobby
