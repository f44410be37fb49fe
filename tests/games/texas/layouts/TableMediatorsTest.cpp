// The desktop and modern table mediators: registration and removal, the
// actions to requests, seat clicks, and the room's events to the table.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "TexasLayoutsFixture.h"
#include "games/texas/layouts/desktop/DefaultTexasHoldemMainMediator.h"
#include "games/texas/layouts/modern/TexasHoldemMainMediator.h"
#include "games/texas/views/TexasHoldemViewEvent.h"
#include "games/texas/views/records/SitDownViewData.h"
#include "platform/ioc/Context.h"
#include "platform/log/Log.h"
#include "protocol/shared/ServerCodes.h"
#include "protocol/texas/TexasCodes.h"
#include "protocol/texas/TexasSeatItems.h"
#include "protocol/texas/TexasTableItems.h"

namespace quorva::games::texas::testing {
namespace {

using Look = DefaultTexasHoldemMainView::Look;
using V = DefaultTexasHoldemMainView;
using E = TexasHoldemViewEvent;
using Op = protocol::texas::TexasOperationCode;

// Places tables under their mediators and watches both sides: requests sent by a mediator are
// caught by listeners and kept in order, while events of the room are dispatched by the tests and
// checked on the view. The context binds the fixture's own models, so mediator and test read and
// write the same objects. All tables of a test share one dispatcher, which is why tests that loop
// over both looks with room events remove one mediator before creating the next.
struct Sent {
    std::string key;
    std::any data;
};

struct TableMediatorsTest : TexasLayoutsTest {
    ioc::Context context{std::make_shared<ioc::ContextTree>()};
    std::vector<Sent> sent;

    TableMediatorsTest() {
        auto& in = context.injector();
        in.bindValue<IManagerPlayerModel>(players);
        in.bindValue<ITexasHoldemTableModel>(table);
        in.bindValue<common::IMainUserModel>(user);
        // These are the codes recorded for the tests. In the record they appear as text: 101 is
        // the status, 100 a bet, 104 the start, 105 sitting down or standing up, and 72 the buy-in
        // request. A request under any other code would not show up.
        for (const ioc::EventKeyView key :
             {ioc::keyOf(Op::Status), ioc::keyOf(Op::Bet), ioc::keyOf(Op::StartGame),
              ioc::keyOf(Op::Sit), ioc::keyOf(protocol::RoomOperationCode::RoomBuyInRequest)}) {
            context.dispatcher().addListener(key, [this](const ioc::Event& e) {
                sent.push_back({e.key().toString(), e.data()});
            });
        }
        context.mediationBinder()
            .bind<DefaultTexasHoldemMainView, DefaultTexasHoldemMainMediator>();
        context.mediationBinder().bind<TexasHoldemMainView, TexasHoldemMainMediator>();
    }

    // Creates the table of the given look, lets it run briefly, gives it its pictures and only
    // then mediates it. Registration happens inside mediate, so a status request is already
    // recorded when this returns. Both looks come back as the desktop view type, which lets one
    // test body serve the two.
    V& mediated(Look look) {
        V& v =
            look == Look::Desktop
                ? static_cast<V&>(make<DefaultTexasHoldemMainView>("DefaultTexasHoldemMainPrefab"))
                : static_cast<V&>(make<TexasHoldemMainView>("TexasModernTablePrefab"));
        run(0.05);
        givePictures(v);
        EXPECT_TRUE(context.mediationBinder().mediate(v));
        return v;
    }
    ioc::EventDispatcher& d() { return context.dispatcher(); }
    std::vector<std::string> keys() const {
        std::vector<std::string> out;
        for (const Sent& s : sent) {
            out.push_back(s.key);
        }
        return out;
    }
    // Searches from the end, so earlier bets do not matter. Without a bet it records a failure and
    // returns an empty request, and the test goes on to its other checks. The cast needs exactly
    // this request type.
    protocol::texas::TexasBetRequest lastBet() const {
        for (auto it = sent.rbegin(); it != sent.rend(); ++it) {
            if (it->key == "100") {
                return std::any_cast<protocol::texas::TexasBetRequest>(it->data);
            }
        }
        ADD_FAILURE() << "no bet";
        return {};
    }
    // Sitting down and standing up share code 105, so this finds either; IsSitDown tells them
    // apart.
    protocol::texas::SitDownInfo lastSit() const {
        for (auto it = sent.rbegin(); it != sent.rend(); ++it) {
            if (it->key == "105") {
                return *std::any_cast<protocol::texas::TexasSitDown>(it->data).sisDownInfo;
            }
        }
        ADD_FAILURE() << "no sit";
        return {};
    }
    // Puts a player into the model only. The seat on the table stays as it is until an event asks
    // the view to draw it.
    std::shared_ptr<TexasHoldemPlayerModel> sit(const std::string& key, std::int32_t pos,
                                                std::int64_t credit = 1000) {
        auto p = std::make_shared<TexasHoldemPlayerModel>();
        p->UserKey(key);
        p->Username("P" + key);
        p->AvatarKey("av-" + key);
        p->PosOnServer(pos);
        p->PosOnClient(pos);
        p->Credit(credit);
        players->PlayerSitdown(p);
        return p;
    }
};

TEST_F(TableMediatorsTest, TheDesktopAsksTheStatusLastAndASecondTableAsksAgain) {
    // The status reply's events must find every listener in place.
    d().addListener(ioc::keyOf(Op::Status), [this] { d().dispatch(E::View_ShowStartButton); });
    auto& v = mediated(Look::Desktop);
    EXPECT_EQ(keys(), std::vector<std::string>{"101"});
    EXPECT_TRUE(on(v.BtnStartGame)) << "the listeners came before 101";
    // Compares addresses: the view must hold the very object bound in the context, since tests
    // change the table model afterwards and expect the view to follow.
    EXPECT_EQ(v.tableModel.get(), static_cast<ITexasHoldemTableModel*>(table.get()));
    EXPECT_EQ(v.PlayersDict.size(), 9u) << "Init ran";
    mediated(Look::Desktop);
    EXPECT_EQ(keys(), (std::vector<std::string>{"101", "101"}));
    sent.clear();
    mediated(Look::Modern);
    EXPECT_TRUE(sent.empty()) << "the modern table asks no status";
}

// From the action and the table model to the dispatched code and request.
TEST_F(TableMediatorsTest, ActionsBecomeRequests) {
    struct Row {
        const char* name;
        const char* action;
        std::int64_t balance, min, blind, slider, max;
        // Type 0 is the fold, 1 a bet that leaves the player in normally, and 2 the bet of the
        // whole balance.
        std::optional<std::pair<std::int32_t, std::int64_t>> bet;  // type, amount
    };
    // The two buttons treat equality differently. A check for 500 out of 500 is still type 1, and
    // only 499 turns it into type 2; a raise to 5,000 out of 5,000 is already type 2.
    const Row rows[] = {
        {"fold", V::ONCLICK_FOLD, 5000, 200, 100, 0, 5000, {{0, 0}}},
        {"check at the balance", V::ONCLICK_CHECK, 500, 500, 100, 0, 500, {{1, 500}}},
        {"check one below", V::ONCLICK_CHECK, 499, 500, 100, 0, 499, {{2, 499}}},
        {"raise lifted", V::ONCLICK_RAISE, 5000, 200, 100, 50, 5000, {{1, 300}}},
        {"raise at the balance", V::ONCLICK_RAISE, 5000, 200, 100, 5000, 5000, {{2, 5000}}},
        {"raise lifted above", V::ONCLICK_RAISE, 250, 200, 100, 0, 250, {{2, 250}}},
    };
    auto& v = mediated(Look::Desktop);
    for (const Row& row : rows) {
        sent.clear();
        table->Balance(row.balance);
        table->RaiseSliderMin(row.min);
        table->BigBlindValue(row.blind);
        table->RaiseSliderCurrentValue(row.slider);
        table->RaiseSliderMax(row.max);
        // A raise is first lifted to the call plus a big blind and then held to the balance. With
        // slider 50, call 200 and blind 100 it becomes 300; with a balance of only 250 the same
        // 300 is cut to 250 and sent as type 2.
        v.MainActionView(row.action, {});
        ASSERT_EQ(keys(), std::vector<std::string>{"100"}) << row.name;
        EXPECT_EQ(lastBet().BetType, row.bet->first) << row.name;
        EXPECT_EQ(lastBet().amount, row.bet->second) << row.name;
    }
}

TEST_F(TableMediatorsTest, SliderButtonsAndTogglesOnlyChangeTheModel) {
    for (Look look : {Look::Desktop, Look::Modern}) {
        auto& v = mediated(look);
        sent.clear();
        // Far above the 32-bit limit of 2,147,483,647, so a narrowing or rounding anywhere between
        // slider and request would change the amount.
        const std::int64_t max = 50'000'000'000;
        table->RaiseSliderMin(1000);
        table->RaiseSliderMax(max);
        v.UpdateRaiseSlider(1000, max);
        v.MainActionView(V::ONCLICK_MAX, {});
        EXPECT_EQ(table->RaiseSliderCurrentValue(), max) << lookName(look);
        // The balance is made equal to the maximum, so the raise goes out as type 2 with the
        // amount unchanged.
        table->Balance(max);
        table->BigBlindValue(100);
        v.MainActionView(V::ONCLICK_RAISE, {});
        EXPECT_EQ(lastBet().amount, max) << "exactly the maximum";
        EXPECT_EQ(lastBet().BetType, 2);
        // Forgets the raise, so the empty record checked below speaks for the slider and the
        // toggles alone.
        sent.clear();
        // Min is the least raise: the call of 1,000 and a big blind.
        v.MainActionView(V::ONCLICK_MIN, {});
        EXPECT_EQ(table->RaiseSliderCurrentValue(), 1100);
        v.MainActionView(V::OnValueChange_RaiseSlider, std::int64_t{4321});
        EXPECT_EQ(table->RaiseSliderCurrentValue(), 4321);
        v.BtnCheckFold->setIsOn(true);
        EXPECT_EQ(table->AutoState(), 1);
        // The second toggle replaces the first: the state goes from 1 to 2, and hiding the toggles
        // brings it back to 0.
        v.BtnCallAny->setIsOn(true);
        EXPECT_EQ(table->AutoState(), 2);
        v.HideToggleAuto();
        EXPECT_EQ(table->AutoState(), 0);
        EXPECT_TRUE(sent.empty()) << lookName(look);
        v.MainActionView(V::ONCLICK_STARTGAME, {});
        v.MainActionView(V::ONCLICK_STANDUP, {});
        // The stand-up goes out under the same code as a sit-down, with the flag false and index
        // 0.
        EXPECT_EQ(keys(), (std::vector<std::string>{"104", "105"}));
        EXPECT_FALSE(lastSit().IsSitDown);
        EXPECT_EQ(lastSit().Index, 0);
        // An action name the mediator does not know is passed over.
        v.MainActionView("ONCLICK_ELSEWHERE", {});
        // The slider value must arrive as a 64-bit integer; a string leaves the model at 4321.
        v.MainActionView(V::OnValueChange_RaiseSlider, std::string("7"));
        EXPECT_EQ(table->RaiseSliderCurrentValue(), 4321) << "a payload of another type";
    }
}

TEST_F(TableMediatorsTest, SeatClicks) {
    auto& v = mediated(Look::Desktop);
    // Builds the payload a seat click carries: the client seat and the key of whoever sits there,
    // empty for a free seat.
    const auto click = [&v](std::int32_t pos, std::string key) {
        v.MainActionView(V::ONCLICK_PLAYER,
                         TexasHoldemParamMap{{"PosOnClient", pos}, {"UserKey", std::move(key)}});
    };
    sent.clear();
    sit("u-2", 2);
    sit("me", 5);
    click(2, "u-2");  // another's seat: the gift log line only
    click(5, "me");   // the own seat
    EXPECT_TRUE(sent.empty());
    // The own player counts as seated now, so a click on a free seat asks for nothing.
    players->MeOnSit(true);
    click(3, "");
    EXPECT_TRUE(sent.empty()) << "while seated";
    players->MeOnSit(false);
    // The request names the server seat, which is the client seat plus this offset, wrapped at
    // nine: 3 + 7 = 10 gives 1.
    players->DifPosServer(7);
    click(3, "");
    // Order matters in this check: the buy-in request goes out before the seat request.
    ASSERT_EQ(keys(), (std::vector<std::string>{"72", "105"}));
    EXPECT_EQ(lastSit().Index, 1);
    EXPECT_TRUE(lastSit().IsSitDown);
    EXPECT_EQ(lastSit().UserKey, std::optional<std::string>(""));
    EXPECT_EQ(lastSit().AvatarKey, std::optional<std::string>(""));
    // First a map without the seat, then a bare number instead of a map. Neither may add a request
    // to the two already recorded.
    v.MainActionView(V::ONCLICK_PLAYER, TexasHoldemParamMap{{"UserKey", std::string()}});
    v.MainActionView(V::ONCLICK_PLAYER, std::int32_t{3});
    EXPECT_EQ(sent.size(), 2u) << "a click without its seat changes nothing";

    // Only the record is cleared. The offset 7 and the free own player carry over, so client seat
    // 0 becomes server seat 7 below.
    sent.clear();
    auto& modern = mediated(Look::Modern);
    modern.MainActionView(V::ONCLICK_PLAYER,
                          TexasHoldemParamMap{{"PosOnClient", 0}, {"UserKey", std::string()}});
    ASSERT_EQ(keys(), (std::vector<std::string>{"72", "105"}));
    EXPECT_EQ(lastSit().Index, 7);
    // The modern table leaves the user fields out of the request, while the desktop one sends them
    // even when they are empty.
    EXPECT_FALSE(lastSit().UserKey.has_value());
    EXPECT_FALSE(lastSit().UserName.has_value());
    EXPECT_FALSE(lastSit().AvatarKey.has_value());
}

// After removal no listener reacts and the outlet is detached.
TEST_F(TableMediatorsTest, RemovalLeavesNothingListening) {
    for (Look look : {Look::Desktop, Look::Modern}) {
        auto& v = mediated(look);
        // Read while the table is still mediated, as the place to compare with once a roll has
        // been dispatched to nobody.
        const auto home = v.ListPlayerObj[0]->gameObject().localPosition();
        context.mediationBinder().unmediate(v);
        sent.clear();
        d().dispatch(E::View_AllPlayer_Roll, std::int32_t{4});
        d().dispatch(E::View_ShowStartButton);
        // Checks the other direction: an action from the view must no longer turn into a bet.
        v.MainActionView(V::ONCLICK_FOLD, {});
        EXPECT_EQ(v.ListPlayerObj[0]->gameObject().localPosition(), home) << lookName(look);
        EXPECT_FALSE(on(v.BtnStartGame));
        EXPECT_TRUE(sent.empty());
    }
}

// Rows 8 to 37 reach both tables; rows 1 to 7 leave the modern one untouched.
TEST_F(TableMediatorsTest, TheRoomsEventsReachTheTable) {
    // A row dispatches in send and judges the table in done. Where the result is animated, done
    // also lets the time pass.
    struct Row {
        const char* name;
        std::function<void(ioc::EventDispatcher&)> send;
        std::function<bool(V&)> done;
    };
    // The rows run in this order on one table and build on each other. The player row fills seat 4
    // for the turn, fold and reset rows, and the winning-cards row needs the board and big cards
    // opened before it. Rolling comes last because it moves the seats away from their places.
    const std::vector<Row> rows{
        {"balance", [](auto& e) { e.dispatch(E::View_Me_UpdateBalance, std::int64_t{7}); },
         [this](V& v) {
             // The balance is not compared at once but after 0.6 s.
             run(0.6);
             // The looks keep the balance text in different places: the desktop one in its Balance
             // component, the modern one directly on the view.
             return textOf(v.look() == Look::Desktop ? v.Balance->txt : v.TxtBalance) == "7";
         }},
        {"buttons",
         [](auto& e) {
             // The false takes the check button away while the group itself opens.
             e.dispatch(E::View_Me_ShowButtonAction, ShowButtonActionData{false, "Call 5", "Bet"});
         },
         [](V& v) { return on(v.GroupBtnAction) && !on(v.BtnCheck); }},
        {"buttons hidden", [](auto& e) { e.dispatch(E::View_Me_HideButtonAction); },
         [](V& v) { return !on(v.GroupBtnAction); }},
        {"auto shown", [](auto& e) { e.dispatch(E::View_Me_ShowToggleAuto); },
         [](V& v) { return on(v.GroupBtnAuto); }},
        {"auto hidden", [](auto& e) { e.dispatch(E::View_Me_HideToggleAuto); },
         [](V& v) { return !on(v.GroupBtnAuto); }},
        {"pots", [](auto& e) { e.dispatch(E::View_Me_MoneyOnTable, std::int64_t{1500}); },
         [](V& v) { return textOf(v.TxtMoneyOnTable) == "$ in Pots: 1,500"; }},
        {"player",
         [this](auto& e) {
             table->TableState(2);
             auto p = sit("u-4", 4, 2500);
             // Outside the hand, so the seat must get its name and money but no small cards, even
             // in state 2.
             p->IsOnGame(false);
             e.dispatch(E::View_ShowPlayer, PlayerModelPtr(p));
         },
         [](V& v) {
             const auto& s = *v.PlayersDict.at(4);
             return s.PlayerName == "Pu-4" && textOf(s.TxtMoney) == "2,500" && !on(s.MiniCard[0]);
         }},
        {"end of turn",
         [](auto& e) {
             e.dispatch(E::View_Player_EndTimeTurn, std::int32_t{4});
             // The table has seats 0 to 8. Number 12 must be passed over without disturbing the
             // seat 4 handled just before.
             e.dispatch(E::View_Player_EndTimeTurn, std::int32_t{12});
         },
         [](V& v) { return !on(v.PlayersDict.at(4)->TimeCountdown); }},
        {"fold",
         [](auto& e) {
             // Seat 4 with status 1, which the seat shows as Fold in place of the name.
             e.dispatch(E::View_Player_SetAction, PlayerActionNameData{4, 1});
         },
         [](V& v) { return textOf(v.PlayersDict.at(4)->TxtName) == "Fold"; }},
        {"reset actions", [](auto& e) { e.dispatch(E::View_AllPlayer_ResetAction); },
         [](V& v) { return textOf(v.PlayersDict.at(4)->TxtName) == "Pu-4"; }},
        {"raise bounds",
         [](auto& e) {
             e.dispatch(E::View_Raise_Update,
                        TexasHoldemParamMap{{"RaiseMinValue", std::int64_t{100}},
                                            {"RaiseMaxValue", std::int64_t{2500}}});
             // This second update has no maximum, so the whole of it is dropped: the bounds stay
             // at 100 and 2,500.
             e.dispatch(E::View_Raise_Update, TexasHoldemParamMap{{"RaiseMinValue", 1}});
         },
         [](V& v) { return v.RaiseLower() == 100 && v.RaiseUpper() == 2500; }},
        {"board",
         [](auto& e) {
             e.dispatch(E::View_Card_Center_123, std::vector<std::int32_t>{11, 22, 33});
         },
         [this](V& v) {
             run(0.3);
             return v.CenterCards[2]->CardValue == 33;
         }},
        {"turn and river",
         [](auto& e) {
             // Both cards are sent without a pause, so the river must not cut off the opening of
             // the turn.
             e.dispatch(E::View_Card_Center_4, std::int32_t{43});
             e.dispatch(E::View_Card_Center_5, std::int32_t{52});
         },
         [this](V& v) {
             run(0.3);
             return v.CenterCards[3]->CardValue == 43 && v.CenterCards[4]->CardValue == 52;
         }},
        {"big cards",
         [](auto& e) {
             // Cards are found on the table by their value, which is how the next row reaches
             // them.
             e.dispatch(E::View_Card_Big, BigCardData{{61, 72}, 4});
         },
         [](V& v) { return v.CardOnTable.contains(61) && v.CardOnTable.contains(72); }},
        {"winning cards", [](auto& e) { e.dispatch(E::View_Card_Win, WinCardData{{61}}); },
         [](V& v) { return v.CardOnTable.at(11)->CardImage->color().r < 1; }},
        {"mini cards", [](auto& e) { e.dispatch(E::View_Card_Mini, std::int32_t{6}); },
         [](V& v) { return on(v.PlayersDict.at(6)->MiniCard[0]); }},
        {"deal",
         [](auto& e) {
             e.dispatch(E::View_Card_Deal, DealCardData{2, {2, 6}});
         },
         [this](V& v) {
             run(0.5);
             return on(v.PlayersDict.at(2)->MiniCard[1]);
         }},
        {"rank", [](auto& e) { e.dispatch(E::View_Card_RankCard, std::int32_t{5}); },
         [](V& v) { return on(v.ImgRankCard) && v.ImgRankCard->sprite()->name == "FLUSH"; }},
        {"roles",
         [](auto& e) {
             // Seat 3 gets both blinds but has a single badge, so the row also fixes which of the
             // two pictures is left showing.
             e.dispatch(E::View_Player_SetRole,
                        TexasHoldemParamMap{
                            {"DealerIndex", 1}, {"BigBlindIndex", 3}, {"SmallBlindIndex", 3}});
         },
         [](V& v) {
             return on(v.PlayersDict.at(1)->RoleImage) &&
                    v.PlayersDict.at(3)->RoleImage->sprite() == v.RoleSprites[2];
         }},
        {"start shown", [](auto& e) { e.dispatch(E::View_ShowStartButton); },
         [](V& v) { return on(v.BtnStartGame); }},
        {"start hidden", [](auto& e) { e.dispatch(E::View_HideStartButton); },
         [](V& v) { return !on(v.BtnStartGame); }},
        {"cards cleared", [](auto& e) { e.dispatch(E::View_Clear_Card); },
         [](V& v) { return v.CardOnTable.empty() && !on(v.ImgRankCard) && !on(v.CenterCards[0]); }},
        {"players reset", [](auto& e) { e.dispatch(E::View_Reset_Player); },
         [](V& v) {
             // Resetting the players clears the badges and also puts the pot line back to 0.
             return !on(v.PlayersDict.at(1)->RoleImage) &&
                    textOf(v.TxtMoneyOnTable) == "$ in Pots: 0";
         }},
        {"all stand up", [](auto& e) { e.dispatch(E::View_AllPlayer_StandUp); },
         [](V& v) { return !on(v.PlayersDict.at(4)->AvatarHolder); }},
        {"roll", [](auto& e) { e.dispatch(E::View_AllPlayer_Roll, std::int32_t{3}); },
         [](V& v) { return v.ListPlayerObj[0]->gameObject().localPosition() == v.savePos[3]; }},
    };
    for (Look look : {Look::Desktop, Look::Modern}) {
        auto& v = mediated(look);
        for (const Row& row : rows) {
            row.send(d());
            EXPECT_TRUE(row.done(v)) << lookName(look) << ": " << row.name;
        }
        // A table left mediated would go on answering the events meant for the next one. The
        // players are emptied too, since the player row seats u-4 again.
        context.mediationBinder().unmediate(v);
        players->DicPlayers({});
    }
}

// The sit and stand rows take the user key the room's handler sends (and the
// records too); a key without a seat model changes nothing.
TEST_F(TableMediatorsTest, SitAndStandComeWithTheUserKey) {
    for (Look look : {Look::Desktop, Look::Modern}) {
        auto& v = mediated(look);
        // The event carries just the key, so the player has to be in the model before it is
        // dispatched.
        sit("u-3", 3);
        sit("me", 6);
        d().dispatch(E::View_Player_SitDown, std::string("u-3"));
        EXPECT_EQ(v.PlayersDict.at(3)->PlayerName, "Pu-3") << lookName(look);
        EXPECT_EQ(v.PlayersDict.at(3)->AvatarKey, "av-u-3");
        // Sitting down draws the name and avatar but not the credit: the model holds 1,000 and the
        // seat shows 0.
        EXPECT_EQ(textOf(v.PlayersDict.at(3)->TxtMoney), "0");
        // Hidden first, so that the own sit-down has something to bring back.
        v.HideBtnStandUp();
        d().dispatch(E::View_Player_SitDown, std::string("me"));
        // The desktop button is judged by whether it can be pressed, the modern one by whether it
        // is visible.
        EXPECT_TRUE(look == Look::Desktop ? v.BtnStandUp->isInteractable() : on(v.BtnStandUp));
        d().dispatch(E::View_Player_SitDown, std::string("nobody"));
        // The record form is dispatched under the plain event name. It carries the seat and name
        // itself, so seat 7 is filled without a player in the model.
        d().dispatch("View_Player_SitDown", SitDownViewData{7, "Rec", "av", false});
        EXPECT_EQ(v.PlayersDict.at(7)->PlayerName, "Rec");
        // Neither a key nor a record; it must pass without effect.
        d().dispatch("View_Player_SitDown", std::int32_t{5});

        d().dispatch(E::View_Player_StandUp, std::string("u-3"));
        EXPECT_FALSE(on(v.PlayersDict.at(3)->AvatarHolder));
        d().dispatch(E::View_Player_StandUp, std::string("me"));
        EXPECT_FALSE(on(v.PlayersDict.at(6)->AvatarHolder));
        EXPECT_EQ(textOf(v.TxtMaxValue), "0") << "the own stand-up";
        // The stand-up record is a map with the server seat; it empties the seat 7 filled from a
        // record above.
        d().dispatch("View_Player_StandUp",
                     TexasHoldemParamMap{{"PosOnServer", 7}, {"IsMe", false}});
        EXPECT_FALSE(on(v.PlayersDict.at(7)->AvatarHolder));
        d().dispatch(E::View_Player_StandUp, std::string("nobody"));
        context.mediationBinder().unmediate(v);
        players->DicPlayers({});
    }
}

// Bad input from the room is logged and changes nothing; the table stays usable.
TEST_F(TableMediatorsTest, BadInputIsLoggedAndLeavesTheTableUsable) {
    struct Row {
        const char* name;
        std::function<void(ioc::EventDispatcher&)> send;
    };
    // The rows cover three kinds of input: a payload of the wrong type or none, a seat or start
    // position outside 0 to 8, and lists or maps with too few entries. Wrong types go out under
    // the plain key of the event, where the payload can be anything.
    const std::vector<Row> rows{
        {"balance as text",
         [](auto& e) { e.dispatch(E::View_Me_UpdateBalance.key(), std::string("7")); }},
        {"pots as a 32-bit value",
         [](auto& e) { e.dispatch(E::View_Me_MoneyOnTable.key(), std::int32_t{7}); }},
        {"an action without a payload",
         [](auto& e) { e.dispatch(E::View_Player_SetAction.key()); }},
        {"an action at seat 12",
         [](auto& e) {
             e.dispatch(E::View_Player_SetAction, PlayerActionNameData{12, 1});
         }},
        {"raise bounds without a maximum",
         [](auto& e) {
             e.dispatch(E::View_Raise_Update,
                        TexasHoldemParamMap{{"RaiseMinValue", std::int64_t{100}}});
         }},
        {"roles without the dealer",
         [](auto& e) {
             e.dispatch(E::View_Player_SetRole,
                        TexasHoldemParamMap{{"BigBlindIndex", 3}, {"SmallBlindIndex", 3}});
         }},
        {"roll from 9", [](auto& e) { e.dispatch(E::View_AllPlayer_Roll, std::int32_t{9}); }},
        {"roll from -1", [](auto& e) { e.dispatch(E::View_AllPlayer_Roll, std::int32_t{-1}); }},
        {"a board of three",
         [](auto& e) {
             // The three cards given may open; the check on the fourth place further down makes
             // sure that nothing beyond them does.
             e.dispatch(E::View_Card_Center_NoEffect, std::vector<std::int32_t>{120, 83, 41});
         }},
        {"a flop of two",
         [](auto& e) {
             e.dispatch(E::View_Card_Center_123, std::vector<std::int32_t>{120, 83});
         }},
        {"mini cards at seat -1", [](auto& e) { e.dispatch(E::View_Card_Mini, std::int32_t{-1}); }},
        {"a rank as text",
         [](auto& e) { e.dispatch(E::View_Card_RankCard.key(), std::string("FLUSH")); }},
    };
    std::vector<std::string> warnings;
    // Keeps every line above Info level. The sink refers to the local list, so it has to be
    // replaced before the test returns, which the last line does.
    log::setSink([&](log::Level level, std::string_view line) {
        if (level != log::Level::Info) {
            warnings.emplace_back(line);
        }
    });
    for (Look look : {Look::Desktop, Look::Modern}) {
        auto& v = mediated(look);
        // Lets the new table settle, so the places read next are the resting ones.
        run(0.1);
        std::vector<engine::Vector3> homes;
        for (const auto& seat : v.ListPlayerObj) {
            homes.push_back(seat->gameObject().localPosition());
        }
        for (const Row& row : rows) {
            // Emptied for each row, so a warning from an earlier row cannot stand in for one that
            // is absent.
            warnings.clear();
            EXPECT_NO_THROW(row.send(d())) << lookName(look) << ": " << row.name;
            EXPECT_FALSE(warnings.empty()) << lookName(look) << ": " << row.name << " is logged";
        }
        // A roll wrongly started by 9 or -1 would have moved the seats by the end of this wait.
        run(0.5);
        for (std::size_t n = 0; n < homes.size(); ++n) {
            EXPECT_EQ(v.ListPlayerObj[n]->gameObject().localPosition(), homes[n])
                << lookName(look) << ": seat " << n << " stays";
        }
        EXPECT_EQ(v.CenterCards[3]->CardValue, 0) << "places beyond the board stay closed";
        // The update without a maximum must not have set a bound either.
        EXPECT_EQ(v.RaiseUpper(), 0);

        // The banner without the picture of its rank stays hidden.
        v.ListRankCard.clear();
        warnings.clear();
        // The rank is valid this time and only its picture is gone, so the banner stays hidden and
        // the reason is logged.
        d().dispatch(E::View_Card_RankCard, std::int32_t{5});
        EXPECT_FALSE(on(v.ImgRankCard)) << lookName(look);
        EXPECT_FALSE(warnings.empty());
        // Puts the pictures back before the table is used again.
        givePictures(v);

        // One good event at the end shows that the listeners survived all the bad ones.
        d().dispatch(E::View_Me_MoneyOnTable, std::int64_t{1500});
        EXPECT_EQ(textOf(v.TxtMoneyOnTable), "$ in Pots: 1,500") << lookName(look) << " usable";
        context.mediationBinder().unmediate(v);
    }
    log::setSink({});
}

TEST_F(TableMediatorsTest, TheModernStateLine) {
    auto& v = mediated(Look::Modern);
    // The rows take the first and last named states, 0 and 7, and the numbers just outside them.
    const std::pair<std::int32_t, const char*> rows[] = {
        {0, "Waitting for new player"}, {7, "Calculate"}, {8, ""}, {-1, ""}};
    for (const auto& [state, text] : rows) {
        // A placeholder goes in first, so the empty text for 8 and -1 must really be written and
        // is not simply left from before.
        v.TxtGameState->setText("x");
        d().dispatch(E::View_GameState, state);
        EXPECT_EQ(textOf(v.TxtGameState), text) << state;
    }
}

}  // namespace
}  // namespace quorva::games::texas::testing
