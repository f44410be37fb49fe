#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "common/room_views/gifts/GiftInGamePanelView.h"
#include "games/tienlen/models/ITienLenGameModel.h"
#include "games/tienlen/models/ITienlenGiftModel.h"
#include "games/tienlen/views/panels/TienlenGiftInGameItem.h"
#include "platform/engine/NotCopied.h"
#include "protocol/tienlen/TienLenCodes.h"
#include "protocol/tienlen/UseGiftAction.h"

namespace quorva::games::tienlen {

class MobileTienlenGiftInGameView;
using TienlenGiftPanel =
    common::GiftInGamePanelView<MobileTienlenGiftInGameView, TienlenGiftInGameItem,
                                protocol::tienlen::TienLenGiftItem, ITienlenGiftModel,
                                protocol::tienlen::UseGiftAction>;

// The shared in-game gift panel about one player at the table; "All" sends
// to every seat the game counts. Opens only on "show_gift_panel", which
// nothing in the room sends yet.
class MobileTienlenGiftInGameView : public TienlenGiftPanel {
  public:
    static constexpr std::string_view ShowGiftPanel = "show_gift_panel";
    static constexpr auto kUseGift = protocol::tienlen::TienLenOperationCode::GiftInGame;

    engine::NotCopied<std::shared_ptr<ITienLenGameModel>> GameModel;

  private:
    friend TienlenGiftPanel;

    // Short of coins: the text alone, without the error sound.
    void NotEnoughCredit();
    std::int64_t OtherReceivers() const;
    static void ShowOwnProfile(ioc::EventDispatcher& d);
    static engine::Vector3 QuickRowPosition() { return engine::Vector3::one(); }
};

}  // namespace quorva::games::tienlen
