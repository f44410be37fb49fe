#pragma once

#include <memory>

#include "economy/shop/IGiftShopModel.h"
#include "platform/ioc/Command.h"
#include "platform/ioc/Injector.h"

namespace quorva::economy {

// "SHOW_GIFT_SHOP": keeps the event's GiftUserItem as the gift shop's
// recipient (none for other data) and opens "GiftShopPrefab".
class ShowGiftShopCommand : public ioc::Command {
  public:
    void inject(ioc::Injector& injector) { giftShopModel = injector.get<IGiftShopModel>(); }
    void execute() override;

    std::shared_ptr<IGiftShopModel> giftShopModel;
};

}  // namespace quorva::economy
