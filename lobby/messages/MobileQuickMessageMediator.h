#pragma once

#include <memory>

#include "common/crosscontext/ISettingModel.h"
#include "lobby/messages/MobileQuickMessageView.h"
#include "platform/ioc/Injector.h"
#include "platform/ioc/Mediator.h"

namespace quorva::lobby {

// Shows "quick_message" texts in the centre and, while the player's global-chat setting is
// on, "public_message" lines at the top.
class MobileQuickMessageMediator : public ioc::MediatorFor<MobileQuickMessageView> {
  public:
    void inject(ioc::Injector& injector) { settingModel = injector.get<common::ISettingModel>(); }
    void onRegister() override;

    void QuickMessage(const std::string& text);
    void PublicMessage(const protocol::ChatItem& item);

    std::shared_ptr<common::ISettingModel> settingModel;
};

}  // namespace quorva::lobby
