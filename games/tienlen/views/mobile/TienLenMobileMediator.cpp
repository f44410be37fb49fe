/*
 * Connects the room dispatcher with the phone table's view. Taps arrive as view events and leave
 * as requests such as Move and SitDown or as dialog events; room events come in through
 * listenToRoom and become view calls, with seat data read from gameModel. StepInfo and
 * UpdatePlayers work out whose turn it is through SetMyTurn, and the handlers of the auto toggles
 * read the _isMyTurn and _isForceMove flags left behind. SitDown, UpdateBuyIn, HideBuyIn and
 * CheckShowBuyIn follow the player's seat from taking it to leaving it.
 */
#include "games/tienlen/views/mobile/TienLenMobileMediator.h"

#include <algorithm>

#include "common/context/EventNames.h"
#include "common/format/CardHelper.h"
#include "common/format/MoneyHelper.h"
#include "common/rooms/RoomEvent.h"
#include "common/views/ViewModel.h"
#include "games/tienlen/TienLenEvent.h"
#include "games/tienlen/views/mobile/TienLenCardPictures.h"
#include "platform/log/Log.h"
#include "protocol/shared/CodeTable.h"
#include "protocol/tienlen/TienLenCodes.h"

namespace quorva::games::tienlen {
namespace {

using E = TienLenEvent::Events;
using V = TienLenMobileView;
using Op = protocol::tienlen::TienLenOperationCode;
using protocol::tienlen::StateCode;

constexpr std::int32_t kSeats = 4;

// States travel as plain integers in the model and in events, so the enum is cast here before it
// is compared.
constexpr std::int32_t code(StateCode state) {
    return static_cast<std::int32_t>(state);
}

// Lets callers pass a view button without checking that it is assigned.
void setInteractable(const engine::Ref<ui::Button>& button, bool on) {
    if (button) {
        button->setInteractable(on);
    }
}

}  // namespace

// Only gameModel is fetched with get, and the code below uses it without a null check. The rest
// come from tryGet; the pointers this class dereferences itself are tested first, so keep such a
// test when adding a use.
void TienLenMobileMediator::inject(ioc::Injector& injector) {
    mainUser = injector.tryGet<common::IMainUserModel>();
    gameModel = injector.get<ITienLenGameModel>();
    cardModel = injector.tryGet<ICardModel>();
    soundModel = injector.tryGet<common::ISoundModel>();
    betInfoModel = injector.tryGet<IBetInfoModel>();
    bankModel = injector.tryGet<common::IBankModel>();
    roomItem = injector.tryGet<protocol::RoomItem>();
    assetBundleModel = injector.tryGet<common::IAssetBundleModel>();
    roomUserListModel = injector.tryGet<common::IRoomUserListModel>();
    messageModel = injector.tryGet<ITienLenMessageModel>();
    sprites = injector.tryGet<ui::SpriteSource>();
    currentRoomUserInfo = injector.tryGet<common::ICurrentRoomUserInfo>();
}

// The view must hold its models before init() runs, and the Status request stays last so that its
// answer meets an initialised view.
void TienLenMobileMediator::onRegister() {
    auto& v = view();
    v.MainUserModel(mainUser);
    v.cardModel = cardModel;
    v.GameModel(gameModel);
    v.roomItem = roomItem;
    v.soundModel = soundModel;
    v.betInfoModel = betInfoModel;
    v.messageModel = messageModel;
    listenToView();
    listenToRoom();
    setInteractable(v.DistractBalanceButton, false);
    v.assetBundleModel = assetBundleModel;
    v.sprites = sprites;
    // CardHelper is shared through Api(), so one is added only if none exists yet. The pictures
    // are loaded from sprites, hence the second condition.
    if (common::CardHelper::Api() == nullptr && sprites) {
        v.gameObject().addComponent(
            std::make_unique<common::CardHelper>(TienLenCardPictures::Load(*sprites)));
    }
    for (auto& slot : v.Slots) {
        if (slot && sprites) {
            slot->sprites = sprites;
        }
    }
    v.AssetBundleModel(assetBundleModel);
    v.UserListModel(roomUserListModel);
    v.init();
    dispatcher().dispatch(ioc::keyOf(Op::Status));
}

// The cooldown routine was started on the view but counts down a field of this mediator, so it is
// stopped when the mediator goes.
void TienLenMobileMediator::onRemove() {
    coolDown_.stop();
}

void TienLenMobileMediator::listenToView() {
    auto& own = view().viewDispatcher();
    // A skip is a Move request with bet type 0 and no card list, while played cards go out with
    // type 1.
    listen(own, V::SKIP_MOVE_CLICKED, [this] { sendMove(0, std::nullopt); });
    listen(own, V::MOVE_CARD_CLICKED, [this] {
        if (!cardModel || cardModel->SelectedCards().empty()) {
            return;
        }
        std::vector<std::int32_t> ids;
        for (const TienLenCard& card : cardModel->SelectedCards()) {
            ids.push_back(card.id);
        }
        // Ids go out in ascending order whatever the order of selection: cards picked as 12, 5, 9
        // are sent as 5, 9, 12.
        std::sort(ids.begin(), ids.end());
        sendMove(1, std::move(ids));
    });
    listen(own, V::UNSIT_CLICKED, [this] { UnsitRequest(); });
    listen(own, V::ADD_BALANCE_CLICKED, [this] {
        const PlayerItemPtr own = ownSeatRecord();
        if (!own) {
            log::warning("TienLenMobileMediator:: add balance without a seat");
            return;
        }
        // The dialog event carries the player's present buy-in here, whereas SitDown sends an
        // empty optional.
        dispatcher().dispatch(common::RoomEvent::SHOW_BUYIN,
                              std::optional<std::int64_t>(own->BuyInCredit));
    });
    listen(own, V::DISTRACT_BALANCE_CLICKED, [this] { CheckShowBuyIn(); });
    listen(own, V::START_GAME_CLICKED,
           [this] { dispatcher().dispatch(ioc::keyOf(Op::StartGame)); });
    listen(own, V::AUTO_MOVE_CHANGED, [this](const bool& on) { AutoMoveChanged(on); });
    listen(own, V::AUTO_SKIP_CHANGED, [this](const bool& on) { AutoSkipChanged(on); });
    listen(own, V::SLOT_CLICKED, [this](const std::int32_t& index) { SlotClicked(index); });
    listen(own, V::CLOSE_BUTTON_CLICK, [this] {
        dispatcher().dispatch(common::QRContextEvent::DESTROY, std::optional<std::string>());
    });
}

void TienLenMobileMediator::listenToRoom() {
    auto& d = dispatcher();
    listen(d, E::TIENLEN_START_GAME, [this] { StartGame(); });
    listen(d, E::TIENLEN_STEP_INFO,
           [this](const protocol::tienlen::TienLenStepInfo& step) { StepInfo(step); });
    listen(d, E::TIENLEN_SIT_DOWN,
           [this](const protocol::tienlen::TienLenSitDown& sit) { SitDown(sit); });
    listen(d, E::TIENLEN_BUYIN,
           [this](const protocol::tienlen::TienLenBuyin& buyin) { UpdateBuyIn(buyin); });
    listen(d, E::TIENLEN_UPDATE_PLAYER,
           [this](const std::int32_t& index) { view().UpdatePlayer(index); });
    listen(d, E::TIENLEN_UPDATE_PLAYERS, [this] { UpdatePlayers(); });
    listen(d, E::AUTOSIT_IF_NEED, [this] { AutoSit(); });
    listen(d, E::TIENLEN_MONEY_STREAMING,
           [this](const protocol::tienlen::TienLenMoneyStreamingInfo& info) {
               view().MoneyStreamingEvent(info);
           });
    listen(d, ioc::EventKeyView(E::TIENLEN_FLIP_CARD_INFO), [this] { view().FlipCardEvent(); });
    listen(d, ioc::EventKeyView(E::TIENLEN_WININFO), [this] { view().WinInfoEvent(); });
    // Without a card model the view gets -1, the same value GameStatusChanged stores to clear the
    // forced card.
    listen(d, ioc::EventKeyView(E::TIENLEN_FORCE_CARD_REPLAY),
           [this] { view().SetForceCard(cardModel ? cardModel->ForceCardId() : -1); });
    listen(d, E::TIENLEN_HOLD_CREDIT_INFO, [this] { view().UpdateHoldInfoEvent(); });
    // The flag is true only for a player who both has a seat and has bought in.
    listen(d, E::TIENLEN_DEAL_CARD, [this] { view().DealCards(DidSitDown() && DidBuyIn()); });
    listen(d, E::TIENLEN_CAN_NOT_MOVE, [this] { view().FakeMoveError(); });
    listen(d, E::TIENLEN_GAME_STATE_CHANGED,
           [this](const std::int32_t& state) { GameStatusChanged(state); });
    // The event brings only the state; the seat, buy-in and turn values are taken at the moment it
    // arrives.
    listen(d, E::UPDATE_BUTTONS_STATE, [this](const std::int32_t& state) {
        view().UpdateButtonState(state, DidSitDown(), DidBuyIn(), IsInGame(), _isMyTurn,
                                 _isForceMove);
    });
    listen(d, E::ROTATE, [this] { view().SetRotate(); });
    listen(d, E::CREATE_OTHER_INFO, [this] { view().UpdatePlayers(); });
    listen(d, E::CREATE_OWN_CARDS, [this] { view().CreateOwnCards(); });
    listen(d, ioc::EventKeyView(E::PUT_SELECTED_CARDS), [] {});
    listen(d, E::CREATE_CURRENT_PLAYING_CARDS, [this](const protocol::tienlen::CardIds& ids) {
        view().CreateCurrentPlayingCards(ids);
    });
    listen(d, E::UPDATE_CURRENT_PLAYING_USER, [] {});
    listen(d, ioc::EventKeyView(common::RoomEvent::HIDE_BUYIN), [this] { HideBuyIn(); });
    listen(d, common::RoomUserListModel::ROOM_USER_UPDATE,
           [this](const protocol::UserItem& user) { UpdateProfile(user); });
}

// An empty result means the user is not known yet. Callers test for it before comparing, because a
// record without a UserKey also reads as an empty string and would otherwise match.
std::string TienLenMobileMediator::ownKey() const {
    if (!mainUser || !mainUser->UserItem()) {
        return {};
    }
    return mainUser->UserItem()->UserKey.value_or("");
}

PlayerItemPtr TienLenMobileMediator::ownSeatRecord() const {
    const std::string me = ownKey();
    if (me.empty()) {
        return nullptr;
    }
    return gameModel->GetPlayer(me);
}

std::int32_t TienLenMobileMediator::gameState() const {
    return gameModel->GameState();
}

bool TienLenMobileMediator::DidSitDown() const {
    return ownSeatRecord() != nullptr;
}

// Looks for the player's seat among the four and prefers BuyInInfo when the seat has one. With
// BuyInInfo absent, HoldCredit 200 and BuyInCredit 0 give true, since the sum is not zero; with
// BuyInInfo present, its Credit alone decides. No seat or no key gives false.
bool TienLenMobileMediator::DidBuyIn() const {
    const std::string me = ownKey();
    for (std::int32_t i = 0; i < kSeats && !me.empty(); ++i) {
        const PlayerModelPtr seat = gameModel->GetPlayer(i);
        const PlayerItemPtr record = seat ? seat->PlayerItem() : nullptr;
        if (record && record->UserKey.value_or("") == me) {
            if (seat->BuyInInfo()) {
                return seat->BuyInInfo()->Credit != 0;
            }
            return record->HoldCredit + record->BuyInCredit != 0;
        }
    }
    return false;
}

bool TienLenMobileMediator::IsInGame() const {
    const PlayerItemPtr own = ownSeatRecord();
    return own && own->isOnGame;
}

// Shows the auto toggles only to a player in the game who is waiting for the turn. AutoSkip also
// depends on _isForceMove, so a caller that changes that flag has to do it before calling this.
void TienLenMobileMediator::SetMyTurn(bool isMyTurn) {
    _isMyTurn = isMyTurn;
    auto& v = view();
    const bool inGame = IsInGame();
    if (v.AutoMove) {
        v.AutoMove->gameObject().setActive(!isMyTurn && inGame);
    }
    if (v.AutoSkip) {
        v.AutoSkip->gameObject().setActive(!isMyTurn && !_isForceMove && inGame);
    }
    if (v.ObjYourTurn) {
        v.ObjYourTurn->setActive(isMyTurn);
    }
}

void TienLenMobileMediator::SetStepButtonState(bool isEnabled) {
    setInteractable(view().MoveButton, isEnabled);
    setInteractable(view().SkipMoveButton, isEnabled);
}

void TienLenMobileMediator::SetButtonState(bool isEnabled) {
    setInteractable(view().AddBalanceButton, isEnabled);
    setInteractable(view().UnSitButton, isEnabled);
}

// Works out the turn from the model's Status rather than from a step, so a full refresh restores
// the turn flag too. The flag is set before the view redraws its players.
void TienLenMobileMediator::UpdatePlayers() {
    const StatusPtr status = gameModel->Status();
    const std::string me = ownKey();
    SetMyTurn(status && !me.empty() && status->CurrentPlaying.value_or("") == me);
    view().UpdatePlayers();
}

// Applies one step of play: the view is updated first, then seats are reset if a round opens, then
// the buttons and flags are set for whoever is next. Toggles set in advance are acted on last,
// once the turn is known to be the player's.
void TienLenMobileMediator::StepInfo(const protocol::tienlen::TienLenStepInfo& step) {
    auto& v = view();
    v.UpdateStep(step);
    // No previous player means there is nothing to beat. Each seat that is in the game and still
    // holds cards is put back on line, and the event leads to UpdatePlayers through the listener,
    // so the records must be changed before it is sent.
    if (!step.PrevPlayer) {
        for (std::int32_t i = 0; i < kSeats; ++i) {
            const PlayerModelPtr seat = gameModel->GetPlayer(i);
            const PlayerItemPtr record = seat ? seat->PlayerItem() : nullptr;
            if (record && record->isOnGame && record->RemainCards != 0) {
                record->isOnLine = true;
                record->isOnLineByHotCard = false;
            }
        }
        dispatcher().dispatch(E::TIENLEN_UPDATE_PLAYERS);
    }
    // With nobody to play next, both step buttons go off and the turn flags stay as they were.
    if (!step.CurrentPlayer) {
        SetStepButtonState(false);
        return;
    }
    const std::string me = ownKey();
    if (me.empty() || step.CurrentPlayer->UserKey.value_or("") != me) {
        // Cleared before SetMyTurn, which reads it to decide whether AutoSkip may show.
        _isForceMove = false;
        SetMyTurn(false);
        SetStepButtonState(false);
        return;
    }
    SetStepButtonState(true);
    // The player opens the round and has to play a card, so skipping is disabled. AutoSkip is
    // switched off before the toggles are read below, so a skip chosen earlier cannot be carried
    // out on this step.
    if (!step.PrevPlayer) {
        setInteractable(v.SkipMoveButton, false);
        _isForceMove = true;
        if (v.AutoSkip) {
            v.AutoSkip->setIsOn(false);
        }
    }
    SetMyTurn(true);
    // Both toggles are read into locals first, because the branches switch them off before acting;
    // a choice made in advance therefore serves one turn only.
    const bool autoMove = v.AutoMove && v.AutoMove->isOn();
    const bool autoSkip = v.AutoSkip && v.AutoSkip->isOn();
    // With both toggles on, neither choice is carried out directly; CheckSelectedCard is called
    // instead.
    if (autoMove && autoSkip) {
        v.AutoMove->setIsOn(false);
        v.AutoSkip->setIsOn(false);
        v.CheckSelectedCard();
    } else if (autoMove) {
        v.AutoMove->setIsOn(false);
        v.FakeMove();
    } else if (autoSkip && step.PrevPlayer) {
        if (v.AutoMove) {
            v.AutoMove->setIsOn(false);
        }
        v.AutoSkip->setIsOn(false);
        v.FakeSkip();
    }
}

// Choosing auto skip blocks the Move button unless the player is forced to move. Turning it off
// gives the button back only during the player's own turn, since StepInfo keeps it disabled at
// other times.
void TienLenMobileMediator::AutoSkipChanged(bool isOn) {
    auto& v = view();
    if (isOn) {
        if (!_isForceMove) {
            setInteractable(v.MoveButton, false);
        }
    } else if (_isMyTurn) {
        setInteractable(v.MoveButton, true);
    }
}

// Matters only during the player's turn. On a free turn the Skip button is enabled either way; on
// a forced one, switching the toggle off makes sure skipping stays disabled.
void TienLenMobileMediator::AutoMoveChanged(bool isOn) {
    auto& v = view();
    if (!_isMyTurn) {
        return;
    }
    if (!_isForceMove) {
        setInteractable(v.SkipMoveButton, true);
    } else if (!isOn) {
        setInteractable(v.SkipMoveButton, false);
    }
}

// Handles anyone sitting down or standing up. The buttons, balance, dialog and cooldown change
// only when the entry carries the player's own key, while the view's seat is refreshed for
// everybody at the end.
void TienLenMobileMediator::SitDown(const protocol::tienlen::TienLenSitDown& sitDown) {
    if (!sitDown.sitDownInfo) {
        return;
    }
    const auto& info = *sitDown.sitDownInfo;
    auto& v = view();
    const std::string me = ownKey();
    if (!me.empty() && info.UserKey.value_or("") == me) {
        // Hidden first in both cases, then shown again below only if the player sat down while the
        // table is in the StartGame state.
        if (v.PlayButton) {
            v.PlayButton->gameObject().setActive(false);
        }
        if (info.isSitDown) {
            SetButtonState(true);
            if (v.PlayButton && gameState() == code(StateCode::StartGame)) {
                v.PlayButton->gameObject().setActive(true);
            }
            // A buy-in already in the message is shown at once; zero leaves the displayed balance
            // alone.
            if (info.BuyInCredit != 0) {
                v.SetBalance(info.BuyInCredit, 0);
            }
            dispatcher().dispatch(common::RoomEvent::SHOW_BUYIN, std::optional<std::int64_t>());
        } else {
            v.SetBalance(0, 0);
            SetButtonState(false);
            setInteractable(v.SortCardButton, false);
            dispatcher().dispatch(common::RoomEvent::HIDE_BUYIN);
            // Redraws all four seats after standing up. TranslatePosition turns a seat number into
            // a slot position, and a negative result becomes a huge size_t, which the bounds check
            // rejects.
            for (std::int32_t i = 0; i < kSeats; ++i) {
                const auto s = static_cast<std::size_t>(v.TranslatePosition(i));
                if (s < v.Slots.size() && v.Slots[s]) {
                    v.Slots[s]->UpdatePlayer(gameModel->GetPlayer(i).get());
                }
            }
            timeCoolDownUnsit = kCoolDownSeconds;
            // The old routine is stopped before a new one starts, as two running together would
            // take two off the shared counter each second.
            coolDown_.stop();
            coolDown_ = v.startRoutine(CoolDownUnsit());
        }
    }
    v.UpdatePlayer(info);
}

// Takes one off after each second: from 5 it reaches 0 after five waits, and SlotClicked then lets
// the player sit again.
engine::Routine TienLenMobileMediator::CoolDownUnsit() {
    while (timeCoolDownUnsit >= 1) {
        co_await engine::waitSeconds(1);
        timeCoolDownUnsit -= 1;
    }
}

// Takes a slot position on screen and converts it to the table's seat number. An occupied seat
// opens a user card, the player's own through a separate event; an empty one leads to a sit
// request, unless the player is already seated or still has to wait.
void TienLenMobileMediator::SlotClicked(std::int32_t index) {
    auto& v = view();
    const std::int32_t seatIndex = v.DeTranslatePosition(index);
    const PlayerModelPtr seat = gameModel->GetPlayer(seatIndex);
    const PlayerItemPtr record = seat ? seat->PlayerItem() : nullptr;
    if (record) {
        const std::string key = record->UserKey.value_or("");
        if (key == ownKey()) {
            dispatcher().dispatch(common::UserEvent::SHOW_USER_INFO_BY_KEY,
                                  std::optional<std::string>());
            return;
        }
        const protocol::UserItem* listed =
            roomUserListModel ? roomUserListModel->GetUserItem(key) : nullptr;
        // A seated player who is not in the room's user list has no details to show, so only a
        // short message appears.
        if (listed == nullptr) {
            dispatcher().dispatch(common::MessageEvent::QUICK_MESSAGE,
                                  std::string(PLAYER_NOT_FOUND));
            return;
        }
        // Works on a copy, so filling in the room below leaves the shared user list unchanged.
        protocol::UserItem user = *listed;
        if (!user.GameUserItem || !user.GameUserItem->Rooms || user.GameUserItem->Rooms->empty()) {
            protocol::GameUserItem game;
            if (roomItem) {
                game.Rooms = std::vector<protocol::RoomItem>{*roomItem};
            }
            user.GameUserItem = std::move(game);
        }
        // The room's user card shows the player (as the room's other seats do).
        if (currentRoomUserInfo) {
            // Stored before the prefab is requested, so the card has its user when it opens.
            currentRoomUserInfo->CurrentUserItem(user);
        }
        dispatcher().dispatch(common::PrefabEvent::ADD,
                              std::string(common::GameViewModel::RoomUserInfoPrefab));
        return;
    }
    if (DidSitDown()) {
        return;
    }
    // The message shows the seconds left, so a tap two seconds after standing up reads about 3.
    if (timeCoolDownUnsit != 0) {
        dispatcher().dispatch(common::MessageEvent::QUICK_MESSAGE,
                              "Wait <color=red>" + std::to_string(timeCoolDownUnsit) +
                                  "</color> second to sit again");
        return;
    }
    protocol::tienlen::SitDownInfo info;
    info.index = seatIndex;
    info.isSitDown = true;
    sendSit(std::move(info));
}

// Looks for the player's user name, not the key, among the names held for slots. The first match
// goes through SlotClicked, so an occupied seat, an existing seat or a running cooldown is treated
// as for a tap. Empty names are passed over so that a user without a name matches none of them.
void TienLenMobileMediator::AutoSit() {
    const StatusPtr status = gameModel->Status();
    if (!status || !status->HoldSSlotUserName || !mainUser || !mainUser->UserItem()) {
        return;
    }
    const std::string name = mainUser->UserItem()->UserName.value_or("");
    const auto& held = *status->HoldSSlotUserName;
    for (std::size_t i = 0; i < held.size(); ++i) {
        if (held[i] && !held[i]->empty() && *held[i] == name) {
            SlotClicked(static_cast<std::int32_t>(i));
            return;
        }
    }
}

// Sends the request only for a seated player and never while cards are being dealt. The view
// changes later, when the answer reaches SitDown.
void TienLenMobileMediator::UnsitRequest() {
    if (DidSitDown() && gameState() != code(StateCode::Deal)) {
        protocol::tienlen::SitDownInfo info;
        info.isSitDown = false;
        sendSit(std::move(info));
    }
}

// Counts the funded seats first, then goes on only if the buy-in belongs to the player. The count
// decides whether the Play button may appear.
void TienLenMobileMediator::UpdateBuyIn(const protocol::tienlen::TienLenBuyin& buyin) {
    const std::int64_t minimum = roomItem ? roomItem->WithdrawMin : 0;
    std::int32_t count = 0;
    for (std::int32_t i = 0; i < kSeats; ++i) {
        const PlayerModelPtr seat = gameModel->GetPlayer(i);
        const PlayerItemPtr record = seat ? seat->PlayerItem() : nullptr;
        // Integer division rounds down: a WithdrawMin of 100 gives 200 / 3 = 66, so a seat with 66
        // counts and one with 65 does not. Without a roomItem the threshold is 0.
        if (record && record->BuyInCredit >= (2 * minimum) / 3) {
            ++count;
        }
    }
    const std::string me = ownKey();
    if (!buyin.buyinInfo || me.empty() || buyin.buyinInfo->UserKey.value_or("") != me) {
        return;
    }
    if (soundModel) {
        soundModel->Play("buyin", false, 0);
    }
    view().SetBalance(buyin.buyinInfo->Credit, 0);
    dispatcher().dispatch(common::RoomEvent::HIDE_BUYIN);
    // A game needs two funded seats, so the player's own buy-in alone does not bring up the
    // button.
    if (count >= 2 && gameState() == code(StateCode::StartGame) && view().PlayButton) {
        view().PlayButton->gameObject().setActive(true);
    }
}

// Gives up the seat when the buy-in dialog closes without enough credit, unless the player is in a
// game. UpdateBuyIn and SitDown raise the same event on this dispatcher, so the check also follows
// a successful buy-in and reads the seat record as it stands then.
void TienLenMobileMediator::HideBuyIn() {
    const PlayerItemPtr own = ownSeatRecord();
    const std::int64_t minimum = roomItem ? roomItem->WithdrawMin : 0;
    // The division is done in float here: with a WithdrawMin of 100 the limit is about 66.67, so
    // 66 leaves the seat and 67 keeps it.
    if (own && !own->isOnGame &&
        static_cast<float>(own->BuyInCredit) < static_cast<float>(2 * minimum) / 3) {
        protocol::tienlen::SitDownInfo info;
        info.isSitDown = false;
        sendSit(std::move(info));
    }
}

// Runs on a tap of the balance button and after a finished game. Nothing happens while the buy-in
// covers HoldAmount; below it, the player is offered a new buy-in if bank coins and present buy-in
// together reach the minimum, and otherwise is told the minimum and asked to leave the seat.
void TienLenMobileMediator::CheckShowBuyIn() {
    const PlayerItemPtr own = ownSeatRecord();
    if (!own || own->BuyInCredit >= gameModel->HoldAmount()) {
        return;
    }
    const std::int64_t minimum = roomItem ? roomItem->WithdrawMin : 0;
    const auto& bank = bankModel ? bankModel->BankItem() : std::nullopt;
    // An unknown bank balance counts as 0. With a minimum of 100 and a buy-in of 30, 70 coins are
    // enough for the dialog, while 69 lead to the message.
    const std::int64_t coins = bank ? bank->Coin : 0;
    // The buy-in dialog accepts exactly the minimum, so reaching it is enough.
    if (coins + own->BuyInCredit >= minimum) {
        dispatcher().dispatch(common::RoomEvent::SHOW_BUYIN,
                              std::optional<std::int64_t>(own->BuyInCredit));
        return;
    }
    common::MessageItem message;
    message.Message =
        "Minimum requirement is " + common::MoneyHelper::ConvertMoneyWithComma(minimum) + ".";
    dispatcher().dispatch(common::MessageEvent::MESSAGE, message);
    UnsitRequest();
}

// Refreshes the buttons for each state, then clears what belongs to the finished play unless the
// table has just entered Play.
void TienLenMobileMediator::GameStatusChanged(std::int32_t state) {
    log::info("TienLenMobileMediator:: table state " +
              protocol::codeText(static_cast<StateCode>(state)));
    auto& v = view();
    v.UpdateButtonState(state, DidSitDown(), DidBuyIn(), IsInGame(), _isMyTurn, _isForceMove);
    if ((state == code(StateCode::WaitingNewGame) || state == code(StateCode::StartGame)) &&
        cardModel) {
        // No card is forced between games, so a value left from the last one must not mark a card
        // in the next hand.
        cardModel->ForceCardId(-1);
    }
    // Leaves before the cleanup below, which would wipe the last played turn and hide the turn
    // marker.
    if (state == code(StateCode::Play)) {
        return;
    }
    if (state == code(StateCode::Done) && ownSeatRecord() && DidSitDown()) {
        CheckShowBuyIn();
    }
    v.ClearLastPlayedTurn();
    if (v.ObjYourTurn) {
        v.ObjYourTurn->setActive(false);
    }
}

// Drops the previous bet and marks each occupied seat as in the game with its time and status
// reset. IsInGame reads that mark, so the auto toggles can appear only after this.
void TienLenMobileMediator::StartGame() {
    if (betInfoModel) {
        betInfoModel->CurrentBetInfo(std::nullopt);
    }
    view().SetRotate();
    for (std::int32_t i = 0; i < kSeats; ++i) {
        const PlayerModelPtr seat = gameModel->GetPlayer(i);
        const PlayerItemPtr record = seat ? seat->PlayerItem() : nullptr;
        if (record) {
            record->isOnGame = true;
            record->RemainTime = 0;
            record->Status = protocol::tienlen::PlayerStatusCode{};
        }
    }
}

// Copies a changed avatar and gender into the seat record, then redraws the slots showing that
// player. Missing items become empty values, so an old picture key does not linger in the record.
// Users without a seat are ignored.
void TienLenMobileMediator::UpdateProfile(const protocol::UserItem& user) {
    const PlayerItemPtr record = gameModel->GetPlayer(user.UserKey.value_or(""));
    if (!record) {
        return;
    }
    record->AvatarKey = user.AvatarItem ? user.AvatarItem->AvatarUrl : std::nullopt;
    record->GenderKey = user.GenderTypeItem ? user.GenderTypeItem->Slug : std::nullopt;
    for (const auto& slot : view().Slots) {
        if (slot && slot->PlayerKey() == record->UserKey.value_or("")) {
            slot->UpdateProfile(record->AvatarKey.value_or(""), record->GenderKey.value_or(""));
        }
    }
}

// The cards are optional so that a skip can leave them out altogether instead of sending an empty
// list.
void TienLenMobileMediator::sendMove(std::int32_t betType, protocol::tienlen::CardIds cards) {
    protocol::tienlen::TienLenBetInfo bet;
    bet.BetType = betType;
    bet.Cards = std::move(cards);
    dispatcher().dispatch(ioc::keyOf(Op::Move), bet);
}

void TienLenMobileMediator::sendSit(protocol::tienlen::SitDownInfo info) {
    dispatcher().dispatch(ioc::keyOf(Op::SitDown), info);
}

}  // namespace quorva::games::tienlen
