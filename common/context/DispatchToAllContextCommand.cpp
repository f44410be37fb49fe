/*
 * Passes one event on to every registered context, or ends with a warning when the data is of
 * another type.
 */
#include "common/context/DispatchToAllContextCommand.h"

#include "common/context/ModuleEventItemData.h"
#include "platform/log/Log.h"

namespace quorva::common {

void DispatchToAllContextCommand::execute() {
    const auto* item = moduleEventItem(event(), "DispatchToAllContextCommand");
    if (item == nullptr) {
        return;
    }
    // The list is a copy taken here, so a context that a handler registers during the loop does
    // not get the event.
    for (auto* target : contextModel->Contexts()) {
        log::info("DispatchToAllContextCommand:: " + target->Id());
        target->Dispatcher().dispatch(item->EventString, item->DataObject);
    }
}

}  // namespace quorva::common
