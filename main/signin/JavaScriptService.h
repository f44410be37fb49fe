#pragma once

#include <memory>

#include "common/config/IConfigModel.h"
#include "main/signin/IJavaScriptService.h"
#include "platform/ioc/Injector.h"
#include "protocol/shared/AccountItems.h"

namespace quorva::main {

// Inert: the page bridge has nothing to do in this client.
class JavaScriptService final : public IJavaScriptService {
  public:
    JavaScriptService();

    void inject(ioc::Injector& injector);

    void GetQueryParam() override {}
    void Logout() override {}
    void OpenWindow(const std::string& url) override;

    std::shared_ptr<protocol::LoginItem> LoginItem;
    std::shared_ptr<common::IConfigModel> configModel;
};

}  // namespace quorva::main
