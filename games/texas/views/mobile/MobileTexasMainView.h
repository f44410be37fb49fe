#pragma once

#include <any>
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "common/behaviours/ScoreManager.h"
#include "common/context/MediatedView.h"
#include "common/models/IMainUserModel.h"
#include "common/models/SoundModel.h"
#include "common/models/SpineModel.h"
#include "games/texas/models/ManagerPlayerModel.h"
#include "games/texas/models/RaiseLimits.h"
#include "games/texas/models/TexasExtensionModel.h"
#include "games/texas/models/TexasHoldemTableModel.h"
#include "games/texas/views/TableActionList.h"
#include "games/texas/views/TableActionNames.h"
#include "games/texas/views/mobile/MobileTexasChipView.h"
#include "games/texas/views/mobile/MobileTexasPlayerView.h"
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
#include "protocol/shared/UserItem.h"
#include "protocol/texas/TexasSkillItems.h"
#include "protocol/texas/TexasTableItems.h"

namespace quorva::games::texas {

// The phone table of a Texas hold'em room: nine seats, the board, chips and
// pots, the state label and note, and the own seat's controls (actions, auto
// toggles, raise slider and quick bets, start, stand-up, buy-more, balance).
// It reads the table models and shows them; every input leaves through
// MainActionView as an action name and data. Own actions are shown at once
// (predicted) and rolled back by FakeActionError.
class MobileTexasMainView : public common::CloneableView<MobileTexasMainView>,
                            public TableActionNames {
  public:
    using ActionCallback = TableActionList;

    static constexpr const char* ONCLICK_12 = "ONCLICK_12";
    static constexpr const char* ONCLICK_34 = "ONCLICK_34";
    static constexpr const char* ONCLICK_POT = "ONCLICK_POT";
    static constexpr const char* ONCLICK_CLOSE_ROOM = "ONCLICK_CLOSE_ROOM";
    static constexpr const char* ONCLICK_PlUS = "ONCLICK_PlUS";
    static constexpr const char* ONCLICK_MINUS = "ONCLICK_MINUS";
    static constexpr const char* ONCLICK_BIG_CARD = "ONCLICK_BIG_CARD";
    static constexpr const char* ONCLICK_SMALL_CARD = "ONCLICK_SMALL_CARD";
    static constexpr const char* ERROR_MESSAGE = "ERROR";
    static constexpr const char* kAlreadyUsed = "Already use.";

    static constexpr std::int32_t kSeats = 9;
    static constexpr std::int32_t kCoolDownSeconds = 5;

    // --- flow and action buttons
    void Init();
    void ResponseTexasStatus();
    void EventGameInfo();
    void EventStepInfo();
    void UpdateButtonByState();
    void ShowGroupBtnAction(bool isInteractable);
    void HideGroupBtnAction();
    void ShowToggleAuto();
    void HideToggleAuto();
    // The own turn's texts and the action group.
    void ShowOwnTurn();
    void SetPlayerAction(std::int32_t pos, std::int32_t action);
    void EndTimeTurn(std::int32_t pos);
    void RunTimeTurn(std::int32_t pos, float runTime, float totalTime);

    // --- raise slider and predicted actions
    void FoldOnClick();
    void CheckOnClick();
    void RaiseOnClick();
    void MinOnClick();
    void Btn12OnClick();
    void Btn34OnClick();
    void BtnPotOnClick();
    void MaxOnClick();
    void UpdateRaiseSlider(std::int64_t min, std::int64_t max);
    // The slider from the least raise to the stack.
    void UpdateRaiseSlider(const RaiseLimits& limits);
    void SetupRaiseSlider(std::int64_t value);
    void UpdateCurrentRaiseValue(float value);
    void EventUpdateMinBet();
    void FakeAction(protocol::texas::TexasBetRequest* data);
    void FakeActionError();
    std::int32_t GetCurrentPlayerOnGameCount() const;
    std::int32_t GetNotYetBetCount() const;
    PlayerModelPtr GetNextPlayer() const;
    std::int64_t getMaxBet() const;
    // pot × quarters ÷ 4 (integer division) without a 64-bit overflow.
    static std::int64_t PotQuarters(std::int64_t pot, std::int32_t quarters);
    // The sum of the model's pots, saturated at the 64-bit range.
    std::int64_t PotSum() const;

    // --- seats, seat taps and money
    void ClickPlayer(std::int32_t posOnClient);
    void OnClickSmallCard(std::int32_t posOnClient);
    void OnClickBigCard();
    bool IsAllowOpenShield() const;
    void ShieldSuccess(const protocol::texas::ShieldItem& data);
    void PlayerSitDown(const std::string& userKey);
    void PlayerStandUp(const std::string& userKey);
    void MeStandUp();
    void StandUpOnClick();
    void StartGameOnClick();
    void ShowBtnStandUp();
    void HideBtnStandUp();
    void ShowBtnStartGame();
    void HideBtnStartGame();
    void CoverAll(bool on);
    void ShowCoverBottom(bool on);
    void UpdateProfile(const ITexasHoldemPlayerModel& player);
    void UpdateBalance(std::int64_t money);
    void UpdateMoneyOnTable(std::int64_t money);
    void UpdateButtonPlus();
    void UpdateButtonPlus_2();
    void BtnPlusOnClick();
    void OnClickClose();
    void CheckFoldOnClick(bool isOn);
    void CallAnyOnClick(bool isOn);

    // --- board, roles and clearing (what the flow needs of the deal and showdown)
    void ResetRole();
    void ResetPlayer();
    void ResetActionAllPlayer();
    void ResetStayGift();
    void SetRoleDealer(std::int32_t pos);
    void SetRoleBigBlind(std::int32_t pos);
    void SetRoleSmallBlind(std::int32_t pos);
    void ShowAllCenterCard(const std::vector<std::int32_t>& values, bool isEffect);
    void OpenThreeCard(const std::vector<std::int32_t>& values);
    void OpenCardFourth(std::int32_t value);
    void OpenCardFifth(std::int32_t value);
    void HideAllCenterCard();
    void AddCardToDict(std::int32_t value, Card* card);
    void ClearCardOnTable();
    void HideHighLightCard();

    // --- start of a hand, dealing and results
    void onCreate() override;
    void onUpdate() override;
    void EventStartGame();
    void DealCard(std::int32_t fromPos, std::vector<std::int32_t> indexPlaying);
    void RollPosition(std::int32_t fromPos);
    void PlayerSitDown(const std::string& name, const std::string& avatarKey,
                       const std::string& genderKey, std::int32_t posOnClient);
    void PlayerStandUp(std::int32_t posOnClient);
    void AllStandUp();
    void OpenFiveCard(const std::vector<std::int32_t>& values);
    void EventFlipCard();
    void EventCalculating();
    void ShowWinCard(const std::vector<std::int32_t>& cards);
    void ShowRankCard(std::int32_t rankCard);
    void ReturnMiniCard(std::int32_t pos);
    void HideBigCard(std::int32_t pos);
    void ClearWinOnTable();
    // The deal order: indexPlaying from fromPos on, then the seats before it;
    // from the first seat when fromPos is not among them.
    static std::vector<std::int32_t> DealOrder(const std::vector<std::int32_t>& indexPlaying,
                                               std::int32_t fromPos);
    // The path of seat i when the own seat was at fromPos (1..8), ending at i.
    static std::vector<std::int32_t> RollPath(std::int32_t fromPos, std::int32_t i);
    // The sprite name and voice of a hand rank; none outside 0 to 9.
    static const char* RankSpriteName(std::int32_t rank);
    static const char* RankVoice(std::int32_t rank);

    // Table state tests of the model's TableState.
    bool isTableOnGame() const;
    bool isTableOnGameIncludeShowDown() const;

    // --- models and room, set by the mediator before Init
    engine::NotCopied<std::shared_ptr<IManagerPlayerModel>> managerPlayerModel;
    engine::NotCopied<std::shared_ptr<ITexasHoldemTableModel>> tableModel;
    engine::NotCopied<std::shared_ptr<common::IMainUserModel>> mainUserModel;
    engine::NotCopied<std::shared_ptr<common::ISoundModel>> soundModel;
    engine::NotCopied<std::shared_ptr<common::ISpineModel>> spineModel;
    engine::NotCopied<std::shared_ptr<ITexasExtensionModel>> texasExtensionModel;
    engine::NotCopied<std::shared_ptr<protocol::RoomItem>> roomItem;
    // The drawable pictures of the packs (staying gift icons).
    engine::NotCopied<std::shared_ptr<const ui::SpriteSource>> sprites;

    // --- screen references
    engine::Ref<ui::Text> TxtGameState;
    engine::Ref<ui::Text> TxtNote;
    engine::Ref<MobileTexasChipView> ChipView;
    engine::Ref<engine::GameObject> coverAll;
    engine::Ref<engine::GameObject> ExpVO;
    engine::Ref<engine::GameObject> AnchorStartDealCardObj;
    std::vector<engine::Ref<engine::GameObject>> HighLightCard;
    engine::Ref<ui::Image> ImgRankCard;
    engine::Ref<ui::Button> BtnStartGame;
    engine::Ref<ui::Button> BtnStandUp;
    engine::Ref<common::ScoreManager> Balance;
    engine::Ref<ui::Text> TxtMoneyOnTable;
    engine::Ref<ui::Button> BtnPlus;
    engine::Ref<ui::Slider> RaiseSlider;
    engine::Ref<ui::Text> TxtCurrentValue;
    engine::Ref<ui::Button> BtnMin;
    engine::Ref<ui::Button> Btn12;
    engine::Ref<ui::Button> Btn34;
    engine::Ref<ui::Button> BtnPot;
    engine::Ref<ui::Button> BtnMax;
    engine::Ref<engine::GameObject> GroupBtnAction;
    engine::Ref<ui::Button> BtnFold;
    engine::Ref<ui::Button> BtnCheck;
    engine::Ref<ui::Button> BtnRaise;
    engine::Ref<engine::GameObject> CoverBtnAction;
    engine::Ref<engine::GameObject> GroupBtnAuto;
    engine::Ref<ui::Toggle> BtnCheckFold;
    engine::Ref<ui::Toggle> BtnCallAny;
    engine::Ref<engine::GameObject> CoverBottom;
    engine::Ref<ui::Button> BtnClose;
    engine::Ref<ui::Text> TxtRoomInfo;
    engine::Ref<engine::GameObject> DealerSkeleton;

    // --- table data
    std::map<std::int32_t, engine::Ref<MobileTexasPlayerView>> PlayersDict;
    std::vector<engine::Ref<MobileTexasPlayerView>> ListPlayerObj;
    std::vector<engine::Ref<Card>> CenterCards;
    std::map<std::int32_t, engine::Ref<Card>> CardOnTable;
    std::vector<ui::SpritePtr> ListRankCard;
    // Dealer, big blind, small blind.
    ui::SpritePtr RoleDealer;
    ui::SpritePtr RoleBigBlind;
    ui::SpritePtr RoleSmallBlind;
    std::vector<engine::Vector3> savePos;

    // The outlet; holds a do-nothing handler until the mediator adds its own.
    engine::NotCopied<ActionCallback> MainActionView{ActionCallback::holdingNothing()};

    std::int32_t timeCoolDownUnsit = 0;
    std::int64_t myCurrentBot = 0;

  private:
    PlayerModelPtr me() const;
    bool isMe(const PlayerModelPtr& player) const;
    MobileTexasPlayerView* seat(std::int32_t posOnClient) const;
    void playSound(const std::string& name);
    void raise(const std::string& action, const std::any& data = {});
    void setButtonText(ui::Button* button, const std::string& text);
    void setStateLabel(std::int32_t state);
    void clearTable();
    void gatherChips();
    void switchTogglesOff();
    void wireButtons();
    void wireSeats();
    void setRole(std::int32_t pos, const ui::SpritePtr& sprite);
    void openBoardCard(std::size_t index, const char* street);
    engine::Routine CoolDownUnsit();
    engine::Routine StartGameThread();
    engine::Routine DealCardThread(std::vector<std::int32_t> order);
    engine::Routine ShowAllCenterCardThread(std::vector<std::int32_t> values);
    engine::Routine CalculatingThread();
    // The hand-name pictures "rank/high_card" … "rank/royal_flush", in rank order.
    void loadRankPictures();
    void playDealer(const char* animation, bool initialize);
    void showHoleCards(MobileTexasPlayerView& seat, const Cards& cards);
    void flipBoardCard(std::size_t index, std::int32_t value);

    engine::NotCopied<std::shared_ptr<tween::Tweener>> tweens_;

    engine::NotCopied<std::uint64_t> sliderListener_ = 0;
    // The click handler this view added to each seat, so that wiring again replaces it.
    engine::NotCopied<std::array<TableActionList::Id, kSeats>> seatHandlers_{};
};

}  // namespace quorva::games::texas
