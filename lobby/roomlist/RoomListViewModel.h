#pragma once

#include <string_view>

#include "common/views/ViewModel.h"

namespace quorva::lobby {

// The room-list module's view model with the names of its screens.
class RoomListViewModel : public common::ViewModel {
  public:
    static constexpr std::string_view RoomTypeListPrefab = "RoomTypeListPrefab";
    static constexpr std::string_view RoomListPrefab = "RoomListPrefab";
    static constexpr std::string_view RoomListPrefab_Ex = "RoomListPrefab_Ex";
    static constexpr std::string_view CreateRoomPrefab = "CreateRoomPrefab";
};

}  // namespace quorva::lobby
