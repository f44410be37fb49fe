/*
 * Links the Texas table view with incoming events and with the player's own actions. For events,
 * subscribe adds one listener per table row, and the row's handler checks the payload before it
 * calls the view, in some cases after reading a model. For actions, onAction finds a handler by
 * name, which changes the table model or dispatches an operation such as a bet or a sit-down. The
 * layout chooses which extra rows join the shared ones. A payload of the wrong type is logged, and
 * as a rule the view then stays as it was.
 */
#include "games/texas/layouts/desktop/TexasTableMediation.h"

#include <array>
#include <map>
#include <optional>
#include <vector>

#include "games/texas/models/RaiseLimits.h"
#include "games/texas/views/TexasHoldemParam.h"
#include "games/texas/views/TexasHoldemViewEvent.h"
#include "games/texas/views/records/PlayerTimeTurnData.h"
#include "games/texas/views/records/SitDownViewData.h"
#include "platform/engine/GameObject.h"
#include "platform/ioc/EventKey.h"
#include "platform/log/Log.h"
#include "protocol/shared/ServerCodes.h"
#include "protocol/texas/TexasCodes.h"
#include "protocol/texas/TexasSeatItems.h"
#include "protocol/texas/TexasTableItems.h"

namespace quorva::games::texas {
namespace {

using E = TexasHoldemViewEvent;
using P = TexasHoldemParam;
using V = DefaultTexasHoldemMainView;
using M = TexasTableMediation;
using Op = protocol::texas::TexasOperationCode;

// The payload as a T, or none (logged with the event's name).
template <class T>
const T* payload(const std::any& data, std::string_view event) {
    // The pointer form of any_cast gives null instead of throwing. The type must match exactly: a
    // std::int32_t is not read as a std::int64_t, and an empty payload counts as a mismatch too.
    // The result points into data and must not be kept after the event.
    const T* value = std::any_cast<T>(&data);
    if (value == nullptr) {
        log::warning("TexasTableMediation:: \"" + std::string(event) +
                     "\" came with a payload of another type");
    }
    return value;
}

// A boxed value under key, or none (logged).
template <class T>
std::optional<T> param(const TexasHoldemParamMap& table, std::string_view key,
                       std::string_view event) {
    // A missing key and a value of another type end alike, with the same log line and no value. A
    // value that is found is copied out, so it does not depend on the map.
    const auto it = table.find(key);
    const T* value = it == table.end() ? nullptr : std::any_cast<T>(&it->second);
    if (value == nullptr) {
        log::warning("TexasTableMediation:: \"" + std::string(event) + "\" lacks \"" +
                     std::string(key) + "\"");
        return std::nullopt;
    }
    return *value;
}

// An empty payload reads as nothing; any other data is checked as T.
template <class T>
const T* optionalPayload(const std::any& data, std::string_view event) {
    // Meant for events that may come without data: an empty payload gives null with no log line,
    // while a wrong type is still logged.
    return data.has_value() ? payload<T>(data, event) : nullptr;
}

void showObject(const engine::Ref<engine::GameObject>& object, bool on) {
    if (auto* o = object.get()) {
        o->setActive(on);
    }
}

void setButtonText(const engine::Ref<ui::Button>& button, const std::string& text) {
    if (auto* b = button.get()) {
        // A button without a text child is left as it is.
        if (auto* label = b->gameObject().getComponentInChildren<ui::Text>(true)) {
            label->setText(text);
        }
    }
}

// The handler is a plain function pointer, which both named functions and lambdas without captures
// convert to. The mediation object is therefore passed in on each call. The event name is only a
// view, so the text behind it must outlive the row.
struct Row {
    std::string_view event;
    void (*apply)(M&, std::string_view, const std::any&);
};

// Rows 1 to 7: the desktop table's game flow.
const std::array<Row, 7> kFlowRows{{
    {E::Response_TexasHoldemStatus.key().name(),
     [](M& m, auto, const auto&) { m.view.ResponseTexasStatus(); }},
    {E::Event_Start_Game.key().name(), [](M& m, auto, const auto&) { m.view.EventStartGame(); }},
    {E::Event_Flip_Card.key().name(), [](M& m, auto, const auto&) { m.view.EventFlipCard(); }},
    {E::Event_Calculating.key().name(), [](M& m, auto, const auto&) { m.view.EventCalculating(); }},
    {E::Event_Update_Min_Bet.key().name(),
     [](M& m, auto, const auto&) { m.view.EventUpdateMinBet(); }},
    {E::Event_Step_Info.key().name(), [](M& m, auto, const auto&) { m.view.EventStepInfo(); }},
    {E::Event_Game_Info.key().name(), [](M& m, auto, const auto&) { m.view.EventGameInfo(); }},
}};

// Redraws a whole seat from the player's model. An empty player pointer or a position without a
// seat changes nothing.
void showPlayer(M& m, std::string_view event, const std::any& data) {
    const auto* player = payload<PlayerModelPtr>(data, event);
    if (player == nullptr || !*player) {
        return;
    }
    const auto& p = **player;
    auto* s = m.view.seat(p.PosOnClient());
    if (s == nullptr) {
        return;
    }
    // ShowInfo has to come before the state update, which falls back on the PlayerName stored
    // there.
    s->ShowAvatar(p.AvatarKey());
    s->ShowInfo(p.Username(), p.Credit());
    const auto state = m.tableModel->TableState();
    // States 0, 1, 6 and 7 are waiting, ready, showdown and calculating, when the seat keeps the
    // plain name just written. In the betting rounds, 2 to 5, a player in the hand gets the look
    // of the last status, while one who is not gets -1. In state 3 (Flop), for example, a player
    // with status 3 is labelled Raise and shows mini cards.
    if (state != 0 && state != 1 && state != 6 && state != 7) {
        s->UpdateStateWhenOnGame(p.IsOnGame() ? p.StatusPlayer() : -1);
    }
}

// Takes two kinds of payload: a user key, whose seat is looked up in the player model, or a
// SitDownViewData that carries all the values itself. The key is tried with a bare any_cast so
// that the second kind is not logged as a mismatch. Only a payload that is neither gets a log
// line.
void playerSitDown(M& m, std::string_view event, const std::any& data) {
    if (const auto* key = std::any_cast<std::string>(&data)) {
        const auto player = m.managerPlayerModel->GetPlayer(*key);
        if (!player) {
            log::warning("TexasTableMediation:: no seat of \"" + log::maskedKey(*key) +
                         "\" to sit down");
            return;
        }
        m.view.PlayerSitDown(player->Username(), player->AvatarKey(), player->PosOnClient());
        // A key carries no IsMe flag, so it is compared with the user's own key.
        if (m.isOwn(*key)) {
            m.view.ShowBtnStandUp();
        }
        return;
    }
    if (const auto* record = payload<SitDownViewData>(data, event)) {
        m.view.PlayerSitDown(record->UserName, record->AvatarKey, record->Position);
        if (record->IsMe) {
            m.view.ShowBtnStandUp();
        }
    }
}

// Takes a user key or a parameter map, tried in that order for the same reason as in
// playerSitDown.
void playerStandUp(M& m, std::string_view event, const std::any& data) {
    if (const auto* key = std::any_cast<std::string>(&data)) {
        // The key gives no position, so the player must still be in the model when this event
        // arrives. If the player was removed earlier, the seat cannot be found and is not cleared
        // here.
        const auto player = m.managerPlayerModel->GetPlayer(*key);
        if (!player) {
            log::warning("TexasTableMediation:: no seat of \"" + log::maskedKey(*key) +
                         "\" to stand up");
            return;
        }
        m.view.PlayerStandUp(player->PosOnClient());
        if (m.isOwn(*key)) {
            m.view.MeStandUp();
        }
        return;
    }
    if (const auto* table = payload<TexasHoldemParamMap>(data, event)) {
        const auto pos = param<std::int32_t>(*table, P::PosOnServer, event);
        if (!pos) {
            return;
        }
        m.view.PlayerStandUp(*pos);
        // A missing IsMe is logged by param and then counts as false, so the user's own stand-up
        // steps do not run.
        if (param<bool>(*table, P::IsMe, event).value_or(false)) {
            m.view.MeStandUp();
        }
    }
}

void showBigCard(M& m, std::string_view event, const std::any& data) {
    const auto* big = payload<BigCardData>(data, event);
    // A wrong payload and an unknown position both end as a null seat, so one test covers them.
    auto* s = big != nullptr ? m.view.seat(big->Position) : nullptr;
    if (s == nullptr) {
        return;
    }
    s->ShowBigCard(big->Cards[0], big->Cards[1]);
    // The mini cards give way once the big ones have been requested, so a seat does not show both.
    s->HideMiniCard();
    // The loop ends at two cards or at the seat's own count, whichever is less, so a seat without
    // big cards adds nothing.
    for (std::size_t i = 0; i < 2 && i < s->BigCard.size(); ++i) {
        m.view.AddCardToDict(big->Cards[i], s->BigCard[i].get());
    }
}

void setRoles(M& m, std::string_view event, const std::any& data) {
    const auto* roles = payload<TexasHoldemParamMap>(data, event);
    if (roles == nullptr) {
        return;
    }
    // The three values are read before they are tested, so the log names each one that is missing.
    const auto dealer = param<std::int32_t>(*roles, P::DealerIndex, event);
    const auto big = param<std::int32_t>(*roles, P::BigBlindIndex, event);
    const auto small = param<std::int32_t>(*roles, P::SmallBlindIndex, event);
    // Roles are set all together or not at all, which avoids a new dealer beside old blinds.
    if (dealer && big && small) {
        m.view.SetRoleDealer(*dealer);
        m.view.SetRoleBigBlind(*big);
        m.view.SetRoleSmallBlind(*small);
    }
}

// Takes the cards off the table: each seat's mini and big cards, then the center cards, the
// CardOnTable record and the rank picture. Empty seat references in the list are skipped. Names,
// money and role badges are not touched here.
void clearCards(M& m, std::string_view, const std::any&) {
    for (const auto& s : m.view.ListPlayerObj) {
        if (s) {
            s->HideMiniCard();
            s->HideBigCard();
        }
    }
    m.view.HideAllCenterCard();
    m.view.CardOnTable.clear();
    m.view.ShowRankCard(-1);
}

// Rows 8 to 37, shared by both layouts.
const std::array<Row, 30> kTableRows{{
    {E::View_Me_UpdateBalance.key().name(),
     [](M& m, auto e, const auto& d) {
         if (const auto* money = payload<std::int64_t>(d, e)) {
             m.view.UpdateBalance(*money);
         }
     }},
    {E::View_Me_ShowButtonAction.key().name(),
     [](M& m, auto e, const auto& d) {
         const auto* data = payload<ShowButtonActionData>(d, e);
         if (data == nullptr) {
             return;
         }
         // The group is shown first, then the check button inside it is switched on or off by the
         // data. Its text is set in both cases.
         showObject(m.view.GroupBtnAction, true);
         if (auto* check = m.view.BtnCheck.get()) {
             check->gameObject().setActive(data->isShowBtnCheck);
         }
         setButtonText(m.view.BtnCheck, data->CheckText);
         setButtonText(m.view.BtnRaise, data->RaiseText);
     }},
    {E::View_Me_HideButtonAction.key().name(),
     [](M& m, auto, const auto&) { showObject(m.view.GroupBtnAction, false); }},
    {E::View_Me_ShowToggleAuto.key().name(),
     [](M& m, auto, const auto&) { m.view.ShowToggleAuto(); }},
    {E::View_Me_HideToggleAuto.key().name(),
     [](M& m, auto, const auto&) { m.view.HideToggleAuto(); }},
    {E::View_Me_MoneyOnTable.key().name(),
     [](M& m, auto e, const auto& d) {
         if (const auto* money = payload<std::int64_t>(d, e)) {
             m.view.UpdateMoneyOnTable(*money);
         }
     }},
    {E::View_ShowPlayer.key().name(), &showPlayer},
    {E::View_Player_EndTimeTurn.key().name(),
     [](M& m, auto e, const auto& d) {
         if (const auto* pos = payload<std::int32_t>(d, e)) {
             m.view.EndTimeTurn(*pos);
         }
     }},
    {E::View_Player_SetAction.key().name(),
     [](M& m, auto e, const auto& d) {
         const auto* data = payload<PlayerActionNameData>(d, e);
         if (data == nullptr) {
             return;
         }
         m.view.SetPlayerAction(data->Position, data->Action);
         // A fold also returns the seat's mini cards and hides its big ones. Other actions change
         // the label and leave these two steps out.
         if (data->Action == static_cast<std::int32_t>(protocol::texas::KeyStatusPlayer::Fold)) {
             m.view.ReturnMiniCard(data->Position);
             m.view.HideBigCard(data->Position);
         }
     }},
    {E::View_AllPlayer_ResetAction.key().name(),
     [](M& m, auto, const auto&) { m.view.ResetActionAllPlayer(); }},
    {E::View_AllPlayer_StandUp.key().name(), [](M& m, auto, const auto&) { m.view.AllStandUp(); }},
    {E::View_AllPlayer_Roll.key().name(),
     [](M& m, auto e, const auto& d) {
         if (const auto* pos = payload<std::int32_t>(d, e)) {
             m.view.RollPosition(*pos);
         }
     }},
    {E::View_Raise_Update.key().name(),
     [](M& m, auto e, const auto& d) {
         const auto* table = payload<TexasHoldemParamMap>(d, e);
         if (table == nullptr) {
             return;
         }
         const auto min = param<std::int64_t>(*table, P::RaiseMinValue, e);
         const auto max = param<std::int64_t>(*table, P::RaiseMaxValue, e);
         // Both limits must be present. If one is missing, the slider keeps its old range.
         if (min && max) {
             m.view.UpdateRaiseSlider(*min, *max);
         }
     }},
    {E::View_Player_SitDown.key().name(), &playerSitDown},
    {E::View_Player_StandUp.key().name(), &playerStandUp},
    {E::View_Player_UpdateMoney.key().name(),
     [](M& m, auto e, const auto& d) {
         const auto* money = payload<UpdateMoneyData>(d, e);
         if (money == nullptr) {
             return;
         }
         // Seat and balance are updated separately, so the user's own balance changes even when
         // the position has no seat.
         if (auto* s = m.view.seat(money->Position)) {
             s->UpdatePlayerMoney(money->Money);
         }
         if (money->IsMe) {
             m.view.UpdateBalance(money->Money);
         }
     }},
    {E::View_Card_Center_NoEffect.key().name(),
     [](M& m, auto e, const auto& d) {
         // An event without data is a normal case here and leaves the center cards as they are.
         if (const auto* cards = optionalPayload<std::vector<std::int32_t>>(d, e)) {
             m.view.ShowCenterCard_NoEffect(*cards);
         }
     }},
    {E::View_Card_Center_123.key().name(),
     [](M& m, auto e, const auto& d) {
         if (const auto* cards = optionalPayload<std::vector<std::int32_t>>(d, e)) {
             m.view.OpenThreeCard(*cards);
         }
     }},
    {E::View_Card_Center_4.key().name(),
     [](M& m, auto e, const auto& d) {
         if (const auto* id = payload<std::int32_t>(d, e)) {
             m.view.OpenCardFourth(*id);
         }
     }},
    {E::View_Card_Center_5.key().name(),
     [](M& m, auto e, const auto& d) {
         if (const auto* id = payload<std::int32_t>(d, e)) {
             m.view.OpenCardFifth(*id);
         }
     }},
    {E::View_Card_Big.key().name(), &showBigCard},
    {E::View_Card_Deal.key().name(),
     [](M& m, auto e, const auto& d) {
         if (const auto* deal = payload<DealCardData>(d, e)) {
             m.view.DealCard(deal->StartDealCardIndex, deal->ListPlaying);
         }
     }},
    {E::View_Card_Win.key().name(),
     [](M& m, auto e, const auto& d) {
         if (const auto* win = payload<WinCardData>(d, e)) {
             m.view.ShowWinCard(win->Cards);
         }
     }},
    {E::View_Card_Mini.key().name(),
     [](M& m, auto e, const auto& d) {
         const auto* pos = payload<std::int32_t>(d, e);
         // The test for null comes before the position is read, so a wrong payload never reaches
         // the seat lookup.
         if (auto* s = pos != nullptr ? m.view.seat(*pos) : nullptr) {
             s->ShowMiniCard();
         }
     }},
    {E::View_Card_RankCard.key().name(),
     [](M& m, auto e, const auto& d) {
         if (const auto* rank = payload<std::int32_t>(d, e)) {
             m.view.ShowRankCard(*rank);
         }
     }},
    {E::View_Player_SetRole.key().name(), &setRoles},
    {E::View_ShowStartButton.key().name(),
     [](M& m, auto, const auto&) { m.view.ShowBtnStartGame(); }},
    {E::View_HideStartButton.key().name(),
     [](M& m, auto, const auto&) { m.view.HideBtnStartGame(); }},
    {E::View_Clear_Card.key().name(), &clearCards},
    {E::View_Reset_Player.key().name(),
     [](M& m, auto, const auto&) {
         m.view.ResetRole();
         m.view.ResetPlayer();
     }},
}};

struct StateText {
    std::int32_t state;
    const char* text;
};

constexpr std::array<StateText, 8> kStateTexts{{
    {0, "Waitting for new player"},
    {1, "Ready to start game"},
    {2, "Pre-Flop"},
    {3, "Flop"},
    {4, "Turn"},
    {5, "River"},
    {6, "ShowDown"},
    {7, "Calculate"},
}};

}  // namespace

// The result is a string literal, so the caller neither frees nor copies it. An unlisted state,
// such as 8, gives an empty text and not null, so the result can go straight to a label.
const char* TexasTableMediation::GameStateText(std::int32_t state) {
    for (const StateText& row : kStateTexts) {
        if (row.state == state) {
            return row.text;
        }
    }
    return "";
}

// The user model, its item and the key inside the item can each be absent. Each of these cases
// gives an empty text, which isOwn reads as an unknown user.
std::string TexasTableMediation::ownKey() const {
    const auto item = userModel ? userModel->UserItem() : nullptr;
    return item && item->UserKey ? *item->UserKey : std::string();
}

bool TexasTableMediation::isOwn(const std::string& key) const {
    const std::string own = ownKey();
    // Without the test for an empty own key, a player with an empty key would count as the user
    // whenever the user is not known.
    return !own.empty() && key == own;
}

// Passes one listener for each row to listen. The listeners hold a bare pointer to this object, so
// it must live as long as they can be called.
void TexasTableMediation::subscribe(const Subscribe& listen) {
    const auto add = [this, &listen](const Row& row) {
        // The function pointer and the name are copied out of the row, because the row for the
        // game state below is a temporary that is gone before its event comes. The listen
        // reference is used only during this call and is not kept.
        listen(row.event, [this, apply = row.apply, event = row.event](const ioc::Event& e) {
            apply(*this, event, e.data());
        });
    };
    // The desktop layout forwards its seven flow events to the view without their data. The other
    // layout gets a single row that writes the game state straight into the label.
    if (layout == Layout::Desktop) {
        for (const Row& row : kFlowRows) {
            add(row);
        }
    } else {
        add({E::View_GameState.key().name(), [](M& m, std::string_view e, const std::any& d) {
                 const auto* state = payload<std::int32_t>(d, e);
                 if (auto* label = m.view.TxtGameState.get()) {
                     // Here a wrong payload clears the label, where most handlers leave the view
                     // alone.
                     label->setText(state != nullptr ? GameStateText(*state) : "");
                 }
             }});
    }
    for (const Row& row : kTableRows) {
        add(row);
    }
}

// No row leads here. The turn data comes in by a direct call, so the method names itself for the
// log.
void TexasTableMediation::RunTimeTurn(const std::any& data) {
    if (const auto* turn = payload<PlayerTimeTurnData>(data, "RunTimeTurn")) {
        view.RunTimeTurn(turn->Position, turn->Time);
    }
}

namespace {

using Action = void (*)(M&, const std::any&);

// Fold, check and raise all end here, so each bet leaves as the same request under the same
// operation.
void bet(M& m, std::int32_t type, std::int64_t amount) {
    protocol::texas::TexasBetRequest request;
    request.BetType = type;
    request.amount = amount;
    m.dispatcher.dispatch(ioc::keyOf(Op::Bet), request);
}

void check(M& m, const std::any&) {
    const auto& t = *m.tableModel;
    // The slider's minimum serves as the amount to call. With a minimum of 500, a balance of 300
    // goes all in with 300, while a balance of exactly 500 is sent as an ordinary bet of 500.
    const std::int64_t min = t.RaiseSliderMin();
    // All in with the whole balance when it is short of the amount to call.
    if (t.Balance() < min) {
        bet(m, protocol::texas::kBetAllIn, t.Balance());
    } else {
        bet(m, protocol::texas::kBetAmount, min);
    }
}

void raiseBet(M& m, const std::any&) {
    const auto& t = *m.tableModel;
    // A slider value below the least raise is lifted to it. With slider 100 and least 200, a
    // balance of 1000 bets 200, and a balance of 150 goes all in with 150. Here an amount equal to
    // the balance is already an all-in, unlike in check.
    const std::int64_t amount = std::max(t.RaiseSliderCurrentValue(), RaiseLimits::Of(t).least);
    // An all-in never asks for more than the balance.
    if (amount >= t.Balance()) {
        bet(m, protocol::texas::kBetAllIn, t.Balance());
    } else {
        bet(m, protocol::texas::kBetAmount, amount);
    }
}

void storeAuto(M& m, const std::any& data) {
    // Both automatic toggles write to the same AutoState, so the value that arrives last is the
    // one that stays.
    if (const auto* value = payload<std::int32_t>(data, "auto toggle")) {
        m.tableModel->AutoState(*value);
    }
}

void seatClick(M& m, const std::any& data) {
    const auto* table = payload<TexasHoldemParamMap>(data, V::ONCLICK_PLAYER);
    if (table == nullptr) {
        return;
    }
    const auto pos = param<std::int32_t>(*table, P::PosOnClient, V::ONCLICK_PLAYER);
    if (!pos) {
        return;
    }
    // The user key is searched for directly and not through param, since it may be absent without
    // a log line. A missing key or one of another type counts as an empty key.
    const auto keyAt = table->find(P::UserKey);
    const auto* keyValue =
        keyAt == table->end() ? nullptr : std::any_cast<std::string>(&keyAt->second);
    const std::string key = keyValue != nullptr ? *keyValue : std::string();
    // A key that the player model knows means the seat is taken, so the click never leads to
    // sitting down. An empty or unknown key goes on as a free seat.
    if (!key.empty() && m.managerPlayerModel->GetPlayer(key)) {
        if (!m.isOwn(key)) {
            log::info("show send gift blablabla");
        }
        return;
    }
    // A user who already sits cannot ask for a second seat.
    if (m.managerPlayerModel->MeOnSit()) {
        return;
    }
    // The buy-in request is dispatched ahead of the seat request, and the code between them checks
    // no answer.
    m.dispatcher.dispatch(ioc::keyOf(protocol::RoomOperationCode::RoomBuyInRequest));
    protocol::texas::SitDownInfo info;
    // The desktop layout sets these three texts explicitly, while the other layout leaves them as
    // the record creates them.
    if (m.layout == M::Layout::Desktop) {
        info.UserKey = "";
        info.UserName = "";
        info.AvatarKey = "";
    }
    // The click gives the position as drawn on this client, so it is converted to the server's
    // numbering before it is sent.
    info.Index = m.managerPlayerModel->GetPosOnServer(*pos);
    info.IsSitDown = true;
    protocol::texas::TexasSitDown sit;
    sit.sisDownInfo = info;
    m.dispatcher.dispatch(ioc::keyOf(Op::Sit), sit);
}

const std::map<std::string, Action, std::less<>>& actions() {
    // The map is built on the first call and shared from then on. The handlers receive the
    // mediation object as an argument and keep no state, so one map serves each instance.
    static const std::map<std::string, Action, std::less<>> kActions{
        {V::ONCLICK_FOLD, [](M& m, const std::any&) { bet(m, protocol::texas::kBetFold, 0); }},
        {V::ONCLICK_CHECK, &check},
        {V::ONCLICK_RAISE, &raiseBet},
        // Min is the least raise, not the call; Max the stack.
        {V::ONCLICK_MIN,
         [](M& m, const std::any&) {
             // The value is stored in the model first, and the view is then set from the model.
             // The slider and the amount that raiseBet reads later thus start from the same
             // number.
             m.tableModel->RaiseSliderCurrentValue(RaiseLimits::Of(*m.tableModel).least);
             m.view.SetupRaiseSlider(m.tableModel->RaiseSliderCurrentValue());
         }},
        {V::ONCLICK_MAX,
         [](M& m, const std::any&) {
             m.tableModel->RaiseSliderCurrentValue(RaiseLimits::Of(*m.tableModel).most);
             m.view.SetupRaiseSlider(m.tableModel->RaiseSliderCurrentValue());
         }},
        {V::OnValueChange_RaiseSlider,
         [](M& m, const std::any& d) {
             if (const auto* value = payload<std::int64_t>(d, V::OnValueChange_RaiseSlider)) {
                 // Moving the slider only stores the value. Nothing is sent until the raise button
                 // is used.
                 m.tableModel->RaiseSliderCurrentValue(*value);
             }
         }},
        {V::OnValueChange_CheckFold, &storeAuto},
        {V::OnValueChange_CallAny, &storeAuto},
        {V::ONCLICK_STARTGAME,
         [](M& m, const std::any&) { m.dispatcher.dispatch(ioc::keyOf(Op::StartGame)); }},
        {V::ONCLICK_STANDUP,
         [](M& m, const std::any&) {
             // Standing up uses the same operation as sitting down and differs by IsSitDown being
             // false. The index is fixed at 0, and no seat is looked up for it.
             protocol::texas::SitDownInfo info;
             info.IsSitDown = false;
             info.Index = 0;
             protocol::texas::TexasSitDown stand;
             stand.sisDownInfo = info;
             m.dispatcher.dispatch(ioc::keyOf(Op::Sit), stand);
         }},
        {V::ONCLICK_PLAYER, &seatClick},
    };
    return kActions;
}

}  // namespace

void TexasTableMediation::onAction(const std::string& action, const std::any& data) {
    const auto& table = actions();
    // A name without a handler is ignored with no log line, so a misspelled action shows only as a
    // click without effect.
    if (const auto it = table.find(action); it != table.end()) {
        it->second(*this, data);
    }
}

}  // namespace quorva::games::texas
