/*
 * Hands each progress value from the dispatcher to the loading view; completed assets are only
 * logged.
 */
#include "common/screens/LoadingMediator.h"

#include "common/context/EventNames.h"
#include "platform/log/Log.h"

namespace quorva::common {

void LoadingMediator::onRegister() {
    listen(dispatcher(), LoadingEvent::PROGRESS, [this](float progress) {
        log::info("LoadingMediator::updateProgress");
        view().UpdateProgress(progress);
    });
    listen(dispatcher(), LoadingEvent::ASSET_COMPLETED,
           [this] { log::info("LoadingMediator::completedProgress:: " + contextView->name()); });
    // Shows 0 and starts the dots; a progress event that comes later overwrites the 0.
    view().Init();
}

void LoadingMediator::onRemove() {
    log::info("LoadingMediator::OnRemove:: ");
}

}  // namespace quorva::common
