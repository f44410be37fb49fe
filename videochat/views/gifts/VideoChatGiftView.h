#pragma once

#include <string_view>

#include "common/room_views/gifts/GiftFlightsView.h"

namespace quorva::videochat {

// Shop gifts between players of the video chat room, thrown from a free
// sender card on the left to a free recipient card on the right over the
// stage, the names cut as the room shows them. Own gifts go first; one starts
// per 0.5 s while cards are free; big gifts play full-screen elsewhere; small
// gifts off drops them.
class VideoChatGiftView : public common::GiftFlightsView<VideoChatGiftView> {
  public:
    static constexpr std::string_view kGiftLogName = "VideoChatGiftView";

    void PlayOutsideGift(common::SubPlayerVO& from, common::SubPlayerVO& to,
                         const protocol::PlayGiftItem& giftData);

  private:
    friend class common::GiftFlightsView<VideoChatGiftView>;

    bool route(const protocol::PlayGiftItem& data);
};

}  // namespace quorva::videochat
