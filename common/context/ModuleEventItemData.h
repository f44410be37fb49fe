#pragma once

#include <string>

#include "common/context/DataItems.h"
#include "platform/ioc/Event.h"
#include "platform/log/Log.h"

namespace quorva::common {

// The event's ModuleEventItem; none, with a warning naming the command, when
// the data is something else.
inline const ModuleEventItem* moduleEventItem(const ioc::Event& event, const char* command) {
    const auto* item = event.dataAs<ModuleEventItem>();
    if (item == nullptr) {
        log::warning(std::string(command) + " needs a ModuleEventItem; " + event.key().toString() +
                     " ignored");
    }
    return item;
}

}  // namespace quorva::common
