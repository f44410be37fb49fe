/*
 * Uploads one picture at a time in a coroutine and reports the outcome through dispatcher events.
 * UploadAvatar checks the running mark, the address and the root component, sets the mark and
 * starts Upload. Upload posts the form, then looks at the request once a frame until it is done or
 * the deadline has passed. The mark is shared between the service and the routine, which clears it
 * through RunningMark.
 */
#include "account/uploader/UploadAvatarService.h"

#include <cstdio>

#include "account/uploader/UploaderEvent.h"
#include "common/context/EventNames.h"
#include "common/context/IModuleContextView.h"
#include "platform/engine/Component.h"
#include "platform/http/CurlHttpClient.h"
#include "platform/log/Log.h"

namespace quorva::account {
namespace {

// Clears the running mark when the routine ends, also when it is destroyed.
struct RunningMark {
    // Shared ownership keeps the flag valid for the destructor even when the service is gone
    // before the routine.
    std::shared_ptr<bool> running;
    ~RunningMark() { *running = false; }
};

// A share of 0.256 gives "25.60"; no percent sign is added.
std::string percent(float share) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(share) * 100.0);
    return text;
}

}  // namespace

void UploadAvatarService::inject(ioc::Injector& injector) {
    http = injector.get<http::HttpClient>();
    config = injector.get<common::IConfigModel>();
    userModel = injector.get<common::IMainUserModel>();
    dispatcher = injector.get<ioc::EventDispatcher>();
    contextView = injector.get<common::ContextViewObject>();
}

void UploadAvatarService::UploadAvatar(const DataItems::ImageItem& item) {
    log::info("...Start UploadAvatar ");
    if (*running_) {
        log::warning("UploadAvatarService:: an upload is already running");
        // Sent as a plain message and not as UPLOAD_AVATAR_ERROR, because the error command would
        // remove the waiting screen while the first upload still needs it.
        dispatcher->dispatch(common::MessageEvent::QUICK_MESSAGE, std::string(kBusy));
        return;
    }
    const auto image = config->ImageConfig();
    const std::string url = image ? image->AVATAR_UPLOAD_URL.value_or("") : std::string();
    std::string why;
    // An empty address is refused without asking transportAllowed, so the logged reason is empty
    // in that case.
    if (url.empty() || !http::transportAllowed(url, http::HttpOptions{}, &why)) {
        log::warning("UploadAvatarService:: upload address refused: " + why);
        dispatcher->dispatch(UploaderEvent::UPLOAD_AVATAR_ERROR, std::string(kRefused));
        return;
    }
    // This check, like the ones above, comes before the mark is set, so a call that ends here
    // doesn't block the next upload.
    auto* root = dynamic_cast<engine::Component*>(contextView ? contextView->owner.get() : nullptr);
    if (root == nullptr) {
        log::error("UploadAvatarService:: the module has no root component");
        return;
    }
    *running_ = true;
    root->startRoutine(Upload(item, url));
}

// Both parameters are taken by value because the coroutine lives on after UploadAvatar returns; a
// reference to the caller's item could dangle after the first co_await.
engine::Routine UploadAvatarService::Upload(DataItems::ImageItem item, std::string url) {
    RunningMark mark{running_};
    log::info("AVATAR_UPLOAD_URL:: " + url);
    log::info(url + " " + item.Extension + " " + item.FileName + " " + item.MimeType);
    std::string key;
    // Without a user or a key the "userkey" field is still posted, with an empty value.
    if (const auto user = userModel->UserItem()) {
        key = user->UserKey.value_or("");
    }
    std::vector<http::FormPart> parts;
    parts.push_back({"userkey", std::vector<std::uint8_t>(key.begin(), key.end()), {}, {}});
    parts.push_back({"image", item.ImageByte, item.FileName, item.MimeType});
    auto request = http->postMultipart(url, std::move(parts));
    // Counted from after the request is created and checked once a frame, so an upload can run
    // slightly past it. A request found done is judged by its result, even if the deadline passed
    // in the same frame.
    const auto until = now() + deadline;
    while (!request->done()) {
        if (now() >= until) {
            request.reset();  // cancels the transfer
            log::info(std::string("Error While Sending: ") + kTimedOut);
            dispatcher->dispatch(UploaderEvent::UPLOAD_AVATAR_ERROR, std::string(kTimedOut));
            co_return;
        }
        log::info("Progress : " + percent(request->progress()));
        co_await engine::waitNextFrame();
    }
    const auto& result = request->result();
    // The status test also catches a reply of 400 or above that has neither error outcome. With an
    // empty error text and status 413, the listeners get "HTTP 413".
    const bool failed = result.outcome == http::Outcome::NetworkError ||
                        result.outcome == http::Outcome::HttpError || result.status >= 400;
    if (failed) {
        const std::string text =
            result.error.empty() ? "HTTP " + std::to_string(result.status) : result.error;
        log::info("Error While Sending: " + text + " (status " + std::to_string(result.status) +
                  ", " + std::to_string(result.body.size()) + " bytes)");
        dispatcher->dispatch(UploaderEvent::UPLOAD_AVATAR_ERROR, text);
        co_return;
    }
    log::info("Received: status " + std::to_string(result.status) + ", " +
              std::to_string(result.body.size()) + " bytes");
    // The item goes back with the event because the success command takes the file name from it.
    dispatcher->dispatch(UploaderEvent::UPLOAD_AVATAR_SUCCESS, item);
}

}  // namespace quorva::account
