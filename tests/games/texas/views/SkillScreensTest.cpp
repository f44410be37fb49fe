// The shield picker and the peek view: their cards, prices, requests,
// replies and the table states that close them.
#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "TexasExtrasFixture.h"
#include "games/texas/views/TexasHoldemViewEvent.h"
#include "games/texas/views/extras/MobileTexasEyeMediator.h"
#include "games/texas/views/extras/MobileTexasShieldMediator.h"
#include "games/texas/views/extras/TexasSkillPrice.h"
#include "platform/engine/GameObject.h"
#include "protocol/texas/TexasCodes.h"
#include "protocol/texas/TexasSkillItems.h"

namespace quorva::games::texas::testing {
namespace {

using protocol::texas::FaceDownCardInfo;
using protocol::texas::ShieldItem;

using Op = protocol::texas::TexasOperationCode;

// keys() is compared with whole lists in these tests, so an empty list means that none of these
// four events was sent. The two operation codes appear there as "111" for the shield and "110" for
// the face-down card.
const std::vector<ioc::EventKeyView> kWatched{
    ioc::keyOf(Op::UseShield), ioc::keyOf(Op::ShowFaceDownCard), "prefab_remove", "quick_message"};

// The own player holds 131 and 22 in a betting round, with 2,000 in the pots, which makes the
// price 100.
struct ShieldTest : TexasExtrasTest {
    ShieldTest() {
        watch(kWatched);
        auto own = sit("me", 0);
        own->Cards({131, 22});
        table->TableState(2);
        table->ChipPots(std::vector<std::int64_t>{1500, 500});
    }
    // Opens the view together with its mediator. A test that opens several in a row must unmediate
    // each one, or the earlier mediators would answer the same events.
    MobileTexasShieldView& shield() {
        return open<MobileTexasShieldView, MobileTexasShieldMediator>("TexasShieldPrefab");
    }
};

// The peek view takes its target from the extension's selected key and name, so both are set
// before it is opened.
struct EyeTest : TexasExtrasTest {
    EyeTest() {
        watch(kWatched);
        extension->UserKey("u-3");
        extension->UserName("Lan");
        table->TableState(4);
    }
    MobileTexasEyeView& eye() {
        return open<MobileTexasEyeView, MobileTexasEyeMediator>("TexasEyePrefab");
    }
};

// The price is rounded down to whole chips: 19 gives 0 and 20 gives 1. Missing pots cost nothing.
TEST(TexasSkillPrice, IsFivePercentOfThePotsWithoutOverflow) {
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    struct Row {
        std::optional<std::vector<std::int64_t>> pots;
        std::int64_t price;
    };
    // Dividing before multiplying keeps the expected value itself from overflowing, and the
    // remainder is added separately. Two pots of the largest value give the same price as one,
    // because the sum stops at the largest value.
    const std::vector<Row> rows{
        {std::nullopt, 0},
        {std::vector<std::int64_t>{19}, 0},
        {std::vector<std::int64_t>{20}, 1},
        {std::vector<std::int64_t>{1500, 500}, 100},
        {std::vector<std::int64_t>{2000000}, 100000},
        // 5 % of the largest sum, not a wrapped product nor a wrapped sum.
        {std::vector<std::int64_t>{kMax}, kMax / 100 * 5 + kMax % 100 * 5 / 100},
        {std::vector<std::int64_t>{kMax, kMax}, kMax / 100 * 5 + kMax % 100 * 5 / 100},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(TexasSkillPrice::Of(row.pots), row.price);
        // A wrapped product or sum could come out negative, which this would catch even if the
        // expected value were changed.
        EXPECT_GE(TexasSkillPrice::Of(row.pots), 0);
    }
}

// The buttons follow the order of the own cards, 131 and then 22, and the request carries the
// card's id, not the button's index.
TEST_F(ShieldTest, TheButtonsCarryTheOwnCardsInSeatOrderAndTheSecondSendsItsId) {
    auto& view = shield();
    EXPECT_EQ(spriteName(view.BtnCard1->gameObject().getComponent<ui::Image>()), "Card_131");
    EXPECT_EQ(spriteName(view.BtnCard2->gameObject().getComponent<ui::Image>()), "Card_22");
    EXPECT_EQ(view.TxtPrice->text(), "100");
    EXPECT_FALSE(view.Cover->activeSelf());

    view.BtnCard2->press();
    // The whole list is compared, so the press sends one request and does not close the picker
    // yet. Closing waits for the reply.
    EXPECT_EQ(keys(), std::vector<std::string>{"111"});
    EXPECT_EQ(last<ShieldItem>("111").SelectedCard, 22);
    EXPECT_TRUE(view.Cover->activeSelf()) << "covered while the request is out";
    EXPECT_EQ(sounds->played, std::vector<std::string>{"click"});
}

// States 0, 1, 6 and 7 lie outside the betting rounds. No request may leave in them: the picker
// asks for its own removal first and then shows the message.
TEST_F(ShieldTest, AChoiceOutsideTheBettingRoundsClosesWithInvalidAction) {
    for (const std::int32_t state : {0, 1, 6, 7}) {
        sent.clear();
        auto& view = shield();
        // The state changes under an open picker without a game info event, so the mediator has to
        // look at the table at the moment of the press.
        table->TableState(state);
        view.BtnCard1->press();
        EXPECT_EQ(keys(), (std::vector<std::string>{"prefab_remove", "quick_message"}))
            << "state " << state;
        EXPECT_EQ(last<std::string>("prefab_remove"), "TexasShieldPrefab");
        EXPECT_EQ(last<std::string>("quick_message"), "Invalid action.");
        EXPECT_FALSE(view.Cover->activeSelf());
        // Without this the mediator of this round would still be listening in the next one. The
        // state then returns to 2, so that the next picker opens during betting.
        context.mediationBinder().unmediate(view);
        table->TableState(2);
    }
}

// A success closes the picker whatever its payload type, an error also shows the text it brought,
// and a game info event closes it only when the table has left the betting rounds.
TEST_F(ShieldTest, RepliesAndTheTableStateCloseThePicker) {
    struct Row {
        const char* what;
        // The rows send through the context's dispatcher, as a real reply would arrive. Those that
        // change the table first also capture the test.
        std::function<void(ioc::EventDispatcher&)> send;
        std::vector<std::string> then;
    };
    const std::vector<Row> rows{
        {"success",
         [](auto& d) { d.dispatch(ioc::EventKeyView("shield_success"), ShieldItem{22}); },
         {"prefab_remove"}},
        {"success of another type",
         [](auto& d) { d.dispatch(ioc::EventKeyView("shield_success"), std::string("x")); },
         {"prefab_remove"}},
        {"error",
         [](auto& d) { d.dispatch(ioc::EventKeyView("shield_error"), std::string("No")); },
         {"prefab_remove", "quick_message"}},
        {"show-down",
         [this](auto& d) {
             table->TableState(6);
             d.dispatch(TexasHoldemViewEvent::Event_Game_Info);
         },
         {"prefab_remove"}},
        {"turn",
         [this](auto& d) {
             table->TableState(4);
             d.dispatch(TexasHoldemViewEvent::Event_Game_Info);
         },
         {}},
    };
    for (const Row& row : rows) {
        sent.clear();
        // The show-down row leaves the table in state 6, so the betting state is set again before
        // the next picker opens.
        table->TableState(2);
        auto& view = shield();
        row.send(context.dispatcher());
        EXPECT_EQ(keys(), row.then) << row.what;
        if (!row.then.empty()) {
            EXPECT_EQ(last<std::string>("prefab_remove"), "TexasShieldPrefab") << row.what;
        }
        // Only the error row expects two events, so this checks the message for that row alone.
        if (row.then.size() == 2) {
            EXPECT_EQ(last<std::string>("quick_message"), "No") << "the server's text";
        }
        context.mediationBinder().unmediate(view);
    }
}

// The title is built from the selected player's name and the price from the pots, for example 5 %
// of 2,000,000 is 100,000 and shows as "100k".
TEST_F(EyeTest, TheTitleNamesThePlayerAsPlainTextAndThePriceIsFivePercent) {
    struct Row {
        std::vector<std::int64_t> pots;
        const char* price;
    };
    for (const Row& row : std::vector<Row>{{{19}, "0"}, {{20}, "1"}, {{2000000}, "100k"}}) {
        // The pots are set before the view opens and no event follows, so the price must be worked
        // out on opening.
        table->ChipPots(row.pots);
        auto& view = eye();
        EXPECT_EQ(view.TxtPrice->text(), row.price);
        EXPECT_EQ(view.TxtTitle->text(), "Lan's card");
        context.mediationBinder().unmediate(view);
    }
    extension->UserName("<b>Lan</b>");
    auto& view = eye();
    EXPECT_EQ(view.TxtTitle->text(), "<b>Lan</b>'s card");
    EXPECT_FALSE(view.TxtTitle->richText()) << "a player's name shows as it is spelt";
}

// One click covers the view and sends the request. The reply arrives as "UPDATE", lifts the cover
// and starts the turn of the card.
TEST_F(EyeTest, AClickAsksForTheSelectedPlayersCardAndUpdateTurnsIt) {
    auto& view = eye();
    // A named picture lets the later checks tell the untouched back from a card face.
    view.Card->setSprite(picture("back"));
    view.BtnCard->press();
    EXPECT_TRUE(view.Cover->activeSelf());
    EXPECT_EQ(keys(), std::vector<std::string>{"110"});
    EXPECT_EQ(last<FaceDownCardInfo>("110").playerKey.value_or(""), "u-3");
    // The request carries card id 0, since the card is only known from the reply.
    EXPECT_EQ(last<FaceDownCardInfo>("110").cardId, 0);

    FaceDownCardInfo reply;
    reply.playerKey = "u-3";
    reply.cardId = 131;
    context.dispatcher().dispatch(ioc::EventKeyView("UPDATE"), reply);
    EXPECT_FALSE(view.Cover->activeSelf());
    // The picture is swapped partway through the turn: after 0.1 s the back is still there, and
    // after 0.6 s the face shows and the card lies flat again.
    run(0.1);
    EXPECT_EQ(spriteName(view.Card.get()), "back") << "still edge-on";
    run(0.5);
    EXPECT_EQ(spriteName(view.Card.get()), "Card_131");
    EXPECT_NEAR(view.Card->gameObject().localEulerAngles().y, 0, 0.01);

    view.BtnCard->press();
    // The record was not cleared, so it holds both requests. A card already turned up does not
    // block another click.
    EXPECT_EQ(keys(), (std::vector<std::string>{"110", "110"})) << "a second click asks again";
    reply.cardId = 22;
    context.dispatcher().dispatch(ioc::EventKeyView("UPDATE"), reply);
    run(0.6);
    EXPECT_EQ(spriteName(view.Card.get()), "Card_22");
}

// The reply names a card with no picture and no player. The back must stay, and the cover must
// still come off, or the view could not be clicked again.
TEST_F(EyeTest, ACardWithoutAPictureStaysFaceDown) {
    auto& view = eye();
    view.Card->setSprite(picture("back"));
    view.BtnCard->press();
    FaceDownCardInfo reply;
    reply.cardId = 999;
    context.dispatcher().dispatch(ioc::EventKeyView("UPDATE"), reply);
    run(0.6);
    EXPECT_EQ(spriteName(view.Card.get()), "back") << "no empty face";
    EXPECT_FALSE(view.Cover->activeSelf()) << "usable again";
}

TEST_F(EyeTest, TheBackdropAndTheEndOfTheBettingRoundsCloseIt) {
    auto& view = eye();
    view.BtnBg->press();
    // The removal is only recorded here, so the view stays open and its mediator goes on listening
    // for the checks below.
    EXPECT_EQ(keys(), std::vector<std::string>{"prefab_remove"});
    EXPECT_EQ(last<std::string>("prefab_remove"), "TexasEyePrefab");
    EXPECT_TRUE(sounds->played.empty()) << "the backdrop closes silently";
    sent.clear();
    // State 5 still belongs to the betting rounds and keeps the view open, while 6 ends them.
    table->TableState(5);
    context.dispatcher().dispatch(TexasHoldemViewEvent::Event_Game_Info);
    EXPECT_TRUE(sent.empty());
    table->TableState(6);
    context.dispatcher().dispatch(TexasHoldemViewEvent::Event_Game_Info);
    EXPECT_EQ(keys(), std::vector<std::string>{"prefab_remove"});

    // The table is still in state 6, which closed the view just above, so silence now shows that
    // the listener is gone.
    context.mediationBinder().unmediate(view);
    sent.clear();
    context.dispatcher().dispatch(TexasHoldemViewEvent::Event_Game_Info);
    EXPECT_TRUE(sent.empty()) << "no listener remains";
}

}  // namespace
}  // namespace quorva::games::texas::testing
