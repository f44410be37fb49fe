/*
 * Logs its run, then dispatches a prefab removal whose data is the waiting prefab's name, passed
 * as a string of its own.
 */
#include "main/modules/ContextNotFoundCommand.h"

#include "common/context/EventNames.h"
#include "common/views/ViewModel.h"
#include "platform/ioc/EventDispatcher.h"
#include "platform/log/Log.h"

namespace quorva::main {

void ContextNotFoundCommand::execute() {
    log::info("ContextNotFoundCommand");
    dispatcher().dispatch(common::PrefabEvent::REMOVE,
                          std::string(common::GameViewModel::WaitingPrefab));
}

}  // namespace quorva::main
