/*
 * Checks what the views' card operations (dealing, selecting, redrawing, playing, turning up and
 * cleaning) leave in the scene, on both layouts except for one desktop test. A test seats players,
 * fills the card model, calls the view and then advances the manual clock with run(), because
 * deals and effects progress only with frames. Results are read from the view's Cards for the
 * known own cards, from _cardsInHands by player key, and from _prevMoveCards and _flipCards for
 * the table. Where the layouts differ, if constexpr on kDesktop picks the expectation.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "LayoutFixture.h"
#include "games/tienlen/layouts/desktop/DefaultBlurCanvasEffect.h"
#include "games/tienlen/views/mobile/TienLenCardPictures.h"
#include "games/tienlen/views/objects/BlurCanvasEffect.h"

namespace quorva::games::tienlen::testing {
namespace {

// The base class depends on View, so its members are reached through this-> here and in the typed
// tests. DesktopOps names a concrete view, so its test can call them directly.
template <class View>
struct CardOps : LayoutTable<View> {
    // Seats of `players` players, the own seat first, and a dealt own hand.
    void dealTo(int players, std::initializer_list<int> own) {
        // Seats come first, then the model's own hand, then the deal that uses both. There are
        // four keys, so players may be at most 4.
        const char* keys[] = {"me", "Mira", "Tomas", "Linh"};
        for (int s = 0; s < players; ++s) {
            this->seat(s, keys[s]);
        }
        this->cards->PrivateCards(cardsOf(own));
        this->view->DealCards();
    }
    std::size_t shown(const std::string& key) const {
        // Counts active objects only, while handObjects() also counts those a deal has made but
        // not yet shown. The key must already have a hand: at() throws for an unknown one.
        std::size_t n = 0;
        const auto& hand = this->view->_cardsInHands.at(key);
        for (const auto& [k, object] : *hand) {
            n += object && object->activeSelf() ? 1 : 0;
        }
        return n;
    }
    float lowered(int id) const { return this->handCard(id).gameObject().localPosition().y; }
};
TYPED_TEST_SUITE(CardOps, Layouts);

constexpr std::initializer_list<int> kHand = {30, 41, 42,  52,  60,  61, 72,
                                              83, 93, 101, 113, 140, 153};

TYPED_TEST(CardOps, DealsMakeEveryObjectFirstAndShowThemInTurn) {
    // The second round deals to four on the same table, so it also shows a new deal replacing
    // finished hands: "me" drops back to one shown card.
    for (int players : {2, 4}) {
        this->dealTo(players, kHand);
        const char* keys[] = {"me", "Mira", "Tomas", "Linh"};
        for (int s = 0; s < players; ++s) {
            EXPECT_EQ(this->handObjects(keys[s]), 13U) << players;
        }
        EXPECT_EQ(this->handIds(), std::vector<int>(kHand));
        EXPECT_EQ(this->handCard(41).gameObject().name(), Stack::getCard(41)->ToString());
        EXPECT_EQ(this->shown("me"), 1U);  // the first card at once
        EXPECT_EQ(this->shown("Mira"), 0U);
        // The whole deal is spread over 1.5 seconds: 26 cards leave about 0.058 s between two
        // cards, 52 about 0.029 s. One and a half intervals is past the second card but before the
        // third, and that second card is Mira's, so the deal goes round the seats instead of
        // filling one hand first.
        const double interval = 1.5 / (players * 13);
        this->run(interval * 1.5);
        EXPECT_EQ(this->shown("Mira"), 1U);
        this->run(1.5);
        for (int s = 0; s < players; ++s) {
            EXPECT_EQ(this->shown(keys[s]), 13U) << players;
        }
        this->run(1.5);
        EXPECT_EQ(this->cards->PrivateCards().size(), 13U) << "the model's list stays";
        EXPECT_EQ(this->handObjects("Mira"), 13U);
        EXPECT_TRUE(this->errors.empty());
    }
}

using DesktopOps = CardOps<DefaultTienLenView>;

TEST_F(DesktopOps, TheDealFliesFromTheSeatsStartPoint) {
    dealTo(2, kHand);
    // The first own card: halfway from (300, 200) towards hand place 0 at once.
    const engine::Vector3 first = handCard(30).gameObject().localPosition();
    // The fixture puts the deal point at (300, 200) and place 0 at (-184, 5), which gives 58 and
    // 102.5. No frame has run yet.
    EXPECT_FLOAT_EQ(first.x, (300 - 184) / 2.0F);
    EXPECT_FLOAT_EQ(first.y, (200 + 5) / 2.0F);
    run(3);
    const engine::Vector3 last = handCard(153).gameObject().localPosition();
    // Own cards lie 40 apart, so the thirteenth, index 12, ends at -184 + 480 = 296.
    EXPECT_FLOAT_EQ(last.x, -184 + 40 * 12);
    EXPECT_EQ(handCard(153).gameObject().parent(), &view->Slots[0]->CardHandler->gameObject());
    // The other seat's backs are turned a quarter, along its card area.
    const auto& back = *view->_cardsInHands.at("Mira")->at(3);
    EXPECT_FLOAT_EQ(back.localEulerAngles().z, 90);
    // On a turned seat the steps of 40 run along y, so the fourth back stands at 5 + 120 = 125.
    EXPECT_FLOAT_EQ(back.localPosition().y, 5 + 40 * 3);
}

TYPED_TEST(CardOps, ASecondDealReplacesARunningOne) {
    this->dealTo(2, kHand);
    // This is less than seven intervals of 0.058 s, so most of the 26 cards are still waiting when
    // the second deal starts.
    this->run(0.4);
    this->view->DealCards();
    this->run(3);
    EXPECT_EQ(this->view->Cards.size(), 13U);
    EXPECT_EQ(this->handObjects("me"), 13U);
    EXPECT_EQ(this->handObjects("Mira"), 13U);
    std::size_t live = 0;
    // Counts children in the scene and not map entries, so an object the view had forgotten would
    // still be found. Two hands of 13 make 26.
    for (auto* area : {this->view->SlotHolder.get()}) {
        live += area->childCount();
    }
    for (const auto& slot : this->view->Slots) {
        if constexpr (TestFixture::kDesktop) {
            live += slot->CardHandler->gameObject().childCount() - 2;  // its two points
        } else {
            live += slot->CardHolder->childCount();
        }
    }
    EXPECT_EQ(live, 26U) << "no doubled cards";
}

TYPED_TEST(CardOps, OddPrivateHandsDealWhatExists) {
    this->dealTo(2, {30, 41, 52});
    this->run(3);
    EXPECT_EQ(this->handIds(), (std::vector<int>{30, 41, 52}));
    EXPECT_EQ(this->handObjects("Mira"), 13U);
    // A spectator deals backs only.
    this->cards->PrivateCards({});
    this->view->DealCards();
    this->run(3);
    // Cards lists only own cards whose value is known, so it is empty although "me" holds 13
    // backs.
    EXPECT_TRUE(this->view->Cards.empty());
    EXPECT_EQ(this->handObjects("me"), 13U);
}

TYPED_TEST(CardOps, ReArrangementKeepsOnlyTheForcedCardSelected) {
    this->dealTo(2, {30, 41, 52});
    this->run(3);
    auto rearrange = [this] {
        this->view->ReArrangeCard();
        this->run(1);
    };
    this->handCard(41).Select();
    this->handCard(52).Select();
    const float low = this->lowered(30);
    this->view->SetForceCard(30);
    EXPECT_TRUE(this->handCard(30).IsSelected);
    // The lift is a quarter of the card's height, 126 / 4 = 31.5, and forcing applies it without a
    // press.
    EXPECT_FLOAT_EQ(this->lowered(30), low + 31.5F);
    this->handCard(30).Select();  // a press does not lower it
    EXPECT_TRUE(this->handCard(30).IsSelected);
    rearrange();
    EXPECT_EQ(idsOf(this->cards->SelectedCards()), (std::vector<int>{30}));
    EXPECT_TRUE(this->handCard(30).IsSelected);
    EXPECT_FALSE(this->handCard(41).IsSelected);
    EXPECT_FLOAT_EQ(this->lowered(30), this->lowered(41) + 31.5F);

    this->view->SetForceCard(-1);
    // An id of -1 removes the force at once. The selection itself is checked after the next
    // rearrangement, which then has no forced card to keep.
    EXPECT_FALSE(this->handCard(30).IsForceSelected);
    rearrange();
    EXPECT_TRUE(this->cards->SelectedCards().empty());

    // A card destroyed under the hand is dropped at the next operation.
    this->scene.destroyImmediate(this->handCard(41).gameObject());
    // Destroying the object turns the view's handle to it null, so code walking Cards has to test
    // a handle before using it. Sorting and forcing then run on the shortened hand.
    rearrange();
    this->view->SortCardByGroup();
    this->view->SetForceCard(52);
    EXPECT_EQ(this->handIds(), (std::vector<int>{30, 52}));
}

TYPED_TEST(CardOps, RedrawingTheOtherHands) {
    this->seat(0, "me");
    // Keep the reference: the player model reads this same record, so changing RemainCards below
    // needs no new UpdatePlayer call.
    auto& mira = this->seat(1, "Mira", 5);
    this->seat(2, "Tomas", -4);
    this->seat(3, "Linh", 1000);
    this->cards->PrivateCards(cardsOf({30, 41}));
    if constexpr (TestFixture::kDesktop) {
        this->view->CreateOwnCards(std::nullopt);
    } else {
        this->view->CreateOwnCards();
    }
    this->view->CreatePlayersCard();
    // The remaining count is clamped to 0 to 13: 5 stays 5, -4 gives 0 and 1000 gives 13.
    EXPECT_EQ(this->handObjects("Mira"), 5U);
    const auto& miras = *this->view->_cardsInHands.at("Mira");
    // Backs have no card id, so their keys are positions, 0 to 4 for five of them.
    EXPECT_EQ(miras.begin()->first, 0);
    EXPECT_EQ(miras.rbegin()->first, 4);
    EXPECT_EQ(this->handObjects("Tomas"), 0U);
    EXPECT_EQ(this->handObjects("Linh"), 13U);
    EXPECT_EQ(this->handIds(), (std::vector<int>{30, 41}));

    mira.RemainCards = 2;
    // Slot and model now disagree about who sits here. The redraw stops before touching Mira's
    // hand, which keeps 5 backs although her record already says 2.
    this->view->Slots[1]->PlayerKey("someone");
    this->view->CreatePlayersCard();
    EXPECT_EQ(this->handObjects("Mira"), 5U) << "the redraw ends at the mismatch";
    // The keys themselves never reach the log.
    const bool logged = std::find(this->errors.begin(), this->errors.end(),
                                  "PlayerKey: ***, Slot PlayerKey: ***") != this->errors.end();
    EXPECT_EQ(logged, TestFixture::kDesktop);

    this->view->Slots[1]->PlayerKey("Mira");
    // With the key restored, the redraw gets past Mira and reaches seat 3, whose player has just
    // been removed.
    this->game->UpdatePlayer(3, nullptr);
    this->view->CreatePlayersCard();
    EXPECT_EQ(this->handObjects("Mira"), 2U);
    EXPECT_EQ(this->view->Slots[3]->PlayerKey(), "") << "an empty seat is drawn empty";
}

TYPED_TEST(CardOps, OwnCardsOnJoiningAreOrdinaryHandCards) {
    this->seat(0, "me");
    this->cards->PrivateCards(cardsOf({30, 41, 52}));
    if constexpr (TestFixture::kDesktop) {
        // A list passed in wins over the model, and nullopt falls back to the model's private
        // cards. Each call replaces the hand drawn before.
        this->view->CreateOwnCards(std::vector<int>{60, 71});
        EXPECT_EQ(this->handIds(), (std::vector<int>{60, 71}));
        this->view->CreateOwnCards(std::nullopt);  // from the card model
    } else {
        this->view->CreateOwnCards();
    }
    EXPECT_EQ(this->handIds(), (std::vector<int>{30, 41, 52}));
    EXPECT_EQ(this->handObjects("me"), 3U);
    this->handCard(41).gameObject().template getComponent<ui::Button>()->onClick();
    EXPECT_EQ(idsOf(this->cards->SelectedCards()), (std::vector<int>{41}));
    this->view->Clean();
    EXPECT_EQ(this->handObjects("me"), 0U);
    this->view->ReArrangeCard();
    EXPECT_TRUE(this->view->Cards.empty());
}

TYPED_TEST(CardOps, PlaysOnTheTable) {
    // An empty play, one card, a full hand, the same id twice (two objects, not merged) and three
    // ids the rules do not know.
    const struct {
        std::vector<int> ids;
        std::size_t made;
    } rows[] = {
        {{}, 0}, {{30}, 1}, {std::vector<int>(kHand), 13}, {{30, 30}, 2}, {{5, -1, 999}, 3}};
    for (const auto& row : rows) {
        this->view->CleanMovedCards();
        this->view->CreateCurrentPlayingCards(row.ids);
        ASSERT_EQ(this->view->_prevMoveCards.size(), row.made);
        if (row.made > 1) {
            const auto& a = *this->view->_prevMoveCards[0];
            const auto& b = *this->view->_prevMoveCards[1];
            // Played cards overlap, with a step of the card width over 2.5: 92 / 2.5 = 36.8.
            EXPECT_FLOAT_EQ(b.localPosition().x - a.localPosition().x, 92 / 2.5F);
            EXPECT_EQ(a.parent(), this->view->SlotHolder.get());
        }
    }
    // Ids outside the rules draw backs and say so.
    EXPECT_EQ(this->view->_prevMoveCards[0]->template getComponent<ui::Image>()->sprite(), nullptr);
    // One error each for 5, -1 and 999. The count spans the whole loop, so the valid rows must
    // have logged none.
    EXPECT_EQ(this->errors.size(), 3U);
    this->view->CreateCurrentPlayingCards(std::nullopt);
    std::vector<int> all;
    for (const TienLenCard& card : Stack::Cards()) {
        all.push_back(card.id);
    }
    this->view->CleanMovedCards();
    this->view->CreateCurrentPlayingCards(all);
    EXPECT_EQ(this->view->_prevMoveCards.size(), 52U);
    EXPECT_EQ(this->view->_prevMoveCards[5]->template getComponent<ui::Image>()->sprite()->name,
              TienLenCardPictures::ArtName(all[5]));
}

TYPED_TEST(CardOps, TurnUps) {
    auto& me = this->seat(0, "me");
    auto& mira = this->seat(1, "Mira");
    auto& tomas = this->seat(2, "Tomas");
    this->seat(3, "Linh");
    const auto flips = [this](int seat, std::initializer_list<int> ids) {
        this->game->GetPlayer(seat)->FlipCards(cardsOf(ids));
    };
    flips(0, {150, 151, 70, 71, 72, 73, 30});
    me.Status = protocol::tienlen::PlayerStatusCode::Lose;  // a loser
    flips(1, {150, 151});
    mira.Status = protocol::tienlen::PlayerStatusCode::Win1;  // the winner
    std::vector<int> twenty;
    // Twenty is more than a hand of 13, so a view that stopped at 13 would fail the count below.
    for (int i = 0; i < 20; ++i) {
        twenty.push_back(Stack::Cards()[static_cast<std::size_t>(i)].id);
    }
    this->game->GetPlayer(2)->FlipCards({});
    (void)tomas;
    CardList many;
    for (int id : twenty) {
        many.emplace_back(*Stack::getCard(id));
    }
    this->game->GetPlayer(3)->FlipCards(many);
    this->view->FlipCards();
    // The list runs in seat order: 0 to 6 are the own cards, 7 and 8 Mira's, none come from Tomas,
    // and 9 to 28 are Linh's.
    ASSERT_EQ(this->view->_flipCards.size(), 7U + 2U + 20U);

    if constexpr (TestFixture::kDesktop) {
        const auto& card = *this->view->_flipCards[8];  // Mira's second card, seat view 1
        EXPECT_FLOAT_EQ(card.localEulerAngles().z, 90);
        // Turned-up cards lie a full card width apart on the desktop, so the second is at 5 + 92 =
        // 97.
        EXPECT_FLOAT_EQ(card.localPosition().y, 5 + 92);
        EXPECT_EQ(card.template getComponent<ui::Image>()->color(), ui::Color::white());
    } else {
        const auto grey = [](const engine::GameObject& card) {
            return card.template getComponent<ui::Image>()->color() != ui::Color::white();
        };
        const auto y = [this](std::size_t k) {
            return this->view->_flipCards[k]->localPosition().y;
        };
        // Of the loser's cards, 150, 151 and 70 to 73 stay bright and rise by 126 / 2 = 63, while
        // the leftover 30 is greyed and stays down.
        for (std::size_t k = 0; k < 6; ++k) {
            EXPECT_FALSE(grey(*this->view->_flipCards[k])) << k;
            EXPECT_FLOAT_EQ(y(k), 63) << k;  // up by half a card
        }
        EXPECT_TRUE(grey(*this->view->_flipCards[6]));
        EXPECT_FLOAT_EQ(y(6), 0);
        EXPECT_TRUE(this->view->Slots[0]->Effect->gameObject().activeSelf());
        // The winner holds the same 150 and 151, yet hers are greyed and her seat shows no effect.
        EXPECT_TRUE(grey(*this->view->_flipCards[7]));
        EXPECT_TRUE(grey(*this->view->_flipCards[8]));
        EXPECT_FALSE(this->view->Slots[1]->Effect->gameObject().activeSelf());
        this->run(3.2);
        EXPECT_FALSE(this->view->Slots[0]->Effect->gameObject().activeSelf());
    }
    this->view->CleanFlipCards();
    EXPECT_TRUE(this->view->_flipCards.empty());
}

TYPED_TEST(CardOps, CleaningSkipsAHandThatIsNone) {
    this->dealTo(2, kHand);
    this->view->_cardsInHands["gone"] = std::nullopt;
    this->view->CreateCurrentPlayingCards(std::vector<int>{30});
    this->view->Clean();
    EXPECT_TRUE(this->view->_cardsInHands.empty());
    EXPECT_TRUE(this->view->_prevMoveCards.empty());
    this->run(3);  // the running deal meets destroyed cards
    // Clean destroys the objects but leaves their 13 handles in Cards, and the next rearrangement
    // drops them.
    EXPECT_EQ(this->view->Cards.size(), 13U);
    this->view->ReArrangeCard();
    EXPECT_TRUE(this->view->Cards.empty());
}

}  // namespace
}  // namespace quorva::games::tienlen::testing
