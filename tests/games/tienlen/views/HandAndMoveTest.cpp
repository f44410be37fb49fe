/*
 * Tests the player's own hand and the moves that the view shows before the server answers.
 * HandTest covers dealing, spacing and sorting; MoveCheckTest sets the table group and the
 * selection directly and asks whether they may be played; PredictionTest adds three opponents and
 * the turn. FakeMove() and FakeSkip() check locally, raise an event and guess the next seat, after
 * which either ConfirmOwnMove() settles the guess or FakeMoveError() takes it back. Cards are
 * written as ids whose last digit tells apart cards of one rank, so 60 to 63 are a four.
 */
#include <gtest/gtest.h>

#include "TableFixture.h"

namespace quorva::games::tienlen::testing {
namespace {

// Holds one of each kind that sorting tells apart: the straight 60 70 80, the pair 110 111, the
// triple 120 121 122 and the single 153.
const std::initializer_list<int> kMixedHand = {60, 70, 80, 110, 111, 120, 121, 122, 153};

struct HandTest : TableFixture {
    HandTest() { seat(0, "me"); }
    float heightOf(int id) { return handCard(id).gameObject().localPosition().y; }
};

TEST_F(HandTest, DealtHandRunsInRisingIdAndTheForceCardStartsRaised) {
    deal({52, 30, 153, 41}, 41);
    EXPECT_EQ(handOrder(), (std::vector<int>{30, 41, 52, 153}));
    // The model keeps the cards in falling id, the reverse of the order on screen.
    EXPECT_EQ(idsOf(cards->PrivateCards()), (std::vector<int>{153, 52, 41, 30}));
    EXPECT_TRUE(handCard(41).IsSelected);
    EXPECT_GT(heightOf(41), heightOf(30));
    EXPECT_EQ(idsOf(cards->SelectedCards()), (std::vector<int>{41}));
}

TEST_F(HandTest, NoSeatOrNoCardsBuildsNothing) {
    // Empties the seat that the fixture filled, so the deal below has no player to build a hand
    // for.
    game->UpdatePlayer(0, nullptr);
    deal({30, 31});
    EXPECT_TRUE(view->Cards.empty());
    EXPECT_EQ(view->HandCardHolder->childCount(), 0U);
}

// Negative spacing makes the cards overlap. It shrinks in proportion to the count: 13 cards give
// -70, 6 cards give -70 * 6 / 13, about -32.3.
TEST_F(HandTest, SpacingFollowsTheCardCount) {
    struct Row {
        std::initializer_list<int> hand;
        float spacing;
    } rows[] = {
        {{30, 31, 32, 33, 40, 41, 42, 43, 50, 51, 52, 53, 60}, -70.0F},
        {{30, 31, 32, 33, 40, 41}, -70.0F * 6 / 13},
    };
    for (const Row& row : rows) {
        deal(row.hand);
        EXPECT_NEAR(view->HandCardLayout->settings.spacing, row.spacing, 0.01F);
        EXPECT_FALSE(view->HandCardLayout->enabled()) << "laid out once, then left alone";
    }
}

TEST_F(HandTest, SortButtonAlternatesGroupValueGroup) {
    deal(kMixedHand);
    const std::vector<int> byGroup = {60, 70, 80, 120, 121, 122, 110, 111, 153};
    const std::vector<int> byValue = {60, 70, 80, 110, 111, 120, 121, 122, 153};
    // A dealt hand already lies in rising id, so the first click has to group it; sorting by value
    // would change nothing visible.
    view->SortCardClicked();
    EXPECT_EQ(handOrder(), byGroup);
    view->SortCardClicked();
    EXPECT_EQ(handOrder(), byValue);
    view->SortCardClicked();
    EXPECT_EQ(handOrder(), byGroup);
}

// Kinds come before ranks. In the first row the triple of 130 is dealt first and ranks highest,
// yet it goes last, behind the double straight and the four.
TEST_F(HandTest, GroupSortOrderOfKinds) {
    struct Row {
        const char* name;
        std::initializer_list<int> hand;
        std::vector<int> order;
    } rows[] = {
        {"double straight, four, triple",
         {130, 131, 132, 90, 91, 92, 93, 30, 31, 40, 41, 50, 51},
         {30, 31, 40, 41, 50, 51, 90, 91, 92, 93, 130, 131, 132}},
        {"straight, triple, pair, single", kMixedHand, {60, 70, 80, 120, 121, 122, 110, 111, 153}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        deal(row.hand);
        view->SortCardByGroup();
        EXPECT_EQ(handOrder(), row.order);
    }
}

TEST_F(HandTest, ReArrangeLeavesOnlyTheForceCardRaised) {
    deal({30, 41, 52, 63}, 30);
    handCard(41).Select();
    handCard(52).Select();
    // The force card was selected by the deal itself, so two taps make three.
    EXPECT_EQ(cards->SelectedCards().size(), 3U);
    view->ReArrangeCard();
    EXPECT_EQ(idsOf(cards->SelectedCards()), (std::vector<int>{30}));
    EXPECT_FALSE(handCard(41).IsSelected);
    // Card 63 was never touched, so its height is the resting height to compare with.
    EXPECT_FLOAT_EQ(heightOf(41), heightOf(63));
    EXPECT_GT(heightOf(30), heightOf(63));
}

TEST_F(HandTest, ACardIdWithoutPictureGivesAFacelessCard) {
    // A missing picture is no failure: the card object is still made, with a null sprite. The
    // second argument ends up as the slot number in its name.
    engine::GameObject* card = view->CreateCard(30, 2);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->name(), "card_30_slot_2");
    EXPECT_EQ(card->getComponent<ui::Image>()->sprite(), nullptr);
}

// --- the local check

struct MoveCheckTest : TableFixture {
    int moves = 0;
    int skips = 0;
    // Counts the events that the view raises, which is how the tests tell a request that went out
    // from one that was held back.
    MoveCheckTest() {
        view->viewDispatcher().addListener(TienLenMobileView::MOVE_CARD_CLICKED,
                                           [this] { ++moves; });
        view->viewDispatcher().addListener(TienLenMobileView::SKIP_MOVE_CLICKED,
                                           [this] { ++skips; });
    }
    // Puts a group on the table without playing it. No ids means an open table, which the view
    // holds as a null group.
    void onTable(std::initializer_list<int> ids) {
        if (ids.size() == 0) {
            view->_prevGroupCard.reset();
            return;
        }
        CardList list = cardsOf(ids);
        view->_prevGroupCard = GroupCard::Make(list).group;
    }
};

// A playable selection must form a combination and, unless the table is open, beat the group lying
// there. A seat with isOnLine false and isOnLineByHotCard true is back in for a hot group only:
// against a single two the 8-card double straight passes, the 6-card one does not, and even a
// single on an open table is refused.
TEST_F(MoveCheckTest, CheckTable) {
    struct Row {
        const char* name;
        std::initializer_list<int> table;
        std::initializer_list<int> selected;
        bool isOnLine, hot;
        bool playable;
    } rows[] = {
        {"open table, pair", {}, {30, 31}, true, false, true},
        {"open table, straight", {}, {30, 40, 50}, true, false, true},
        {"open table, no combination", {}, {30, 51}, true, false, false},
        {"open table, nothing selected", {}, {}, true, false, false},
        {"higher single", {30}, {31}, true, false, true},
        {"lower single", {31}, {30}, true, false, false},
        {"kind differs", {30, 31}, {52}, true, false, false},
        {"four beats a single two", {150}, {60, 61, 62, 63}, true, false, true},
        {"four beats three pairs", {30, 31, 40, 41, 50, 51}, {90, 91, 92, 93}, true, false, true},
        {"three twos beaten by nothing", {150, 151, 152}, {90, 91, 92, 93}, true, false, false},
        {"readmitted, 8-card double straight",
         {150},
         {30, 31, 40, 41, 50, 51, 60, 61},
         false,
         true,
         true},
        {"readmitted, 6-card double straight", {150}, {30, 31, 40, 41, 50, 51}, false, true, false},
        {"readmitted, open table single", {}, {30}, false, true, false},
    };
    seat(0, "me");
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The flags are changed on the game model's own record, where CheckCanMove() finds them.
        auto record = game->GetPlayer("me");
        record->isOnLine = row.isOnLine;
        record->isOnLineByHotCard = row.hot;
        onTable(row.table);
        cards->SelectedCards(cardsOf(row.selected));
        EXPECT_EQ(view->CheckCanMove(), row.playable);
    }
}

TEST_F(MoveCheckTest, NoSeatIsNotPlayable) {
    // A single on an open table would be playable for a seated player, so the refusal comes from
    // the missing seat alone.
    cards->SelectedCards(cardsOf({30}));
    EXPECT_FALSE(view->CheckCanMove());
}

TEST_F(MoveCheckTest, RefusedSelectionIsLaidBackAndNothingSent) {
    seat(0, "me");
    deal({30, 41, 51, 62});
    // 30 and 51 differ in rank and form no combination, so even the open table refuses them.
    handCard(30).Select();
    handCard(51).Select();
    EXPECT_FALSE(view->FakeMove());
    EXPECT_EQ(moves, 0);
    EXPECT_TRUE(cards->SelectedCards().empty());
    EXPECT_FALSE(handCard(30).IsSelected);
    // After a refusal the button stays usable, so the player can try another selection at once.
    EXPECT_TRUE(view->MoveButton->interactable());
}

TEST_F(MoveCheckTest, LeavingOutTheForceCardBlocksTheMoveAndTheSkip) {
    seat(0, "me");
    deal({30, 41, 51}, 30);
    // Overwrites the selection in the model and so drops force card 30, which the deal had
    // selected.
    cards->SelectedCards(cardsOf({41}));
    EXPECT_FALSE(view->FakeMove());
    // The refusal does not empty the selection this time: the force card is selected again, alone.
    EXPECT_EQ(idsOf(cards->SelectedCards()), (std::vector<int>{30}));
    // While a force card has to be played, a skip raises no event and its button stays usable.
    view->FakeSkip();
    EXPECT_EQ(skips, 0);
    EXPECT_TRUE(view->SkipMoveButton->interactable());
    EXPECT_TRUE(view->IsContainForceCard());
}

TEST_F(MoveCheckTest, APlayedMoveIsShownAtOnce) {
    seat(0, "me");
    deal({30, 41, 51, 62});
    handCard(41).Select();
    handCard(62).Select();
    std::vector<int> sentSelection;
    view->viewDispatcher().addListener(TienLenMobileView::MOVE_CARD_CLICKED,
                                       [&] { sentSelection = idsOf(cards->SelectedCards()); });
    onTable({});
    // Replaces the selection in the model only; the card views 41 and 62 stay raised. The tap on
    // 62 that follows lowers that card and leaves 41 as the sole selected id.
    cards->SelectedCards(cardsOf({41}));  // a single
    handCard(62).Select();                // lowered again
    ASSERT_TRUE(view->FakeMove());
    EXPECT_EQ(moves, 1);
    EXPECT_EQ(sentSelection, (std::vector<int>{41}))
        << "the mediator reads the selection inside the dispatch";
    // The selection is emptied after the dispatch, not before, or the listener above would have
    // read an empty list.
    EXPECT_TRUE(cards->SelectedCards().empty());
    EXPECT_FALSE(view->MoveButton->interactable());
    EXPECT_EQ(handOrder(), (std::vector<int>{30, 51, 62}));
    EXPECT_EQ(tableIds(), (std::vector<int>{41}));
    EXPECT_EQ(view->_cardsInHands["me"].size(), 4U) << "kept until the server confirms";
    // 0.6 s gives the played card time to reach the table, where it hangs directly under the
    // placeholder.
    engine::runFrames(scene, clock, 0.1, 6);
    EXPECT_EQ(view->_prevMoveCards[0]->parent(), view->CardPlaceHolder.get());
}

// --- the predicted next seat

struct PredictionTest : MoveCheckTest {
    PredictionTest() {
        seat(0, "me");
        seat(1, "p1");
        seat(2, "p2");
        seat(3, "p3");
        auto status = std::make_shared<protocol::tienlen::TienLenStatus>();
        // The turn starts with the own player. FakeMoveError() later looks at this field to decide
        // how to roll back.
        status->CurrentPlaying = "me";
        game->Status(status);
    }
    // Deals, sets the selection straight in the model without raising the cards, and returns
    // whether the view accepted the move.
    bool play(std::initializer_list<int> hand, std::initializer_list<int> move) {
        deal(hand);
        cards->SelectedCards(cardsOf(move));
        return view->FakeMove();
    }
};

// The guess is normally the next seat still in the round, so with p1 passed it is seat 2. No seat
// is guessed for a move that can't be beaten, such as three twos, or when the last card leaves the
// hand with p1 as the one opponent still in. A pair of twos is answerable by a hot group, so there
// even p1, who has passed, is next.
TEST_F(PredictionTest, NextSeatRows) {
    struct Row {
        const char* name;
        bool p1Online;
        bool p2Online;
        bool p3Online;
        std::initializer_list<int> hand;
        std::initializer_list<int> move;
        std::vector<int> predicted;
    } rows[] = {
        {"the next seat in the round", true, true, true, {30, 41, 52}, {30}, {1}},
        {"a passed seat is skipped", false, true, true, {30, 41, 52}, {30}, {2}},
        {"a strongest straight predicts nobody",
         true,
         true,
         true,
         {120, 130, 143, 30},
         {120, 130, 143},
         {}},
        {"three twos predict nobody", true, true, true, {150, 151, 152, 30}, {150, 151, 152}, {}},
        {"emptying the hand with two in the round", true, false, false, {30}, {30}, {}},
        {"a hot group lets a passed seat answer",
         false,
         true,
         true,
         {150, 151, 30},
         {150, 151},
         {1}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The rows share one view, so timers, flags and card lists of the previous guess are
        // cleared by hand. A timer left running would be counted as a guess of the next row.
        for (auto& slot : view->Slots) {
            slot->StopCountDownCoroutine();
        }
        view->isStrongestMove = view->isFakeMoveHotCard = false;
        view->_prevMoveCards.clear();
        view->myHandCardMove.clear();
        view->myFakeCardOnTable.clear();
        game->GetPlayer("p1")->isOnLine = row.p1Online;
        game->GetPlayer("p2")->isOnLine = row.p2Online;
        game->GetPlayer("p3")->isOnLine = row.p3Online;
        ASSERT_TRUE(play(row.hand, row.move));
        EXPECT_EQ(countingSeats(), row.predicted);
        // The auto-move toggle appears exactly in the rows where some seat is predicted.
        EXPECT_EQ(view->AutoMove->gameObject().activeSelf(), !row.predicted.empty());
        // Hidden again, so that the next row can't pass on a toggle left over from this one.
        view->AutoMove->gameObject().setActive(false);
    }
}

TEST_F(PredictionTest, SkipShowsThePassAndPredicts) {
    deal({30, 41});
    // A skip is shown locally like a move: own seat marked and greyed, and the timer started on
    // seat 1.
    view->FakeSkip();
    EXPECT_EQ(skips, 1);
    EXPECT_EQ(view->Slots[0]->SkipText->text(), "Skip");
    EXPECT_NE(view->Slots[0]->PlayerAvatar->color(), ui::Color::white());
    EXPECT_EQ(countingSeats(), (std::vector<int>{1}));
}

TEST_F(PredictionTest, ASpectatorsSkipShowsNothingButIsRaised) {
    // With another key in slot 0 the own player is a spectator. The event still goes out, but no
    // timer is started.
    view->Slots[0]->PlayerKey("someone");
    view->FakeSkip();
    EXPECT_EQ(skips, 1);
    EXPECT_TRUE(countingSeats().empty());
}

TEST_F(PredictionTest, RollBackWhileTheTurnIsStillMine) {
    // Builds an earlier move by hand. The card object, its entry in _prevMoveCards and the group
    // set by onTable() have to describe the same card 30.
    engine::GameObject* earlier = view->CreateCard(30, 1);
    earlier->setParent(view->CardPlaceHolder.get(), false);
    view->_prevMoveCards.emplace_back(*earlier);
    onTable({30});
    ASSERT_TRUE(play({41, 52, 63}, {41}));
    EXPECT_EQ(tableIds(), (std::vector<int>{30, 41}));

    // CurrentPlaying is still "me", so the rollback removes the predicted card 41, keeps the
    // earlier card 30 on the table and puts 41 back into the hand.
    view->FakeMoveError();
    EXPECT_EQ(tableIds(), (std::vector<int>{30}));
    EXPECT_EQ(view->CardPlaceHolder->childCount(), 1U) << "the predicted card is gone at once";
    EXPECT_EQ(handOrder(), (std::vector<int>{41, 52, 63}));
    EXPECT_TRUE(view->MoveButton->interactable());
    EXPECT_EQ(view->Slots[0]->SkipText->text(), "");
    EXPECT_TRUE(view->myFakeCardOnTable.empty());
}

TEST_F(PredictionTest, RollBackAfterTheTurnMovedOnShowsTheServersTable) {
    ASSERT_TRUE(play({41, 52, 63}, {41}));
    // The models now say that p1 is on turn, 50 lies on the table and 41 is still held. The
    // rollback shows this state and not the one from before the guess.
    game->Status()->CurrentPlaying = "p1";
    bet->CurrentCards(cardsOf({50}));
    cards->PrivateCards(cardsOf({41, 52, 63}));
    view->FakeMoveError();
    EXPECT_EQ(tableIds(), (std::vector<int>{50}));
    EXPECT_EQ(handOrder(), (std::vector<int>{41, 52, 63}));
    EXPECT_EQ(view->CardPlaceHolder->childCount(), 1U);
}

TEST_F(PredictionTest, ConfirmationKeepsTheShownMove) {
    ASSERT_FALSE(play({41, 52, 63}, {41, 52}));  // not a pair: refused
    // The refused attempt left the hand whole, so a new selection can be played without dealing
    // again.
    cards->SelectedCards(cardsOf({63}));
    ASSERT_TRUE(view->FakeMove());
    view->ConfirmOwnMove(std::vector<std::int32_t>{63});
    EXPECT_EQ(tableIds(), (std::vector<int>{63}));
    // The confirmation is what removes the id from the hand record; FakeMove() alone leaves it in.
    EXPECT_EQ(view->_cardsInHands["me"].count(63), 0U);
    EXPECT_EQ(view->Cards.size(), 2U);
    EXPECT_EQ(view->HandCardHolder->childCount(), 2U)
        << "the hidden hand card is destroyed at once";
    EXPECT_TRUE(view->myHandCardMove.empty());
}

TEST_F(PredictionTest, ServerPlayingOtherCardsOfTheSameCountReplacesTheShownMove) {
    ASSERT_TRUE(play({41, 52, 63}, {41}));
    // One card was guessed and one confirmed, so a comparison by count would miss the difference.
    // By id, 41 has to return to the hand and 52 has to take its place on the table.
    view->ConfirmOwnMove(std::vector<std::int32_t>{52});
    EXPECT_EQ(tableIds(), (std::vector<int>{52}));
    EXPECT_EQ(handOrder(), (std::vector<int>{41, 63}));
    // After 0.6 s the replaced card must be gone from the table, leaving the confirmed one.
    engine::runFrames(scene, clock, 0.1, 6);
    EXPECT_EQ(view->CardPlaceHolder->childCount(), 1U);
    EXPECT_TRUE(view->myHandCardMove.empty());
}

}  // namespace
}  // namespace quorva::games::tienlen::testing
