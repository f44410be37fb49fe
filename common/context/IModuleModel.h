#pragma once

#include <cstdint>
#include <optional>

#include "protocol/shared/ModuleItem.h"

namespace quorva::common {

// The server's module list, shared by every context.
class IModuleModel {
  public:
    virtual ~IModuleModel() = default;

    // The first entry whose Code equals code, or none.
    virtual std::optional<protocol::ModuleItem> GetModuleByCode(std::uint8_t code) const = 0;
};

}  // namespace quorva::common
