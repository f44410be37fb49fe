#pragma once

#include <cstdint>
#include <string>

#include "platform/ioc/EventDispatcher.h"

namespace quorva::common {

class ModuleContext;

// The component that owns a module context, as the registry and the routing
// hold it. Id, Code and Dispatcher are those of the owned context.
class IModuleContextView {
  public:
    virtual ~IModuleContextView() = default;

    virtual std::string Id() const = 0;
    virtual void SetId(std::string id) = 0;
    virtual std::uint8_t Code() const = 0;
    virtual void SetCode(std::uint8_t code) = 0;
    virtual ioc::EventDispatcher& Dispatcher() = 0;
    // The owned context; none when the component owns none.
    virtual ModuleContext* Context() = 0;
};

}  // namespace quorva::common
