// The shipped desktop and modern tables in a Tien Len room, each with the
// mediator the room binds: registration, requests, the turn flags, the auto
// toggles, the seat side and the buttons by table state.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "common/context/EventNames.h"
#include "common/room_views/screens/RoomScreensInstall.h"
#include "common/view_objects/ViewObjectClasses.h"
#include "games/tienlen/layouts/desktop/DefaultTienLenView.h"
#include "games/tienlen/layouts/desktop/DefaultViewClasses.h"
#include "games/tienlen/layouts/modern/ModernViewClasses.h"
#include "games/tienlen/layouts/modern/TienLenView.h"
#include "games/tienlen/models/CardModel.h"
#include "games/tienlen/views/mobile/TienLenViewClasses.h"
#include "platform/ui/TemplateLibrary.h"
#include "tests/games/tienlen/room/TienLenRoomFixture.h"
#include "tests/support/ContentTheme.h"

namespace quorva::games::tienlen {
namespace {

using namespace testing;

std::string shipped(const std::string& name) {
    std::ifstream in(std::string(QUORVA_SOURCE_DIR) +
                     "/content/packs/tienlen/templates/RoomView/Prefabs/" + name + ".prefab.json");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

template <class V>
constexpr bool kDesktop = std::is_same_v<V, DefaultTienLenView>;

template <class V>
struct FurtherTable : ::testing::Test {
    TienLenRoom t;
    V* view = nullptr;
    const char* templateName = kDesktop<V> ? "DefaultTienLenGamePrefab" : "ModernTienLenGamePrefab";

    FurtherTable() {
        auto& classes = t.s.setup->classes();
        common::RegisterViewObjectClasses(classes);
        common::RegisterRoomScreenClasses(classes);
        RegisterTienLenViewClasses(classes);
        RegisterDefaultViewClasses(classes);
        RegisterModernViewClasses(classes);
        ui::TemplateLibrary library;
        library.setTheme(::quorva::testing::contentTheme(QUORVA_SOURCE_DIR "/content"));
        EXPECT_EQ(library.add(shipped(templateName)), "");
        library.publish(*t.resources, "Rooms/");
    }
    void place() {
        t.room.Dispatcher().dispatch(common::PrefabEvent::ADD_ITEM,
                                     t.screen("GamePrefab", templateName));
        t.s.frame();
        if (auto* made = t.prefabs(t.room).Prefab("GamePrefab")) {
            view = made->template getComponent<V>();
        }
        ASSERT_NE(view, nullptr);
    }
    // The room's snapshot in `state`: me in seat `own` (none: a spectator), p1 beside.
    void open(int state, int own = 0) {
        std::vector<std::string> seats{"null", "null", "null", "null"};
        if (own >= 0) {
            seats[static_cast<std::size_t>(own)] = seatJson("me", "Me");
        }
        seats[static_cast<std::size_t>((own + 1 + 4) % 4)] = seatJson("p1", "P1");
        t.answer(101, statusReply(statusJson(state, "[" + seats[0] + "," + seats[1] + "," +
                                                        seats[2] + "," + seats[3] + "]")));
        t.s.frame();
    }
    std::vector<std::string> sent(std::uint8_t code, std::uint8_t key) const {
        std::vector<std::string> out;
        for (const auto& r : t.server->sent) {
            if (r.code == code) {
                out.push_back(r.text(key).value_or(""));
            }
        }
        return out;
    }
    int sentOf(std::uint8_t code) const { return static_cast<int>(sent(code, 0).size()); }
    void step(const std::string& json) { t.push(130, json); }
    ICardModel& cards() { return *t.template get<ICardModel>(t.room); }
    ITienLenGameModel& game() { return *t.template get<ITienLenGameModel>(t.room); }
};

using Tables = ::testing::Types<DefaultTienLenView, TienLenView>;
TYPED_TEST_SUITE(FurtherTable, Tables);

// Before the room has its table the new table asks for the status once; the
// reply replays it ("init_game"). A table made afterwards replays at once.
TYPED_TEST(FurtherTable, AsksForTheStatusBeforeTheRoomHasItsTableElseReplays) {
    this->place();
    EXPECT_EQ(this->sentOf(101), 1);
    this->open(1);
    const auto& order = this->t.order;
    EXPECT_NE(std::find(order.begin(), order.end(), "init_game"), order.end());
    EXPECT_EQ(this->view->Slots[0]->PlayerKey(), "me");
    EXPECT_EQ(this->view->Slots[1]->PlayerKey(), "p1");

    // The table removed: no listener of its mediator is left on the room
    // (these two names only its mediator hears), and later events reach no
    // destroyed table.
    this->t.room.Dispatcher().dispatch(common::PrefabEvent::REMOVE, std::string("GamePrefab"));
    this->t.s.frame();
    for (const char* name : {"create_other_info", "update_current_playing_user"}) {
        EXPECT_FALSE(this->t.room.Dispatcher().hasListener(ioc::EventKeyView(name))) << name;
    }
    this->step(R"({"CurrentPlayer": {"UserKey": "me"}, "PrevPlayer": null})");
    this->t.order.clear();
    this->place();
    EXPECT_EQ(this->sentOf(101), 1);
    EXPECT_NE(std::find(this->t.order.begin(), this->t.order.end(), "init_game"),
              this->t.order.end());
    EXPECT_EQ(this->view->Slots[0]->PlayerKey(), "me");
}

// A move sends the selection ascending, nothing without one; a pass sends
// BetType 0 without cards; a seat press sits only a player without a seat,
// the stand press stands only a seated one.
TYPED_TEST(FurtherTable, MovesPassesSitsAndStands) {
    this->place();
    this->open(2, -1);
    auto& own = this->view->viewDispatcher();
    own.dispatch(TypeParam::MOVE_CARD_CLICKED);
    EXPECT_EQ(this->sentOf(100), 0);
    own.dispatch(TypeParam::UNSIT_CLICKED);
    own.dispatch(TypeParam::SLOT_CLICKED, 2);
    own.dispatch(TypeParam::SLOT_CLICKED, 7);
    EXPECT_EQ(this->sent(105, 107).size(), 1U);
    EXPECT_NE(this->sent(105, 107)[0].find(R"("index":2,"isSitDown":true)"), std::string::npos)
        << this->sent(105, 107)[0];

    this->open(2, 0);
    this->cards().SelectedCards({*Stack::getCard(142), *Stack::getCard(31), *Stack::getCard(73)});
    own.dispatch(TypeParam::MOVE_CARD_CLICKED);
    own.dispatch(TypeParam::SKIP_MOVE_CLICKED);
    own.dispatch(TypeParam::SLOT_CLICKED, 3);
    own.dispatch(TypeParam::UNSIT_CLICKED);
    const auto moves = this->sent(100, 100);
    ASSERT_EQ(moves.size(), 2U);
    EXPECT_EQ(moves[0], R"({"BetType":1,"Cards":[31,73,142]})");
    EXPECT_EQ(moves[1], R"({"BetType":0,"Cards":null})");
    const auto sits = this->sent(105, 107);
    ASSERT_EQ(sits.size(), 2U);
    EXPECT_NE(sits[1].find(R"("isSitDown":false)"), std::string::npos) << sits[1];
}

// The own turn: leading a new trick forbids the pass and sets the force
// flag, where auto-skip does not fire and auto-move sends the selection;
// switching one toggle on switches the other off through its notification.
TYPED_TEST(FurtherTable, TheOwnTurnAndTheAutoToggles) {
    this->place();
    this->open(2, 0);
    auto& v = *this->view;
    ASSERT_TRUE(v.AutoMove && v.AutoSkip && v.MoveButton && v.SkipMoveButton);
    v.AutoSkip->setIsOn(true);
    EXPECT_FALSE(v.MoveButton->interactable()) << "auto-skip outside the turn, no force";
    v.AutoMove->setIsOn(true);
    EXPECT_FALSE(v.AutoSkip->isOn());
    this->cards().SelectedCards({*Stack::getCard(30)});
    this->step(R"({"CurrentPlayer": {"UserKey": "me", "RemainTime": 12, "ThinkingTime": 20},
                   "PrevPlayer": null})");
    EXPECT_TRUE(v.MoveButton->interactable());
    EXPECT_FALSE(v.SkipMoveButton->interactable());
    EXPECT_EQ(this->sent(100, 100), (std::vector<std::string>{R"({"BetType":1,"Cards":[30]})"}));

    v.AutoSkip->setIsOn(true);
    EXPECT_FALSE(v.AutoMove->isOn());
    this->step(R"({"CurrentPlayer": {"UserKey": "me", "RemainTime": 12, "ThinkingTime": 20},
                   "PrevPlayer": null})");
    EXPECT_EQ(this->sentOf(100), 1) << "no auto pass when leading";
    this->step(R"({"CurrentPlayer": {"UserKey": "p1"},
                   "PrevPlayer": {"UserKey": "me", "PlayingCards": [30]}})");
    this->step(R"({"CurrentPlayer": {"UserKey": "me", "RemainTime": 12, "ThinkingTime": 20},
                   "PrevPlayer": {"UserKey": "p1", "PlayingCards": [31]}})");
    EXPECT_EQ(this->sent(100, 100).back(), R"({"BetType":0,"Cards":null})");
}

// Another player's play the rules refuse is kept as no group; the step
// still reaches the table and the handler finishes.
TYPED_TEST(FurtherTable, AnotherPlayersRefusedPlayIsNoGroup) {
    this->place();
    this->open(2, 0);
    const std::size_t latest = this->view->_prevMoveCards.size();  // the snapshot's play
    this->step(R"({"CurrentPlayer": {"UserKey": "me"},
                   "PrevPlayer": {"UserKey": "p1", "RemainCards": 11, "PlayingCards": [30, 41]}})");
    EXPECT_EQ(this->view->_prevMoveCards.size(), latest + 2);
    this->step(R"({"CurrentPlayer": {"UserKey": "me"},
                   "PrevPlayer": {"UserKey": "p1", "RemainCards": 10, "PlayingCards": [999]}})");
    EXPECT_EQ(this->view->_prevMoveCards.size(), latest + 2) << "a card outside the rules";
    // A new trick clears the table.
    this->step(R"({"CurrentPlayer": {"UserKey": "me"}, "PrevPlayer": null})");
    EXPECT_TRUE(this->view->_prevMoveCards.empty());
}

// The add-balance button goes off on a state change once hold plus buy-in
// credit reaches the room's minimum, equality included.
TYPED_TEST(FurtherTable, AddBalanceGoesOffAtTheRoomMinimum) {
    this->place();
    const std::int64_t minimum =
        this->t.template get<protocol::RoomItem>(this->t.room)->WithdrawMin;
    for (const std::int64_t credit : {minimum - 1, minimum}) {
        SCOPED_TRACE(credit);
        this->open(1, 0);
        auto& v = *this->view;
        protocol::tienlen::BuyinInfo buyin;
        buyin.UserKey = "me";
        buyin.Credit = credit;
        this->game().GetPlayer(0)->BuyInInfo(buyin);
        this->game().GetPlayer(0)->PlayerItem()->HoldCredit = 0;
        v.AddBalanceButton->setInteractable(true);
        this->game().GameState(0);
        // State 0 itself turns the button on when seated and bought in;
        // the minimum rule runs before it only.
        this->game().GameState(2);
        EXPECT_FALSE(v.AddBalanceButton->interactable());
    }
}

// The buttons by table state: what both layouts agree on. The desktop
// keeps the stand-up button on screen in every state.
TYPED_TEST(FurtherTable, ButtonsFollowTheTableState) {
    this->place();
    this->open(1, 0);
    this->game().GetPlayer(0)->PlayerItem()->isOnGame = true;
    auto& v = *this->view;
    struct Row {
        int state;
        bool play, move, sort, unsit;
    };
    const Row rows[] = {
        {1, true, false, false, true},
        {2, false, false, true, true},
        {5, false, false, false, true},
        {0, false, false, false, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.state);
        v.AutoMove->setIsOn(true);
        this->game().GameState(row.state);
        EXPECT_EQ(v.PlayButton->gameObject().activeSelf(), row.play);
        EXPECT_EQ(v.MoveButton->interactable(), row.move);
        EXPECT_EQ(v.SortCardButton->interactable(), row.sort);
        EXPECT_EQ(v.UnSitButton->interactable(), row.unsit);
        EXPECT_TRUE(v.UnSitButton->gameObject().activeSelf());
        EXPECT_EQ(v.AutoMove->isOn(), row.state == 2);
    }
}

// Seats and money: rotation draws the own seat first; the balance reads
// per layout; a sit-down naming no seat is skipped.
TYPED_TEST(FurtherTable, RotationBalanceAndBadSeats) {
    this->place();
    this->open(1, 2);
    auto& v = *this->view;
    v.SetRotate(true);
    EXPECT_EQ(v.Slots[0]->PlayerKey(), "me");
    EXPECT_EQ(v.Slots[1]->PlayerKey(), "p1");
    v.SetBalance(0);
    EXPECT_EQ(v.BalanceText->text(), kDesktop<TypeParam> ? "" : "BALANCE");
    v.SetBalance(1234567);
    EXPECT_EQ(v.BalanceText->text(), "$1,234,567");
    this->t.push(127, R"({"sitDownInfo": {"UserKey": "x", "UserName": "X", "index": 9,
                   "isSitDown": true, "BuyInCredit": 0}})");
    EXPECT_EQ(this->sentOf(105), 0);
    // The own stand-up mid-game with rotation on: the mapping becomes the identity.
    this->t.push(127, R"({"sitDownInfo": {"UserKey": "me", "UserName": "Me", "index": 2,
                   "isSitDown": false, "BuyInCredit": 0}})");
    EXPECT_EQ(v.SlotIndexOf(3), 3);
    EXPECT_EQ(v.Slots[3]->PlayerKey(), "p1");
    EXPECT_TRUE(v.Slots[2]->PlayerKey().empty());
}

}  // namespace
}  // namespace quorva::games::tienlen
