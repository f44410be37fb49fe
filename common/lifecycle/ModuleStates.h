#pragma once

#include <array>
#include <string_view>

#include "platform/fsm/EnumNames.h"

namespace quorva::common {

enum class ModuleStates {
    initialize,
    load_asset_config,
    load_asset_config_success,
    load_asset,
    load_asset_success,
    module_error,
};

// A trigger's name is its event key; trigger n leads to state n.
enum class ModuleTrigger {
    module_state_initialize,
    module_state_load_asset_config,
    module_state_load_asset_config_success,
    module_state_load_asset,
    module_state_load_asset_success,
    module_state_error,
};

}  // namespace quorva::common

namespace quorva::fsm {

template <>
struct EnumNames<common::ModuleStates> {
    static constexpr std::array<std::string_view, 6> value{
        "initialize", "load_asset_config",  "load_asset_config_success",
        "load_asset", "load_asset_success", "module_error"};
};

template <>
struct EnumNames<common::ModuleTrigger> {
    static constexpr std::array<std::string_view, 6> value{"module_state_initialize",
                                                           "module_state_load_asset_config",
                                                           "module_state_load_asset_config_success",
                                                           "module_state_load_asset",
                                                           "module_state_load_asset_success",
                                                           "module_state_error"};
};

}  // namespace quorva::fsm
