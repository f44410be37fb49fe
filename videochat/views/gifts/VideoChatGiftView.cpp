/*
 * Picks the two cards for a shop gift and starts its flight between them. The shared base, a
 * friend, can call the private route, which asks the flights for free cards and passes them to
 * PlayOutsideGift.
 */
#include "videochat/views/gifts/VideoChatGiftView.h"

#include <string>

#include "videochat/views/ShownName.h"

namespace quorva::videochat {
namespace {

// A missing avatar or name becomes an empty string, and the name is cut for display.
common::GiftFlights::End cardEnd(common::SubPlayerVO& card, const json::Text& avatar,
                                 const json::Text& name) {
    return {engine::Ref<common::SubPlayerVO>(card), nullptr, avatar.value_or(std::string()),
            ShownName::Cut(name.value_or(std::string()))};
}

}  // namespace

// Sender left, recipient right; without a free pair the gift stays first.
bool VideoChatGiftView::route(const protocol::PlayGiftItem& data) {
    auto& flights = giftFlights();
    common::SubPlayerVO* from = flights.FreeLeft();
    common::SubPlayerVO* to = flights.FreeRight();
    // Both cards are needed; with only one free, nothing is started and false is returned.
    if (from == nullptr || to == nullptr) {
        return false;
    }
    PlayOutsideGift(*from, *to, data);
    return true;
}

void VideoChatGiftView::PlayOutsideGift(common::SubPlayerVO& from, common::SubPlayerVO& to,
                                        const protocol::PlayGiftItem& giftData) {
    giftFlights().Play(cardEnd(from, giftData.SenderAvatar, giftData.SenderName),
                       cardEnd(to, giftData.RecipientAvatar, giftData.RecipientName), giftData);
}

}  // namespace quorva::videochat
