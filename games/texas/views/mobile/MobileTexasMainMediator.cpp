/*
 * Joins the table view to the models and the dispatcher. At registration it hands the models to
 * the view, subscribes to the room's events and then asks for the table status. From there, events
 * run through listenToRoom into view calls, while taps come back by name through MainActionView
 * and become dispatched operations or changes to the table model. Seats are addressed by client
 * position and translated for the server when a sit request is built. Credit is compared with the
 * big blind when game info arrives and when the buy-in dialog hides.
 */
#include "games/texas/views/mobile/MobileTexasMainMediator.h"

#include <cstdint>
#include <functional>
#include <map>

#include "common/context/DataItems.h"
#include "common/context/EventNames.h"
#include "common/format/MoneyHelper.h"
#include "common/rooms/RoomEvent.h"
#include "common/views/ViewModel.h"
#include "games/texas/handlers/TexasHoldemShieldHandler.h"
#include "games/texas/views/TexasHoldemViewEvent.h"
#include "platform/engine/GameObject.h"
#include "platform/ioc/Injector.h"
#include "platform/log/Log.h"
#include "protocol/shared/ServerCodes.h"
#include "protocol/texas/TexasCodes.h"
#include "protocol/texas/TexasSeatItems.h"
#include "protocol/texas/TexasTableItems.h"

namespace quorva::games::texas {
namespace {

using Op = protocol::texas::TexasOperationCode;
using V = MobileTexasMainView;

// Gives null unless the stored type is exactly T. An int32 payload is not readable as int64, so
// the sender must put in the very type its handler asks for.
template <class T>
const T* dataOf(const std::any& data) {
    return std::any_cast<T>(&data);
}

// Null covers both an unknown position and a seat whose reference has gone empty; handlers skip
// the seat in either case.
MobileTexasPlayerView* seatOf(const MobileTexasMainView& v, std::int32_t pos) {
    const auto it = v.PlayersDict.find(pos);
    return it == v.PlayersDict.end() ? nullptr : it->second.get();
}

}  // namespace

// managerPlayerModel and tableModel are used below without a null test, so both must be bound. The
// members fetched with tryGet may be null, and any use of one in this class has to test it first.
void MobileTexasMainMediator::inject(ioc::Injector& injector) {
    managerPlayerModel = injector.get<IManagerPlayerModel>();
    tableModel = injector.get<ITexasHoldemTableModel>();
    mainUserModel = injector.tryGet<common::IMainUserModel>();
    soundModel = injector.tryGet<common::ISoundModel>();
    spineModel = injector.tryGet<common::ISpineModel>();
    texasExtensionModel = injector.tryGet<ITexasExtensionModel>();
    roomItem = injector.tryGet<protocol::RoomItem>();
    sprites = injector.tryGet<ui::SpriteSource>();
    bankModel = injector.tryGet<common::IBankModel>();
    roomUserListModel = injector.tryGet<common::IRoomUserListModel>();
}

void MobileTexasMainMediator::onRegister() {
    auto& v = view();
    // The view receives its models before Init, so that Init can already use them.
    v.roomItem = roomItem;
    v.managerPlayerModel = managerPlayerModel;
    v.tableModel = tableModel;
    v.mainUserModel = mainUserModel;
    v.soundModel = soundModel;
    v.spineModel = spineModel;
    v.texasExtensionModel = texasExtensionModel;
    v.sprites = sprites;
    // The callback captures this mediator, so the handle is kept for onRemove to detach it.
    outlet_ = v.MainActionView.add(
        [this](const std::string& action, const std::any& data) { MainActionView(action, data); });
    v.Init();
    listenToRoom();
    // Dispatched last: an answer that arrives at once already finds the view initialised and the
    // listeners in place.
    dispatcher().dispatch(ioc::keyOf(Op::Status));
}

void MobileTexasMainMediator::onRemove() {
    // Without this the view could still call into a mediator that has been removed.
    view().MainActionView.remove(outlet_);
}

// Most events map straight to one view call. The longer handlers look up their seat when the event
// arrives instead of keeping a pointer, and ignore positions that have no seat.
void MobileTexasMainMediator::listenToRoom() {
    using E = TexasHoldemViewEvent;
    using P = TexasHoldemParam;
    auto& v = view();
    auto& d = dispatcher();
    listen(d, E::Response_TexasHoldemStatus, [&v] { v.ResponseTexasStatus(); });
    listen(d, E::Event_Start_Game, [&v] { v.EventStartGame(); });
    listen(d, E::Event_Flip_Card, [&v] { v.EventFlipCard(); });
    listen(d, E::Event_Calculating, [&v] { v.EventCalculating(); });
    listen(d, E::Event_Update_Min_Bet, [&v] { v.EventUpdateMinBet(); });
    listen(d, E::Event_Step_Info, [&v] { v.EventStepInfo(); });
    listen(d, E::Event_Game_Info, [this, &v] {
        v.EventGameInfo();
        const auto state = tableModel->TableState();
        // The credit check waits for states 0, 1 and 7; in state 3, for example, a player short of
        // money is neither prompted nor stood up. The view is updated before the check, which may
        // open a dialog or cover the screen.
        if (state == 7 || state == 0 || state == 1) {
            buyInCheck();
        }
    });
    listen(d, E::View_Me_UpdateBalance,
           [&v](const std::int64_t& value) { v.UpdateBalance(value); });
    listen(d, E::View_Me_ShowButtonAction, [&v](const ShowButtonActionData& data) {
        if (v.GroupBtnAction) {
            v.GroupBtnAction->setActive(true);
        }
        if (auto* check = v.BtnCheck.get()) {
            check->gameObject().setActive(data.isShowBtnCheck);
            if (auto* t = check->gameObject().getComponentInChildren<ui::Text>(true)) {
                t->setText(data.CheckText);
            }
        }
        if (auto* raise = v.BtnRaise.get()) {
            if (auto* t = raise->gameObject().getComponentInChildren<ui::Text>(true)) {
                t->setText(data.RaiseText);
            }
        }
    });
    listen(d, E::View_Me_HideButtonAction, [&v] {
        if (v.GroupBtnAction) {
            v.GroupBtnAction->setActive(false);
        }
    });
    listen(d, E::View_Me_ShowToggleAuto, [&v] { v.ShowToggleAuto(); });
    listen(d, E::View_Me_HideToggleAuto, [&v] { v.HideToggleAuto(); });
    listen(d, E::View_Me_MoneyOnTable,
           [&v](const std::int64_t& value) { v.UpdateMoneyOnTable(value); });
    listen(d, E::Response_Bet_Error, [&v] { v.FakeActionError(); });
    listen(d, E::View_ShowPlayer, [this, &v](const PlayerModelPtr& p) {
        // A null player or one without a seat on this screen is dropped here.
        auto* s = p ? seatOf(v, p->PosOnClient()) : nullptr;
        if (s == nullptr) {
            return;
        }
        s->ShowAvatar(p->AvatarKey(), p->GenderKey());
        s->ShowInfo(p->Username(), p->Credit());
        const auto state = tableModel->TableState();
        // In states 0, 1, 6 and 7 the avatar and credit are refreshed but the seat's hand state is
        // left untouched. In the others, a player who is not in the game is passed on as -1
        // instead of a status.
        if (state != 0 && state != 1 && state != 6 && state != 7) {
            s->UpdateStateWhenOnGame(p->IsOnGame() ? p->StatusPlayer() : -1);
        }
    });
    listen(d, E::View_Player_EndTimeTurn, [&v](const std::int32_t& pos) { v.EndTimeTurn(pos); });
    listen(d, E::View_Player_SetAction, [&v](const PlayerActionNameData& data) {
        v.SetPlayerAction(data.Position, data.Action);
        // Action 1 also takes the player's cards off the seat, both the small and the large ones;
        // other actions just set the label.
        if (data.Action == 1) {
            v.ReturnMiniCard(data.Position);
            v.HideBigCard(data.Position);
        }
    });
    listen(d, E::View_AllPlayer_ResetAction, [&v] { v.ResetActionAllPlayer(); });
    listen(d, E::View_AllPlayer_StandUp, [&v] { v.AllStandUp(); });
    listen(d, E::View_AllPlayer_Roll, [&v](const std::int32_t& pos) { v.RollPosition(pos); });
    listen(d, E::View_Player_SitDown, [&v](const std::string& key) { v.PlayerSitDown(key); });
    listen(d, E::View_Player_StandUp, [&v](const std::string& key) { v.PlayerStandUp(key); });
    listen(d, E::Response_SitDown, [&v] { v.CoverAll(false); });
    listen(d, common::RoomEvent::HIDE_BUYIN, [this] { standUpCheck(); });
    listen(d, E::View_Player_UpdateMoney, [this, &v](const UpdateMoneyData& money) {
        if (auto* s = seatOf(v, money.Position)) {
            s->UpdatePlayerMoney(money.Money);
        }
        // Separate from the seat lookup, so the own balance and plus button are updated even if
        // the seat is not found.
        if (money.IsMe) {
            v.UpdateBalance(money.Money);
            v.UpdateButtonPlus();
            if (soundModel) {
                soundModel->Play("buyin", false, 0);
            }
        }
    });
    listen(d, E::View_Card_Center_NoEffect,
           [&v](const std::vector<std::int32_t>& cards) { v.ShowAllCenterCard(cards, false); });
    listen(d, E::View_Card_Center_123,
           [&v](const std::vector<std::int32_t>& cards) { v.OpenThreeCard(cards); });
    listen(d, E::View_Card_Center_4, [&v](const std::int32_t& id) { v.OpenCardFourth(id); });
    listen(d, E::View_Card_Center_5, [&v](const std::int32_t& id) { v.OpenCardFifth(id); });
    listen(d, E::View_Card_Big, [&v](const BigCardData& data) {
        auto* s = seatOf(v, data.Position);
        if (s == nullptr) {
            return;
        }
        s->ShowBigCard(data.Cards[0], data.Cards[1]);
        s->HideMiniCard();
        // Both cards are registered under their ids, limited by how many card views the seat
        // really has.
        for (std::size_t i = 0; i < 2 && i < s->BigCard.size(); ++i) {
            v.AddCardToDict(data.Cards[i], s->BigCard[i].get());
        }
    });
    listen(d, E::View_Card_Win, [&v](const WinCardData& data) { v.ShowWinCard(data.Cards); });
    listen(d, E::View_Card_Mini, [&v](const std::int32_t& pos) {
        if (auto* s = seatOf(v, pos)) {
            s->ShowMiniCard();
        }
    });
    listen(d, E::View_Card_RankCard, [&v](const std::int32_t& rank) { v.ShowRankCard(rank); });
    listen(d, E::View_Player_SetRole, [&v](const TexasHoldemParamMap& roles) {
        // Yields nothing for an absent key or a value that is not an int32. Each role is then
        // handled by itself, so a map with just the dealer leaves both blinds unchanged.
        const auto seatFor = [&roles](std::string_view key) -> std::optional<std::int32_t> {
            const auto it = roles.find(key);
            const auto* pos =
                it == roles.end() ? nullptr : std::any_cast<std::int32_t>(&it->second);
            return pos ? std::optional<std::int32_t>(*pos) : std::nullopt;
        };
        if (const auto pos = seatFor(P::DealerIndex)) {
            v.SetRoleDealer(*pos);
        }
        if (const auto pos = seatFor(P::BigBlindIndex)) {
            v.SetRoleBigBlind(*pos);
        }
        if (const auto pos = seatFor(P::SmallBlindIndex)) {
            v.SetRoleSmallBlind(*pos);
        }
    });
    listen(d, E::View_ShowStartButton, [&v] { v.ShowBtnStartGame(); });
    listen(d, E::View_HideStartButton, [&v] { v.HideBtnStartGame(); });
    listen(d, E::View_Clear_Card, [&v] { v.ClearCardOnTable(); });
    listen(d, E::View_Reset_Player, [&v] {
        v.ResetRole();
        v.ResetPlayer();
    });
    listen(d, E::View_Me_Show_Cover_Bottom, [&v](const bool& on) { v.ShowCoverBottom(on); });
    listen(d, common::RoomChatEvent::RECEIVE_CHAT, [](const protocol::ChatItem&) {});
    listen(d, TexasHoldemShieldHandler::SHIELD_SUCCESS,
           [&v](const protocol::texas::ShieldItem& item) { v.ShieldSuccess(item); });
    listen(d, common::RoomUserListModel::ROOM_USER_UPDATE,
           [this, &v](const protocol::UserItem& item) {
               // The update may concern any user of the room; those the player model does not know
               // are ignored.
               const auto player = managerPlayerModel->GetPlayer(item.UserKey.value_or(""));
               if (!player) {
                   return;
               }
               // Parts missing from the update keep their old value in the model. The view is
               // redrawn from the merged player rather than from the item.
               if (item.AvatarItem) {
                   player->AvatarKey(item.AvatarItem->AvatarUrl.value_or(""));
               }
               if (item.GenderTypeItem) {
                   player->GenderKey(item.GenderTypeItem->Slug.value_or(""));
               }
               v.UpdateProfile(*player);
           });
}

// Null when there is no user model, no user item or key, or no such player at the table. The money
// checks and the plus button then do nothing.
PlayerModelPtr MobileTexasMainMediator::own() const {
    const auto item = mainUserModel ? mainUserModel->UserItem() : nullptr;
    return item && item->UserKey ? managerPlayerModel->GetPlayer(*item->UserKey) : nullptr;
}

// Standing up uses the same operation as sitting down, with the info left at its defaults where
// seatTap fills in IsSitDown and Index. The cover blocks the view until Response_SitDown lifts it.
void MobileTexasMainMediator::standUp() {
    view().CoverAll(true);
    protocol::texas::TexasSitDown stand;
    stand.sisDownInfo = protocol::texas::SitDownInfo{};
    dispatcher().dispatch(ioc::keyOf(Op::Sit), stand);
}

// A tap on a taken seat opens a profile; a tap on a free one asks to sit. The second path ends
// early if the user already has a seat or the wait after standing up is still running.
void MobileTexasMainMediator::seatTap(std::int32_t pos) {
    const auto player = managerPlayerModel->GetPlayerByPos(pos);
    if (player) {
        if (player == own()) {
            // The own profile is requested with an empty key, so no entry in the room's user list
            // is needed.
            dispatcher().dispatch(common::UserEvent::SHOW_USER_INFO_BY_KEY,
                                  std::optional<std::string>());
            return;
        }
        const protocol::UserItem* listed =
            roomUserListModel ? roomUserListModel->GetUserItem(player->UserKey()) : nullptr;
        if (listed == nullptr) {
            dispatcher().dispatch(common::MessageEvent::QUICK_MESSAGE,
                                  std::string(kPlayerNotFound));
            return;
        }
        // A copy, so that filling in the game data below does not change the entry in the room's
        // list.
        protocol::UserItem user = *listed;
        if (!user.GameUserItem) {
            protocol::GameUserItem game;
            // A user without game data gets the current room as the only one, or an empty list if
            // there is no room item.
            game.Rooms = std::vector<protocol::RoomItem>{};
            if (roomItem) {
                game.Rooms->push_back(*roomItem);
            }
            user.GameUserItem = std::move(game);
        }
        dispatcher().dispatch(common::UserEvent::SHOW_USER_INFO, user);
        return;
    }
    if (managerPlayerModel->MeOnSit()) {
        return;
    }
    if (const auto left = view().timeCoolDownUnsit; left != 0) {
        std::string text = kWaitToSit;
        // The text must contain {0}: the result of find goes into replace unchecked, and a missing
        // mark would throw. With 5 left, the mark becomes 5.
        text.replace(text.find("{0}"), 3, std::to_string(left));
        dispatcher().dispatch(common::MessageEvent::QUICK_MESSAGE, text);
        return;
    }
    // The buy-in request goes out before the sit request; keep the two in this order.
    dispatcher().dispatch(ioc::keyOf(protocol::RoomOperationCode::RoomBuyInRequest));
    protocol::texas::TexasSitDown sit;
    protocol::texas::SitDownInfo info;
    info.IsSitDown = true;
    // The tapped position is relative to this screen, so it has to be translated before the server
    // sees it.
    info.Index = managerPlayerModel->GetPosOnServer(pos);
    sit.sisDownInfo = info;
    dispatcher().dispatch(ioc::keyOf(Op::Sit), sit);
    view().CoverAll(true);
}

// Runs when the buy-in dialog hides. With a big blind of 200, a credit of 150 gives up the seat,
// while exactly 200 keeps it.
void MobileTexasMainMediator::standUpCheck() {
    const auto me = own();
    if (me && me->Credit() < tableModel->BigBlindValue()) {
        standUp();
    }
}

// Deals with a seated player who cannot cover the big blind: offer a buy-in if credit and bank
// coins together reach the room's minimum, otherwise explain and stand up. With a blind of 200, a
// minimum of 1000 and a credit of 150, 900 coins open the dialog (1050), but 800 cost the seat
// (950).
void MobileTexasMainMediator::buyInCheck() {
    const auto me = own();
    if (!me || me->Credit() >= tableModel->BigBlindValue()) {
        return;
    }
    // A missing bank counts as no coins and a missing room item as no minimum, so without a room
    // item a credit of zero or more is enough for the dialog.
    const std::int64_t coins = bankModel && bankModel->BankItem() ? bankModel->BankItem()->Coin : 0;
    const std::int64_t minimum = roomItem ? roomItem->WithdrawMin : 0;
    // The buy-in dialog accepts exactly the minimum, so equality opens it too.
    if (me->Credit() + coins >= minimum) {
        dispatcher().dispatch(common::RoomEvent::SHOW_BUYIN,
                              std::optional<std::int64_t>(me->Credit()));
        // The seat is kept while the dialog is open; standUpCheck decides again once it hides.
        return;
    }
    common::MessageItem message;
    message.Message = kMinimumRequirement;
    // As with the waiting text, {0} must be present in kMinimumRequirement for replace to work.
    message.Message.replace(message.Message.find("{0}"), 3,
                            common::MoneyHelper::ConvertMoneyWithComma(minimum));
    dispatcher().dispatch(common::MessageEvent::MESSAGE, message);
    standUp();
}

// Built afresh from the table model on each call, so a quick bet follows the limits of the moment
// rather than those from when the buttons appeared.
RaiseLimits MobileTexasMainMediator::limits() const {
    return RaiseLimits::Of(*tableModel);
}

// The value is read back from the model, so the slider shows what the model holds and not merely
// what was asked for.
void MobileTexasMainMediator::setRaiseValue(std::int64_t value) {
    tableModel->RaiseSliderCurrentValue(value);
    view().SetupRaiseSlider(tableModel->RaiseSliderCurrentValue());
}

void MobileTexasMainMediator::MainActionView(const std::string& action, const std::any& data) {
    using Handler = std::function<void(MobileTexasMainMediator&, const std::any&)>;
    // Built on the first call and shared by all mediators of this class. That is why the handlers
    // take the mediator as a parameter; a captured this would tie the table to the first instance.
    static const std::map<std::string, Handler, std::less<>> kActions{
        {V::ONCLICK_FOLD, [](auto& m, const std::any& d) { m.sendBet(d); }},
        {V::ONCLICK_CHECK, [](auto& m, const std::any& d) { m.sendBet(d); }},
        {V::ONCLICK_RAISE, [](auto& m, const std::any& d) { m.sendBet(d); }},
        {V::ONCLICK_STARTGAME,
         [](auto& m, const std::any&) { m.dispatcher().dispatch(ioc::keyOf(Op::StartGame)); }},
        {V::ONCLICK_STANDUP, [](auto& m, const std::any&) { m.standUp(); }},
        {V::ONCLICK_PLAYER,
         [](auto& m, const std::any& d) {
             // A payload of another type is dropped without a message, here and in the other
             // handlers that read a value.
             if (const auto* pos = dataOf<std::int32_t>(d)) {
                 m.seatTap(*pos);
             }
         }},
        {V::ONCLICK_BIG_CARD,
         [](auto& m, const std::any&) {
             m.dispatcher().dispatch(common::PrefabEvent::ADD,
                                     std::string(common::GameViewModel::TexasShieldPrefab));
         }},
        {V::ONCLICK_SMALL_CARD,
         [](auto& m, const std::any&) {
             m.dispatcher().dispatch(common::PrefabEvent::ADD,
                                     std::string(common::GameViewModel::TexasEyePrefab));
         }},
        {V::ONCLICK_CLOSE_ROOM,
         [](auto& m, const std::any&) {
             m.dispatcher().dispatch(common::QRContextEvent::DESTROY, std::optional<std::string>());
         }},
        {"quick_message",
         [](auto& m, const std::any& d) {
             if (const auto* text = dataOf<std::string>(d)) {
                 m.dispatcher().dispatch(common::MessageEvent::QUICK_MESSAGE, *text);
             }
         }},
        {V::ONCLICK_PlUS,
         [](auto& m, const std::any&) {
             // Needs a seated player, as the dialog is opened with the current credit.
             if (const auto own = m.own()) {
                 m.dispatcher().dispatch(common::RoomEvent::SHOW_BUYIN,
                                         std::optional<std::int64_t>(own->Credit()));
             }
         }},
        {V::ERROR_MESSAGE,
         [](auto& m, const std::any& d) {
             if (const auto* text = dataOf<std::string>(d)) {
                 m.dispatcher().dispatch(common::MessageEvent::QUICK_MESSAGE, *text);
             }
         }},
        {V::OnValueChange_RaiseSlider,
         [](auto& m, const std::any& d) {
             if (const auto* value = dataOf<std::int64_t>(d)) {
                 // Stores the value without calling setRaiseValue, which would set up the slider
                 // again in the middle of its own change.
                 m.tableModel->RaiseSliderCurrentValue(*value);
             }
         }},
        // Every quick bet is held between the least raise and the stack.
        {V::ONCLICK_MIN, [](auto& m, const std::any&) { m.setRaiseValue(m.limits().least); }},
        {V::ONCLICK_12,
         [](auto& m, const std::any&) {
             // Clamping matters with small pots: if half the pot is 500 and the least raise 600,
             // the slider goes to 600.
             m.setRaiseValue(m.limits().clamp(V::PotQuarters(m.view().PotSum(), 2)));
         }},
        {V::ONCLICK_34,
         [](auto& m, const std::any&) {
             m.setRaiseValue(m.limits().clamp(V::PotQuarters(m.view().PotSum(), 3)));
         }},
        {V::ONCLICK_POT,
         [](auto& m, const std::any&) { m.setRaiseValue(m.limits().clamp(m.view().PotSum())); }},
        {V::ONCLICK_MAX, [](auto& m, const std::any&) { m.setRaiseValue(m.limits().most); }},
        {V::OnValueChange_CheckFold, [](auto& m, const std::any& d) { m.storeAuto(d); }},
        {V::OnValueChange_CallAny, [](auto& m, const std::any& d) { m.storeAuto(d); }},
    };
    // Names without an entry are ignored, so a new view action has no effect until it is added to
    // the map.
    if (const auto it = kActions.find(action); it != kActions.end()) {
        it->second(*this, data);
    }
}

// Fold, check and raise all end here, because the request built by the view already says which it
// is. A wrong payload is logged, as the tap would otherwise vanish without a trace.
void MobileTexasMainMediator::sendBet(const std::any& data) {
    if (const auto* bet = dataOf<protocol::texas::TexasBetRequest>(data)) {
        dispatcher().dispatch(ioc::keyOf(Op::Bet), *bet);
    } else {
        log::warning("MobileTexasMainMediator:: a bet without a TexasBetRequest");
    }
}

// Both automatic toggles write the same field, so the latest change replaces the earlier one.
void MobileTexasMainMediator::storeAuto(const std::any& data) {
    if (const auto* value = dataOf<std::int32_t>(data)) {
        tableModel->AutoState(*value);
    }
}

}  // namespace quorva::games::texas
