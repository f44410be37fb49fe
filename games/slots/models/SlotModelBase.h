#pragma once

#include <any>
#include <memory>
#include <string_view>

#include "platform/ioc/EventDispatcher.h"
#include "platform/ioc/Injector.h"

namespace quorva::games::slots {

// What every slot model shares: the slot context's dispatcher, where each
// change is announced.
class SlotModelBase {
  public:
    void inject(ioc::Injector& injector) { Dispatcher = injector.get<ioc::EventDispatcher>(); }

    std::shared_ptr<ioc::EventDispatcher> Dispatcher;

  protected:
    void announce(std::string_view name, std::any data = {}) const {
        if (Dispatcher) {
            Dispatcher->dispatch(name, std::move(data));
        }
    }
};

}  // namespace quorva::games::slots
