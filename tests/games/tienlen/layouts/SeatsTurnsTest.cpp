#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "LayoutFixture.h"
#include "games/tienlen/layouts/desktop/DefaultChipInfo.h"
#include "games/tienlen/models/BetInfoModel.h"
#include "games/tienlen/views/objects/ChipInfo.h"
#include "games/tienlen/views/objects/MoneyStreamingInfo.h"

namespace quorva::games::tienlen::testing {
namespace {

// The card-operations table with what the seat side draws: each seat's
// balance, chip box (its Holding text inside a chip shape), ring and result
// mark, the table's effect image and, modern, the house label.
template <class View>
struct SeatSide : LayoutTable<View> {
    using Chip = std::conditional_t<LayoutTable<View>::kDesktop, DefaultChipInfo, ChipInfo>;
    using Effect = std::remove_reference_t<decltype(*std::declval<View>().EffectHandler)>;
    std::shared_ptr<BetInfoModel> bets = std::make_shared<BetInfoModel>();
    engine::GameObject* root = nullptr;

    SeatSide() {
        root = this->view->gameObject().parent();
        for (int s = 0; s < 4; ++s) {
            auto& seat = *this->view->Slots[static_cast<std::size_t>(s)];
            engine::GameObject& at = seat.gameObject();
            seat.PlayerBalance = text(at, "Balance");
            seat.WaitingBorder = image(at, "Ring");
            seat.PositionEffect = image(at, "Mark");
            seat.PositionEffect->gameObject().setActive(false);
            engine::GameObject& box = this->scene.createObject("ChipInfo", &at);
            box.template addComponent<ui::RectTransform>().setSizeDelta({140, 24});
            auto& chip = box.template addComponent<Chip>();
            engine::GameObject& shape = this->scene.createObject("Chip", &box);
            shape.template addComponent<ui::RectTransform>().setSizeDelta({140, 24});
            shape.setLocalPosition({0, 10, 0});
            chip.Holding = text(shape, "Text");
            if constexpr (!LayoutTable<View>::kDesktop) {
                chip.TxtWinAmount = text(box, "Win");
            }
            seat.ChipInfo = chip;
        }
        engine::GameObject& effect = this->scene.createObject("Effect", root);
        effect.template addComponent<ui::RectTransform>();
        auto& handler = effect.template addComponent<Effect>();
        handler.Effect = effect.template addComponent<ui::Image>();
        this->view->EffectHandler = handler;
        this->view->BalanceText = text(*root, "BalanceText");
        if constexpr (!LayoutTable<View>::kDesktop) {
            engine::GameObject& house = this->scene.createObject("UnsitHolder", root);
            house.template addComponent<ui::RectTransform>().setSizeDelta({200, 40});
            auto& label = house.template addComponent<MoneyStreamingInfo>();
            label.amount = text(house, "Amount");
            this->view->UnsitHolder = label;
            this->view->SetGameModel(this->game);
            this->view->SetBetInfoModel(bets);
        }
    }
    engine::Ref<ui::Text> text(engine::GameObject& parent, const std::string& name) {
        engine::GameObject& o = this->scene.createObject(name, &parent);
        o.template addComponent<ui::RectTransform>();
        return engine::Ref<ui::Text>(o.template addComponent<ui::Text>());
    }
    engine::Ref<ui::Image> image(engine::GameObject& parent, const std::string& name) {
        engine::GameObject& o = this->scene.createObject(name, &parent);
        o.template addComponent<ui::RectTransform>();
        return engine::Ref<ui::Image>(o.template addComponent<ui::Image>());
    }
    auto& seatView(int s) { return *this->view->Slots[static_cast<std::size_t>(s)]; }
    float ring(int s) { return seatView(s).WaitingBorder->fillAmount(); }
    std::string holding(int s) { return seatView(s).ChipInfo->Holding->text(); }
};
TYPED_TEST_SUITE(SeatSide, Layouts);

// Own seat 0..3 with rotation on draws the own seat first and the others in
// seat order; rotation off, or a spectator, keeps the server order.
TYPED_TEST(SeatSide, SeatMapping) {
    const char* others[] = {"a", "b", "c"};
    for (int own = -1; own < 4; ++own) {
        for (bool rotated : {false, true}) {
            SCOPED_TRACE(std::to_string(own) + (rotated ? " rotated" : ""));
            this->game->UpdatePlayer(0, nullptr);
            for (int s = 0, o = 0; s < 4; ++s) {
                this->seat(s, s == own ? "me" : others[o++ % 3]);
            }
            this->view->SetRotate(rotated);
            const int owner = own < 0 ? 0 : own;
            for (int i = 0; i < 4; ++i) {
                EXPECT_EQ(this->view->SlotIndexOf(i), rotated ? (i - owner + 4) % 4 : i);
            }
            EXPECT_EQ(this->view->GetOwnerPosition(), owner);
            if (own >= 0) {
                EXPECT_EQ(this->seatView(rotated ? 0 : own).PlayerKey(), "me");
            }
        }
    }
}

// The balance and chip texts per layout; a hold credit of 0 hides the chip
// box, a buy-in of 0 empties the balance; names are escaped.
TYPED_TEST(SeatSide, MoneyTextsAndNames) {
    constexpr bool desktop = TestFixture::kDesktop;
    auto& seat = this->seatView(1);
    seat.SetMoney(2500, 300);
    EXPECT_EQ(seat.PlayerBalance->text(), desktop ? "$2,500" : "2,500");
    EXPECT_EQ(this->holding(1), desktop ? "$300" : "300");
    EXPECT_TRUE(seat.ChipInfo->gameObject().activeSelf());
    seat.SetMoney(0, 0);
    EXPECT_EQ(seat.PlayerBalance->text(), "");
    EXPECT_FALSE(seat.ChipInfo->gameObject().activeSelf());
    seat.SetMoney(INT64_MAX, -INT64_MAX);
    EXPECT_EQ(this->holding(1), std::string(desktop ? "$" : "") + "-9,223,372,036,854,775,807");
    this->seat(1, "me").UserName = "<b>Bold</b>";
    seat.UpdatePlayer(this->game->GetPlayer(1).get());
    EXPECT_EQ(seat.PlayerName->text(), ui::escapeRichText("<b>Bold</b>"));
}

// The turn clock: 12 s left of 20 starts the ring at 0.6 and empties it in
// 12 s (modern one tween; desktop redrawn every 0.2 s, ending with its
// last drawing); a think time of 0 or less draws it full, a remaining
// time above the think time too. Desktop Refresh stops and empties the ring,
// modern Refresh keeps it running.
TYPED_TEST(SeatSide, TurnClocks) {
    constexpr bool desktop = TestFixture::kDesktop;
    auto& seat = this->seatView(2);
    seat.StartCountDown(12, 20);
    EXPECT_NEAR(this->ring(2), 0.6F, 0.02F);
    this->run(6);
    EXPECT_NEAR(this->ring(2), 0.3F, 0.02F);
    this->run(6.5);
    EXPECT_NEAR(this->ring(2), 0.0F, desktop ? 0.011F : 0.001F);
    for (const auto& [remain, total] :
         {std::pair<std::int64_t, std::int64_t>{5, 0}, {5, -3}, {30, 20}}) {
        seat.StartCountDown(remain, total);
        EXPECT_FLOAT_EQ(this->ring(2), 1.0F) << remain << "/" << total;
    }
    seat.StartCountDown(1000000000000, 20);
    EXPECT_FLOAT_EQ(this->ring(2), 1.0F);
    seat.StartCountDown(12, 20);
    seat.Refresh();
    this->run(1);
    if constexpr (desktop) {
        EXPECT_FLOAT_EQ(this->ring(2), 0.0F);
    } else {
        EXPECT_NEAR(this->ring(2), 0.55F, 0.02F);
    }
}

// Without a think time the time left is the whole turn: the ring starts full
// and empties over the 5 s on both tables.
TYPED_TEST(SeatSide, ATurnWithoutAThinkTimeStillEmptiesTheRing) {
    constexpr bool desktop = TestFixture::kDesktop;
    auto& seat = this->seatView(2);
    seat.StartCountDown(5, 0);
    EXPECT_FLOAT_EQ(this->ring(2), 1.0F);
    this->run(2.5);
    EXPECT_NEAR(this->ring(2), 0.5F, 0.05F);
    this->run(3);
    EXPECT_NEAR(this->ring(2), 0.0F, desktop ? 0.045F : 0.001F);
}

// Who starts a clock when a seat is drawn: desktop any betting seat, modern
// only the current step's player in play with at least a second left.
TYPED_TEST(SeatSide, ClockStartsWhenASeatIsDrawn) {
    constexpr bool desktop = TestFixture::kDesktop;
    auto& record = this->seat(1, "p1");
    record.Status = protocol::tienlen::PlayerStatusCode::Bet;
    record.RemainTime = 12;
    record.ThinkingTime = 20;
    this->game->GameState(1);
    this->seatView(1).UpdatePlayer(this->game->GetPlayer(1).get());
    EXPECT_EQ(this->ring(1) > 0, desktop);
    if constexpr (!desktop) {
        protocol::tienlen::TienLenStepInfo step;
        step.CurrentPlayer = record;
        this->bets->CurrentBetInfo(step);
        this->game->GameState(2);
        this->seatView(1).UpdatePlayer(this->game->GetPlayer(1).get());
        EXPECT_NEAR(this->ring(1), 0.6F, 0.02F);
        record.RemainTime = 0;
        this->seatView(1).UpdatePlayer(this->game->GetPlayer(1).get());
        EXPECT_FLOAT_EQ(this->ring(1), 0.0F);
    }
}

// A step: a pass of the own player lowers the selection; another's play is
// made and flies to the table (the last play dimmed); the own play takes
// the hand's objects (modern card views at once, desktop at the end of the
// frame); a new trick clears the table; a step naming nobody seated passes.
TYPED_TEST(SeatSide, Steps) {
    constexpr bool desktop = TestFixture::kDesktop;
    this->seat(0, "me");
    this->seat(1, "p1");
    this->cards->PrivateCards(cardsOf({30, 41, 52}));
    if constexpr (desktop) {
        this->view->CreateOwnCards(std::nullopt);
    } else {
        this->view->CreateOwnCards();
    }
    this->handCard(41).Select();
    EXPECT_EQ(this->cards->SelectedCards().size(), 1U);
    protocol::tienlen::TienLenStepInfo pass;
    pass.PrevPlayer = protocol::tienlen::PlayerItem{};
    pass.PrevPlayer->UserKey = "me";
    pass.CurrentPlayer = protocol::tienlen::PlayerItem{};
    pass.CurrentPlayer->UserKey = "p1";
    this->view->UpdateStep(pass);
    this->run(0.6);
    EXPECT_TRUE(this->cards->SelectedCards().empty());

    auto play = pass;
    play.PrevPlayer->UserKey = "p1";
    play.PrevPlayer->RemainCards = 11;
    play.PrevPlayer->PlayingCards = std::vector<std::int32_t>{60, 61};
    this->view->UpdateStep(play);
    ASSERT_EQ(this->view->_prevMoveCards.size(), 2U);
    EXPECT_EQ(this->view->_prevMoveCards[0]->parent(), this->view->CardPlaceHolder.get());
    this->view->UpdateStep(play);
    const ui::Color dimmed =
        this->view->_prevMoveCards[0]->template getComponent<ui::Image>()->color();
    EXPECT_LT(dimmed.r, 0.5F) << "the last play dimmed";

    auto own = play;
    own.PrevPlayer->UserKey = "me";
    own.PrevPlayer->PlayingCards = std::vector<std::int32_t>{30, 77};
    engine::GameObject& played = this->handCard(30).gameObject();
    this->view->UpdateStep(own);
    EXPECT_EQ(this->handIds(), (std::vector<int>{41, 52}));
    EXPECT_EQ(played.template getComponent<typename TypeParam::CardView>() != nullptr, desktop);
    this->run(0.05);
    EXPECT_EQ(played.template getComponent<typename TypeParam::CardView>(), nullptr);
    EXPECT_EQ(this->view->_prevMoveCards.size(), 5U);

    protocol::tienlen::TienLenStepInfo lead;
    lead.CurrentPlayer = protocol::tienlen::PlayerItem{};
    lead.CurrentPlayer->UserKey = "nobody";
    this->view->UpdateStep(lead);
    EXPECT_TRUE(this->view->_prevMoveCards.empty());
}

// The result marks: the sprite by status per layout; a seat of status 0
// keeps its old sprite on the desktop and is left alone on the modern
// table; a loser is dimmed.
TYPED_TEST(SeatSide, WinMarks) {
    constexpr bool desktop = TestFixture::kDesktop;
    struct Row {
        int status;
        const char* desktopName;
        const char* modernName;
    };
    const Row rows[] = {
        {24, "Common/Images/effect_nhat", "Common/Images/effect_nhat"},
        {25, "Common/Images/effect_nhi", "Common/Images/effect_nhi"},
        {26, "Common/Images/effect_ba", "Common/Images/effect_ba"},
        {27, "Common/Images/effect_bet", "Common/Images/effect_bet"},
        {2, "Common/Images/effect_binhot", "Common/Images/effect_binhot"},
        {15, "Common/Images/effect_toitrang", "Common/Images/effect_toitrang"},
        {29, "", "Common/Images/effect_binhot"},
        {30, "", "Common/Images/effect_toitrang"},
        {23, "", ""},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(TypeParam::WinSpriteName(row.status), desktop ? row.desktopName : row.modernName)
            << row.status;
    }
    this->seat(0, "me").Status = protocol::tienlen::PlayerStatusCode::Win1;
    this->seat(1, "p1").Status = protocol::tienlen::PlayerStatusCode::None;
    this->view->Win();
    EXPECT_TRUE(this->seatView(0).PositionEffect->gameObject().activeSelf());
    EXPECT_EQ(this->seatView(0).PositionEffect->sprite()->name, "Common/Images/effect_nhat");
    EXPECT_EQ(this->seatView(1).PositionEffect->gameObject().activeSelf(), desktop);
}

// Money items one a second: three take 3 s (each box reads its new credit
// once its chip arrived); the effect names per layout; a house item: modern
// flies to the label, desktop writes the seat's box at once.
TYPED_TEST(SeatSide, MoneyStreaming) {
    constexpr bool desktop = TestFixture::kDesktop;
    // Seats holding credit show their chip boxes, where the chips fly.
    const char* keys[] = {"me", "p1", "p2"};
    for (int s = 0; s < 3; ++s) {
        this->seat(s, keys[s]).HoldCredit = 1000;
        this->seatView(s).UpdatePlayer(this->game->GetPlayer(s).get());
    }
    protocol::tienlen::TienLenMoneyStreamingInfo info;
    using Item = protocol::tienlen::MoneyStreamingItem;
    std::vector<std::optional<Item>> items(3);
    items[0] = Item{0, 1, 500, 1500, 2500, protocol::tienlen::MoneyStreamingCode{}, std::nullopt};
    items[1] = Item{1, 2, 700, 1800, 3700, protocol::tienlen::MoneyStreamingCode{}, std::nullopt};
    items[2] = Item{2, 4, 450, 3250, 450, protocol::tienlen::MoneyStreamingCode{}, std::nullopt};
    info.MoneyStreamingItems = items;
    this->view->startRoutine(this->view->MoneyStreaming(info));
    EXPECT_EQ(this->holding(0), desktop ? "$1500" : "$1,500");
    this->run(0.8);
    EXPECT_EQ(this->holding(1), desktop ? "$2500" : "$2,500");
    this->run(1.0);
    EXPECT_EQ(this->holding(2), desktop ? "$3700" : "$3,700");
    this->run(1.5);
    if constexpr (desktop) {
        EXPECT_EQ(this->holding(2), "$3250");
    } else {
        EXPECT_EQ(this->view->UnsitHolder->amount->text(), "$450");
        EXPECT_TRUE(this->view->UnsitHolder->gameObject().activeSelf());
    }
    struct Row {
        int status;
        const char* desktopName;
        const char* modernName;
    };
    const Row rows[] = {{3, "3doithong", "effect_text3doithong"},
                        {5, "thuiheo", ""},
                        {22, "toitrang", ""},
                        {24, "", ""},
                        {10, "tuquy", "tuquy"},
                        {30, "toitrang", "effect_texttoitrang"}};
    for (const Row& row : rows) {
        EXPECT_EQ(TypeParam::MoneyEffectName(row.status),
                  desktop ? row.desktopName : row.modernName)
            << row.status;
    }
}

}  // namespace
}  // namespace quorva::games::tienlen::testing
