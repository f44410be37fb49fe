// The Texas seat and chip templates drawn off screen at window size with the
// built packs: a row of seats in their states, and the table's centre with
// seat stacks, two pots and the total.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "common/format/CardHelper.h"
#include "common/format/ChipHelper.h"
#include "common/models/IMainUserModel.h"
#include "games/texas/models/ManagerPlayerModel.h"
#include "games/texas/models/TexasExtensionModel.h"
#include "games/texas/models/TexasHoldemTableModel.h"
#include "games/texas/models/TexasProgressiveModel.h"
#include "games/texas/views/extras/MobileTexasExtensionView.h"
#include "games/texas/views/extras/MobileTexasProgressiveView.h"
#include "games/texas/views/mobile/MobileTexasChipView.h"
#include "games/texas/views/mobile/MobileTexasMainView.h"
#include "games/texas/views/mobile/MobileTexasPlayerView.h"
#include "platform/assets/AssetPack.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "tests/games/texas/TexasScreenFixture.h"
#include "tests/support/PackSpine.h"

namespace quorva::games::texas::testing {
namespace {

// The root of the source tree as the build defines it; the panel test appends "content" to it to
// reach the folder that PackSpine reads.
const std::filesystem::path kSource = QUORVA_SOURCE_DIR;

// Everything a test draws hangs under one canvas, and that pointer is null until open has run, so
// each test calls open before make.
struct TexasTableScreen : TexasScreenTest {
    engine::GameObject* canvas = nullptr;

    // A fatal assertion leaves only the function it stands in, so a failure inside openScreen has
    // to be asked for here before the scene is used. The canvas takes the window's own size, so
    // template coordinates match pixels in the picture.
    void open(int width, int height) {
        openScreen(width, height);
        if (HasFatalFailure()) {
            return;
        }
        canvas = &scene.createObject("Canvas");
        canvas->addComponent<ui::Canvas>().setScreenSize(
            {static_cast<float>(width), static_cast<float>(height)});
        // The felt goes through make like the other templates and is the first child of the
        // canvas, ahead of the seats, chips or table a test adds later.
        engine::GameObject& felt = make("TexasPicturesPrefab");
        auto& image = felt.addComponent<ui::Image>();
        image.setSprite(sprites->sprite("felts/texas"));
        image.setType(ui::ImageType::Sliced);
        // Both helpers are reached through a static accessor, so a missing one would otherwise
        // show up only as a null pointer somewhere inside a view.
        ASSERT_NE(common::CardHelper::Api(), nullptr);
        ASSERT_NE(common::ChipHelper::Api(), nullptr);
        ASSERT_EQ(common::CardHelper::Api()->CardsList.size(), 53U) << "the back and 52 faces";
        ASSERT_EQ(common::ChipHelper::Api()->KeyChipValueSorted.size(), 10U);
    }

    // Returns a reference, so a failed instantiate needs something valid to point at: the failure
    // is recorded with the library's error text and the canvas stands in. The caller's component
    // lookup then finds no view there, and its own assertion ends the test.
    engine::GameObject& make(const std::string& name) {
        std::string error;
        engine::GameObject* made = library->instantiate(scene, name, canvas, &error);
        EXPECT_NE(made, nullptr) << error;
        return made != nullptr ? *made : *canvas;
    }
};

TEST_F(TexasTableScreen, SeatRowShowsBadgesTimerHoleCardsAndTheWinBanner) {
    open(960, 260);
    std::vector<MobileTexasPlayerView*> seats;
    for (int i = 0; i < 5; ++i) {
        engine::GameObject& seat = make("MobileTexasPlayerPrefab");
        // Steps of 190 around the middle: seat 0 lies at -380, seat 2 at 0 and seat 4 at 380,
        // which keeps all five inside the 960 wide window.
        seat.setLocalPosition({static_cast<float>(-380 + 190 * i), -10, 0});
        seats.push_back(seat.getComponent<MobileTexasPlayerView>());
        ASSERT_NE(seats.back(), nullptr);
    }
    // The new objects get two short frames before any view method is called on them.
    engine::runFrames(scene, clock, 1.0 / 60, 2);
    const char* names[] = {"Mira", "Tomas", "Linh", "", "Oskar"};
    const std::int64_t money[] = {1250000, 830500, 0, 0, 96000};
    for (int i = 0; i < 5; ++i) {
        // An empty name marks the free seat. Index 3 gets no avatar, name or money, which is why
        // its SitObject is expected to be active at the end.
        if (*names[i] != '\0') {
            seats[i]->ShowAvatar("", i % 2 == 0 ? "female" : "male");
            seats[i]->ShowInfo(names[i], money[i]);
            seats[i]->ShowMiniCard();
        }
    }
    // Mira: raised, thinking, her cards up and the last pot won.
    seats[0]->HideMiniCard();
    seats[0]->UpdatePlayerByState(3);
    seats[0]->ShowBigCard(10, 133);
    // The countdown is given 15 of a 20 second turn, the same pair the own-turn test sets as
    // RemainTime and ThinkingTime.
    seats[0]->StartTimeCountDownThread(15, 20);
    seats[0]->ShowWinInfo(2400000, true);
    seats[1]->UpdatePlayerByState(1);
    seats[1]->HideMiniCard();
    seats[2]->UpdatePlayerByState(7);
    seats[4]->UpdatePlayerByState(6);
    // The role badge is switched on directly at its object, since no table model is present in
    // this test to name a dealer or blind.
    seats[4]->RoleImage->gameObject().setActive(true);
    // Fifty steps of 0.1 make 5 seconds. That is less than the 15 handed to the countdown, so seat
    // 0 must still be counting when it is checked below.
    engine::runFrames(scene, clock, 0.1, 50);
    // The sprite name carries the card number given to ShowBigCard, so these two checks also prove
    // the order: 10 in the first place, 133 in the second.
    EXPECT_EQ(seats[0]->BigCard[0]->CardImage->sprite()->name, "Card_10");
    EXPECT_EQ(seats[0]->BigCard[1]->CardImage->sprite()->name, "Card_133");
    EXPECT_TRUE(seats[0]->IsCounting());
    EXPECT_TRUE(seats[3]->SitObject->activeSelf());
    shoot("texas_seats.png");
}

TEST_F(TexasTableScreen, CentreShowsSeatStacksTwoPotsAndTheTotal) {
    open(1280, 720);
    engine::GameObject& view = make("MobileTexasChipPrefab");
    auto* chips = view.getComponent<MobileTexasChipView>();
    ASSERT_NE(chips, nullptr);
    // No mediator is attached here, so the test calls Init itself, and does so before any chips
    // are set.
    chips->Init();
    engine::runFrames(scene, clock, 1.0 / 60, 2);
    // Indexed by seat. Seats 2, 4 and 6 bet nothing, so the picture covers both seats with a stack
    // and seats with a zero bet.
    const std::int64_t bets[] = {2000, 500, 0, 12500, 0, 2000, 0, 750, 100};
    for (int seat = 0; seat < 9; ++seat) {
        chips->SetUpChipAtPos(seat, bets[seat], false);
    }
    // Each amount takes the next centre pot: 48500 goes to index 0 and 7250 to index 1. Index 2
    // has no amount and must stay hidden, which the checks below rely on.
    chips->SetUpChipAtCenter({48500, 7250});
    EXPECT_TRUE(chips->TotalPotObject->activeSelf());
    EXPECT_TRUE(chips->CenterChipPots[1]->gameObject().activeSelf());
    EXPECT_FALSE(chips->CenterChipPots[2]->gameObject().activeSelf());
    shoot("texas_centre.png");
}

// The signed-in user "me".
class Me : public common::IMainUserModel {
  public:
    // Builds a new item on each call with just the key filled in, so changing a returned item has
    // no effect on the next call.
    common::UserItemPtr UserItem() const override {
        auto item = std::make_shared<protocol::UserItem>();
        item->UserKey = "me";
        return item;
    }
    // The setters do nothing, so the identity stays "me" for the whole test whatever a view writes
    // back.
    void UserItem(common::UserItemPtr) override {}
    bool IsMe(const std::string& key) const override { return key == "me"; }
    void UpdateGift(const protocol::PlayGiftItem&) override {}
    void UpdateBank(const protocol::BankItem&) override {}
};

// The own turn at a four-handed table: the hole cards, the action group with
// the call, the slider with its value, the blinds and bets; the auto toggles
// are not shown.
TEST_F(TexasTableScreen, OwnTurnShowsTheActionsAndTheRaiseSlider) {
    open(1280, 720);
    engine::GameObject& made = make("MobileTexasMainPrefab");
    auto* view = made.getComponent<MobileTexasMainView>();
    ASSERT_NE(view, nullptr);
    auto players = std::make_shared<ManagerPlayerModel>();
    auto table = std::make_shared<TexasHoldemTableModel>();
    struct Seat {
        const char* key;
        const char* name;
        std::int32_t pos;
        std::int64_t credit;
        std::int64_t bet;
        std::int32_t status;
    } seats[] = {{"me", "Me", 0, 40000, 0, 0},
                 {"u-2", "DeReDe", 6, 58000, 1000, 5},
                 {"u-4", "Theo", 8, 31500, 2500, 3},
                 {"u-7", "Lan", 2, 24500, 500, 4}};
    for (const Seat& s : seats) {
        auto p = std::make_shared<TexasHoldemPlayerModel>();
        p->UserKey(s.key);
        p->Username(s.name);
        // Server and client positions are equal, so no seat is rotated and PlayersDict can be read
        // with the same numbers as the table above; "me" is at 0.
        p->PosOnServer(s.pos);
        p->PosOnClient(s.pos);
        p->Credit(s.credit);
        p->CurrentBet(s.bet);
        p->StatusPlayer(s.status);
        p->IsOnGame(true);
        p->ThinkingTime(20);
        players->PlayerSitdown(p);
    }
    // Only the own player gets cards. The second one, 131, is looked up again in the checks as the
    // value of the second big card.
    players->GetPlayer("me")->Cards({10, 131});
    players->CurrentPlayer("me");
    players->RemainTime(15);
    table->TableState(2);
    table->BigBlindValue(1000);
    table->SmallBlindValue(500);
    table->DealerIndex(0);
    // The blind positions agree with the bets above: the player at 2 has put in 500 and the player
    // at 6 has put in 1000.
    table->SmallBlindIndex(2);
    table->BigBlindIndex(6);
    // The lower end is the highest bet on the table, 2500 from "u-4". With nothing bet by "me",
    // that whole amount is to call, hence the label "Call 2.5k". The upper end equals the own
    // credit of 40000.
    table->RaiseSliderMin(2500);
    table->RaiseSliderMax(40000);
    table->ChipPots(std::vector<std::int64_t>{6000});
    auto user = std::make_shared<Me>();
    // The template was instantiated without a context to inject anything, so the models are
    // assigned by hand, and before Init.
    view->managerPlayerModel = players;
    view->tableModel = table;
    view->texasExtensionModel = std::make_shared<TexasExtensionModel>();
    view->mainUserModel = user;
    view->roomItem = std::make_shared<protocol::RoomItem>();
    engine::runFrames(scene, clock, 1.0 / 60, 2);
    // The chip view is initialised ahead of the main view, the same order the table fixture uses,
    // and the table's status is drawn only after both.
    view->ChipView->Init();
    view->Init();
    view->ResponseTexasStatus();
    // Follows the status response and moves the slider off its minimum: 8000 lies between 2500 and
    // 40000 and is read back as "8k".
    view->SetupRaiseSlider(8000);
    engine::runFrames(scene, clock, 0.1, 20);
    EXPECT_EQ(view->BtnCheck->gameObject().getComponentInChildren<ui::Text>(true)->text(),
              "Call 2.5k");
    EXPECT_EQ(view->TxtCurrentValue->text(), "8k");
    EXPECT_TRUE(view->GroupBtnAction->activeSelf());
    EXPECT_FALSE(view->GroupBtnAuto->activeSelf());
    EXPECT_EQ(view->PlayersDict.at(0)->BigCard[1]->CardValue, 131);
    shoot("texas_turn.png");
}

// The showdown: the full board, the shown hole cards, the first pot paid to
// the flush with its cards raised and the rest greyed, and the hand's name.
TEST_F(TexasTableScreen, ShowdownShowsTheWinnerTheHandNameAndTheWinningCards) {
    open(1280, 720);
    engine::GameObject& made = make("MobileTexasMainPrefab");
    auto* view = made.getComponent<MobileTexasMainView>();
    ASSERT_NE(view, nullptr);
    auto players = std::make_shared<ManagerPlayerModel>();
    auto table = std::make_shared<TexasHoldemTableModel>();
    struct Seat {
        const char* key;
        const char* name;
        std::int32_t pos;
        std::vector<std::int32_t> cards;
    } seats[] = {
        {"me", "Me", 0, {10, 131}}, {"u-2", "DeReDe", 6, {92, 62}}, {"u-7", "Lan", 2, {41, 42}}};
    for (const Seat& s : seats) {
        auto p = std::make_shared<TexasHoldemPlayerModel>();
        p->UserKey(s.key);
        p->Username(s.name);
        p->PosOnServer(s.pos);
        p->PosOnClient(s.pos);
        p->Credit(20000);
        p->IsOnGame(true);
        p->IsShowCard(true);
        p->Cards(s.cards);
        players->PlayerSitdown(p);
    }
    // The view is first laid out in state 5. State 6 is set only after that response, so the flip
    // runs on a table that is already drawn.
    table->TableState(5);
    table->BigBlindValue(1000);
    table->CenterCards(std::vector<std::int32_t>{122, 72, 22, 51, 33});
    table->ChipPots(std::vector<std::int64_t>{9000, 3000});
    view->managerPlayerModel = players;
    view->tableModel = table;
    view->texasExtensionModel = std::make_shared<TexasExtensionModel>();
    view->mainUserModel = std::make_shared<Me>();
    view->roomItem = std::make_shared<protocol::RoomItem>();
    // The aliasing constructor with an empty owner gives a pointer that neither counts nor
    // deletes. The fixture keeps ownership of the sprites, so it must outlive the view's use of
    // them.
    view->sprites = std::shared_ptr<const ui::SpriteSource>(std::shared_ptr<void>(), sprites.get());
    engine::runFrames(scene, clock, 1.0 / 60, 2);
    view->ChipView->Init();
    view->Init();
    view->ResponseTexasStatus();
    table->TableState(6);
    view->EventFlipCard();
    protocol::texas::PlayerWin win;
    win.UserKey = "u-2";
    win.CreditWin = 9000;
    // The credit after the win: the 20000 each player sat down with plus the 9000 won.
    win.Credit = 29000;
    win.Status = 5;
    // The three board cards 122, 72 and 22 with both hole cards of "u-2", 92 and 62. The board's
    // 51 and 33 are left out, so there are cards to grey.
    win.CardWin = protocol::texas::CardWin{std::vector<std::int32_t>{122, 72, 22, 92, 62}};
    protocol::texas::WinInfo pot;
    pot.PlayerWins = std::vector{win};
    protocol::texas::TexasCalculatingInfo info;
    info.WinInfos = std::vector{pot};
    // EventCalculating takes no argument, so the result has to be in the player model before it is
    // called.
    players->CalculatingInfoObject(info);
    view->EventCalculating();
    engine::runFrames(scene, clock, 0.1, 12);
    ASSERT_EQ(view->ListRankCard.size(), 10U);
    EXPECT_TRUE(view->ImgRankCard->gameObject().activeSelf());
    // Fatal on purpose, because the next line reads the name through this sprite.
    ASSERT_TRUE(view->ImgRankCard->sprite());
    EXPECT_EQ(view->ImgRankCard->sprite()->name, "rank/flush");
    // Keyed by client position, and 6 is where "u-2" sits.
    EXPECT_TRUE(view->PlayersDict.at(6)->WinObj->activeSelf());
    shoot("texas_showdown.png");
}

// The player panel about another player in the turn (the peek open) and the
// jackpot panel, both open over the table.
TEST_F(TexasTableScreen, ThePlayerPanelAndTheJackpotPanelAreDrawnOpen) {
    open(1280, 720);
    engine::GameObject& made = make("MobileTexasMainPrefab");
    auto* panel = made.getComponentInChildren<MobileTexasExtensionView>(true);
    auto* jackpot = made.getComponentInChildren<MobileTexasProgressiveView>(true);
    ASSERT_TRUE(panel != nullptr && jackpot != nullptr);
    auto players = std::make_shared<ManagerPlayerModel>();
    // Both pairs deduce to a const char pointer and an int, which gives the braced list one
    // element type although the two keys differ in length.
    for (const auto& [key, pos] : {std::pair{"me", 0}, std::pair{"u-4", 8}}) {
        auto p = std::make_shared<TexasHoldemPlayerModel>();
        p->UserKey(key);
        p->Username(key);
        p->PosOnServer(pos);
        p->PosOnClient(pos);
        p->IsOnGame(true);
        players->PlayerSitdown(p);
    }
    auto table = std::make_shared<TexasHoldemTableModel>();
    table->TableState(4);
    auto gifts = std::make_shared<TexasExtensionModel>();
    const auto gift = [](const char* id, std::int64_t price, bool vip) {
        protocol::texas::TexasGiftItem g;
        g.GiftID = id;
        g.Price = price;
        g.VipOnly = vip;
        return g;
    };
    // Two quick gifts, so the scroll content must hold exactly two children after UpdateData; the
    // stay and VIP gifts go to lists of their own.
    gifts->QuickGiftList({gift("gift_heart", 500, false), gift("Poison", 1500, false)});
    gifts->StayGiftList({gift("gift_rose", 2000, false)});
    gifts->VipGiftList({gift("vip_crown", 1000000, true)});
    // The gift model names the player the panel is about, and this key must match one of those
    // seated above.
    gifts->UserKey("u-4");
    gifts->UserName("Theo");
    panel->GiftModel = std::shared_ptr<ITexasExtensionModel>(gifts);
    panel->UserModel = std::shared_ptr<common::IMainUserModel>(std::make_shared<Me>());
    panel->TableModel = std::shared_ptr<ITexasHoldemTableModel>(table);
    panel->ManagerPlayerModel = std::shared_ptr<IManagerPlayerModel>(players);
    panel->SpineModel = std::shared_ptr<common::ISpineModel>(
        std::make_shared<::quorva::testing::PackSpine>(kSource / "content"));
    engine::runFrames(scene, clock, 1.0 / 60, 2);
    // Init comes after all five models are assigned, and UpdateData then fills the panel from
    // them.
    panel->Init();
    panel->UpdateData();
    EXPECT_TRUE(panel->BtnEye->gameObject().activeSelf());
    EXPECT_TRUE(panel->BtnEye->interactable());
    EXPECT_EQ(panel->QuickGiftScroll->content()->gameObject().childCount(), 2U);
    auto progressive = std::make_shared<TexasProgressiveModel>();
    protocol::texas::TexasProgressiveItem item;
    item.Prize = 1262500;
    item.LastWinName = "Theo";
    progressive->Item(item);
    // The model with its prize is in place before Init and OpenClick, and 2 seconds pass before
    // the text is read. The prize is written in full with separators, unlike the short "8k" form
    // at the slider.
    jackpot->texasProgressiveModel = progressive;
    jackpot->Init();
    jackpot->OpenClick();
    engine::runFrames(scene, clock, 0.1, 20);
    EXPECT_EQ(jackpot->PrizeText->txt->text(), "1,262,500");
    shoot("texas_panels.png");
}

}  // namespace
}  // namespace quorva::games::texas::testing
