/*
 * Decides where each room gift starts and lands at the dice table. The route method compares the
 * gift's sender and recipient with the current player dealer, takes the free badges it needs, and
 * starts the flight through the shared flight helper. Badges on the left send and badges on the
 * right receive.
 */
#include "games/dice/views/MobileDiceGift/MobileDiceGiftView.h"

#include <string>

namespace quorva::games::dice {
namespace {

std::string text(const json::Text& t) {
    return t.value_or(std::string());
}

}  // namespace

// The avatar object takes the place of a badge here, so the first member is null.
common::GiftFlights::End MobileDiceGiftView::dealerEnd() const {
    return {nullptr, DealerAvatar, {}, {}};
}

// The player dealer's end is the avatar on the table; a side without a free
// badge leaves the gift first in its queue.
bool MobileDiceGiftView::route(const protocol::PlayGiftItem& data) {
    const std::shared_ptr<IDiceDealerModel>& dealers = dealerModel;
    const auto& dealer = dealers ? dealers->PlayerDealerItem() : nullptr;
    const std::string dealerKey = dealer ? text(dealer->Userkey) : std::string();
    auto& flights = giftFlights();
    // The empty-key test matters: with no dealer the key is "", and a gift without a sender id
    // would otherwise match it.
    if (!dealerKey.empty() && dealerKey == text(data.SenderId)) {
        common::SubPlayerVO* to = flights.FreeRight();
        if (to == nullptr) {
            return false;
        }
        PlayDealerToOutside(*to, data);
        return true;
    }
    if (!dealerKey.empty() && dealerKey == text(data.RecipientId)) {
        common::SubPlayerVO* from = flights.FreeLeft();
        if (from == nullptr) {
            return false;
        }
        PlayOutsideToDealer(*from, data);
        return true;
    }
    // Neither side is the dealer, so both badges must be free; one alone does not start the
    // flight.
    common::SubPlayerVO* from = flights.FreeLeft();
    common::SubPlayerVO* to = flights.FreeRight();
    if (from == nullptr || to == nullptr) {
        return false;
    }
    PlayOutsideGift(*from, *to, data);
    return true;
}

void MobileDiceGiftView::PlayDealerToOutside(common::SubPlayerVO& to,
                                             const protocol::PlayGiftItem& giftData) {
    giftFlights().Play(dealerEnd(), badgeEnd(to, giftData.RecipientAvatar, giftData.RecipientName),
                       giftData);
}

void MobileDiceGiftView::PlayOutsideToDealer(common::SubPlayerVO& from,
                                             const protocol::PlayGiftItem& giftData) {
    giftFlights().Play(badgeEnd(from, giftData.SenderAvatar, giftData.SenderName), dealerEnd(),
                       giftData);
}

}  // namespace quorva::games::dice
