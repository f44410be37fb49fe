/*
 * Checks the dice table's header, betting boxes, bottom strip and dice roll as bare views, with no
 * mediators between them and the models. Table fills the shared models, and Header, Box, Bottom
 * and Roll each add one view and bind its references to them. A test prepares the models, calls
 * init, then plays the missing mediator's part by calling StateChange, OnBet and the like
 * directly. Setting a model and telling the view are therefore separate steps, and views that read
 * the model need it set first.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "common/crosscontext/IBankModel.h"
#include "common/rooms/RoomUserListModel.h"
#include "games/dice/models/DiceDealerModel.h"
#include "games/dice/models/DiceItemModel.h"
#include "games/dice/models/DiceMessageModel.h"
#include "games/dice/models/DiceSettingModel.h"
#include "games/dice/models/DiceStateModel.h"
#include "games/dice/models/DiceUserBetMoveHistory.h"
#include "games/dice/models/DiceUserModel.h"
#include "games/dice/models/DiceWinModel.h"
#include "games/dice/views/MobileDiceGame/MobileDiceGameView.h"
#include "games/dice/views/MobileDiceGroupBottom/MobileDiceGroupBottomView.h"
#include "games/dice/views/MobileDiceItem/MobileDiceItemView.h"
#include "games/dice/views/MobileDiceRoll/MobileDiceRollView.h"
#include "platform/engine/GameObject.h"
#include "tests/platform/ui/UiScene.h"
#include "tests/support/HeardSounds.h"

namespace quorva::games::dice {
namespace {

using ui::testing::UiScene;

// Sounds, loops included ("loop:name", "stop:name").
struct Sounds : ::quorva::testing::HeardSounds {
    // Loops go into the same list as plain sounds, so a test can check the order of both together.
    void PlayLoop(const std::string& name) override { played.push_back("loop:" + name); }
    void StopLoopSound(const std::string& name) override { played.push_back("stop:" + name); }
};

// The player's bank at a level.
struct Bank : common::IBankModel {
    // Held as an optional so that CLEAR can leave the player without a bank record.
    std::optional<protocol::BankItem> item;
    explicit Bank(std::int32_t level) : item(protocol::BankItem{}) { item->Level = level; }
    const std::optional<protocol::BankItem>& BankItem() const override { return item; }
    void BankItem(const protocol::BankItem& b) override { item = b; }
    void UpdateItem(const std::optional<protocol::BankItem>& b) override { item = b; }
    // Credit changes are ignored, since the strip's tests vary only the level.
    void UpdateCredit(std::int64_t) override {}
    void CLEAR() override { item.reset(); }
};

// A countdown that notes whether it was started.
struct Clock : common::ICountDownClockModel {
    // The seconds left, set by a test before init to act as a clock that is already running.
    std::int32_t left = 0;
    int starts = 0;
    std::int32_t StartTime() const override { return 30; }
    void StartTime(std::int32_t) override {}
    std::int32_t CurrentTime() const override { return left; }
    void CurrentTime(std::int32_t s) override { left = s; }
    // Both forms of Start count in one number, so a test need not know which of them the view
    // calls.
    void Start(std::int32_t) override { ++starts; }
    void Start() override { ++starts; }
    void Stop() override {}
};

// The table's models, filled as a snapshot leaves them.
struct Table : UiScene {
    std::shared_ptr<DiceUserModel> user = std::make_shared<DiceUserModel>();
    std::shared_ptr<DiceStateModel> state = std::make_shared<DiceStateModel>();
    std::shared_ptr<DiceDealerModel> dealers = std::make_shared<DiceDealerModel>();
    std::shared_ptr<DiceMessageModel> messages = std::make_shared<DiceMessageModel>();
    std::shared_ptr<DiceSettingModel> setting = std::make_shared<DiceSettingModel>();
    std::shared_ptr<DiceItemModel> items = std::make_shared<DiceItemModel>();
    std::shared_ptr<DiceWinModel> wins = std::make_shared<DiceWinModel>();
    std::shared_ptr<DiceUserBetMoveHistory> history = std::make_shared<DiceUserBetMoveHistory>();
    std::shared_ptr<common::RoomUserListModel> users =
        std::make_shared<common::RoomUserListModel>();
    std::shared_ptr<Sounds> sounds = std::make_shared<Sounds>();
    std::shared_ptr<Clock> clock30 = std::make_shared<Clock>();
    engine::GameObject& root = box(canvas, "Table", {0, 0, 800, 600}, false);

    Table() {
        DiceUserItem me;
        me.UserKey = std::string("me");
        // A credit above zero by default; tests of the buy-in set it to 0 themselves.
        me.Credit = 5000;
        user->DiceUserItem(me);
        // One record for each box from 1 to 8 with nothing staked, so views that look up their box
        // find it.
        for (std::uint8_t code = 1; code <= 8; ++code) {
            items->Add(std::make_shared<DiceItem>(DiceItem{std::nullopt, code, 0}));
        }
        // Both dealer records exist but carry no user key, which stands for a table where nobody
        // deals yet.
        dealers->UpdateServerDealerItem(std::make_shared<DealerItem>());
        dealers->UpdatePlayerDealerItem(std::make_shared<DealerItem>());
    }
    // Sets the game number and the credit needed to deal. The record takes them the other way
    // round, the credit first.
    void game(std::int32_t id, std::int64_t required = 1000000) {
        setting->DiceSettingItem(std::make_shared<protocol::dice::DiceSettingItem>(
            protocol::dice::DiceSettingItem{required, id}));
    }
    // Makes a named child, under the table's root unless another parent is given, holding one
    // component of the wanted type.
    template <class T>
    engine::Ref<T> part(const std::string& name, engine::GameObject* at = nullptr) {
        auto& o = box(at != nullptr ? *at : root, name, {0, 0, 60, 40}, false);
        return engine::Ref<T>(&o.addComponent<T>());
    }
    // The button gets a text child named "Label", which is what label() reads back.
    engine::Ref<ui::Button> button(const std::string& name) {
        auto& o = box(root, name, {0, 0, 60, 40});
        auto& b = o.addComponent<ui::Button>();
        box(o, "Label", {0, 0, 60, 40}, false).addComponent<ui::Text>();
        return engine::Ref<ui::Button>(&b);
    }
    // Passing true includes inactive objects, so the caption of a hidden button can be read too.
    static std::string label(const engine::Ref<ui::Button>& b) {
        return b->gameObject().getComponentInChildren<ui::Text>(true)->text();
    }
    std::vector<std::string> rows(const std::vector<DiceActivityItemData>& list) const {
        std::vector<std::string> out;
        for (const auto& r : list) {
            out.push_back(r.Message);
        }
        return out;
    }
};

// The header with every reference bound.
struct Header : Table {
    MobileDiceGameView& view = root.addComponent<MobileDiceGameView>();
    Header() {
        view.BtnDeal = button("Deal");
        view.BtnPlayerDealer = button("Dealer");
        view.DealerImage = part<ui::Image>("Avatar");
        view.DealerName = part<ui::Text>("Name");
        view.DealerDesc = part<ui::Text>("Desc");
        view.PlayerDealerInfoBoder = part<ui::Image>("PlayerFrame");
        view.TxtPlayerDealerMoney = part<ui::Text>("PlayerMoney");
        view.QuorvaDealerInfoBoder = part<ui::Image>("HouseFrame");
        view.TxtQRDealerMoney = part<ui::Text>("HouseMoney");
        view.GameIdText = part<ui::Text>("GameId");
        view.TxtLogCenter = part<ui::Text>("Log");
        // A sprite object of its own, so that a test can tell by pointer that the fallback avatar
        // is in use.
        view.DefaultDealer = std::make_shared<ui::Sprite>();
        view.diceUserModel = user;
        view.diceMessageModel = messages;
        view.diceDealerModel = dealers;
        view.diceStateModel = state;
        view.diceSettingModel = setting;
        view.roomSoundModel = sounds;
        view.roomUserListModel = users;
        view.countDownClockModel = clock30;
    }
    void init() {
        // The dealer records are taken from the model only now, so a test may replace them at any
        // time before calling init().
        view.PlayerDealerItem = dealers->PlayerDealerItem();
        view.ServerDealerItem = dealers->ServerDealerItem();
        view.init();
    }
    std::string text(const engine::Ref<ui::Text>& t) const { return t->text(); }
};

// The user key and name are the same text, so bet("me", ...) is a stake of the signed-in user.
BetItem bet(const char* who, std::uint8_t on, std::int64_t amount) {
    BetItem b;
    b.UserKey = std::string(who);
    b.UserName = std::string(who);
    b.BetOn = on;
    b.Amount = amount;
    return b;
}

// Without a setting the button has no requirement line and the game number is five zeros. With
// one, the required credit is shown with thousands separators, and state 5 hides the button while
// its caption is still written.
TEST(MobileDiceGameView, TheDealButtonAndGameNumberFollowTheTableSetting) {
    Header none;
    none.state->GameState(1);
    none.init();
    EXPECT_EQ(Table::label(none.view.BtnDeal), "<b>Tap to deal!</b>");
    EXPECT_EQ(none.text(none.view.GameIdText), "#00000");
    EXPECT_TRUE(none.view.BtnDeal->gameObject().activeSelf());

    Header set;
    set.game(7, 12500000);
    set.state->GameState(5);
    set.init();
    EXPECT_EQ(Table::label(set.view.BtnDeal),
              "<b>Tap to deal!</b>\n(require <color=#E8ED01>12,500,000</color>)");
    EXPECT_FALSE(set.view.BtnDeal->gameObject().activeSelf());
    // Numbers are padded to five digits and longer ones are not cut.
    EXPECT_EQ(MobileDiceGameView::GameNumber(7), "#00007");
    EXPECT_EQ(MobileDiceGameView::GameNumber(123456), "#123456");
}

TEST(MobileDiceGameView, JoiningDuringBettingStartsOnlyAClockWithTimeLeft) {
    // Pairs of seconds left and expected starts: 0 seconds must not start the clock, 1 is the
    // smallest value that does.
    for (const auto& [left, starts] : {std::pair{0, 0}, std::pair{1, 1}, std::pair{12, 1}}) {
        Header h;
        h.state->GameState(3);
        h.clock30->left = left;
        h.init();
        EXPECT_EQ(h.clock30->starts, starts) << left;
    }
}

TEST(MobileDiceGameView, StatesWriteTheLogAndTheBoardRows) {
    Header h;
    h.game(7);
    h.state->GameState(1);
    h.init();
    h.view.StateChange(1);
    EXPECT_EQ(h.text(h.view.DealerName), "Wait for dealer...");
    EXPECT_EQ(h.text(h.view.TxtLogCenter), "");
    // The model is changed before the view is told, as the view holds the state model as well as
    // getting the new state as an argument.
    h.state->GameState(3);
    h.view.StateChange(3);
    EXPECT_EQ(h.rows(h.messages->AllList()),
              (std::vector<std::string>{"-----#00007#------", "Dealer: Quorva"}));
    // The own list stays empty when a game opens; its separator is added only with the player's
    // first bet, so games the player sat out leave no rows there.
    EXPECT_TRUE(h.messages->MyList().empty());
    EXPECT_EQ(h.text(h.view.TxtLogCenter), "Place Your Bet");
    EXPECT_EQ(h.text(h.view.DealerName), "No dealer...");
    EXPECT_FALSE(h.view.BtnDeal->gameObject().activeSelf());

    // Two own bets put the separator and two rows into the own list, and the separator is not
    // repeated for the second bet. The full list grows by just one row, from two to three. The
    // centre log shows the latest bet, with the name escaped.
    h.view.OnBet(bet("me", 8, 500));
    h.view.OnBet(bet("me", 7, 1500));
    h.view.OnBet(bet("<i>bo</i>", 3, 20));
    EXPECT_EQ(h.rows(h.messages->MyList()).size(), 3U);  // one separator, two bets
    EXPECT_EQ(h.messages->MyList()[0].Message, "-----#00007#------");
    EXPECT_EQ(h.messages->AllList().size(), 3U);
    EXPECT_EQ(h.text(h.view.TxtLogCenter),
              "&lt;i&gt;bo&lt;/i&gt; <color=#00FF00>bets</color> 20 on 3");
    h.view.StateChange(4);
    EXPECT_EQ(h.text(h.view.TxtLogCenter), "Stop Betting");

    // The player deals the next game: the own list gets the notice at once.
    auto dealer = std::make_shared<DealerItem>();
    // The dealer's key equals the signed-in user's, which is what makes this the player's own
    // game.
    dealer->Userkey = std::string("me");
    dealer->UserName = std::string("Me & co");
    dealer->Credit = 2500000;
    h.dealers->UpdatePlayerDealerItem(dealer);
    h.view.UpdatePlayerDealer();
    // A new game number comes with the new game, so its opening rows are written again under
    // #00008.
    h.game(8);
    h.view.StateChange(3);
    EXPECT_EQ(h.messages->MyList().back().Message, "Game's Dealer");
    // The name is escaped and 2,500,000 is shortened to 2.5M.
    EXPECT_EQ(h.messages->AllList().back().Message, "Dealer: Me &amp; co(2.5M)");
}

TEST(MobileDiceGameView, ADealerMissingFromTheUserListShowsTheRecordsNameAndDefaultAvatar) {
    Header h;
    // The room's user list is empty in this fixture, so the key "gone" cannot be found there and
    // the dealer's own record has to supply the name.
    auto dealer = std::make_shared<DealerItem>();
    dealer->Userkey = std::string("gone");
    dealer->UserName = std::string("<b>Bo</b>");
    h.dealers->UpdatePlayerDealerItem(dealer);
    h.state->GameState(5);
    h.init();
    EXPECT_EQ(h.text(h.view.DealerName), "&lt;b&gt;Bo&lt;/b&gt;");
    EXPECT_EQ(h.view.DealerImage->sprite(), h.view.DefaultDealer);
    EXPECT_EQ(h.text(h.view.DealerDesc), "");
    // A tap still asks for the dealer, by the record's key.
    std::vector<std::string> asked;
    h.view.viewDispatcher().addListener(MobileDiceGameView::EVENT_ONCLICK_AVATAR,
                                        [&](const std::string& key) { asked.push_back(key); });
    h.view.BtnPlayerDealer->press();
    EXPECT_EQ(asked, std::vector<std::string>{"gone"});
}

// One box with its parts, on the table's models.
struct Box : Table {
    MobileDiceItemView* view = nullptr;
    explicit Box(int code) {
        auto& o = box(root, "Box" + std::to_string(code), {0, 0, 100, 100});
        view = &o.addComponent<MobileDiceItemView>();
        // Neither TxtMoneyBet nor HighLightWin is assigned here; the view finds them by these
        // child names, so renaming a child would leave its reference unset.
        box(o, "MoneyBet", {0, 0, 60, 20}, false).addComponent<ui::Text>();
        box(o, "Light", {0, 0, 100, 100});
        view->TxtWinRate = part<ui::Text>("Rate", &o);
        // The code has to be set before init(), which checks it and refuses a box outside 1 to 8.
        view->diceCode = code;
        view->diceUserModel = user;
        view->diceWinModel = wins;
        view->diceBetMoveHistoryModel = history;
        view->diceItemModel = items;
        view->roomSoundModel = sounds;
        view->diceStateModel = state;
    }
    // Writes the three dice by position, 1 to 3, into the win model all at once. The view is told
    // separately through StateChange.
    void dice(int a, int b, int c) {
        wins->UpdateDiceWin(1, DiceWinItem{a});
        wins->UpdateDiceWin(2, DiceWinItem{b});
        wins->UpdateDiceWin(3, DiceWinItem{c});
    }
    bool lit() const { return view->HighLightWin->activeSelf(); }
    std::string rate() const { return view->TxtWinRate->text(); }
};

// States 5, 6 and 7 open the first, second and third die, and the view counts only the opened
// ones. With dice 2, 2, 5 box 2 lights at state 5 and shows "x2" from state 6, while box 5 waits
// until state 7.
TEST(MobileDiceItemView, DrawnDiceLightTheBoxesAndCountTheirFaces) {
    struct Row {
        int code;
        int a, b, c;
        // lit and multiplier after states 5, 6, 7 and 8
        std::vector<std::pair<bool, std::string>> after;
    };
    // Boxes 7 and 8 are decided only at state 8, from all three dice. A total of 9 lights box 7,
    // but three equal dice light neither, although 1 + 1 + 1 = 3 is lower still.
    const Row rows[] = {
        {2, 2, 2, 5, {{true, ""}, {true, "x2"}, {true, "x2"}, {true, "x2"}}},
        {5, 2, 2, 5, {{false, ""}, {false, ""}, {true, ""}, {true, ""}}},
        {7, 2, 2, 5, {{false, ""}, {false, ""}, {false, ""}, {true, ""}}},
        {8, 2, 2, 5, {{false, ""}, {false, ""}, {false, ""}, {false, ""}}},
        {1, 1, 1, 1, {{true, ""}, {true, "x2"}, {true, "x3"}, {true, "x3"}}},
        {7, 1, 1, 1, {{false, ""}, {false, ""}, {false, ""}, {false, ""}}},
        {8, 1, 1, 1, {{false, ""}, {false, ""}, {false, ""}, {false, ""}}},
    };
    for (const Row& r : rows) {
        Box b(r.code);
        ASSERT_TRUE(b.view->init());
        b.view->StateChange(3);
        // All three dice are known before state 5, so a box that lit too early would show that the
        // view looked ahead.
        b.dice(r.a, r.b, r.c);
        for (int s = 5; s <= 8; ++s) {
            b.view->StateChange(s);
            // The first expected pair belongs to state 5, so the state minus 5 is its index.
            EXPECT_EQ(b.lit(), r.after[static_cast<std::size_t>(s - 5)].first)
                << "box " << r.code << " state " << s;
            EXPECT_EQ(b.rate(), r.after[static_cast<std::size_t>(s - 5)].second)
                << "box " << r.code << " state " << s;
        }
    }
}

// A border turns yellow only for the signed-in user's stake. Another player's bet on box 4 leaves
// it alone, and the user's move from 4 to 6 marks box 6 only.
TEST(MobileDiceItemView, BordersMarkOwnStakesAndResetsClearTheBox) {
    Box four(4);
    Box six(6);
    for (Box* b : {&four, &six}) {
        ASSERT_TRUE(b->view->init());
    }
    const auto yellow = four.view->ColorYellow;
    four.view->OnBet(bet("bo", 4, 100));
    EXPECT_NE(four.view->BoderDice->color(), yellow);
    MoveItem move;
    move.UserKey = std::string("me");
    move.MoveFrom = 4;
    move.MoveTo = 6;
    // Both boxes get the same move and each has to pick out by its own code whether it concerns
    // it.
    for (Box* b : {&four, &six}) {
        b->view->OnMove(move);
    }
    EXPECT_NE(four.view->BoderDice->color(), yellow);
    EXPECT_EQ(six.view->BoderDice->color(), yellow);
    // The model changes first and the view is then handed the record; 2500 is shown as "2.5k".
    six.items->Update(6, 2500);
    six.view->diceItemUpdate(*six.items->DiceItem(6));
    EXPECT_EQ(six.view->TxtMoneyBet->text(), "2.5k");
    // Two sixes at state 6 light the box and set its multiplier, so the reset that follows has
    // something to clear.
    six.dice(6, 6, 1);
    six.view->StateChange(6);
    six.view->StateChange(1);
    EXPECT_EQ(six.view->TxtMoneyBet->text(), "");
    // The reset clears the stake in the model's record too, not just the text on the box.
    EXPECT_EQ(six.items->DiceItem(6)->Amount, 0);
    EXPECT_EQ(six.view->BoderDice->color(), six.view->ColorWhite);
    EXPECT_FALSE(six.lit());
    EXPECT_EQ(six.rate(), "");

    // A box made again sees the game's own stakes.
    six.history->AddBet(std::make_shared<BetItem>(bet("me", 6, 10)));
    // Calling init() again stands for a box rebuilt in the middle of a game: its border has to
    // come back from the bet history, as no bet event is repeated.
    ASSERT_TRUE(six.view->init());
    EXPECT_EQ(six.view->BoderDice->color(), yellow);
}

TEST(MobileDiceItemView, ABoxOutsideOneToEightStaysInert) {
    // Code 9 makes init() return false, and a quick double touch afterwards must not raise a click
    // with an id that no box has.
    Box odd(9);
    EXPECT_FALSE(odd.view->init());
    std::vector<int> heard;
    odd.view->viewDispatcher().addListener(MobileDiceItemView::CLICK_EVENT,
                                           [&](const std::uint8_t& id) { heard.push_back(id); });
    odd.view->touchDown({0, 0}, 0);
    odd.view->touchDown({0, 0}, 0.1f);
    EXPECT_TRUE(heard.empty());
}

TEST(MobileDiceItemView, TwoTapsOnTheBoxRaiseOneClickWithItsId) {
    Box big(8);
    ASSERT_TRUE(big.view->init());
    std::vector<int> clicks;
    int moves = 0;
    big.view->viewDispatcher().addListener(MobileDiceItemView::CLICK_EVENT,
                                           [&](const std::uint8_t& id) { clicks.push_back(id); });
    big.view->viewDispatcher().addListener(MobileDiceItemView::MOVE_EVENT, [&] { ++moves; });
    // The touches are 0.9 s apart and still count as one double tap. The first alone raises
    // nothing, so there is one click and one sound.
    big.view->touchDown({0, 0}, 3.0f);
    big.view->touchUp();
    big.view->touchDown({0, 0}, 3.9f);
    big.view->touchUp();
    EXPECT_EQ(clicks, std::vector<int>{8});
    EXPECT_EQ(moves, 0);
    EXPECT_EQ(big.sounds->played, std::vector<std::string>{"click"});
}

// The bottom strip with every reference bound.
struct Bottom : Table {
    MobileDiceGroupBottomView& view = root.addComponent<MobileDiceGroupBottomView>();
    std::vector<std::string> heard;
    // The room level and the bank level together decide the highest percentage the strip offers.
    Bottom(std::int32_t roomLevel, std::int32_t bankLevel) {
        view.BtnPlay = button("Play");
        view.BtnPlus = button("Plus");
        view.BtnBet = button("Bet");
        view.TxtbtnBet = part<ui::Text>("BetLabel");
        view.BtnMove = button("Move");
        view.TxtbtnMove = part<ui::Text>("MoveLabel");
        view.BtnCurrentPercent = button("Current");
        view.PanelPercent = engine::Ref<engine::GameObject>(&box(root, "Panel", {0, 0, 9, 9}));
        view.BtnBetPercent10 = button("P1");
        view.BtnBetPercent20 = button("P2");
        view.BtnBetPercent30 = button("P3");
        view.ArrowPercent = engine::Ref<engine::GameObject>(&box(root, "Arrow", {0, 0, 9, 9}));
        view.TxtBetBalance = part<ui::Text>("Bet");
        view.TxtMoveBalance = part<ui::Text>("Moved");
        view.TxtHoldBalance = part<ui::Text>("Hold");
        view.diceUserModel = user;
        view.roomSoundModel = sounds;
        protocol::RoomItem room;
        room.Level = roomLevel;
        // The view gets the filled room item here, so its level has to be set first.
        view.roomItem = room;
        view.diceDealerModel = dealers;
        view.bankModel = std::make_shared<Bank>(bankLevel);
        auto& d = view.viewDispatcher();
        // The strip's events are noted in one list, percentages as plain numbers, so a test can
        // check which event came and in what order.
        d.addListener(MobileDiceGroupBottomView::EVENT_ONCLICK_BTNBET,
                      [this] { heard.push_back("bet"); });
        d.addListener(MobileDiceGroupBottomView::CLICK_BUYIN_EVENT,
                      [this] { heard.push_back("buyin"); });
        d.addListener(MobileDiceGroupBottomView::EVENT_ONCLICK_BTNBETPERCEN,
                      [this](const std::int32_t& p) { heard.push_back(std::to_string(p)); });
    }
    // The captions of the three picks, followed by that of the current choice. The buttons' names
    // do not tell their percentages: BtnBetPercent20 shows 50%.
    std::vector<std::string> buttons() const {
        return {label(view.BtnBetPercent10), label(view.BtnBetPercent20),
                label(view.BtnBetPercent30), label(view.BtnCurrentPercent)};
    }
};

TEST(MobileDiceGroupBottomView, APickIsKeptWhenTheStripIsMadeAgainAtAHigherLevel) {
    Bottom at79(1, 79);
    at79.view.init();
    // In a level 1 room a bank level of 79 gives 70% as the top pick, and level 80 gives 80%. A
    // level 4 room gives 100% even at bank level 5.
    EXPECT_EQ(at79.buttons(), (std::vector<std::string>{"10%", "50%", "70%", "10%"}));
    at79.view.OnClickCurrentPercent();
    EXPECT_TRUE(at79.view.PanelPercent->activeSelf());
    // The arrow is turned by 180 degrees while the panel is open and set back to 0 when a pick
    // closes it.
    EXPECT_FLOAT_EQ(at79.view.ArrowPercent->localEulerAngles().z, 180);
    at79.view.BtnBetPercent30->press();
    EXPECT_FALSE(at79.view.PanelPercent->activeSelf());
    EXPECT_FLOAT_EQ(at79.view.ArrowPercent->localEulerAngles().z, 0);
    EXPECT_EQ(at79.heard.back(), "70");
    EXPECT_EQ(Table::label(at79.view.BtnCurrentPercent), "70%");
    // The press only raises an event with the percentage. Storing it in the user model is the
    // listener's task, which the test does here by hand.
    at79.user->BetPercent(70);

    // Level 80 reached in the same room, the strip made again.
    Bottom again(1, 80);
    // Both strips now share one user model, which is how the pick outlives the first strip.
    again.user = at79.user;
    again.view.diceUserModel = at79.user;
    again.view.init();
    // The kept 70 matches none of 10, 50 and 80, so the caption of the current choice is empty
    // while the stored value stays.
    EXPECT_EQ(again.buttons(), (std::vector<std::string>{"10%", "50%", "80%", ""}));
    EXPECT_EQ(again.user->BetPercent(), 70);  // as the template drew it, the choice kept

    Bottom top(4, 5);
    top.view.init();
    EXPECT_EQ(top.buttons(), (std::vector<std::string>{"10%", "50%", "100%", "10%"}));
}

TEST(MobileDiceGroupBottomView, NoCreditTurnsBetAndMoveIntoTheBuyIn) {
    Bottom b(1, 10);
    b.view.init();
    // The caption goes into the separate TxtbtnBet text; the text child of the button itself is
    // left empty.
    EXPECT_EQ(Table::label(b.view.BtnBet), "");
    EXPECT_EQ(b.view.TxtbtnBet->text(), "B");
    EXPECT_EQ(b.view.TxtbtnMove->text(), "S > B");
    EXPECT_FALSE(b.view.BtnPlay->gameObject().activeSelf());  // credit 5000
    // Forgets sounds made by init(), so that only the press is heard.
    b.sounds->played.clear();
    b.view.BtnBet->press();
    EXPECT_EQ(b.heard, std::vector<std::string>{"bet"});
    EXPECT_EQ(b.sounds->played, std::vector<std::string>{"click"});
    // At credit 0 the same two buttons raise the buy-in and make no click sound. The view reads
    // the credit at the moment of the press, as nothing told it of the change.
    b.user->UpdateCredit(0);
    b.heard.clear();
    b.sounds->played.clear();
    b.view.BtnBet->press();
    b.view.BtnMove->press();
    EXPECT_EQ(b.heard, (std::vector<std::string>{"buyin", "buyin"}));
    EXPECT_TRUE(b.sounds->played.empty());
    // The "buyin" sound belongs to the news that the money has run out, not to the press.
    b.view.UpdateMoneyUser(0);
    EXPECT_EQ(b.sounds->played, std::vector<std::string>{"buyin"});
}

// The roll on a built-in die whose frames are its state names.
struct Roll : Table {
    std::shared_ptr<engine::Resources> resources = std::make_shared<engine::Resources>();
    MobileDiceRollView& view = root.addComponent<MobileDiceRollView>();
    Roll() {
        auto die = engine::GameObject::makeTemplate("Dice3D");
        auto& animator = die->addComponent<anim::StateAnimator>();
        nlohmann::json doc = {{"states", nlohmann::json::object()},
                              {"triggers", nlohmann::json::object()}};
        // The spin loops every 0.2 s under a state of its own. Each face is a single frame reached
        // by its trigger, "To3" leading to "face3", so the state's name tells which face is up.
        doc["states"]["roll"] = {
            {"loop", true}, {"length", 0.2}, {"keys", {{{"time", 0}, {"frame", "roll"}}}}};
        for (int f = 1; f <= 6; ++f) {
            const std::string face = "face" + std::to_string(f);
            doc["states"][face] = {{"keys", {{{"time", 0}, {"frame", face}}}}};
            doc["triggers"]["To" + std::to_string(f)] = face;
        }
        animator.setController(anim::AnimatorController::parse(doc));
        // Registered under the name the view asks for. This has to happen before init(), which
        // leads to dice made from it.
        resources->addTemplate(std::string(MobileDiceRollView::DIE_TEMPLATE), std::move(die));
        for (auto* p : {&view.DiceParent_1, &view.DiceParent_2, &view.DiceParent_3}) {
            *p = engine::Ref<engine::GameObject>(&box(root, "Place", {0, 0, 40, 40}, false));
        }
        view.resources = resources;
        view.soundModel = sounds;
        view.winModel = wins;
    }
    // A 0 stands for a die that is not drawn yet.
    void faces(int a, int b, int c) {
        wins->UpdateDiceWin(1, DiceWinItem{a});
        wins->UpdateDiceWin(2, DiceWinItem{b});
        wins->UpdateDiceWin(3, DiceWinItem{c});
    }
    // Each die: "-" hidden, else its state after the spin's cycle ends.
    std::vector<std::string> dice() {
        // 30 frames are 0.5 s, more than two 0.2 s cycles, so a die told to land has left the spin
        // by the time its state is read.
        frame(30);
        std::vector<std::string> out;
        for (int d = 1; d <= 3; ++d) {
            out.push_back(view.diceObj(d)->activeSelf() ? view.DiceRoll(d)->CurrentState() : "-");
        }
        return out;
    }
    void enter(std::int32_t state) {
        // The state has to be set before init(), which decides from it whether dice spin, lie or
        // stay hidden.
        view.CurrentState = state;
        view.init();
    }
};

// In state 4 all three dice spin although their faces are already in the model. State 6 lays the
// first two and keeps the third spinning, and state 3 shows the last game's result.
TEST(MobileDiceRollView, EnteringMidGameShowsTheDiceOfThatMoment) {
    using V = std::vector<std::string>;
    Roll stop;
    stop.faces(3, 4, 5);
    stop.enter(4);
    EXPECT_EQ(stop.dice(), (V{"roll", "roll", "roll"}));
    EXPECT_EQ(stop.sounds->played, V{"loop:shake_dice"});

    Roll second;
    second.faces(3, 4, 0);
    second.enter(6);
    EXPECT_EQ(second.dice(), (V{"face3", "face4", "roll"}));

    Roll betting;
    betting.faces(2, 2, 5);
    betting.enter(3);
    EXPECT_EQ(betting.dice(), (V{"face2", "face2", "face5"}));

    Roll fresh;
    fresh.enter(3);
    EXPECT_EQ(fresh.dice(), (V{"-", "-", "-"}));  // no face 0 is ever shown
    // Even the closing state must not reveal a die when the model holds no faces.
    fresh.view.StateChange(8);
    EXPECT_EQ(fresh.dice(), (V{"-", "-", "-"}));
}

TEST(MobileDiceRollView, AGameSpinsLandsOneByOneAndEndsTheShake) {
    using V = std::vector<std::string>;
    Roll r;
    // The faces of the previous game; they must give way to the spin once state 4 arrives.
    r.faces(6, 1, 2);
    r.enter(3);
    r.view.StateChange(4);
    EXPECT_EQ(r.dice(), (V{"roll", "roll", "roll"}));
    // Only the die opened by each state is filled in, as results arrive one at a time; the others
    // hold 0 and must go on spinning.
    r.faces(4, 0, 0);
    r.view.StateChange(5);
    EXPECT_EQ(r.dice(), (V{"face4", "roll", "roll"}));
    r.faces(4, 4, 0);
    r.view.StateChange(6);
    r.faces(4, 4, 1);
    // States 7 and 8 follow each other with no frame between them, and the dice must still settle
    // on the right faces.
    r.view.StateChange(7);
    r.view.StateChange(8);
    EXPECT_EQ(r.dice(), (V{"face4", "face4", "face1"}));
    // The comparison is exact and in order: one loop start, a "dice_kq" for each of the states 5
    // to 8, and a stop of the loop that may come twice.
    EXPECT_EQ(r.sounds->played, (V{"loop:shake_dice", "dice_kq", "dice_kq", "dice_kq",
                                   "stop:shake_dice", "dice_kq", "stop:shake_dice"}));
    // Removal drops the dice, so diceObj() gives null from here on and dice(), which follows that
    // pointer, can no longer be called.
    r.view.OnRemove();
    EXPECT_EQ(r.view.diceObj(1), nullptr);
}

}  // namespace
}  // namespace quorva::games::dice
