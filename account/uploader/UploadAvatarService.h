#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "account/uploader/IUploadAvatarService.h"
#include "common/config/IConfigModel.h"
#include "common/context/ContextViewObject.h"
#include "common/models/IMainUserModel.h"
#include "platform/engine/Routine.h"
#include "platform/http/HttpClient.h"
#include "platform/ioc/EventDispatcher.h"
#include "platform/ioc/Injector.h"

namespace quorva::account {

// Posts the form "userkey" then "image" to ImageConfig.AVATAR_UPLOAD_URL from
// a routine on the module's root component, logging the progress each
// frame. One upload at a time; an address that fails transportAllowed is
// refused before anything is sent; an upload still running after `deadline`
// counts as failed. Log lines carry neither the user key nor the reply body.
class UploadAvatarService : public IUploadAvatarService {
  public:
    using Clock = std::chrono::steady_clock;
    static constexpr const char* kBusy = "An upload is already running";
    static constexpr const char* kRefused = "Upload address refused";
    static constexpr const char* kTimedOut = "Upload timed out";

    void inject(ioc::Injector& injector);
    void UploadAvatar(const DataItems::ImageItem& item) override;

    std::shared_ptr<http::HttpClient> http;
    std::shared_ptr<common::IConfigModel> config;
    std::shared_ptr<common::IMainUserModel> userModel;
    std::shared_ptr<ioc::EventDispatcher> dispatcher;
    std::shared_ptr<common::ContextViewObject> contextView;
    std::chrono::milliseconds deadline{60000};
    std::function<Clock::time_point()> now = [] { return Clock::now(); };

  private:
    engine::Routine Upload(DataItems::ImageItem item, std::string url);

    std::shared_ptr<bool> running_ = std::make_shared<bool>(false);
};

}  // namespace quorva::account
