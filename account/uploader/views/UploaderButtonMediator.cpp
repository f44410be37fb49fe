/*
 * Gives the button view its picker before Init, which subscribes to it, and has CleanUp drop the
 * subscriptions on removal.
 */
#include "account/uploader/views/UploaderButtonMediator.h"

#include "platform/log/Log.h"

namespace quorva::account {

void UploaderButtonMediator::onRegister() {
    log::info("UploaderButtonMediator OnRegister ");
    auto& v = view();
    v.picker = picker;
    listen(v.viewDispatcher(), UploaderButtonView::CLICK_EVENT,
           [] { log::info("UploaderButtonMediator OnClick "); });
    v.Init();
}

void UploaderButtonMediator::onRemove() {
    view().CleanUp();
}

}  // namespace quorva::account
