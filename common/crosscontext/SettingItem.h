#pragma once

#include <any>
#include <cstdint>
#include <string>

namespace quorva::common {

enum class SettingItemType : std::int32_t { Slider = 0, Button = 1, Switch = 2, Empty = 3 };

// One entry of a settings menu.
struct SettingItem {
    SettingItemType Type = SettingItemType::Slider;
    std::string Name;
    std::string ActionName;
    std::any Data;
};

}  // namespace quorva::common
