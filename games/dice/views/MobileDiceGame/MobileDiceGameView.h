/*
 * Declares the view for the phone dice table's header, with its widgets, the records and models it
 * reads, and the events it sends. An owner fills in the models and the room first, then calls
 * init, and then forwards table events to the public update methods. The methods check the models
 * before use, so a missing one costs only the part of the display that depends on it. Taps leave
 * through the view's own dispatcher, and acting on them is left to whoever listens there.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "common/context/MediatedView.h"
#include "common/models/ICountDownClockModel.h"
#include "common/models/SoundModel.h"
#include "common/rooms/RoomUserListModel.h"
#include "common/view_objects/AvatarBorderVO.h"
#include "games/dice/models/IDiceDealerModel.h"
#include "games/dice/models/IDiceMessageModel.h"
#include "games/dice/models/IDiceSettingModel.h"
#include "games/dice/models/IDiceStateModel.h"
#include "games/dice/models/IDiceUserModel.h"
#include "platform/engine/NotCopied.h"
#include "platform/engine/Ref.h"
#include "platform/ioc/EventKey.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "protocol/shared/UserItem.h"

namespace quorva::games::dice {

// The phone dice table's header: house and player dealer panels, the deal
// button, the game number, the centre log line, and the separator, dealer,
// bet and move rows of the activity board. Shows what its models hold;
// sends nothing but its three view events.
class MobileDiceGameView : public common::CloneableView<MobileDiceGameView> {
  public:
    static constexpr ioc::Key<> EVENT_ONCLICK_DEAL{"EVENTONCLICK_DEAL"};
    static constexpr ioc::Key<> CLICK_CLOSE_EVENT{"CLICK_CLOSE_EVENT"};
    // Carries the dealer's user key, taken when the click handler was attached.
    static constexpr ioc::Key<std::string> EVENT_ONCLICK_AVATAR{"EVENTONCLICK_AVATAR"};

    static std::string GameNumber(std::int32_t gameId);
    static std::string Separator(std::int32_t gameId);

    void init();
    void ShowBtnDeal(bool on);
    void ShowAvaterDealer();
    void UpdateQuorvaDealer();
    void UpdatePlayerDealer();
    void OnBet(const BetItem& bet);
    void OnMove(const MoveItem& move);
    void UpdateLogCenter(const std::string& text);
    // The state model should already hold the new state when this is called, because the avatar
    // panel reads it from there and not from the argument.
    void StateChange(std::int32_t state);
    void UserWin(const WinItem& winItem);
    void UpdateAvatarDealer(const protocol::UserItem& user);
    void OnClickDeal();
    void OnClickClose();

    engine::Ref<ui::Button> BtnDeal;
    engine::Ref<ui::Button> BtnPlayerDealer;
    engine::Ref<ui::Image> DealerImage;
    engine::Ref<common::AvatarBorderVO> DealerBoder;
    engine::Ref<ui::Text> DealerName;
    engine::Ref<ui::Text> DealerDesc;
    engine::Ref<ui::Image> PlayerDealerInfoBoder;
    engine::Ref<ui::Text> TxtPlayerDealerMoney;
    engine::Ref<ui::Image> QuorvaDealerInfoBoder;
    engine::Ref<ui::Text> TxtQRDealerMoney;
    // Shown while waiting for a dealer, with no dealer, and for a dealer who is not in the room's
    // user list.
    ui::SpritePtr DefaultDealer;
    // Colour of an unlit dealer frame; the lit colour is a constant in the .cpp.
    ui::Color ColorBlue{0, 0, 1, 1};
    engine::Ref<ui::Text> GameIdText;
    engine::Ref<ui::Text> TxtLogCenter;
    engine::Ref<ui::Text> TxtRoomInfo;
    engine::Ref<ui::Button> BtnClose;

    // A non-null pointer does not mean that somebody deals, since the key may be empty; ask
    // hasPlayerDealer before reading it. UpdatePlayerDealer replaces it whenever a dealer model is
    // set.
    engine::NotCopied<std::shared_ptr<DealerItem>> PlayerDealerItem;
    engine::NotCopied<std::shared_ptr<DealerItem>> ServerDealerItem;
    // Must be set before init, which reads the room's name and mode once.
    engine::NotCopied<protocol::RoomItem> RoomItem;
    engine::NotCopied<std::shared_ptr<IDiceUserModel>> diceUserModel;
    engine::NotCopied<std::shared_ptr<IDiceMessageModel>> diceMessageModel;
    engine::NotCopied<std::shared_ptr<IDiceDealerModel>> diceDealerModel;
    engine::NotCopied<std::shared_ptr<IDiceStateModel>> diceStateModel;
    engine::NotCopied<std::shared_ptr<IDiceSettingModel>> diceSettingModel;
    engine::NotCopied<std::shared_ptr<common::ISoundModel>> roomSoundModel;
    engine::NotCopied<std::shared_ptr<common::IRoomUserListModel>> roomUserListModel;
    engine::NotCopied<std::shared_ptr<common::ICountDownClockModel>> countDownClockModel;

  private:
    std::int32_t gameId() const;
    std::int32_t state() const;
    bool hasPlayerDealer() const;
    bool ownItem(const std::string& userKey) const;
    void setLog(const std::string& text);
    void play(std::string_view sound);
    void addMySeparatorOnce();
    void loadAvatar(const protocol::UserItem& user);
};

}  // namespace quorva::games::dice
