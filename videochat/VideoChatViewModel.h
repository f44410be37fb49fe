#pragma once

#include <string_view>

namespace quorva::videochat {

// Names of the video chat room's own screen templates; never bound.
struct VideoChatViewModel {
    static constexpr std::string_view VideoChatSetting = "VideoChatSettingPrefab";
    static constexpr std::string_view TourWaitingPrefab = "TourWaitingPrefab";
    static constexpr std::string_view SpectrumPrefab = "SpectrumPrefab";
};

}  // namespace quorva::videochat
