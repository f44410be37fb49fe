#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "common/context/MediatedView.h"
#include "common/models/SoundModel.h"
#include "common/rooms/RoomUserListModel.h"
#include "games/dice/models/IDiceDealerModel.h"
#include "games/dice/models/IDiceMessageModel.h"
#include "games/dice/models/IDiceStateModel.h"
#include "games/dice/models/IDiceUserModel.h"
#include "games/dice/models/IDiceWinModel.h"
#include "platform/engine/NotCopied.h"
#include "platform/engine/Ref.h"
#include "platform/ioc/EventKey.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "protocol/shared/UserItem.h"

namespace quorva::games::dice {

// The modern table's frame: the house and player dealer panels with their
// frames, the dealer's picture, name and message, the deal and close buttons,
// the room name and the action line narrating states, bets and moves. Reads
// the dealer model's records and writes no model but the activity board's
// clearing; presses are raised on its own dispatcher.
class ModernDiceGameView : public common::CloneableView<ModernDiceGameView> {
  public:
    static constexpr ioc::Key<> EVENT_ONCLICK_DEAL{"EVENTONCLICK_DEAL"};
    static constexpr ioc::Key<> CLICK_CLOSE_EVENT{"CLICK_CLOSE_EVENT"};
    static constexpr std::string_view WAIT_FOR_DEALER = "Wait for dealer...";
    static constexpr std::string_view HOUSE_DEALER = "Quorva";

    // "One" … "Six", "Small", "Big"; the number outside 1 to 8.
    static std::string BoxName(std::int32_t box);

    void init();
    void StateChange(std::int32_t state);
    void ShowAvaterDealer();
    void ShowBtnDeal(bool on);
    void UpdateDisplayPlayerDealerHighLight();
    void UpdateDisplayQuorvaDealerHighLight();
    void UpdateTxtPlayerDealerMoney(const std::string& text);
    void UpdateTxtQRDealerBetValue(std::int64_t amount);
    void UpdateTxtPlayerDealerTotalBet(std::int64_t amount);
    // The dealer model's current records, redrawn.
    void UpdatePlayerDealer();
    void UpdateQuorvaDealer();
    void OnBet(const BetItem& betItem);
    void OnMove(const MoveItem& moveItem);
    void UserWin(const WinItem& winItem);
    void OnClickDeal();
    void OnClickClose();
    void ShowMessage(const std::string& text) { UpdateLogAction(text); }
    void UpdateLogAction(const std::string& text);

    ui::Color ColorBlue{0.2F, 0.4F, 0.9F, 1};
    engine::Ref<ui::Button> BtnDeal;
    engine::Ref<ui::Image> DealerImage;
    engine::Ref<ui::Text> DealerName;
    engine::Ref<ui::Text> DealerDesc;
    ui::SpritePtr DefaultDealer;
    engine::Ref<ui::Image> PlayerDealerInfoBoder;
    engine::Ref<ui::Text> TxtPlayerDealerTotalBet;
    engine::Ref<ui::Text> TxtPlayerDealerMoney;
    engine::Ref<ui::Image> QuorvaDealerInfoBoder;
    engine::Ref<ui::Text> TxtQRDealerBetValue;
    engine::Ref<ui::Text> TxtLogAction;
    engine::Ref<ui::Text> TxtRoomInfo;
    engine::Ref<ui::Button> BtnClose;

    engine::NotCopied<std::shared_ptr<DealerItem>> PlayerDealerItem;
    engine::NotCopied<std::shared_ptr<DealerItem>> ServerDealerItem;
    engine::NotCopied<protocol::RoomItem> RoomItem;
    engine::NotCopied<std::shared_ptr<IDiceWinModel>> diceWinModel;
    engine::NotCopied<std::shared_ptr<IDiceUserModel>> diceUserModel;
    engine::NotCopied<std::shared_ptr<IDiceMessageModel>> diceMessageModel;
    engine::NotCopied<std::shared_ptr<IDiceDealerModel>> diceDealerModel;
    engine::NotCopied<std::shared_ptr<IDiceStateModel>> diceStateModel;
    engine::NotCopied<std::shared_ptr<common::ISoundModel>> roomSoundModel;
    engine::NotCopied<std::shared_ptr<common::IRoomUserListModel>> roomUserListModel;

  private:
    std::int32_t state() const;
    bool hasPlayerDealer() const;
    void showDealer(const std::string& name, const std::string* avatarUrl);
};

}  // namespace quorva::games::dice
