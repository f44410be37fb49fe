/*
 * Connects the picker pop-up to the rest of the context. The view's own events arrive on its
 * private dispatcher, and each handler turns one into context events, with the pop-up's removal
 * sent last. The view is filled with its settings and picker first and initialised at the end.
 */
#include "account/uploader/views/UploaderMediator.h"

#include <string>

#include "account/uploader/UploaderEvent.h"
#include "account/uploader/UploaderViewModel.h"
#include "common/context/EventNames.h"
#include "platform/log/Log.h"

namespace quorva::account {
namespace {

void removePopUp(ioc::EventDispatcher& d) {
    d.dispatch(common::PrefabEvent::REMOVE, std::string(UploaderViewModel::UploaderPrefab));
}

}  // namespace

void UploaderMediator::onRegister() {
    log::info("UploaderMediator OnRegister ");
    auto& v = view();
    if (const auto image = config->ImageConfig()) {
        v.ImageConfig = *image;
    }
    // Must precede Init, which reads the picker once to subscribe; it may be null, since it was
    // injected with tryGet.
    v.picker = picker;
    listen(v.viewDispatcher(), UploaderView::CLICK_CLOSE_EVENT, [this] {
        log::info("UploaderMediator OnClick ");
        removePopUp(dispatcher());
    });
    listen(v.viewDispatcher(), UploaderView::CLICK_SAVE_EVENT,
           [this](const DataItems::ImageItem& item) {
               log::info("UploaderMediator OnSave ");
               // The waiting screen is requested ahead of the upload, so it is already asked for
               // when the upload event goes out.
               dispatcher().dispatch(common::PrefabEvent::ADD,
                                     std::string(UploaderViewModel::WaitingPrefab));
               dispatcher().dispatch(UploaderEvent::UPLOAD_AVATAR, item);
               removePopUp(dispatcher());
           });
    listen(v.viewDispatcher(), UploaderView::ERROR_EVENT, [this](const std::string& text) {
        log::info("UploaderMediator OnError ");
        dispatcher().dispatch(UploaderEvent::UPLOAD_AVATAR_ERROR, text);
        removePopUp(dispatcher());
    });
    v.Init();
}

void UploaderMediator::onRemove() {
    view().CleanUp();
}

}  // namespace quorva::account
