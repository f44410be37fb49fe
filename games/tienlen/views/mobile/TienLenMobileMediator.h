/*
 * Keeps the models the table works with and the little state the mediator owns itself. inject
 * fills the pointers and has to run before onRegister, which passes them on to the view. The seat
 * queries look the player up in gameModel on each call, while IsMyTurn, IsForceMove and CoolDown
 * return stored values that change only as steps, player updates and the cooldown routine run.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "common/assets/IAssetBundleModel.h"
#include "common/crosscontext/IBankModel.h"
#include "common/models/IMainUserModel.h"
#include "common/models/SoundModel.h"
#include "common/rooms/RoomModels.h"
#include "common/rooms/RoomUserListModel.h"
#include "games/tienlen/models/IBetInfoModel.h"
#include "games/tienlen/models/ICardModel.h"
#include "games/tienlen/models/ITienLenGameModel.h"
#include "games/tienlen/models/ITienLenMessageModel.h"
#include "games/tienlen/views/mobile/TienLenMobileView.h"
#include "platform/engine/Routine.h"
#include "platform/ioc/Injector.h"
#include "platform/ioc/Mediator.h"
#include "protocol/shared/UserItem.h"

namespace quorva::games::tienlen {

// The phone table's only link to the room: hands the view its models, asks
// for the table's status once every listener is in place, turns the view's
// controls into requests and the room's events into view calls, and keeps
// the own-turn and forced-move flags, the buy-in offers and the 5-second
// wait after standing up. Never changes the game's rules.
class TienLenMobileMediator : public ioc::MediatorFor<TienLenMobileView> {
  public:
    static constexpr std::int32_t kCoolDownSeconds = 5;
    static constexpr std::string_view PLAYER_NOT_FOUND = "Player not found.";

    void inject(ioc::Injector& injector);
    void onRegister() override;
    void onRemove() override;

    std::shared_ptr<common::IMainUserModel> mainUser;
    // The one model that must be present; its users do not test it for null.
    std::shared_ptr<ITienLenGameModel> gameModel;
    std::shared_ptr<ICardModel> cardModel;
    std::shared_ptr<common::ISoundModel> soundModel;
    std::shared_ptr<IBetInfoModel> betInfoModel;
    std::shared_ptr<common::IBankModel> bankModel;
    std::shared_ptr<protocol::RoomItem> roomItem;
    std::shared_ptr<common::IAssetBundleModel> assetBundleModel;
    std::shared_ptr<common::IRoomUserListModel> roomUserListModel;
    std::shared_ptr<ITienLenMessageModel> messageModel;
    std::shared_ptr<const ui::SpriteSource> sprites;
    std::shared_ptr<common::ICurrentRoomUserInfo> currentRoomUserInfo;

    // True when gameModel has a seat record under the player's key, so it turns false by itself
    // once that record is gone.
    bool DidSitDown() const;
    bool DidBuyIn() const;
    bool IsInGame() const;
    bool IsMyTurn() const { return _isMyTurn; }
    bool IsForceMove() const { return _isForceMove; }
    // Seconds left before the player may sit again, 0 when there is no wait.
    std::int32_t CoolDown() const { return timeCoolDownUnsit; }

  private:
    void listenToView();
    void listenToRoom();
    // Null when the user is unknown or has no seat.
    PlayerItemPtr ownSeatRecord() const;
    std::string ownKey() const;
    std::int32_t gameState() const;
    void SetMyTurn(bool isMyTurn);
    void SetStepButtonState(bool isEnabled);
    void SetButtonState(bool isEnabled);
    void StepInfo(const protocol::tienlen::TienLenStepInfo& step);
    void SitDown(const protocol::tienlen::TienLenSitDown& sitDown);
    void SlotClicked(std::int32_t index);
    void AutoSit();
    void UnsitRequest();
    void UpdateBuyIn(const protocol::tienlen::TienLenBuyin& buyin);
    void HideBuyIn();
    void CheckShowBuyIn();
    void GameStatusChanged(std::int32_t state);
    void StartGame();
    void UpdateProfile(const protocol::UserItem& user);
    void UpdatePlayers();
    void AutoSkipChanged(bool isOn);
    void AutoMoveChanged(bool isOn);
    void sendMove(std::int32_t betType, protocol::tienlen::CardIds cards);
    void sendSit(protocol::tienlen::SitDownInfo info);
    engine::Routine CoolDownUnsit();

    bool _isMyTurn = false;
    // Set when the player's turn comes with no previous player, and cleared when a step names
    // somebody else as current.
    bool _isForceMove = false;
    std::int32_t timeCoolDownUnsit = 0;
    // Kept so that standing up again, or removing the mediator, can stop the running countdown.
    engine::RoutineHandle coolDown_;
};

}  // namespace quorva::games::tienlen
