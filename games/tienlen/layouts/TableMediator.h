/*
 * Sits between a table view and the room: presses come in from the view and leave as requests,
 * room events come in and leave as view calls. Registration hands the models to the view, attaches
 * the listeners and then either replays a table already loaded or asks for its status. Each step
 * event updates the turn flags, which the auto toggles and step buttons then depend on. The user's
 * own seat is looked up by key in the game model each time, so no copy of it can go stale.
 */
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/crosscontext/IBankModel.h"
#include "common/models/IMainUserModel.h"
#include "common/rooms/RoomEvent.h"
#include "games/tienlen/TienLenEvent.h"
#include "games/tienlen/models/IBetInfoModel.h"
#include "games/tienlen/models/ICardModel.h"
#include "games/tienlen/models/ITienLenGameModel.h"
#include "games/tienlen/rules/GroupCard.h"
#include "games/tienlen/rules/Stack.h"
#include "platform/ioc/Injector.h"
#include "platform/ioc/Mediator.h"
#include "platform/json/Json.h"
#include "platform/log/Log.h"
#include "platform/ui/Sprite.h"
#include "protocol/shared/CodeTable.h"
#include "protocol/shared/UserItem.h"
#include "protocol/tienlen/TienLenCodes.h"
#include "protocol/tienlen/TienLenMessages.h"

namespace quorva::games::tienlen {

// What the desktop and modern table mediators share: the models handed to
// the view, the view's presses turned into requests (move, skip, sit, stand,
// start, the buy-in screen), the room's events turned into view calls, the
// own-turn and force flags and the auto toggles. Derived (the layout's
// mediator) supplies the differences as hooks: handing models down, the
// seat-update listener, the sit-down prologue, the own stand-up balance,
// the game start, the refused move, the own cards and the button states.
// Never tests a move against the rules before sending it.
template <class View, class Derived>
class TableMediator : public ioc::MediatorFor<View> {
  public:
    using E = TienLenEvent::Events;
    using Op = protocol::tienlen::TienLenOperationCode;
    using StateCode = protocol::tienlen::StateCode;
    static constexpr std::int32_t kSeats = 4;

    // The game model is used below without a null test. The other models come through tryGet and
    // may be null, so each place that reads one here tests it first.
    void inject(ioc::Injector& injector) {
        mainUser = injector.tryGet<common::IMainUserModel>();
        gameModel = injector.get<ITienLenGameModel>();
        cardModel = injector.tryGet<ICardModel>();
        betInfoModel = injector.tryGet<IBetInfoModel>();
        bankModel = injector.tryGet<common::IBankModel>();
        roomItem = injector.tryGet<protocol::RoomItem>();
        sprites = injector.tryGet<ui::SpriteSource>();
    }

    void onRegister() override {
        View& v = this->view();
        v.MainUser = mainUser;
        v.CardModel = cardModel;
        v.sprites = sprites;
        // The models have to be in the view before the listeners are attached and the replay below
        // runs, because the view draws from them.
        self().handModels(v);
        listenToView();
        listenToRoom();
        // SetButtonState leaves this button out, so switching the seat buttons on does not bring
        // it back.
        if (v.DistractBalanceButton) {
            v.DistractBalanceButton->setInteractable(false);
        }
        // A table made while the room holds its models (a switch of layout)
        // draws them at once; before that it asks for the table's status,
        // whose reply fills the models and replays them.
        if (gameModel->InitComplete()) {
            // The flags come first, so that whatever answers the init event already sees whose
            // turn it is.
            restoreTurn();
            v.SetRotate(DidSitDown());
            v.UpdatePlayers();
            this->dispatcher().dispatch(E::TIENLEN_INIT_GAME);
            logReplay();
        } else {
            this->dispatcher().dispatch(ioc::keyOf(Op::Status));
        }
    }

    // --- own seat
    PlayerModelPtr ownSeat() const {
        // An empty key means no known user and ends the search at once; otherwise it would match a
        // seat whose record has no key. A seat returned from here has a player record, and the
        // callers rely on that when they read it without a test.
        const std::string me = ownKey();
        for (std::int32_t i = 0; i < kSeats && !me.empty(); ++i) {
            const PlayerModelPtr seat = gameModel->GetPlayer(i);
            if (seat && seat->PlayerItem() && seat->PlayerItem()->UserKey.value_or("") == me) {
                return seat;
            }
        }
        return nullptr;
    }
    bool DidSitDown() const { return ownSeat() != nullptr; }
    // Being seated is not enough: a buy-in with credit 0 counts as none.
    bool DidBuyIn() const {
        const PlayerModelPtr own = ownSeat();
        return own && own->BuyInInfo() && own->BuyInInfo()->Credit != 0;
    }
    bool IsInGame() const {
        const PlayerModelPtr own = ownSeat();
        return own && own->PlayerItem()->isOnGame;
    }
    bool IsMyTurn() const { return _isMyTurn; }
    bool IsForceMove() const { return _isForceMove; }
    bool IsAdding() const { return _isAdding; }
    bool SortsByValueNext() const { return _sortByValue; }
    const std::optional<GroupCard>& PrevGroupCard() const { return _prevGroupCard; }

    // --- operations nothing calls
    // A local move test of the selection against the last play of another.
    bool CanMove() const {
        // An empty selection or one that forms no group cannot be played; with no earlier play any
        // group will do. Otherwise the special cases for twos, double straights and fours come
        // before the plain comparison, because they let one kind of group beat another.
        CardList selected = selection();
        if (selected.empty()) {
            return false;
        }
        const GroupResult made = GroupCard::Make(selected);
        if (!made.group) {
            return false;
        }
        if (!_prevGroupCard) {
            return true;
        }
        const GroupCard& now = *made.group;
        const GroupCard& prev = *_prevGroupCard;
        const bool prevHasTwo = std::any_of(prev.Cards().begin(), prev.Cards().end(),
                                            [](const TienLenCard& c) { return c.index == 15; });
        // Index 15 is a two. Against a play holding one, a double straight or a four of a kind
        // passes without being compared, whatever its ranks.
        if (prevHasTwo) {
            return now.Type() == GroupType::DoubleStraight ||
                   now.Type() == GroupType::FourOfAKind || now.CompareTo(&prev) > 0;
        }
        // Length decides before rank: 8 cards beat 6 even when their ranks are lower. Equal or
        // shorter lengths fall through to the comparison at the end.
        if (prev.Type() == GroupType::DoubleStraight && now.Type() == GroupType::DoubleStraight &&
            now.size() > prev.size()) {
            return true;
        }
        // Four pairs, which is 8 cards, beat a four of a kind here; three pairs go on to the plain
        // comparison.
        if (prev.Type() == GroupType::FourOfAKind && now.Type() == GroupType::DoubleStraight &&
            now.size() >= 8) {
            return true;
        }
        return now.CompareTo(&prev) > 0;
    }
    // The weakest group of the last play's kind in the hand that beats it,
    // holding the selected cards where their ranks allow; none otherwise.
    std::optional<CardList> GetMinimalCards() const {
        if (!_prevGroupCard) {
            return GetLongestStreak();
        }
        CardList hand;
        for (const auto& card : this->view().Cards) {
            if (card && card->CardValue) {
                hand.emplace_back(*card->CardValue);
            }
        }
        using Search = std::optional<GroupCard> (*)(std::span<const CardRef>, const GroupCard*);
        // The numeric value of GroupType picks the entry, so this order has to follow that enum. A
        // change to the enum needs the same change here; a value past the end gives no result.
        static constexpr Search kSearches[] = {&Stack::GetDoubleStraight, &Stack::GetFourOfAKind,
                                               &Stack::GetStraight,       &Stack::GetTriple,
                                               &Stack::GetDouble,         &Stack::GetSingle};
        const auto type = static_cast<std::size_t>(_prevGroupCard->Type());
        if (type >= std::size(kSearches)) {
            return std::nullopt;
        }
        const std::optional<GroupCard> found = kSearches[type](hand, &*_prevGroupCard);
        if (!found) {
            return std::nullopt;
        }
        CardList result(found->Cards().begin(), found->Cards().end());
        const TienLenCard& prevTop = _prevGroupCard->StrongestCard();
        // The search picks its own cards, so chosen ones are swapped in where the group has a card
        // of that rank. If the group found is a pair of nines and another nine is selected, that
        // nine takes the place of one of them. A chosen rank the group lacks gives no result.
        for (const TienLenCard& chosen : selection()) {
            const auto held = std::find_if(result.begin(), result.end(),
                                           [&](const TienLenCard& c) { return c.id == chosen.id; });
            if (held != result.end()) {
                continue;
            }
            const auto sameRank =
                std::find_if(result.begin(), result.end(),
                             [&](const TienLenCard& c) { return c.index == chosen.index; });
            if (sameRank == result.end()) {
                return std::nullopt;
            }
            // Between straights with a top card of equal rank the id decides. If the last play's
            // top had id 30, a chosen card of that rank with id 29 would lose, so no result is
            // given.
            if (_prevGroupCard->Type() == GroupType::Straight && chosen.index == prevTop.index &&
                chosen.id < prevTop.id) {
                return std::nullopt;
            }
            *sameRank = chosen;
        }
        return result;
    }
    void AutoPopSelectedCards() const { (void)GetMinimalCards(); }
    std::optional<CardList> GetLongestStreak() const { return std::nullopt; }
    // The limits worked out here go to the log only; the event carries an empty value. Missing
    // models count as zeros.
    void ShowBuyInPopUp() {
        const PlayerModelPtr own = ownSeat();
        const std::int64_t current =
            own ? (own->BuyInInfo() ? own->BuyInInfo()->Credit : 0) + own->PlayerItem()->HoldCredit
                : 0;
        const std::int64_t minimumRoom = roomItem ? roomItem->WithdrawMin : 0;
        const std::int64_t maximumRoom = roomItem ? roomItem->WithdrawMax : 0;
        const auto& bank = bankModel ? bankModel->BankItem() : std::nullopt;
        const std::int64_t coin = bank ? bank->Coin : 0;
        std::int64_t minimum = 0;
        std::int64_t maximum = 0;
        // A room maximum of 0 means no upper limit. With a maximum of 600 and 300 already at the
        // table, 500 coins allow 300 more, since 500 + 300 is over 600, while 200 coins allow all
        // 200.
        if (_isAdding) {
            minimum = minimumRoom;
            maximum =
                maximumRoom != 0 && coin + current > maximumRoom ? maximumRoom - current : coin;
        } else {
            maximum = coin - minimumRoom;
        }
        log::info("Buyin Min: " + std::to_string(minimum) +
                  ", Buyin Max: " + std::to_string(maximum) +
                  ", RoomInfo: " + (roomItem ? json::write(*roomItem) : std::string("null")));
        this->dispatcher().dispatch(common::RoomEvent::SHOW_BUYIN, std::optional<std::int64_t>());
    }
    void EnableButtons() { SetButtonState(true); }
    void DisableButtons() { SetButtonState(false); }
    void SetForceMove(bool value) { _isForceMove = value; }
    void SetMyTurn(bool value) { _isMyTurn = value; }

    std::shared_ptr<common::IMainUserModel> mainUser;
    std::shared_ptr<ITienLenGameModel> gameModel;
    std::shared_ptr<ICardModel> cardModel;
    std::shared_ptr<IBetInfoModel> betInfoModel;
    std::shared_ptr<common::IBankModel> bankModel;
    std::shared_ptr<protocol::RoomItem> roomItem;
    std::shared_ptr<const ui::SpriteSource> sprites;

  protected:
    // Reaches the layout's hooks without virtual calls. The cast is valid only when Derived is the
    // class that inherits from this very instantiation, and the hooks must not be reached before
    // Derived is constructed.
    Derived& self() { return static_cast<Derived&>(*this); }

    // Returns an empty string when the user or the key is missing. Callers have to test for that
    // before comparing, since a record without a key also reads as empty.
    std::string ownKey() const {
        if (!mainUser || !mainUser->UserItem()) {
            return {};
        }
        return mainUser->UserItem()->UserKey.value_or("");
    }
    // Accepts a control the layout does not have, so callers can pass optional buttons as they
    // are.
    static void interactable(const auto& control, bool on) {
        if (control) {
            control->setInteractable(on);
        }
    }
    void SetButtonState(bool isEnabled) {
        View& v = this->view();
        interactable(v.AddBalanceButton, isEnabled);
        interactable(v.UnSitButton, isEnabled);
        interactable(v.SortCardButton, isEnabled);
    }
    void SetStepButtonState(bool isEnabled) {
        interactable(this->view().MoveButton, isEnabled);
        interactable(this->view().SkipMoveButton, isEnabled);
    }

  private:
    // The turn flags of the step the room holds (a table made mid-game).
    void restoreTurn() {
        // Flags are only raised here, never lowered, which suits a new mediator where both start
        // false. A step without a previous player means the user leads the round, hence the forced
        // move.
        const auto& bet = betInfoModel ? betInfoModel->CurrentBetInfo() : std::nullopt;
        const std::string me = ownKey();
        if (bet && bet->CurrentPlayer && !me.empty() &&
            bet->CurrentPlayer->UserKey.value_or("") == me) {
            _isMyTurn = true;
            _isForceMove = !bet->PrevPlayer;
        }
    }
    // Names only: the seat records also hold keys and credits.
    void logReplay() {
        std::string seats;
        for (std::int32_t i = 0; i < kSeats; ++i) {
            const PlayerModelPtr seat = gameModel->GetPlayer(i);
            seats += (i == 0 ? "" : ", ") + (seat && seat->PlayerItem()
                                                 ? seat->PlayerItem()->UserName.value_or("")
                                                 : std::string("-"));
        }
        log::info(std::string(View::kName) + ":: the room's table, own hand " +
                  std::to_string(this->view().Cards.size()) + ", seats " + seats);
    }
    // Hands out copies, so callers can reorder or convert the cards without touching the model's
    // selection. Without a card model the result is empty and a press on move sends nothing.
    CardList selection() const {
        CardList out;
        if (cardModel) {
            for (const TienLenCard& card : cardModel->SelectedCards()) {
                out.emplace_back(card);
            }
        }
        return out;
    }

    void listenToView() {
        auto& own = this->view().viewDispatcher();
        this->listen(own, View::SORT_CARDS_CLICKED, [this] { SortCardClicked(); });
        this->listen(own, View::MOVE_CARD_CLICKED, [this] { MoveCardClicked(); });
        this->listen(own, View::SKIP_MOVE_CLICKED, [this] { SkipMoveClicked(); });
        this->listen(own, View::UNSIT_CLICKED, [this] { UnSitClicked(); });
        this->listen(own, View::ADD_BALANCE_CLICKED, [this] {
            // Set ahead of the request, so that whoever answers the buy-in event by asking
            // IsAdding gets the button pressed last.
            _isAdding = true;
            RequestBuyInMinMax();
        });
        this->listen(own, View::DISTRACT_BALANCE_CLICKED, [this] {
            _isAdding = false;
            RequestBuyInMinMax();
        });
        this->listen(own, View::START_GAME_CLICKED,
                     [this] { this->dispatcher().dispatch(ioc::keyOf(Op::StartGame)); });
        this->listen(own, View::AUTO_MOVE_CHANGED, [this](const bool& on) { AutoMoveChanged(on); });
        this->listen(own, View::AUTO_SKIP_CHANGED, [this](const bool& on) { AutoSkipChanged(on); });
        this->listen(own, View::SLOT_CLICKED,
                     [this](const std::int32_t& index) { SlotClicked(index); });
    }

    void listenToRoom() {
        auto& d = this->dispatcher();
        // Several listeners below capture this reference, so the view has to live at least as long
        // as they stay attached.
        View& v = this->view();
        this->listen(d, ioc::EventKeyView(E::TIENLEN_START_GAME), [this] { StartGame(); });
        this->listen(d, E::TIENLEN_STEP_INFO,
                     [this](const protocol::tienlen::TienLenStepInfo& step) { StepInfo(step); });
        this->listen(d, E::TIENLEN_SIT_DOWN,
                     [this](const protocol::tienlen::TienLenSitDown& sit) { SitDown(sit); });
        this->listen(d, E::TIENLEN_BUYIN,
                     [this](const protocol::tienlen::TienLenBuyin& buyin) { UpdateBuyIn(buyin); });
        self().listenToSeatUpdates(d);
        this->listen(d, E::TIENLEN_MONEY_STREAMING,
                     [this](const protocol::tienlen::TienLenMoneyStreamingInfo& info) {
                         // On the view: the routine ends with the table it draws on.
                         View& table = this->view();
                         // A routine is started only on a view active in the scene; on a hidden
                         // table the money animation is skipped.
                         if (table.gameObject().activeInHierarchy()) {
                             table.startRoutine(table.MoneyStreaming(info));
                         }
                     });
        this->listen(d, ioc::EventKeyView(E::TIENLEN_FLIP_CARD_INFO), [&v] { v.FlipCards(); });
        this->listen(d, ioc::EventKeyView(E::TIENLEN_WININFO), [&v] { v.Win(); });
        this->listen(d, ioc::EventKeyView(E::TIENLEN_FORCE_CARD_REPLAY), [this] {
            this->view().SetForceCard(cardModel ? cardModel->ForceCardId() : -1);
        });
        this->listen(d, E::TIENLEN_HOLD_CREDIT_INFO, [&v] { v.UpdateHoldInfo(); });
        this->listen(d, E::TIENLEN_DEAL_CARD, [&v] { v.DealCards(); });
        // The server may send the own hand after the deal began: the hand is
        // then made from it.
        this->listen(d, ioc::EventKeyView(E::TIENLEN_PRIVATE_CARDS_INFO), [this] {
            // A spectator has no hand to build, so the event is ignored unless the user holds a
            // seat.
            if (DidSitDown()) {
                self().CreateOwnCards();
            }
        });
        this->listen(d, E::TIENLEN_CAN_NOT_MOVE, [this] { self().CantMove(); });
        this->listen(d, E::TIENLEN_GAME_STATE_CHANGED,
                     [this](const std::int32_t& state) { GameStatusChanged(state); });
        this->listen(d, E::CREATE_OTHER_INFO, [&v] { v.UpdatePlayers(); });
        this->listen(d, E::CREATE_OWN_CARDS, [this] { self().CreateOwnCards(); });
        this->listen(d, ioc::EventKeyView(E::PUT_SELECTED_CARDS), [] {});
        this->listen(
            d, E::CREATE_CURRENT_PLAYING_CARDS,
            [&v](const protocol::tienlen::CardIds& ids) { v.CreateCurrentPlayingCards(ids); });
        // A second listener on the same event: GameStatusChanged handles seats, cards and the
        // add-balance button, while this one leaves the layout to set its own button states.
        this->listen(d, E::TIENLEN_GAME_STATE_CHANGED,
                     [this](const std::int32_t& state) { self().UpdateButtonsState(state); });
        this->listen(d, E::UPDATE_CURRENT_PLAYING_USER, [] {});
    }

    void SortCardClicked() {
        if (_sortByValue) {
            _sortByValue = false;
            this->view().SortCardByValue();
        } else {
            _sortByValue = true;
            this->view().SortCardByGroup();
        }
    }
    void MoveCardClicked() {
        std::vector<std::int32_t> ids;
        for (const TienLenCard& card : selection()) {
            ids.push_back(card.id);
        }
        // An empty play is never sent from here. Passing has its own route through
        // SkipMoveClicked, which sends no card list at all instead of an empty one.
        if (ids.empty()) {
            return;
        }
        // The ids leave in ascending order, whatever order the cards were selected in.
        std::sort(ids.begin(), ids.end());
        sendMove(protocol::tienlen::kBetPlay, std::move(ids));
    }
    void SkipMoveClicked() { sendMove(protocol::tienlen::kBetPass, std::nullopt); }
    void RequestBuyInMinMax() {
        this->dispatcher().dispatch(common::RoomEvent::SHOW_BUYIN, std::optional<std::int64_t>());
    }
    void SlotClicked(std::int32_t index) {
        // A seated user has to stand up first; a press on another seat does not move them.
        if (DidSitDown()) {
            return;
        }
        if (index < 0 || index >= kSeats) {
            log::warning("Sit index: " + std::to_string(index) + " is no seat, skipped");
            return;
        }
        log::info("Sit index: " + std::to_string(index));
        protocol::tienlen::SitDownInfo info;
        info.index = index;
        info.isSitDown = true;
        this->dispatcher().dispatch(ioc::keyOf(Op::SitDown), info);
    }
    void UnSitClicked() {
        if (!DidSitDown()) {
            return;
        }
        // The seat number keeps its default, so the stand-up request is marked by isSitDown alone.
        protocol::tienlen::SitDownInfo info;
        info.isSitDown = false;
        this->dispatcher().dispatch(ioc::keyOf(Op::SitDown), info);
    }

    void StepInfo(const protocol::tienlen::TienLenStepInfo& step) {
        this->dispatcher().dispatch(E::TIENLEN_UPDATE_PLAYERS);
        View& v = this->view();
        v.UpdateStep(step);
        // With nobody to move both step buttons go off, while the turn flags and the last group
        // stay as they were.
        if (!step.CurrentPlayer) {
            SetStepButtonState(false);
            return;
        }
        const std::string me = ownKey();
        if (!me.empty() && step.CurrentPlayer->UserKey.value_or("") == me) {
            SetStepButtonState(true);
            _isMyTurn = true;
            // No previous player means the user opens the round and has to play, so passing is
            // switched off again right after both buttons were enabled.
            if (!step.PrevPlayer) {
                interactable(v.SkipMoveButton, false);
                _isForceMove = true;
            }
            // Auto move sends the cards selected at this moment; with none selected nothing goes
            // out and the turn stays with the user.
            if (v.AutoMove && v.AutoMove->isOn()) {
                MoveCardClicked();
            }
            // Auto skip holds back when the user leads the round, because a forced move cannot be
            // passed.
            if (v.AutoSkip && v.AutoSkip->isOn() && step.PrevPlayer) {
                SkipMoveClicked();
            }
            return;
        }
        _isForceMove = false;
        _isMyTurn = false;
        SetStepButtonState(false);
        const auto& prev = step.PrevPlayer;
        if (prev && prev->PlayingCards && !prev->PlayingCards->empty()) {
            CardList played;
            // Ids the rules do not know are left out before the group is formed, so the test below
            // sees only real cards.
            for (std::int32_t id : *prev->PlayingCards) {
                if (const TienLenCard* card = Stack::getCard(id)) {
                    played.emplace_back(*card);
                }
            }
            // A play the rules refuse is kept as none, never a failure here.
            GroupResult made = GroupCard::Make(played);
            if (made.group) {
                _prevGroupCard = made.group;
            } else {
                log::warning("TableMediator:: another player's play is no combination: " +
                             std::string(made.refusal));
            }
        }
    }

    // The two auto toggles exclude each other: switching one on switches the other off. While auto
    // skip is on the move button is disabled, except on a forced move, where the user still has to
    // play. Switching it off gives the button back only during the user's own turn.
    void AutoSkipChanged(bool isOn) {
        View& v = this->view();
        if (isOn) {
            if (v.AutoMove) {
                v.AutoMove->setIsOn(false);
            }
            if (!_isForceMove) {
                interactable(v.MoveButton, false);
            }
        } else if (_isMyTurn) {
            interactable(v.MoveButton, true);
        }
    }
    void AutoMoveChanged(bool isOn) {
        View& v = this->view();
        if (isOn) {
            if (v.AutoSkip) {
                v.AutoSkip->setIsOn(false);
            }
            // Outside the user's turn the skip button is left alone. When the user leads, it stays
            // disabled whether the toggle goes on or off.
            if (_isMyTurn && !_isForceMove) {
                interactable(v.SkipMoveButton, true);
            }
        } else if (_isMyTurn) {
            interactable(v.SkipMoveButton, !_isForceMove);
        }
    }

    void SitDown(const protocol::tienlen::TienLenSitDown& sitDown) {
        // Runs ahead of the checks below, so the hook is called for every sit-down event, even one
        // that is then skipped.
        self().beforeSitDown();
        if (!sitDown.sitDownInfo) {
            return;
        }
        const auto& info = *sitDown.sitDownInfo;
        if (info.index < 0 || info.index >= kSeats) {
            log::warning("TableMediator:: a sit-down names seat " + std::to_string(info.index) +
                         ", skipped");
            return;
        }
        View& v = this->view();
        const std::string me = ownKey();
        const bool mine = !me.empty() && info.UserKey.value_or("") == me;
        // The user's own stand-up closes the buy-in screen and redraws the slots from the game
        // model, not only the one that was left. Both bounds in the loop are needed, as the view
        // may have fewer or more slots than the table has seats.
        if (mine && !info.isSitDown) {
            self().clearOwnBalance();
            SetButtonState(false);
            this->dispatcher().dispatch(common::RoomEvent::HIDE_BUYIN);
            v.UpdatePlayer(info);
            for (std::size_t i = 0; i < v.Slots.size() && i < static_cast<std::size_t>(kSeats);
                 ++i) {
                if (v.Slots[i]) {
                    v.Slots[i]->UpdatePlayer(
                        gameModel->GetPlayer(static_cast<std::int32_t>(i)).get());
                }
            }
            return;
        }
        // Sitting down leads straight into the buy-in, as an addition to the balance. The play
        // button appears only if the table is in the StartGame state at that moment.
        if (mine) {
            _isAdding = true;
            RequestBuyInMinMax();
            SetButtonState(true);
            if (gameModel->GameState() == static_cast<std::int32_t>(StateCode::StartGame) &&
                v.PlayButton) {
                v.PlayButton->gameObject().setActive(true);
            }
            // A credit of 0 leaves the balance shown as it is.
            if (info.BuyInCredit != 0) {
                v.SetBalance(info.BuyInCredit);
            }
        }
        v.UpdatePlayer(info);
    }

    void UpdateBuyIn(const protocol::tienlen::TienLenBuyin& buyin) {
        // Other players' buy-ins stop here: they must neither change the user's balance text nor
        // close a buy-in screen the user has open.
        const std::string me = ownKey();
        if (!buyin.buyinInfo || me.empty() || buyin.buyinInfo->UserKey.value_or("") != me) {
            return;
        }
        this->view().SetBalance(buyin.buyinInfo->Credit);
        this->dispatcher().dispatch(common::RoomEvent::HIDE_BUYIN);
    }

    void StartGame() {
        // The layout clears its turn state before the records are marked, so nothing of the last
        // game carries into the new one through that hook.
        self().clearTurnAtStart();
        this->view().SetRotate(DidSitDown());
        for (std::int32_t i = 0; i < kSeats; ++i) {
            const PlayerModelPtr seat = gameModel->GetPlayer(i);
            if (seat && seat->PlayerItem()) {
                // IsInGame reads this flag. It is set for each seat occupied at the start, so
                // someone who sits down later is not marked by this step.
                seat->PlayerItem()->isOnGame = true;
                self().startRecord(*seat->PlayerItem());
            }
        }
    }

    // The value sent with the event is ignored; the state is read from the game model.
    void GameStatusChanged(std::int32_t) {
        View& v = this->view();
        log::info(std::string(View::kName) + ":: table state " +
                  protocol::codeText(static_cast<StateCode>(gameModel->GameState())));
        // With 300 held and 200 bought in, the total of 500 reaches a room minimum of 400 and
        // adding is switched off. Without a room item the limit is 0. This step only disables the
        // button; SetButtonState can enable it again.
        if (const PlayerModelPtr own = ownSeat()) {
            const std::int64_t total =
                own->PlayerItem()->HoldCredit + (own->BuyInInfo() ? own->BuyInInfo()->Credit : 0);
            if (total >= (roomItem ? roomItem->WithdrawMin : 0)) {
                interactable(v.AddBalanceButton, false);
            }
        }
        const auto state = static_cast<StateCode>(gameModel->GameState());
        if (state == StateCode::WaitingNewGame) {
            // Only seats that show a player are refreshed, and this is done before the view clears
            // the table for the next game.
            for (const auto& seat : v.Slots) {
                if (seat && !seat->PlayerKey().empty()) {
                    seat->Refresh();
                }
            }
            v.Clean();
        } else if (state == StateCode::Play) {
            v.CreatePlayersCard();
        }
    }

    void sendMove(std::int32_t betType, protocol::tienlen::CardIds cards) {
        protocol::tienlen::TienLenBetInfo bet;
        bet.BetType = betType;
        bet.Cards = std::move(cards);
        this->dispatcher().dispatch(ioc::keyOf(Op::Move), bet);
    }

    // Tells what the next press on sort does, not how the hand lies now: the first press sorts by
    // value, the second by group, and so on.
    bool _sortByValue = true;
    bool _isMyTurn = false;
    // Raised when the user leads a round and lowered by the next step that belongs to another
    // player. It keeps the skip button off and the move button usable under auto skip.
    bool _isForceMove = false;
    bool _isAdding = false;
    // The latest valid group taken from another player's play, written only by StepInfo. It is
    // empty until such a play arrives, and CanMove then accepts any group.
    std::optional<GroupCard> _prevGroupCard;
};

}  // namespace quorva::games::tienlen
