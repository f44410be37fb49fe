#pragma once

#include <any>
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "common/behaviours/ScoreManager.h"
#include "common/context/MediatedView.h"
#include "common/models/IMainUserModel.h"
#include "games/texas/layouts/desktop/DefaultTexasHoldemChipView.h"
#include "games/texas/layouts/desktop/DefaultTexasHoldemPlayerView.h"
#include "games/texas/models/ManagerPlayerModel.h"
#include "games/texas/models/RaiseLimits.h"
#include "games/texas/models/TexasHoldemTableModel.h"
#include "games/texas/views/TableActionList.h"
#include "games/texas/views/TableActionNames.h"
#include "games/texas/views/objects/Card.h"
#include "platform/engine/NotCopied.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Vector3.h"
#include "platform/tween/Tweener.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Toggle.h"

namespace quorva::games::texas {

// The desktop Texas hold'em table (and, with the modern look, the modern one):
// nine seats, the board, the rank banner, roles, balance and pots, start and
// stand-up, the action buttons with the raise slider and the auto toggles. It
// dispatches nothing: every input leaves through MainActionView. The raise
// amount is held in 64 bits; the slider's track is mapped onto its bounds.
class DefaultTexasHoldemMainView : public common::CloneableView<DefaultTexasHoldemMainView>,
                                   public TableActionNames {
  public:
    enum class Look { Desktop, Modern };

    static constexpr std::int32_t kSeats = 9;
    static constexpr std::size_t kBoard = 5;
    static constexpr float kRollSeconds = 0.4F;
    static constexpr float kDealFlight = 0.3F;
    static constexpr float kDealGap = 0.1F;
    static constexpr float kReturnFlight = 0.2F;
    static constexpr float kStartWait = 0.5F;
    static constexpr float kDealPerSeat = 0.3F;
    static constexpr float kPotSeconds = 1.5F;

    DefaultTexasHoldemMainView() = default;
    explicit DefaultTexasHoldemMainView(Look look) : look_(look) {}

    void onCreate() override;
    void onUpdate() override;

    // --- set-up, seats and roles
    void Init();
    void RollPosition(std::int32_t fromPos);
    void ResetRole();
    void SetRoleDealer(std::int32_t pos);
    void SetRoleBigBlind(std::int32_t pos);
    void SetRoleSmallBlind(std::int32_t pos);
    void ShowBtnStartGame();
    void HideBtnStartGame();
    void ShowBtnStandUp();
    void HideBtnStandUp();
    void PlayerSitDown(const std::string& name, const std::string& avatarKey,
                       std::int32_t posOnClient);
    void PlayerStandUp(std::int32_t posOnClient);
    void MeStandUp();
    void AllStandUp();
    void SetPlayerAction(std::int32_t pos, std::int32_t action);
    void ResetActionAllPlayer();
    void ResetPlayer();
    void RunTimeTurn(std::int32_t pos, std::int64_t runTime);
    void EndTimeTurn(std::int32_t pos);
    void UpdateBalance(std::int64_t money);
    void UpdateMoneyOnTable(std::int64_t money);
    void ClickPlayer(std::int32_t n);

    // --- buttons, toggles and the raise slider
    void ShowToggleAuto();
    void HideToggleAuto();
    void ShowGroupBtnAction();
    void HideGroupBtnAction();
    void UpdateRaiseSlider(std::int64_t min, std::int64_t max);
    // The slider from the least raise to the stack.
    void UpdateRaiseSlider(const RaiseLimits& limits) {
        UpdateRaiseSlider(limits.least, limits.most);
    }
    void SetupRaiseSlider(std::int64_t value);
    // The slider moved to t (0 to 1 along its track).
    void UpdateCurrentRaiseValue(float t);
    void StartGameOnClick();
    void StandUpOnClick();
    void FoldOnClick();
    void CheckOnClick();
    void RaiseOnClick();
    void MinOnClick();
    void MaxOnClick();
    void CheckFoldOnClick(bool isOn);
    void CallAnyOnClick(bool isOn);
    std::int64_t RaiseAmount() const { return raiseAmount_; }
    std::int64_t RaiseLower() const { return raiseLower_; }
    std::int64_t RaiseUpper() const { return raiseUpper_; }

    // --- cards
    void BetChip(std::int32_t index, std::int64_t value);
    void DealCard(std::int32_t fromPos, std::vector<std::int32_t> IndexPlaying);
    void ShowCenterCard_NoEffect(const std::vector<std::int32_t>& values);
    void OpenThreeCard(const std::vector<std::int32_t>& values);
    void OpenCardFourth(std::int32_t value);
    void OpenCardFifth(std::int32_t value);
    void OpenFiveCard(const std::vector<std::int32_t>& values);
    void HideAllCenterCard();
    void AddCardToDict(std::int32_t value, Card* card);
    void ShowRankCard(std::int32_t rankCard);
    void ShowWinCard(const std::vector<std::int32_t>& cards);
    void ReturnMiniCard(std::int32_t pos);
    void HideBigCard(std::int32_t pos);

    // --- game flow
    void ResponseTexasStatus();
    void EventGameInfo();
    void ShowGameState(std::int32_t gameState);
    void ClearCardOnTable();
    void EventStepInfo();
    void EventUpdateMinBet();
    engine::Routine StartGameThread();
    void EventStartGame();
    void EventFlipCard();
    engine::Routine CalculatingThread();
    void EventCalculating();
    // The text ShowGameState writes for a table state; empty for others.
    static const char* GameStateText(std::int32_t gameState);

    // The deal order: IndexPlaying from fromPos on, then the seats before it
    // (from the first seat when fromPos is not among them).
    static std::vector<std::int32_t> DealOrder(const std::vector<std::int32_t>& indexPlaying,
                                               std::int32_t fromPos);
    // The homes seat i passes when the own seat was at fromPos (1..8), ending at i.
    static std::vector<std::int32_t> RollPath(std::int32_t fromPos, std::int32_t i);
    // The banner's sprite name of a hand rank 0..9; none otherwise.
    static const char* RankSpriteName(std::int32_t rank);
    // The seat at a client seat; none outside 0..8 (logged).
    DefaultTexasHoldemPlayerView* seat(std::int32_t pos) const;
    Look look() const { return look_; }

    // --- handed over by the desktop mediator at registration
    engine::NotCopied<engine::Ref<engine::GameObject>> contextView;
    engine::NotCopied<std::shared_ptr<IManagerPlayerModel>> managerPlayerModel;
    engine::NotCopied<std::shared_ptr<ITexasHoldemTableModel>> tableModel;
    engine::NotCopied<std::shared_ptr<common::IMainUserModel>> userModel;
    // The chips and pots of the same template (desktop).
    engine::Ref<DefaultTexasHoldemChipView> chipView;

    // --- template
    engine::Ref<ui::Text> TxtGameState;
    std::map<std::int32_t, engine::Ref<DefaultTexasHoldemPlayerView>> PlayersDict;
    std::vector<engine::Ref<DefaultTexasHoldemPlayerView>> ListPlayerObj;
    engine::Ref<engine::GameObject> AnchorStartDealCardObj;
    std::vector<engine::Ref<Card>> CenterCards;
    std::map<std::int32_t, engine::Ref<Card>> CardOnTable;
    std::vector<engine::Ref<engine::GameObject>> CenterChipHolderList;
    std::map<std::int32_t, std::vector<engine::Ref<engine::GameObject>>> PlayersChipDict;
    engine::Ref<ui::Image> ImgRankCard;
    std::vector<ui::SpritePtr> ListRankCard;
    engine::Ref<ui::Button> BtnStartGame;
    engine::Ref<ui::Button> BtnStandUp;
    std::vector<ui::SpritePtr> RoleSprites;
    engine::Ref<common::ScoreManager> Balance;  // desktop
    engine::Ref<ui::Text> TxtBalance;           // modern
    engine::Ref<ui::Text> TxtMoneyOnTable;
    engine::Ref<ui::Button> BtnPlus;
    engine::Ref<ui::Button> BtnMinus;
    engine::Ref<ui::Slider> RaiseSlider;
    engine::Ref<ui::Text> TxtMinValue;
    engine::Ref<ui::Text> TxtMaxValue;
    engine::Ref<ui::Text> TxtCurrentValue;
    engine::Ref<ui::Button> BtnMin;
    engine::Ref<ui::Button> BtnMax;
    engine::Ref<ui::Button> BtnX2;
    engine::Ref<ui::Button> BtnX3;
    engine::Ref<engine::GameObject> GroupBtnAction;
    engine::Ref<ui::Button> BtnFold;
    engine::Ref<ui::Button> BtnCheck;
    engine::Ref<ui::Button> BtnRaise;
    engine::Ref<engine::GameObject> GroupBtnAuto;
    engine::Ref<ui::Toggle> BtnCheckFold;
    engine::Ref<ui::Toggle> BtnCallAny;
    std::vector<engine::Vector3> savePos;

    engine::NotCopied<TableActionList> MainActionView{TableActionList::holdingNothing()};

  private:
    void raise(const char* action, const std::any& data = {});
    void setRole(std::int32_t pos, std::size_t sprite);
    void openPlace(std::size_t k, std::int32_t id);
    void switchTogglesOff();
    void setAmount(std::int64_t amount);
    void showSliderAt(std::int64_t amount);
    void wireControls();
    engine::Routine DealCardThread(std::vector<std::int32_t> order);
    PlayerModelPtr own() const;
    bool isOwn(const PlayerModelPtr& player) const;
    void showHoleCards(const ITexasHoldemPlayerModel& player);
    void gatherChips();
    void openBoardPlace(std::size_t k);

    Look look_ = Look::Desktop;
    std::int64_t raiseLower_ = 0;
    std::int64_t raiseUpper_ = 0;
    std::int64_t raiseAmount_ = 0;
    engine::NotCopied<std::shared_ptr<tween::Tweener>> tweens_;
    engine::NotCopied<engine::RoutineHandle> deal_;
    engine::NotCopied<std::array<ui::Signal<>::Id, kSeats>> seatHandlers_{};
    engine::NotCopied<std::uint64_t> sliderListener_ = 0;
};

}  // namespace quorva::games::texas
