/*
 * Stores the recipient for the gift shop, then asks for its screen to be added.
 */
#include "economy/shop/gifts/ShowGiftShopCommand.h"

#include <string>

#include "common/context/EventNames.h"
#include "economy/shop/ShopViewModel.h"
#include "platform/ioc/EventDispatcher.h"
#include "platform/log/Log.h"

namespace quorva::economy {

void ShowGiftShopCommand::execute() {
    const auto* target = event().dataAs<common::GiftUserItem>();
    if (target == nullptr) {
        log::warning("ShowGiftShopCommand:: no recipient, the gift shop opens without one");
    }
    // Written before the dispatch so the opening screen can already read it; an empty value also
    // clears the recipient of an earlier opening.
    giftShopModel->Target(target ? std::optional<common::GiftUserItem>(*target) : std::nullopt);
    dispatcher().dispatch(common::PrefabEvent::ADD, std::string(ShopViewModel::GiftShopPrefab));
}

}  // namespace quorva::economy
