// The phone table's mediator: registration and removal, the room's events
// to the table, the table's inputs to requests, the seat tap and the buy-in
// and stand-up checks.
#include <gtest/gtest.h>

#include <functional>

#include "TexasTableFixture.h"
#include "common/context/DataItems.h"
#include "common/context/EventNames.h"
#include "common/crosscontext/IBankModel.h"
#include "common/rooms/RoomEvent.h"
#include "common/rooms/RoomUserListModel.h"
#include "games/texas/handlers/TexasHoldemShieldHandler.h"
#include "games/texas/views/TexasHoldemViewEvent.h"
#include "games/texas/views/mobile/MobileTexasMainMediator.h"
#include "platform/engine/GameObject.h"
#include "platform/ioc/Context.h"
#include "protocol/shared/ServerCodes.h"
#include "protocol/texas/TexasCodes.h"

namespace quorva::games::texas::testing {
namespace {

using V = MobileTexasMainView;
using E = TexasHoldemViewEvent;
using Op = protocol::texas::TexasOperationCode;

// A bank model held in memory that sends no events. The item is public so that a test can set the
// coins directly.
class Bank : public common::IBankModel {
  public:
    const std::optional<protocol::BankItem>& BankItem() const override { return item; }
    void BankItem(const protocol::BankItem& b) override { item = b; }
    // An empty update keeps the present item instead of clearing it.
    void UpdateItem(const std::optional<protocol::BankItem>& b) override {
        if (b) {
            item = b;
        }
    }
    // Writes through the optional without a check, so item must hold a value. It starts with one,
    // and CLEAR puts in a default item rather than emptying it.
    void UpdateCredit(std::int64_t credit) override { item->Coin = credit; }
    void CLEAR() override { item = protocol::BankItem{}; }
    std::optional<protocol::BankItem> item = protocol::BankItem{};
};

// One recorded dispatch: the key as text and the payload in its std::any, which a test casts back
// to the exact type.
struct Sent {
    std::string key;
    std::any data;
};

// Wires the mediator to the fixture's own models and records the watched events in sent. A test
// calls mediate() itself, so it can prepare players or listeners before registration, and clears
// sent when earlier dispatches should not count.
struct TableMediatorTest : TexasTableTest {
    ioc::Context context{std::make_shared<ioc::ContextTree>()};
    std::shared_ptr<Bank> bank = std::make_shared<Bank>();
    std::shared_ptr<common::RoomUserListModel> users =
        std::make_shared<common::RoomUserListModel>();
    std::vector<Sent> sent;

    TableMediatorTest() {
        auto& in = context.injector();
        // The values are bound under the types the mediator asks for and are the very objects the
        // test holds, so a change made through players, table or room is what the mediator reads.
        // They must be bound before mediate() runs.
        in.bindValue<IManagerPlayerModel>(players);
        in.bindValue<ITexasHoldemTableModel>(table);
        in.bindValue<common::IMainUserModel>(user);
        in.bindValue<common::ISoundModel>(sounds);
        in.bindValue<protocol::RoomItem>(room);
        in.bindValue<ITexasExtensionModel>(extension);
        in.bindValue<common::IBankModel>(bank);
        in.bindValue<common::IRoomUserListModel>(users);
        // An event that is not in this list leaves no trace in sent, so an empty sent speaks for
        // these keys alone. Operation codes appear as their number in text: "100" is the bet,
        // "101" the status, "104" the start, "105" sitting or standing and "72" the buy-in
        // request.
        const std::vector<ioc::EventKeyView> watched{
            ioc::keyOf(Op::Status),
            ioc::keyOf(Op::Bet),
            ioc::keyOf(Op::StartGame),
            ioc::keyOf(Op::Sit),
            ioc::keyOf(protocol::RoomOperationCode::RoomBuyInRequest),
            "show_buyin",
            "main_message",
            "quick_message",
            "show_user_info",
            "prefab_add",
            "context_destroy"};
        for (const auto key : watched) {
            context.dispatcher().addListener(key, [this](const ioc::Event& e) {
                sent.push_back({e.key().toString(), e.data()});
            });
        }
        // This only pairs the two types; the mediator comes to life in mediate().
        context.mediationBinder().bind<MobileTexasMainView, MobileTexasMainMediator>();
    }

    // A failed ASSERT leaves just this helper, and the calling test goes on after it.
    void mediate() { ASSERT_TRUE(context.mediationBinder().mediate(view)); }
    ioc::EventDispatcher& dispatcher() { return context.dispatcher(); }
    // Gives the keys in the order of dispatch, so comparing the whole list checks order, number
    // and absence of extra events together.
    std::vector<std::string> keys() const {
        std::vector<std::string> out;
        for (const Sent& s : sent) {
            out.push_back(s.key);
        }
        return out;
    }
    // The optional parts stay unset, so a test fills in just the part whose update it checks.
    protocol::UserItem listed(const std::string& key) {
        protocol::UserItem u;
        u.UserKey = key;
        u.UserName = key;
        return u;
    }
};

TEST_F(TableMediatorTest, RegistrationAsksTheStatusOnceWithEveryListenerInPlace) {
    auto other = sit("u-3", 3, 9000);
    bool ready = false;
    // This runs inside the dispatch of the status request, while mediate() is still at work. It
    // sends a user update from there: the avatar can change only if that listener is already in
    // place, and the nine seats show that the view is set up.
    dispatcher().addListener(ioc::keyOf(Op::Status), [&] {
        protocol::UserItem update = listed("u-3");
        update.AvatarItem = protocol::AvatarItem{};
        update.AvatarItem->AvatarUrl = "avatar-7";
        dispatcher().dispatch(common::RoomUserListModel::ROOM_USER_UPDATE, update);
        ready = view.PlayersDict.size() == 9 && other->AvatarKey() == "avatar-7";
    });
    mediate();
    // sent is not cleared in this test, so the same single entry is expected again after the
    // removal.
    EXPECT_EQ(keys(), std::vector<std::string>{"101"});
    EXPECT_TRUE(ready) << "Init ran and the last listener was added before 101";

    std::vector<std::string> heard;
    // A second handler on the same outlet shows that removing the mediator takes off its own
    // handler and leaves others alone.
    view.MainActionView.add(
        [&](const std::string& action, const std::any&) { heard.push_back(action); });
    context.mediationBinder().unmediate(view);
    // The same kind of update as before, now with avatar-8: the model has to keep avatar-7.
    protocol::UserItem update = listed("u-3");
    update.AvatarItem = protocol::AvatarItem{};
    update.AvatarItem->AvatarUrl = "avatar-8";
    dispatcher().dispatch(common::RoomUserListModel::ROOM_USER_UPDATE, update);
    EXPECT_EQ(other->AvatarKey(), "avatar-7") << "no listener remains";
    view.BtnStartGame->gameObject().setActive(true);
    view.StartGameOnClick();
    EXPECT_EQ(keys(), std::vector<std::string>{"101"}) << "the outlet is detached";
    EXPECT_EQ(heard, std::vector<std::string>{V::ONCLICK_STARTGAME}) << "only its own handler went";
}

TEST_F(TableMediatorTest, TheRoomsEventsReachTheTable) {
    mediate();
    auto own = sit("me", 0, 5000);
    own->Cards({11, 12});
    auto other = sit("u-3", 3, 9000);
    players->MeOnSit(true);
    table->TableState(2);
    // A row sends one event and then looks for its effect on the view or the models. Where done
    // just returns true, the row checks no more than that the event and the frames after it run
    // through.
    struct Row {
        const char* name;
        std::function<void()> send;
        std::function<bool()> done;
    };
    auto& d = dispatcher();
    // Declared outside the rows because the roll's send stores the place and its done compares
    // with it.
    engine::Vector3 home{};
    // The rows share one table and run in order, so moving one can break another: "hide actions"
    // needs the buttons that "show actions" put up, and "win cards" lifts card 61, which "big
    // cards" laid down. Payloads are given in their exact type, such as std::int64_t{4321},
    // because std::any does not convert: a plain 4321 would be stored as an int.
    const std::vector<Row> rows{
        {"status", [&] { d.dispatch(E::Response_TexasHoldemStatus); },
         [&] { return seatAt(3).TxtName->text() == "Pu-3"; }},
        {"start",
         [&] {
             // The event carries no payload; the start takes the dealer from the table model, so
             // the index has to be set first.
             table->DealerIndex(3);
             d.dispatch(E::Event_Start_Game);
         },
         [&] {
             // The role is read before the clock runs on. The 1.5 s then let the deal finish, so
             // that it does not reach into the next rows.
             const bool roles = on(seatAt(3).RoleImage);
             run(1.5);  // the start routine ends
             return roles;
         }},
        {"flip",
         [&] {
             // Seat 3's cards must be known and marked as shown before the flip; card 22 on the
             // table proves that they were turned.
             other->Cards({21, 22});
             other->IsShowCard(true);
             d.dispatch(E::Event_Flip_Card);
         },
         [&] { return view.CardOnTable.count(22) == 1; }},
        {"calculating",
         [&] {
             protocol::texas::TexasCalculatingInfo info;
             protocol::texas::WinInfo pot;
             protocol::texas::PlayerWin w;
             w.UserKey = "u-3";
             w.CreditWin = 100;
             w.Credit = 9100;
             pot.PlayerWins = std::vector{w};
             info.WinInfos = std::vector{pot};
             players->CalculatingInfoObject(info);
             d.dispatch(E::Event_Calculating);
         },
         [&] { return on(seatAt(3).WinObj); }},
        {"min bet",
         [&] {
             // The limits also travel through the model: the event merely tells the view to read
             // them again.
             table->RaiseSliderMin(100);
             table->RaiseSliderMax(4000);
             d.dispatch(E::Event_Update_Min_Bet);
         },
         [&] { return view.RaiseSlider->maxValue() == 4000; }},
        {"step", [&] { d.dispatch(E::Event_Step_Info); }, [] { return true; }},
        {"game info", [&] { d.dispatch(E::Event_Game_Info); }, [] { return true; }},
        {"balance", [&] { d.dispatch(E::View_Me_UpdateBalance, std::int64_t{4321}); },
         [] { return true; }},
        {"show actions",
         [&] {
             // The false hides the check button, while the last text becomes the label of the
             // raise button.
             d.dispatch(E::View_Me_ShowButtonAction, ShowButtonActionData{false, "Check", "Bet"});
         },
         [&] {
             return on(view.GroupBtnAction) && !on(view.BtnCheck) && label(view.BtnRaise) == "Bet";
         }},
        {"hide actions", [&] { d.dispatch(E::View_Me_HideButtonAction); },
         [&] { return !on(view.GroupBtnAction); }},
        {"show auto", [&] { d.dispatch(E::View_Me_ShowToggleAuto); },
         [&] { return on(view.GroupBtnAuto); }},
        {"hide auto", [&] { d.dispatch(E::View_Me_HideToggleAuto); },
         [&] { return !on(view.GroupBtnAuto); }},
        {"on table", [&] { d.dispatch(E::View_Me_MoneyOnTable, std::int64_t{700}); },
         [&] { return view.TxtMoneyOnTable->text() == "700"; }},
        {"bet error", [&] { d.dispatch(E::Response_Bet_Error); }, [] { return true; }},
        {"show player",
         [&] {
             other->Username("Lan");
             d.dispatch(E::View_ShowPlayer, PlayerModelPtr(other));
         },
         [&] { return seatAt(3).TxtName->text() == "Lan"; }},
        {"end turn",
         [&] {
             // A countdown is started first, otherwise a seat that was not counting at all would
             // pass.
             seatAt(3).StartTimeCountDownThread(10, 20);
             d.dispatch(E::View_Player_EndTimeTurn, 3);
         },
         [&] { return !seatAt(3).IsCounting(); }},
        {"fold",
         [&] {
             // The small cards are put up first so that the fold, action 1, has something to take
             // away.
             seatAt(3).ShowMiniCard();
             d.dispatch(E::View_Player_SetAction, PlayerActionNameData{3, 1});
         },
         [&] {
             // Hiding the cards takes some time: with the 0.05 s from the loop, 0.35 s have passed
             // at the check.
             run(0.3);
             return !on(seatAt(3).MiniCard[0]);
         }},
        {"reset actions", [&] { d.dispatch(E::View_AllPlayer_ResetAction); },
         [&] { return !on(seatAt(3).ImgPlayerAction); }},
        {"all stand", [&] { d.dispatch(E::View_AllPlayer_StandUp); },
         [&] { return !on(seatAt(3).PlayerInfoObj); }},
        {"roll",
         [&] {
             home = seatAt(0).gameObject().localPosition();
             d.dispatch(E::View_AllPlayer_Roll, 3);
         },
         [&] {
             // The loop has run just 0.05 s, so the seat must still be away from home here;
             // another 0.45 s finish the three steps and bring it back.
             const bool moved = !(seatAt(0).gameObject().localPosition() == home);
             run(0.45);
             return moved && seatAt(0).gameObject().localPosition() == home;
         }},
        {"sit", [&] { d.dispatch(E::View_Player_SitDown, std::string("u-3")); },
         [&] { return on(seatAt(3).PlayerInfoObj); }},
        {"stand", [&] { d.dispatch(E::View_Player_StandUp, std::string("u-3")); },
         [&] { return !on(seatAt(3).PlayerInfoObj); }},
        {"sit reply",
         [&] {
             // The cover goes up first, because the reply's visible effect is to take it down.
             view.CoverAll(true);
             d.dispatch(E::Response_SitDown);
         },
         [&] { return !on(view.coverAll); }},
        {"hide buy-in", [&] { d.dispatch(common::RoomEvent::HIDE_BUYIN); },
         [&] { return sent.empty(); }},
        {"money",
         [&] {
             d.dispatch(E::View_Player_UpdateMoney, UpdateMoneyData{false, 3, 1234});
         },
         [&] {
             // Either way of writing the amount is accepted, in full or shortened.
             return seatAt(3).TxtMoney->text() == "1,234" || seatAt(3).TxtMoney->text() == "1.23K";
         }},
        {"board",
         [&] {
             // A zero marks a place on the board without a card, so this lays three cards.
             d.dispatch(E::View_Card_Center_NoEffect, std::vector<std::int32_t>{31, 32, 33, 0, 0});
         },
         [&] { return view.CardOnTable.count(33) == 1; }},
        {"flop",
         [&] {
             d.dispatch(E::View_Card_Center_123, std::vector<std::int32_t>{31, 32, 33});
         },
         [&] { return view.CardOnTable.count(31) == 1; }},
        {"turn", [&] { d.dispatch(E::View_Card_Center_4, 41); },
         [&] { return view.CardOnTable.count(41) == 1; }},
        {"river", [&] { d.dispatch(E::View_Card_Center_5, 51); },
         [&] { return view.CardOnTable.count(51) == 1; }},
        {"big cards",
         [&] {
             d.dispatch(E::View_Card_Big, BigCardData{{61, 62}, 3});
         },
         [&] { return view.CardOnTable.count(62) == 1; }},
        {"win cards", [&] { d.dispatch(E::View_Card_Win, WinCardData{{61}}); },
         [&] { return view.CardOnTable.at(61)->gameObject().localPosition().y > 0; }},
        {"mini",
         [&] {
             // Hidden first, so that the card seen afterwards comes from this event.
             seatAt(3).HideMiniCard();
             d.dispatch(E::View_Card_Mini, 3);
         },
         [&] { return on(seatAt(3).MiniCard[0]); }},
        {"rank", [&] { d.dispatch(E::View_Card_RankCard, 4); },
         [&] { return on(view.ImgRankCard); }},
        {"roles",
         [&] {
             // Earlier rows have shown roles, so they are cleared before three different seats are
             // marked. The map is read by name, which makes the spelling of its keys matter.
             view.ResetRole();
             d.dispatch(E::View_Player_SetRole,
                        TexasHoldemParamMap{{"DealerIndex", std::int32_t{3}},
                                            {"BigBlindIndex", std::int32_t{5}},
                                            {"SmallBlindIndex", std::int32_t{4}}});
         },
         [&] {
             return on(seatAt(3).RoleImage) && on(seatAt(4).RoleImage) && on(seatAt(5).RoleImage);
         }},
        {"show start", [&] { d.dispatch(E::View_ShowStartButton); },
         [&] { return on(view.BtnStartGame); }},
        {"hide start", [&] { d.dispatch(E::View_HideStartButton); },
         [&] { return !on(view.BtnStartGame); }},
        {"clear cards", [&] { d.dispatch(E::View_Clear_Card); },
         [&] { return view.CardOnTable.empty() && !on(view.ImgRankCard); }},
        {"reset players", [&] { d.dispatch(E::View_Reset_Player); },
         [&] { return !on(seatAt(3).RoleImage) && other->StatusPlayer() == 0; }},
        {"cover bottom", [&] { d.dispatch(E::View_Me_Show_Cover_Bottom, true); },
         [&] { return on(view.CoverBottom); }},
        {"chat", [&] { d.dispatch(common::RoomChatEvent::RECEIVE_CHAT, protocol::ChatItem{}); },
         [] { return true; }},
        {"shield of another type",
         [&] { d.dispatch(ioc::EventKeyView("shield_success"), std::string("12")); },
         [&] { return !on(view.HighLightCard[0]) && !on(view.HighLightCard[1]); }},
        {"shield",
         [&] {
             // Card 12 is the second of the own cards {11, 12}, so the highlight at index 1 has to
             // light up. The row before sends "12" as a string and must light neither.
             d.dispatch(TexasHoldemShieldHandler::SHIELD_SUCCESS, protocol::texas::ShieldItem{12});
         },
         [&] { return on(view.HighLightCard[1]); }},
        {"user update",
         [&] {
             // Only the gender is filled in here, and the update has to reach the player model and
             // not just the view.
             protocol::UserItem u = listed("u-3");
             u.GenderTypeItem = protocol::GenderTypeItem{};
             u.GenderTypeItem->Slug = "female";
             d.dispatch(common::RoomUserListModel::ROOM_USER_UPDATE, u);
         },
         [&] { return other->GenderKey() == "female"; }},
    };
    // Fails when a row is added or dropped without this number being changed, so an event cannot
    // silently leave the list.
    EXPECT_EQ(rows.size(), 43U);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Cleared before each send, because "hide buy-in" expects that its own event causes no
        // request.
        sent.clear();
        row.send();
        // Long enough for the effects to begin, yet short enough to catch the roll still moving.
        run(0.05);
        EXPECT_TRUE(row.done());
    }
}

// In a hand, a payload of the wrong type on a listener that reads one is
// ignored: the seats, board and money stay, and the table still takes taps.
TEST_F(TableMediatorTest, PayloadsOfTheWrongTypeLeaveTheTableAsItWas) {
    mediate();
    auto own = sit("me", 0, 5000);
    own->Cards({11, 12});
    sit("u-3", 3, 9000);
    players->MeOnSit(true);
    table->TableState(2);
    // Two zeros leave two places empty, so the table holds the three cards that are counted at the
    // end.
    view.ShowAllCenterCard({31, 32, 33, 0, 0}, false);
    // The texts are read before the loop and compared after it, so a change by any of the events
    // would show.
    const std::string money = seatAt(3).TxtMoney->text();
    const std::string balance = view.TxtMoneyOnTable->text();
    const std::string name = seatAt(3).TxtName->text();
    // These are the events whose listeners read a payload; those without one, such as the start or
    // the flip, have nothing to get wrong.
    const ioc::EventKeyView typed[] = {
        E::View_Me_UpdateBalance,
        E::View_Me_ShowButtonAction,
        E::View_Me_MoneyOnTable,
        E::View_ShowPlayer,
        E::View_Player_EndTimeTurn,
        E::View_Player_SetAction,
        E::View_AllPlayer_Roll,
        E::View_Player_SitDown,
        E::View_Player_StandUp,
        E::View_Player_UpdateMoney,
        E::View_Card_Center_NoEffect,
        E::View_Card_Center_123,
        E::View_Card_Center_4,
        E::View_Card_Center_5,
        E::View_Card_Big,
        E::View_Card_Win,
        E::View_Card_Mini,
        E::View_Card_RankCard,
        E::View_Player_SetRole,
        E::View_Me_Show_Cover_Bottom,
        common::RoomChatEvent::RECEIVE_CHAT,
        TexasHoldemShieldHandler::SHIELD_SUCCESS,
        common::RoomUserListModel::ROOM_USER_UPDATE,
    };
    for (const auto key : typed) {
        SCOPED_TRACE(key.toString());
        sent.clear();
        // For View_Player_SitDown and View_Player_StandUp a string is the right type; there "junk"
        // is a user key that nobody at this table has.
        dispatcher().dispatch(key, std::any(std::string("junk")));
        run(0.05);
        EXPECT_TRUE(sent.empty());
    }
    EXPECT_EQ(seatAt(3).TxtMoney->text(), money);
    EXPECT_EQ(view.TxtMoneyOnTable->text(), balance);
    EXPECT_EQ(view.CardOnTable.size(), 3U);
    EXPECT_EQ(seatAt(3).TxtName->text(), name);
    EXPECT_FALSE(on(view.ImgRankCard));
    // A tap opens a profile only for a player found in the room's user list, so u-3 is listed
    // before the tap.
    users->Users({listed("u-3")});
    seatAt(3).OnClickAvatar();
    EXPECT_EQ(keys(), std::vector<std::string>{"show_user_info"});
}

TEST_F(TableMediatorTest, TheTablesInputsBecomeRequestsAndModelValues) {
    mediate();
    sent.clear();
    protocol::texas::TexasBetRequest bet;
    bet.BetType = 1;
    bet.amount = 2500;
    // Calls the outlet as the view does on a click, with the payload that the action carries, or
    // an empty one.
    view.MainActionView(V::ONCLICK_RAISE, bet);
    view.MainActionView(V::ONCLICK_STARTGAME, {});
    view.MainActionView(V::ONCLICK_BIG_CARD, {});
    view.MainActionView(V::ONCLICK_SMALL_CARD, {});
    view.MainActionView(V::ONCLICK_CLOSE_ROOM, {});
    view.MainActionView(V::ERROR_MESSAGE, std::string("Already use."));
    // An unknown action must be ignored: seven calls are made, and six events are expected below.
    view.MainActionView("SOMETHING_ELSE", {});
    EXPECT_EQ(keys(), (std::vector<std::string>{"100", "104", "prefab_add", "prefab_add",
                                                "context_destroy", "quick_message"}));
    const auto sentBet = std::any_cast<protocol::texas::TexasBetRequest>(sent[0].data);
    EXPECT_EQ(sentBet.BetType, 1);
    EXPECT_EQ(sentBet.amount, 2500);
    // Both card taps send the same key, so only the prefab's name in the payload tells them apart.
    EXPECT_EQ(std::any_cast<std::string>(sent[2].data), "TexasShieldPrefab");
    EXPECT_EQ(std::any_cast<std::string>(sent[3].data), "TexasEyePrefab");

    sent.clear();
    view.MainActionView(V::ONCLICK_STANDUP, {});
    ASSERT_EQ(keys(), std::vector<std::string>{"105"});
    // Standing up uses the same request as sitting down; the flag alone decides which one it is.
    EXPECT_FALSE(std::any_cast<protocol::texas::TexasSitDown>(sent[0].data).sisDownInfo->IsSitDown);
    // The cover blocks the table while the request is open; Response_SitDown takes it down again.
    EXPECT_TRUE(on(view.coverAll));

    // The quick bets: the call plus a big blind or the street's last raise at
    // the least, the stack of 10,000 at the most; between, the pot's parts.
    struct Row {
        const char* action;
        std::int64_t call;
        // The larger of this and the big blind of 200 is added to the call for the least raise. In
        // the last row 100 is below the blind, so the result is 5,400 + 200 = 5,600.
        std::int64_t lastRaise;
        std::vector<std::int64_t> pots;
        // The pots are summed first and the part is rounded down: 1000 + 603 = 1603 gives 801 for
        // a half and 1202 for three quarters. The limits apply afterwards: half of 7 + 4 is lifted
        // to 200, and a pot of 30,000 is cut to 10,000.
        std::int64_t value;
    } rows[] = {
        {V::ONCLICK_12, 0, 0, {7, 4}, 200},
        {V::ONCLICK_34, 0, 0, {7, 4}, 200},
        {V::ONCLICK_POT, 0, 0, {7, 4}, 200},
        {V::ONCLICK_12, 0, 0, {}, 200},
        {V::ONCLICK_34, 0, 0, {}, 200},
        {V::ONCLICK_MIN, 0, 0, {}, 200},
        {V::ONCLICK_12, 0, 0, {1000, 603}, 801},
        {V::ONCLICK_34, 0, 0, {1000, 603}, 1202},
        {V::ONCLICK_POT, 0, 0, {1000, 603}, 1603},
        {V::ONCLICK_POT, 0, 0, {30000}, 10000},
        {V::ONCLICK_MAX, 0, 0, {}, 10000},
        // The flop after a bet of 1,000 and an all-in of 5,400 (a raise of
        // 4,400): the least raise is 9,800 whatever the pot of 1,800 gives.
        {V::ONCLICK_MIN, 5400, 4400, {1800}, 9800},
        {V::ONCLICK_12, 5400, 4400, {1800}, 9800},
        {V::ONCLICK_POT, 5400, 4400, {1800}, 9800},
        {V::ONCLICK_MAX, 5400, 4400, {1800}, 10000},
        {V::ONCLICK_MIN, 5400, 100, {1800}, 5600},
    };
    table->BigBlindValue(200);
    table->RaiseSliderMax(10000);
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.action) + " " + std::to_string(row.call));
        // RaiseSliderMin holds the amount to call here, not the least raise, which the mediator
        // works out from it.
        table->RaiseSliderMin(row.call);
        table->LastRaise(row.lastRaise);
        table->ChipPots(row.pots);
        view.MainActionView(row.action, {});
        // The result is read from the table model, where the mediator leaves it.
        EXPECT_EQ(table->RaiseSliderCurrentValue(), row.value);
    }
    view.MainActionView(V::OnValueChange_CallAny, std::int32_t{2});
    EXPECT_EQ(table->AutoState(), 2);
}

TEST_F(TableMediatorTest, ASeatTapOpensAProfileOrSits) {
    mediate();
    sit("me", 0, 5000);
    sit("u-3", 3, 9000);
    sit("u-6", 6, 9000);
    // Seat 6 is taken but its player is not in this list, which sets up the "Player not found."
    // case below.
    users->Users({listed("u-3")});
    sent.clear();
    seatAt(0).OnClickAvatar();
    ASSERT_EQ(keys(), std::vector<std::string>{"show_user_info"});
    // The own profile is asked for with an empty optional string, where another player's tap sends
    // the whole user item.
    EXPECT_EQ(std::any_cast<std::optional<std::string>>(sent[0].data), std::nullopt)
        << "the own profile";
    // The second tap finds the same listed user again, so a mediator that added the room on each
    // tap would show two rooms.
    for (int tap = 0; tap < 2; ++tap) {
        sent.clear();
        seatAt(3).OnClickAvatar();
        ASSERT_EQ(keys(), std::vector<std::string>{"show_user_info"});
        const auto shown = std::any_cast<protocol::UserItem>(sent[0].data);
        ASSERT_TRUE(shown.GameUserItem && shown.GameUserItem->Rooms);
        EXPECT_EQ(shown.GameUserItem->Rooms->size(), 1U) << "the room attached once";
    }
    sent.clear();
    seatAt(6).OnClickAvatar();
    ASSERT_EQ(keys(), std::vector<std::string>{"quick_message"});
    EXPECT_EQ(std::any_cast<std::string>(sent[0].data), "Player not found.");

    players->MeOnSit(true);
    sent.clear();
    seatAt(5).OnClickAvatar();
    EXPECT_TRUE(sent.empty()) << "seated: an empty seat does nothing";

    // Both the seat and the flag are given up, so that the next tap counts as a wish to sit.
    players->PlayerUnSitdown("me");
    players->MeOnSit(false);
    // While the wait after standing up runs, a tap gives a message with the seconds left and sends
    // no request.
    view.timeCoolDownUnsit = 3;
    seatAt(5).OnClickAvatar();
    ASSERT_EQ(keys(), std::vector<std::string>{"quick_message"});
    EXPECT_EQ(std::any_cast<std::string>(sent[0].data),
              "Wait <color=red>3</color> second to sit again");

    view.timeCoolDownUnsit = 0;
    // An offset of 2 makes client seat 5 differ from its place on the server, so sending the
    // tapped number unchanged would fail the index check below.
    players->DifPosServer(2);
    sent.clear();
    bool coveredEarly = false;
    // Looks at the cover during the dispatch of the sit request; it must still be down then and go
    // up only after that.
    dispatcher().addListener(ioc::keyOf(Op::Sit), [&] { coveredEarly = on(view.coverAll); });
    seatAt(5).OnClickAvatar();
    // The buy-in request has to go out before the request for the seat.
    EXPECT_EQ(keys(), (std::vector<std::string>{"72", "105"}));
    const auto sitDown = std::any_cast<protocol::texas::TexasSitDown>(sent[1].data);
    EXPECT_TRUE(sitDown.sisDownInfo->IsSitDown);
    EXPECT_EQ(sitDown.sisDownInfo->Index, players->GetPosOnServer(5));
    EXPECT_FALSE(coveredEarly);
    EXPECT_TRUE(on(view.coverAll)) << "the cover after both";
}

TEST_F(TableMediatorTest, TheBuyInCheckOffersTheDialogOrStandsThePlayerUp) {
    mediate();
    auto own = sit("me", 0, 50);
    table->BigBlindValue(100);
    room->WithdrawMin = 1000;
    // Below the big blind of 100, credit and coins together must reach 1,000. 50 + 950 is just
    // enough for the dialog, but 50 + 900 = 950 brings the message and the stand-up request. State
    // 2 skips the check, and a credit equal to the blind passes even without coins.
    struct Row {
        const char* name;
        std::int32_t state;
        std::int64_t credit;
        std::int64_t coins;
        std::vector<std::string> sent;
    } rows[] = {
        {"credit and coins above the minimum", 0, 50, 1000, {"show_buyin"}},
        {"exactly the minimum", 7, 50, 950, {"show_buyin"}},
        {"below the minimum", 1, 50, 900, {"main_message", "105"}},
        {"pre-flop never checks", 2, 50, 0, {}},
        {"exactly the big blind", 0, 100, 0, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        own->Credit(row.credit);
        bank->item->Coin = row.coins;
        table->TableState(row.state);
        // Cleared after the row's values are set, so that the list holds just what the event below
        // causes.
        sent.clear();
        dispatcher().dispatch(E::Event_Game_Info);
        EXPECT_EQ(keys(), row.sent);
        // Rows that expect nothing leave sent empty, so it is tested before its first entry is
        // read.
        if (!sent.empty() && sent[0].key == "show_buyin") {
            // Both dialog rows expect 50, the credit at the table, whatever coins the bank holds.
            EXPECT_EQ(std::any_cast<std::optional<std::int64_t>>(sent[0].data), 50);
        }
        if (!sent.empty() && sent[0].key == "main_message") {
            EXPECT_EQ(std::any_cast<common::MessageItem>(sent[0].data).Message,
                      "Minimum requirement is 1,000.");
        }
    }
    // Closing the dialog checks the credit again, this time without a new offer: 100 equals the
    // blind and keeps the seat, 99 is one short and stands the player up. The table is still in
    // state 0 from the last row above.
    struct Check {
        std::int64_t credit;
        std::vector<std::string> sent;
    } checks[] = {{100, {}}, {99, {"105"}}};
    for (const Check& check : checks) {
        own->Credit(check.credit);
        sent.clear();
        dispatcher().dispatch(common::RoomEvent::HIDE_BUYIN);
        EXPECT_EQ(keys(), check.sent) << check.credit;
    }
}

}  // namespace
}  // namespace quorva::games::texas::testing
