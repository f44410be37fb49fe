#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "platform/ioc/CommandBinder.h"

namespace quorva::games::slots {

// One server handler of the slot room: the operation or event code it is
// bound to, its class name and how it is bound.
struct SlotHandlerRow {
    std::int32_t code;
    std::string_view handler;
    void (*bind)(ioc::CommandBinder& binder, std::int32_t code);
};

// The eleven operation handlers, then the twenty-one event handlers, in
// binding order. Operations 102, 106, 111, 112 and 114 have none.
std::span<const SlotHandlerRow> SlotHandlerTable();

}  // namespace quorva::games::slots
