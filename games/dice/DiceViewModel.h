#pragma once

#include <string_view>

#include "common/views/ViewModel.h"

namespace quorva::games::dice {

// The dice screens' template names. No context binds it: the room's view
// model stays the room base's; screens only read these names.
class DiceViewModel : public common::ViewModel {
  public:
    static constexpr std::string_view TourWaitingPrefab = "TourWaitingPrefab";
    static constexpr std::string_view TourSettingPrefab = "DiceTourSettingPrefab";
    static constexpr std::string_view TourBarPrefab = "DiceTourBarPrefab";
    static constexpr std::string_view TourTopBarPrefab = "DiceTourTopBarPrefab";
    static constexpr std::string_view TourBottomBarPrefab = "DiceTourBottomBarPrefab";
    static constexpr std::string_view TourClockPrefab = "DiceTourClockPrefab";
    static constexpr std::string_view TourControllerPrefab = "DiceTourControllerPrefab";
    static constexpr std::string_view TourInitializePrefab = "TourInitializePrefab";
    static constexpr std::string_view TourShowWinnerPrefab = "TourShowWinnerPrefab";
    static constexpr std::string_view TourUserRegisterPrefab = "TourUserRegisterPrefab";
    static constexpr std::string_view TourUserListPrefab = "DiceTourUserListPrefab";
    static constexpr std::string_view DiceProgressivePrefab = "DiceProgressivePrefab";
};

}  // namespace quorva::games::dice
