/*
 * Checks how the table behaves over time and by rule: seat rotation, money boxes, buttons, the
 * deal, money transfers and steps by a player who has no slot. TableFlow adds the controls and
 * texts these paths need to the minimal table, and its run() plays frames in small steps so that a
 * test can look at moments in between. A typical test seats players, calls one view method, runs
 * some time and checks. Players, slot keys and table cards outlive a loop round, so several
 * looping tests clear them before the next case.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/tienlen/views/objects/BlurCanvasEffect.h"
#include "tests/games/tienlen/views/TableFixture.h"

namespace quorva::games::tienlen::testing {
namespace {

using protocol::tienlen::MoneyStreamingItem;
using protocol::tienlen::TienLenMoneyStreamingInfo;

// The table with its controls, texts and money boxes; seats spread apart so
// that avatar paths can be told apart.
struct TableFlow : TableFixture {
    // Shared with the view through roomItem, so a test changes the room here and calls
    // view->init() to have the new values used.
    std::shared_ptr<protocol::RoomItem> room = std::make_shared<protocol::RoomItem>();

    TableFlow() {
        // The base fixture keeps no reference to the table root, so it is reached as the hand
        // holder's parent.
        engine::GameObject& root = *view->HandCardHolder->parent();
        const auto text = [&](const std::string& name) -> ui::Text& {
            engine::GameObject& o = scene.createObject(name, &root);
            o.addComponent<ui::RectTransform>().setSizeDelta({100, 30});
            return o.addComponent<ui::Text>();
        };
        const auto button = [&](const std::string& name) -> ui::Button& {
            engine::GameObject& o = scene.createObject(name, &root);
            o.addComponent<ui::RectTransform>().setSizeDelta({100, 30});
            return o.addComponent<ui::Button>();
        };
        view->TxtNotice = text("Notice");
        view->BalanceText = text("Balance");
        view->PotText = text("Pot");
        view->PlayButton = button("Play");
        view->UnSitButton = button("Unsit");
        view->AddBalanceButton = button("AddBalance");
        view->SortCardButton = button("Sort");
        engine::GameObject& house = scene.createObject("House", &root);
        house.addComponent<ui::RectTransform>().setSizeDelta({100, 30});
        auto& holder = house.addComponent<MoneyStreamingInfo>();
        holder.amount = text("HouseAmount");
        view->UnsitHolder = holder;
        engine::GameObject& deal = scene.createObject("DealStart", &root);
        deal.addComponent<ui::RectTransform>();
        view->DealStartPosition = deal;
        for (int s = 0; s < 4; ++s) {
            // Slot s goes to x = 100 * s, giving avatar positions 0, 100, 200 and 300 apart from a
            // common offset. Without this the seats would share one place and a move between them
            // could not be seen.
            view->Slots[static_cast<std::size_t>(s)]->gameObject().setLocalPosition(
                {100.0F * static_cast<float>(s), 0, 0});
            // The base seats have no CardStack; the deal and the laying of cards in these tests
            // work with it.
            view->Slots[static_cast<std::size_t>(s)]->CardStack =
                scene.createObject("Stack", &view->Slots[static_cast<std::size_t>(s)]->gameObject())
                    .addComponent<ui::Image>();
        }
        room->WithdrawMin = 30000;
        room->WithdrawMax = 500000;
        view->roomItem = room;
    }

    // Uses position() rather than the local position, so the slot's own offset counts.
    engine::Vector3 zone(int slot) const {
        return view->Slots[static_cast<std::size_t>(slot)]->AvatarZone->gameObject().position();
    }
    // Adding 0.5 rounds to the nearest frame count. A plain cast could lose a frame where the
    // division lands just under a whole number; run(0.49, 0.001) is meant to be 490 frames.
    void run(double seconds, double step = 0.01) {
        engine::runFrames(scene, clock, step, static_cast<int>(seconds / step + 0.5));
    }
    // Counts the table's children whose name starts with "card_0_slot_", that is, cards created
    // with id 0. The rfind from position 0 is a test for the prefix only.
    int dealtCards() const {
        int count = 0;
        for (std::size_t i = 0; i < view->CardPlaceHolder->childCount(); ++i) {
            if (view->CardPlaceHolder->child(i)->name().rfind("card_0_slot_", 0) == 0) {
                ++count;
            }
        }
        return count;
    }
    // Reads the TxtWinAmount text, not the one called Holding.
    std::string holding(int slot) const {
        return view->Slots[static_cast<std::size_t>(slot)]->ChipInfoBox->TxtWinAmount->text();
    }
};

TEST_F(TableFlow, SeatsMapSoThatTheOwnSeatIsAtTheBottom) {
    for (int own = 0; own < 4; ++own) {
        SCOPED_TRACE(own);
        // The previous round's players must go first, or the key "me" would be in two seats.
        for (int i = 0; i < 4; ++i) {
            game->UpdatePlayer(i, nullptr);
        }
        seat(own, "me");
        view->SetRotate();
        EXPECT_EQ(view->GetOwnerPosition(), own);
        for (int model = 0; model < 4; ++model) {
            // The own seat becomes slot 0 and the others follow in order: with own seat 2, seat 3
            // is in slot 1 and seat 0 in slot (0 - 2 + 4) % 4 = 2. The + 4 is needed because %
            // keeps the sign of a negative left side.
            EXPECT_EQ(view->TranslatePosition(model), (model - own + 4) % 4);
            EXPECT_EQ(view->DeTranslatePosition(view->TranslatePosition(model)), model);
        }
    }
    EXPECT_EQ(view->TranslatePosition(0), 1);  // own seat 3: seat 0 to the right
    for (int i = 0; i < 4; ++i) {
        game->UpdatePlayer(i, nullptr);
    }
    seat(2, "me");
    view->SetRotate();
    // The way back adds the own seat: slot 1 with own seat 2 is seat (1 + 2) % 4 = 3.
    EXPECT_EQ(view->DeTranslatePosition(1), 3);
}

TEST_F(TableFlow, TheRotationMovesEachAvatarFromWhereItsPlayerWasShown) {
    std::vector<engine::Vector3> start;
    for (int s = 0; s < 4; ++s) {
        start.push_back(zone(s));
    }
    for (const int from : {1, 2, 3}) {
        SCOPED_TRACE(from);
        for (int i = 0; i < 4; ++i) {
            game->UpdatePlayer(i, nullptr);
            view->Slots[static_cast<std::size_t>(i)]->PlayerKey("");
        }
        // Puts the view back to the unrotated mapping the last round changed, so that seat `from`
        // and slot `from` are the same again.
        view->_myIndex = 0;
        seat(from, "me");  // shown in slot `from` until the rotation
        view->SetRotate();
        for (int k = 0; k < 4; ++k) {
            // Right after the call no time has passed, and each avatar stands where its player was
            // shown before. With from = 1, slot 0 starts at slot 1's place and slot 3 at slot 0's,
            // since (1 + 3) % 4 = 0.
            EXPECT_FLOAT_EQ(zone(k).x, start[static_cast<std::size_t>((from + k) % 4)].x) << k;
        }
        // After 0.2 s the move is still under way; after 0.45 s in total each avatar must be home.
        run(0.2);
        EXPECT_NE(zone(0).x, start[0].x);
        run(0.25);
        for (int k = 0; k < 4; ++k) {
            EXPECT_FLOAT_EQ(zone(k).x, start[static_cast<std::size_t>(k)].x) << k;
        }
        EXPECT_EQ(view->Slots[0]->PlayerKey(), "me");
    }
    // Already at the bottom: nothing moves.
    view->SetRotate();
    // The last round left the own player in seat 3 with the view already turned to it, so this
    // second call has no distance to cover.
    run(0.1);
    for (int k = 0; k < 4; ++k) {
        EXPECT_FLOAT_EQ(zone(k).x, start[static_cast<std::size_t>(k)].x);
    }
}

TEST_F(TableFlow, TheRoomMinimumSetsTheBaseOfEveryMoneyBox) {
    // The base is two thirds of the room minimum, rounded down: 30,000 gives 20,000 and 10,000
    // gives 6,666.
    for (const auto& [minimum, base] :
         {std::pair<std::int64_t, std::int64_t>{30000, 20000}, {10000, 6666}}) {
        room->WithdrawMin = minimum;
        view->init();
        view->SetRotate();
        EXPECT_EQ(view->_defaultHoldCredit, base);
        for (const auto& slot : view->Slots) {
            EXPECT_EQ(slot->BaseHold, base);
        }
    }
    // Uses the minimum of 10,000 left by the last round; the integer division gives 666.
    EXPECT_EQ(view->blind(), 10000 / 15);
}

TEST_F(TableFlow, TheBalanceShowsTheHeldAmountAndTheGainOnlyAboveTheBase) {
    view->init();  // base 20,000
    // A held amount of zero shows the caption instead of a number.
    view->SetBalance(0, 0);
    EXPECT_EQ(view->BalanceText->text(), "BALANCE");
    EXPECT_EQ(view->PotText->text(), "");
    // 25,000 lies above the base of 20,000, so it is shown and the next call with a zero gain
    // resets the remembered amount.
    view->SetBalance(50000, 25000);
    EXPECT_EQ(view->BalanceText->text(), "50,000");
    EXPECT_EQ(view->PotText->text(), "25,000");
    view->SetBalance(50000, 0);
    EXPECT_EQ(view->lastHoldCredit, 0) << "the gain was shown and cleared";
    // 15,000 lies under the base: it is remembered but not shown, and the zero that follows leaves
    // it in place.
    view->SetBalance(50000, 15000);
    view->SetBalance(50000, 0);
    EXPECT_EQ(view->lastHoldCredit, 15000) << "no gain: nothing shown";
}

// One case: state through force are arguments of UpdateButtonState(), tableCards decides whether a
// card lies on the table, and the second group is the expected result. The unsit button has no
// column because it must equal sat.
struct ButtonRow {
    int state;
    bool sat, bought, inGame, myTurn, force, tableCards;
    bool play, move, skip, autoMove, autoSkip;
};

TEST_F(TableFlow, TheControlsFollowTheStateTable) {
    // Play needs state 1, a seat and a buy-in. Move needs state 2 and the own turn; skip also
    // needs cards on the table and no forced card. The auto toggles belong to state 2 outside the
    // own turn, for a player in the game, and auto skip drops out when a card is forced.
    const ButtonRow rows[] = {
        // state sat bought inGame myTurn force cards | play move skip autoM autoS
        {1, true, true, false, false, false, false, true, false, false, false, false},
        {1, true, false, false, false, false, false, false, false, false, false, false},
        {0, true, true, false, false, false, false, false, false, false, false, false},
        {2, true, true, true, true, false, true, false, true, true, false, false},
        {2, true, true, true, true, true, true, false, true, false, false, false},
        {2, true, true, true, true, false, false, false, true, false, false, false},
        {2, true, true, true, false, false, true, false, false, false, true, true},
        {2, true, true, true, false, true, true, false, false, false, true, false},
        {2, false, false, false, false, false, true, false, false, false, false, false},
        {5, true, true, true, true, false, true, false, false, false, false, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(::testing::Message()
                     << "state " << row.state << " turn " << row.myTurn << " force " << row.force);
        for (int i = 0; i < 4; ++i) {
            game->UpdatePlayer(i, nullptr);
        }
        view->_prevMoveCards.clear();
        if (row.sat) {
            // The credit is set for each seated case, also where bought is false, so there only
            // the argument tells the view that nothing was bought.
            seat(0, "me").BuyInCredit = 20000;
        }
        game->GameState(row.state);
        if (row.tableCards) {
            // One card is enough for the table to count as not empty.
            view->_prevMoveCards.emplace_back(*view->CreateCard(43, 0));
        }
        view->UpdateButtonState(row.state, row.sat, row.bought, row.inGame, row.myTurn, row.force);
        EXPECT_EQ(view->PlayButton->gameObject().activeSelf(), row.play);
        // Move, skip and unsit are checked for being enabled, play and the auto toggles for being
        // visible.
        EXPECT_EQ(view->MoveButton->interactable(), row.move);
        EXPECT_EQ(view->SkipMoveButton->interactable(), row.skip);
        EXPECT_EQ(view->AutoMove->gameObject().activeSelf(), row.autoMove);
        EXPECT_EQ(view->AutoSkip->gameObject().activeSelf(), row.autoSkip);
        EXPECT_EQ(view->UnSitButton->interactable(), row.sat);
    }
}

TEST_F(TableFlow, TheDealTakesOneAndAHalfSecondsWhateverTheNumberOfPlayers) {
    for (const int players : {2, 4}) {
        SCOPED_TRACE(players);
        for (int i = 0; i < 4; ++i) {
            game->UpdatePlayer(i, nullptr);
        }
        for (int i = 0; i < players; ++i) {
            seat(i, i == 0 ? "me" : "p" + std::to_string(i));
        }
        game->GameState(2);
        cards->PrivateCards(cardsOf({30, 41, 52, 63, 70, 81, 92, 103, 110, 121, 132, 143, 150}));
        view->DealCards(true);
        // Steps of a millisecond are fine enough for the densest deal: 52 cards in 1.5 s are about
        // 29 ms apart.
        run(0.49, 0.001);
        EXPECT_EQ(dealtCards(), 0);
        run(0.75, 0.001);
        // At 1.24 s the deal, which starts at about 0.5 s, is half done: some 13 of 26 cards for
        // two players or 26 of 52 for four. The tolerance of 2 allows for a card just before or
        // after its moment.
        EXPECT_NEAR(dealtCards(), players * 13 / 2, 2);
        run(0.77, 0.001);
        // At 2.01 s each player has 13 cards on the table; the own hand is only built by 3.01 s.
        EXPECT_EQ(dealtCards(), players * 13);
        EXPECT_TRUE(view->Cards.empty()) << "the hand waits a second after the deal";
        run(1.0, 0.01);
        EXPECT_EQ(view->Cards.size(), 13u);
        EXPECT_EQ(dealtCards(), 0) << "the other players' dealt cards gave way to their stacks";
        EXPECT_TRUE(view->Slots[1]->CardStack->gameObject().activeSelf());
        // Clears hand and table and lets two frames pass, so the next round counts from zero.
        view->Clean();
        run(0.02);
    }
}

TEST_F(TableFlow, TransfersPlayOneSecondApartAndAZeroOrUnknownSeatCostsNothing) {
    seat(0, "me");
    seat(1, "p1");
    view->SetRotate();
    const auto item = [](int from, int to, std::int64_t credit, std::int64_t fromCredit) {
        MoneyStreamingItem i;
        i.From = from;
        i.To = to;
        i.Credit = credit;
        i.FromCurrentCredit = fromCredit;
        i.ToCurrentCredit = 1;
        return i;
    };
    TienLenMoneyStreamingInfo info;
    // Three of the five transfers play: the second moves nothing and the third comes from seat 7,
    // which doesn't exist. Both carry 99,999, so playing one by mistake would show up in the box.
    // The fourth goes to 4, which is no seat either, yet it plays and takes its second.
    info.MoneyStreamingItems = std::vector<std::optional<MoneyStreamingItem>>{
        item(1, 0, 100, 20100), item(1, 0, 0, 99999), item(7, 0, 100, 99999),
        item(1, 4, 100, 20200), item(1, 0, 100, 20300)};
    // init() isn't called here, so the base is set by hand. The box shows credit minus base:
    // 20,100 gives 100, then 20,200 gives 200 and 20,300 gives 300.
    view->Slots[1]->BaseHold = 20000;
    // Slot 2 has no player; its box is switched on to mark the moment the whole series ends.
    view->Slots[2]->ObjChipInfo->setActive(true);
    view->MoneyStreamingEvent(info);
    run(0.02);
    EXPECT_EQ(holding(1), "100");
    // The total is now 0.92 s, just short of the second transfer; the next 0.1 s passes the
    // one-second mark.
    run(0.9);
    EXPECT_EQ(holding(1), "100");
    run(0.1);
    EXPECT_EQ(holding(1), "200");
    run(1.0);
    EXPECT_EQ(holding(1), "300");
    EXPECT_TRUE(view->Slots[2]->ObjChipInfo->activeSelf());
    run(0.85);
    EXPECT_TRUE(view->Slots[2]->ObjChipInfo->activeSelf()) << "the third transfer still runs";
    run(0.2);
    EXPECT_FALSE(view->Slots[2]->ObjChipInfo->activeSelf()) << "3 s: empty seats' boxes hidden";
}

TEST_F(TableFlow, AStepForAPlayerInNoSlotKeepsTheTableRunning) {
    seat(0, "me");
    seat(1, "p1");
    game->GameState(2);
    protocol::tienlen::TienLenStepInfo step;
    protocol::tienlen::PlayerItem ghost;
    ghost.UserKey = "ghost";
    ghost.PlayingCards = std::vector<std::int32_t>{43};
    step.PrevPlayer = ghost;
    step.CurrentPlayer = ghost;
    view->UpdateStep(step);
    EXPECT_EQ(tableIds(), (std::vector<int>{43})) << "laid from slot 0's stack";
    // A previous player without playing cards stands for a pass.
    ghost.PlayingCards.reset();
    // The step holds its own copy of the player, so the change has to be assigned again.
    step.PrevPlayer = ghost;
    view->UpdateStep(step);
    for (const auto& slot : view->Slots) {
        EXPECT_NE(slot->SkipText->text(), "Skip") << "a pass by nobody shown marks no seat";
    }
    view->UpdatePlayer(3);  // an empty seat's event
    EXPECT_TRUE(view->Slots[3]->PlayerKey().empty());
}

// GroupSound() is static and takes the roll as an argument, so no table and no random source are
// needed.
TEST(TableSounds, APlayedGroupSoundsByItsKind) {
    struct Row {
        std::vector<int> cards;
        int roll;
        std::string_view sound;
    };
    // Four cards of one rank and runs of three or four pairs use one of two voices, chosen by the
    // roll. A run of five pairs gets the ordinary dealing sound, as do a single 30 and an empty
    // list.
    const Row rows[] = {
        {{30}, 0, "card_dealing"},
        {{150}, 0, "voice_heone"},
        {{150, 151}, 0, "voice_heone"},
        {{100, 101, 102, 103}, 0, "voice_chetmaychua"},
        {{100, 101, 102, 103}, 1, "voice_chomaychua"},
        {{30, 31, 40, 41, 50, 51}, 1, "voice_chomaychua"},
        {{30, 31, 40, 41, 50, 51, 60, 61}, 0, "voice_chetmaychua"},
        {{30, 31, 40, 41, 50, 51, 60, 61, 70, 71}, 0, "card_dealing"},
        {{}, 0, "card_dealing"},
    };
    for (const auto& row : rows) {
        CardList list;
        for (int id : row.cards) {
            // The lookup is dereferenced unchecked, so the rows may only hold ids that Stack
            // knows.
            list.emplace_back(*Stack::getCard(id));
        }
        EXPECT_EQ(TienLenMobileView::GroupSound(list, row.roll), row.sound) << row.cards.size();
    }
}

TEST(TableEffects, OnlyTheListedTransferReasonsShowAPicture) {
    EXPECT_EQ(TienLenMobileView::MoneyEffectName(3), "3doithong");
    EXPECT_EQ(TienLenMobileView::MoneyEffectName(19), "sanhrong");
    EXPECT_EQ(TienLenMobileView::MoneyEffectName(5), "");
    EXPECT_EQ(TienLenMobileView::ConvertIntToEnum(24), "Win1");
}

}  // namespace
}  // namespace quorva::games::tienlen::testing
