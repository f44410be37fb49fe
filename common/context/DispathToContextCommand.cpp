/*
 * Looks up one context by the item's key and dispatches the event on that context's own
 * dispatcher, so its listeners react and not the sender's.
 */
#include "common/context/DispathToContextCommand.h"

#include "common/context/ModuleEventItemData.h"
#include "platform/log/Log.h"

namespace quorva::common {

void DispathToContextCommand::execute() {
    const auto* item = moduleEventItem(event(), "DispathToModuleCommand");
    if (item == nullptr) {
        return;
    }
    log::info("DispathToModuleCommand " + item->ModuleKey);
    auto* target = contextModel->Context(item->ModuleKey);
    // An unknown key drops the event with a warning; the sender gets no reply.
    if (target == nullptr) {
        log::warning("DispathToModuleCommand " + item->ModuleKey + "  Not Found");
        return;
    }
    target->Dispatcher().dispatch(item->EventString, item->DataObject);
}

}  // namespace quorva::common
