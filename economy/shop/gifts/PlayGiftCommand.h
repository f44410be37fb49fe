#pragma once

#include <memory>

#include "common/crosscontext/ISettingModel.h"
#include "common/crosscontext/IShopModel.h"
#include "common/models/IMainUserModel.h"
#include "economy/shop/gifts/IPlayGiftModel.h"
#include "platform/ioc/Command.h"
#include "platform/ioc/Injector.h"

namespace quorva::economy {

// "SHOW_GLOBAL_GIFT" with a PlayGiftItem: routes a played gift by its
// product's category: global and private gifts are recorded for the player
// they reach and queued by tag and setting, room gifts go to their room (and
// full screen when tagged and allowed), server gifts are always queued. A gift
// whose product or category is unknown is dropped with one log line.
class PlayGiftCommand : public ioc::Command {
  public:
    void inject(ioc::Injector& injector) {
        shopModel = injector.get<common::IShopModel>();
        playGiftModel = injector.get<IPlayGiftModel>();
        mainUserModel = injector.tryGet<common::IMainUserModel>();
        settingModel = injector.tryGet<common::ISettingModel>();
    }
    void execute() override;

    std::shared_ptr<common::IShopModel> shopModel;
    std::shared_ptr<IPlayGiftModel> playGiftModel;
    std::shared_ptr<common::IMainUserModel> mainUserModel;
    std::shared_ptr<common::ISettingModel> settingModel;

  private:
    void personal(const protocol::PlayGiftItem& item, const std::string& description);
    void room(const protocol::PlayGiftItem& item, const std::string& description);
    void server(const protocol::PlayGiftItem& item, const std::string& description);
    bool fullscreen() const;
    bool mini() const;
};

}  // namespace quorva::economy
