/*
 * Turns a context-wide request for the uploader into a screen request, through a listener
 * installed at registration; removal only logs.
 */
#include "account/uploader/views/UploaderViewControllerMediator.h"

#include <string>

#include "account/uploader/UploaderViewModel.h"
#include "common/context/EventNames.h"
#include "platform/log/Log.h"

namespace quorva::account {

void UploaderViewControllerMediator::onRegister() {
    log::info("UploaderControllerView OnRegister");
    // Listens on the context's dispatcher rather than the view's, since the request comes from
    // outside this view.
    listen(dispatcher(), common::GlobalViewEvent::SHOW_UPLOADER_VIEW, [this] {
        log::info("UploaderControllerView OnShowUploaderView");
        dispatcher().dispatch(common::PrefabEvent::ADD,
                              std::string(UploaderViewModel::UploaderPrefab));
    });
}

void UploaderViewControllerMediator::onRemove() {
    log::info("UploaderControllerView OnRemove");
}

}  // namespace quorva::account
