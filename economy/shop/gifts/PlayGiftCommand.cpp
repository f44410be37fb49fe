/*
 * Decides where a played gift is shown. execute looks up the product by the gift's key, takes the
 * category slug and calls the matching route with the product's description. The routes then queue
 * the gift in the play model, pass it on to a room, or both, depending on description tags and the
 * player's settings.
 */
#include "economy/shop/gifts/PlayGiftCommand.h"

#include <array>
#include <string>
#include <string_view>

#include "common/context/EventNames.h"
#include "common/rooms/RoomEvent.h"
#include "economy/shop/gifts/GiftDescription.h"
#include "platform/ioc/EventDispatcher.h"
#include "platform/log/Log.h"

namespace quorva::economy {
namespace {

using Route = void (PlayGiftCommand::*)(const protocol::PlayGiftItem&, const std::string&);

}  // namespace

// Without a setting model this and mini() answer false, so gifts that depend on a setting are not
// queued.
bool PlayGiftCommand::fullscreen() const {
    return settingModel && settingModel->IsFullscreenGift();
}

bool PlayGiftCommand::mini() const {
    return settingModel && settingModel->IsMiniGift();
}

void PlayGiftCommand::personal(const protocol::PlayGiftItem& item, const std::string& description) {
    const std::string recipient = item.RecipientId.value_or(std::string());
    // Recording is separate from showing: the player's own received gift is stored even when tags
    // or settings keep it off the screen.
    if (mainUserModel && !recipient.empty() && mainUserModel->IsMe(recipient)) {
        mainUserModel->UpdateGift(item);
    }
    // The big tag is tested first and decides alone. With "showbig" and "showsmall" both present
    // and only mini gifts allowed, the gift is not queued.
    const bool queued = GiftDescription::Has(description, GiftDescription::ShowBig) ? fullscreen()
                        : GiftDescription::Has(description, GiftDescription::ShowSmall) ? mini()
                                                                                        : false;
    if (queued) {
        playGiftModel->ADD(item);
    }
}

void PlayGiftCommand::room(const protocol::PlayGiftItem& item, const std::string& description) {
    if (GiftDescription::Has(description, GiftDescription::ShowBig) && fullscreen()) {
        playGiftModel->ADD(item);
    }
    // Sent whether or not the gift was queued above; the item names the target room and the event
    // to raise there.
    dispatcher().dispatch(
        common::QRContextEvent::DISPATCH_TO,
        common::ModuleEventItem{item.RecipientRoomId.value_or(std::string()),
                                std::string(common::RoomEvent::PLAY_GIFT.name()), item});
}

void PlayGiftCommand::server(const protocol::PlayGiftItem& item, const std::string&) {
    playGiftModel->ADD(item);
}

void PlayGiftCommand::execute() {
    static constexpr std::array<std::pair<std::string_view, Route>, 4> kRoutes{{
        {"global_gift", &PlayGiftCommand::personal},
        {"private_gift", &PlayGiftCommand::personal},
        {"room_gift", &PlayGiftCommand::room},
        {"server_gift", &PlayGiftCommand::server},
    }};
    const auto* item = event().dataAs<protocol::PlayGiftItem>();
    if (item == nullptr) {
        return;
    }
    const std::string key = item->ProductKey.value_or(std::string());
    const auto product = shopModel->GetProductItemByKey(key);
    if (!product) {
        log::info("PlayGiftCommand:: no product " + key + ", gift dropped");
        return;
    }
    // A missing category or slug becomes an empty string, which matches no route and ends in the
    // last log line.
    const std::string slug = product->ProductCatItem && product->ProductCatItem->Slug
                                 ? *product->ProductCatItem->Slug
                                 : std::string();
    for (const auto& [name, route] : kRoutes) {
        // The whole slug must match, including case.
        if (name == slug) {
            (this->*route)(*item, product->Description.value_or(std::string()));
            return;
        }
    }
    log::info("PlayGiftCommand:: gift " + key + " of category '" + slug + "' dropped");
}

}  // namespace quorva::economy
