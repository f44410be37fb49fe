#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "protocol/shared/ModuleItem.h"

namespace quorva::common {

// The server's module list, shared by every context.
class IModuleModel {
  public:
    virtual ~IModuleModel() = default;

    virtual const std::string& data() const = 0;
    virtual void data(std::string value) = 0;
    // The list itself, in the order the entries were added.
    virtual std::vector<protocol::ModuleItem>& ModuleList() = 0;
    virtual void ModuleList(std::vector<protocol::ModuleItem> list) = 0;
    // A new list of the game-room entries, in list order.
    virtual std::vector<protocol::ModuleItem> RoomModuleList() const = 0;
    // The first entry whose Key equals key exactly, or none.
    virtual std::optional<protocol::ModuleItem> GetModuleById(const std::string& key) const = 0;
    // The first entry whose Code equals code, or none.
    virtual std::optional<protocol::ModuleItem> GetModuleByCode(std::uint8_t code) const = 0;
    virtual void ADD(protocol::ModuleItem moduleItem) = 0;
    virtual void CLEAR() = 0;
    // Changes whenever the list is cleared or replaced; a walk over the live
    // list that sees a new value knows its list is gone.
    virtual std::uint64_t Revision() const = 0;
};

}  // namespace quorva::common
