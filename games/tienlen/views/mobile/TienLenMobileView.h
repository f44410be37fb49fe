/*
 * Declares the phone table view as one class whose methods work on shared state: seats, hand
 * cards, table cards and the data of a predicted move. A move flows from FakeMove, which checks
 * the selection, raises the event and shows the cards, to ConfirmOwnMove, which keeps or replaces
 * them, or to FakeMoveError, which rolls back. Model seats and screen slots are numbered
 * differently, and _myIndex links the two, so SetRotate has to run after a seat change before
 * slots are looked up. Models and screen references may be unset, and the code mostly treats that
 * as nothing to do.
 */
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/assets/IAssetBundleModel.h"
#include "common/context/MediatedView.h"
#include "common/models/IMainUserModel.h"
#include "common/models/SoundModel.h"
#include "common/rooms/RoomUserListModel.h"
#include "games/tienlen/models/IBetInfoModel.h"
#include "games/tienlen/models/ICardModel.h"
#include "games/tienlen/models/ITienLenGameModel.h"
#include "games/tienlen/models/ITienLenMessageModel.h"
#include "games/tienlen/rules/GroupCard.h"
#include "games/tienlen/views/mobile/TienLenEffectHandlerMobileView.h"
#include "games/tienlen/views/mobile/TienLenPrefab.h"
#include "games/tienlen/views/mobile/TienLenSlotMobileView.h"
#include "games/tienlen/views/objects/MoneyStreamingInfo.h"
#include "games/tienlen/views/objects/TienLenCardView.h"
#include "platform/engine/IRandom.h"
#include "platform/engine/Routine.h"
#include "platform/ioc/EventKey.h"
#include "platform/tween/Tweener.h"
#include "platform/ui/Button.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/Toggle.h"
#include "protocol/shared/UserItem.h"

namespace quorva::games::tienlen {

// The phone table: the own hand (building, spacing, the two sorts, the
// selection), the local move check and the move or skip shown before the
// server answers, with the predicted next seat and the roll-back. Raises view
// events on its own dispatcher; never talks to the server. Hand and predicted
// table card objects are destroyed within the call.
class TienLenMobileView : public common::CloneableView<TienLenMobileView> {
  public:
    // Carries no cards: the listener takes the selection from the card model while FakeMove is
    // still dispatching.
    static constexpr ioc::Key<> MOVE_CARD_CLICKED{"move_card_clicked"};
    static constexpr ioc::Key<> SKIP_MOVE_CLICKED{"skip_move_clicked"};
    static constexpr ioc::Key<> UNSIT_CLICKED{"unsit_clicked"};
    static constexpr ioc::Key<> ADD_BALANCE_CLICKED{"add_balance_clicked"};
    static constexpr ioc::Key<> DISTRACT_BALANCE_CLICKED{"distract_balance_clicked"};
    static constexpr ioc::Key<> START_GAME_CLICKED{"start_game_clicked"};
    static constexpr ioc::Key<std::int32_t> SLOT_CLICKED{"slot_clicked"};
    static constexpr ioc::Key<bool> AUTO_MOVE_CHANGED{"auto_move_changed"};
    static constexpr ioc::Key<bool> AUTO_SKIP_CHANGED{"auto_skip_changed"};
    static constexpr ioc::Key<> CLOSE_BUTTON_CLICK{"close_button_click"};

    // Negative spacing makes neighbouring cards overlap in the layout group.
    static constexpr float kFullHandSpacing = -70;
    static constexpr float kHandWidthExtra = 840;
    // Flight time of a played card from the hand to the table, the same for a predicted move and
    // for one the server played.
    static constexpr float kFlySeconds = 0.5F;
    static constexpr std::size_t kFullHand = 13;

    // Time an avatar takes over its whole path in Rotate, whether it passes one slot or two.
    static constexpr float kRotateSeconds = 0.4F;
    static constexpr float kDealSeconds = 1.5F;
    static constexpr float kTransferSeconds = 1;

    void onCreate() override;
    void onUpdate() override;

    // --- seats, rotation, balance and controls
    void init();
    // Recomputes _myIndex and then redraws and turns the slots. Rotate alone keeps the old
    // _myIndex.
    void SetRotate();
    void Rotate();
    // Returns a model seat, and 0 also when the user has no seat, so the result can't be used to
    // tell whether somebody sits.
    std::int32_t GetOwnerPosition() const;
    std::int32_t GetMyIndex() const { return _myIndex; }
    std::int64_t blind() const;
    // Model seat to screen slot. The own seat maps to slot 0, and the result is in 0 to 3.
    std::int32_t TranslatePosition(std::int32_t index) const;
    // Screen slot back to model seat, the inverse of TranslatePosition for the same _myIndex.
    std::int32_t DeTranslatePosition(std::int32_t index) const;
    void UpdatePlayer(std::int32_t playerIndex);
    void UpdatePlayers();
    // Applies a sit-down or a leave to the model. A sit-down does not redraw the slot here, so a
    // caller that wants it shown must update the seat afterwards.
    void UpdatePlayer(const protocol::tienlen::SitDownInfo& info);
    // Depends on earlier calls: the last non-zero pot is remembered and compared with
    // _defaultHoldCredit once the pot returns to zero.
    void SetBalance(std::int64_t amount, std::int64_t potMoney);
    bool DidSitDown() const { return hasSeat(); }
    // Reads _prevMoveCards and the own hand as well as its arguments, so both must be up to date
    // before the call or the skip button gets the wrong state.
    void UpdateButtonState(std::int32_t statusCode, bool didSitDown, bool didBuyIn, bool isInGame,
                           bool isMyTurn, bool isForceMove);
    void CreatePlayersCardStack();
    void CleanPlayersCard();
    void UpdateHoldInfoEvent();
    void ClearLastPlayedTurn();
    void SetForceCard(std::int32_t cardId);

    // --- turns, dealing, reveals, results and money
    void UpdateStep(const protocol::tienlen::TienLenStepInfo& stepInfo);
    // The played group's sound; `roll` picks one of the two voice lines.
    static std::string_view GroupSound(CardList cards, int roll);
    void CreateCurrentPlayingCards(const protocol::tienlen::CardIds& cards);
    engine::Vector3 GetCardInHandPosition(std::int32_t handIndex, std::int32_t cardIndex,
                                          std::int32_t totalCard) const;
    void CleanMovedCards();
    void Clean();
    void CleanFlipCards();
    void CleanHandsCards();
    void CleanTrunkCards();
    void DealCards(bool isPlaying);
    void FlipCardEvent();
    void WinInfoEvent();
    static std::string ConvertIntToEnum(std::int32_t value);
    void MoneyStreamingEvent(const protocol::tienlen::TienLenMoneyStreamingInfo& info);
    // The picture of a transfer's reason; empty when it has none.
    static std::string_view MoneyEffectName(std::int32_t status);

    // --- own hand
    void CreateOwnCards();
    void SortCardClicked();
    void SortCardByValue();
    void SortCardByGroup();
    void ReArrangeCard(float time = 0);
    void ForceLayoutHandCard(std::size_t cardCount);
    engine::GameObject* CreateCard(std::int32_t cardId, std::int32_t slotIndex);
    engine::GameObject* CreateCard(const TienLenCard& card, std::int32_t slotIndex) {
        return CreateCard(card.id, slotIndex);
    }
    engine::GameObject* CreateBigCard(std::int32_t cardId);
    // Null without prefabs. GetCardInTablePosition then works with a card width of 0 and puts the
    // whole group on one spot.
    engine::GameObject* NormalCardPrefab() const {
        return Prefabs ? Prefabs->cardPrefabs1.get() : nullptr;
    }
    engine::GameObject* BigCardPrefab() const {
        return Prefabs ? Prefabs->cardPrefabs2.get() : nullptr;
    }

    // --- move check and prediction
    bool CheckCanMove();
    void MoveCardClicked();
    void SkipMoveClicked();
    // True when the move was sent and shown. On false nothing was dispatched, so CheckSelectedCard
    // may still try a skip.
    bool FakeMove();
    void FakeSkip();
    void CheckSelectedCard();
    void FakeNextPlayer(bool isSkip, bool isOutOfCard);
    // Null means that no seat can be predicted, and then no countdown is started.
    PlayerModelPtr getNextPlayer();
    // Counts the own seat too, so 2 stands for the user and one opponent.
    int getCurrentPlayerOnLine();
    // Needs the status in the game model to be current, because whose turn it is decides between
    // restoring the hand and rebuilding it.
    void FakeMoveError();
    // The turn step's own move: confirms the predicted move, or replaces it
    // with the cards the server played.
    void ConfirmOwnMove(const protocol::tienlen::CardIds& playedCards);
    // Asks about the hand, not about the selection.
    bool IsContainForceCard();
    static bool IsHotCard(const GroupCard& group);
    // Draws a new random height on each call when a random source is set, so take the positions of
    // one group from a single call.
    std::vector<engine::Vector3> GetCardInTablePosition(std::size_t cardCount);

    // --- screen references
    engine::Ref<ui::Text> TxtNotice;
    engine::Ref<engine::GameObject> DealerSkeleton;
    engine::Ref<engine::GameObject> DealStartPosition;
    engine::Ref<engine::GameObject> ExpVO;
    // Indexed by screen slot, not by model seat: slot 0 is the user's own place once the table is
    // turned.
    std::vector<engine::Ref<TienLenSlotMobileView>> Slots;
    engine::Ref<MoneyStreamingInfo> UnsitHolder;
    engine::Ref<engine::GameObject> SlotHolder;
    engine::Ref<engine::GameObject> CardPlaceHolder;
    engine::Ref<engine::GameObject> HandCardHolder;
    engine::Ref<ui::HorizontalLayoutGroup> HandCardLayout;
    engine::Ref<ui::Button> SortCardButton;
    engine::Ref<ui::Button> SkipMoveButton;
    engine::Ref<ui::Button> MoveButton;
    engine::Ref<ui::Button> UnSitButton;
    engine::Ref<ui::Button> InformationButton;
    engine::Ref<ui::Button> SoundButton;
    engine::Ref<ui::Button> AddBalanceButton;
    engine::Ref<ui::Button> DistractBalanceButton;
    engine::Ref<ui::Text> BalanceText;
    engine::Ref<ui::Text> PotText;
    engine::Ref<ui::Button> PlayButton;
    engine::Ref<engine::GameObject> CoverButton;
    engine::Ref<ui::Toggle> AutoSkip;
    engine::Ref<ui::Toggle> AutoMove;
    engine::Ref<TienLenPrefab> Prefabs;
    engine::Ref<TienLenEffectHandlerMobileView> EffectHandler;
    engine::Ref<engine::GameObject> ObjYourTurn;
    engine::Ref<ui::Text> DebugLabel;

    // --- table state
    std::int32_t _myIndex = 0;
    // Views of the own hand. A card hidden by a predicted move stays in here until ConfirmOwnMove
    // removes it.
    std::vector<engine::Ref<TienLenCardView>> Cards;
    // Card objects lying on the table, predicted ones included. While it is empty in play there is
    // nothing to pass on, so the skip button stays disabled.
    std::vector<engine::Ref<engine::GameObject>> _prevMoveCards;
    std::vector<engine::Ref<engine::GameObject>> _trunkCards;
    // Card objects by user key. In the own hand the inner key is the card id, which is how
    // FakeMove and ConfirmOwnMove find a card.
    std::map<std::string, std::map<std::int32_t, engine::Ref<engine::GameObject>>> _cardsInHands;
    std::vector<engine::Ref<engine::GameObject>> _flipCards;
    // Set back to true by UpdateButtonState whenever the table waits for or starts a game.
    bool _sortByValue = true;
    // Two thirds of the room's minimum, set by init. SetBalance shows only the part of a finished
    // pot above it.
    std::int64_t _defaultHoldCredit = 0;
    // Hand cards hidden, not destroyed, by a predicted move, so a roll-back can show them again
    // and a confirmation can compare their ids.
    std::vector<engine::Ref<TienLenCardView>> myHandCardMove;
    // The table copies made for a predicted move. They are also in _prevMoveCards, and this list
    // tells a roll-back which of those to remove.
    std::vector<engine::Ref<engine::GameObject>> myFakeCardOnTable;
    // Widens the search for the next seat: after a hot move, seats that are out of the round count
    // as well.
    bool isFakeMoveHotCard = false;
    // While set, getNextPlayer predicts nobody.
    bool isStrongestMove = false;
    // The group the selection has to beat. Unset or empty means a free lead, where any valid group
    // may be played.
    std::optional<GroupCard> _prevGroupCard;
    // Last non-zero pot seen by SetBalance, kept because the pot reads zero by the time the
    // surplus is worked out.
    std::int64_t lastHoldCredit = 0;

    // --- models, set by the mediator
    void GameModel(std::shared_ptr<ITienLenGameModel> model);
    const std::shared_ptr<ITienLenGameModel>& GameModel() const { return gameModel_; }
    void MainUserModel(std::shared_ptr<common::IMainUserModel> model);
    void AssetBundleModel(std::shared_ptr<common::IAssetBundleModel> model);
    void UserListModel(std::shared_ptr<common::IRoomUserListModel> model);
    engine::NotCopied<std::shared_ptr<ICardModel>> cardModel;
    engine::NotCopied<std::shared_ptr<IBetInfoModel>> betInfoModel;
    engine::NotCopied<std::shared_ptr<common::ISoundModel>> soundModel;
    engine::NotCopied<std::shared_ptr<ITienLenMessageModel>> messageModel;
    engine::NotCopied<std::shared_ptr<protocol::RoomItem>> roomItem;
    engine::NotCopied<std::shared_ptr<common::IAssetBundleModel>> assetBundleModel;
    // The drawable form of the packs' pictures (badges, effects).
    engine::NotCopied<std::shared_ptr<const ui::SpriteSource>> sprites;
    // The table's random source (where a played group lies); a test seeds its own.
    engine::NotCopied<std::shared_ptr<engine::IRandom>> random;

  private:
    std::string myKey() const;
    bool hasSeat() const;
    TienLenSlotMobileView* slotOf(const std::string& userKey) const;
    void playClick();
    void setMoveButtons(bool interactable);
    void destroyNow(engine::GameObject& object);
    void dropFakeTableCards();
    void wireControls();
    // Takes a model seat and translates it. The result may be null and has to be checked.
    TienLenSlotMobileView* slotAt(std::int32_t modelSeat) const;
    std::int64_t ownCredit(const ITienLenPlayerModel& model) const;
    bool isMine(const PlayerItemPtr& record) const;
    void destroyLater(const engine::Ref<engine::GameObject>& object);
    void playSound(std::string_view name);
    void stopRoutines();
    engine::Routine DealAndWait(bool isPlaying);
    engine::Routine MoneyStreamingThread(protocol::tienlen::TienLenMoneyStreamingInfo info);
    void flyMoney(const protocol::tienlen::MoneyStreamingItem& item);

    // Advanced by onUpdate. Without it Rotate still updates the slots but skips the motion.
    engine::NotCopied<std::shared_ptr<tween::Tweener>> tweens_;

    engine::NotCopied<std::shared_ptr<ITienLenGameModel>> gameModel_;
    engine::NotCopied<std::shared_ptr<common::IMainUserModel>> mainUserModel_;
};

}  // namespace quorva::games::tienlen
