/*
 * Builds a small phone table out of plain scene objects and gives tests the means to drive it and
 * to read back what it shows. The TableFixture constructor makes the object tree, fills the view's
 * fields, attaches the view as a component and only then hands it the models, so a test body
 * starts with a wired table. Tests put players in with seat(), give the own user a hand with
 * deal(), and read results as plain id or slot lists. View and models are open members, so a test
 * can also set or call them directly.
 */
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "common/models/MainUserModel.h"
#include "common/rooms/RoomUserListModel.h"
#include "games/tienlen/models/BetInfoModel.h"
#include "games/tienlen/models/CardModel.h"
#include "games/tienlen/models/TienLenGameModel.h"
#include "games/tienlen/models/TienLenPlayerModel.h"
#include "games/tienlen/rules/Stack.h"
#include "games/tienlen/views/mobile/TienLenMobileView.h"
#include "platform/engine/ManualClock.h"
#include "platform/engine/Random.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Toggle.h"

namespace quorva::games::tienlen::testing {

// Looks each id up in Stack and copies the card found, keeping the given order. An id Stack
// doesn't have is reported as a test failure and left out, so the list can be shorter than the ids
// while the test runs on.
inline CardList cardsOf(std::initializer_list<int> ids) {
    CardList out;
    for (int id : ids) {
        if (const TienLenCard* card = Stack::getCard(id)) {
            out.emplace_back(*card);
        } else {
            ADD_FAILURE() << id << " is no card id";
        }
    }
    return out;
}

// Keeps order and duplicates, so a result can be compared with a literal vector.
inline std::vector<int> idsOf(const CardList& list) {
    std::vector<int> out;
    for (const TienLenCard& card : list) {
        out.push_back(card.id);
    }
    return out;
}

// A seat of the minimal table: the parts the seat view's logic touches.
inline TienLenSlotMobileView& makeSeat(engine::Scene& scene, engine::GameObject& parent,
                                       int index) {
    engine::GameObject& seat = scene.createObject("Slot" + std::to_string(index), &parent);
    seat.addComponent<ui::RectTransform>().setSizeDelta({160, 160});
    auto& view = seat.addComponent<TienLenSlotMobileView>();
    // Each part becomes an object of its own under the seat and gets its RectTransform first;
    // returning the object lets the caller add the component in the same expression.
    const auto child = [&](const std::string& name) -> engine::GameObject& {
        engine::GameObject& c = scene.createObject(name, &seat);
        c.addComponent<ui::RectTransform>().setSizeDelta({100, 30});
        return c;
    };
    view.SkipText = child("SkipText").addComponent<ui::Text>();
    view.NameText = child("NameText").addComponent<ui::Text>();
    view.PlayerBalance = child("PlayerBalance").addComponent<ui::Text>();
    view.PlayerAvatar = child("Avatar").addComponent<ui::Image>();
    view.CountDown = child("CountDown").addComponent<ui::Image>();
    view.Position = child("Position").addComponent<ui::Image>();
    view.CardEffect = child("CardEffect").addComponent<ui::Image>();
    view.CardEffect->gameObject().setActive(false);
    engine::GameObject& chips = child("ChipInfo");
    auto& chipInfo = chips.addComponent<ChipInfo>();
    // The two amount texts are children of the seat, not of ChipInfo, so switching ObjChipInfo off
    // does not take them with it.
    chipInfo.Holding = child("Holding").addComponent<ui::Text>();
    chipInfo.TxtWinAmount = child("WinAmount").addComponent<ui::Text>();
    // The box is reachable in two ways: ChipInfoBox is the component with the texts, ObjChipInfo
    // the object that is shown or hidden.
    view.ChipInfoBox = chipInfo;
    view.ObjChipInfo = chips;
    view.SitImage = child("SitImage");
    view.Info = child("Info");
    view.AvatarDisplay = child("AvatarDisplay");
    view.ObjPlayed = child("ObjPlayed");
    view.AvatarZone = child("AvatarZone").addComponent<ui::Button>();
    return view;
}

// The phone table on a minimal tree: hand holder with its row layout, table
// area, card templates, four seats, the move and skip buttons and the two
// auto toggles; the signed-in user is "me".
struct TableFixture : ::testing::Test {
    // Declared before the scene, which takes a reference to it: members are built in this order
    // and destroyed in reverse, so the clock outlives the scene.
    engine::ManualClock clock;
    engine::Scene scene{clock};
    std::shared_ptr<TienLenGameModel> game = std::make_shared<TienLenGameModel>();
    std::shared_ptr<CardModel> cards = std::make_shared<CardModel>();
    std::shared_ptr<BetInfoModel> bet = std::make_shared<BetInfoModel>();
    std::shared_ptr<common::MainUserModel> me = std::make_shared<common::MainUserModel>();
    // Does not own the view; the table object does, once the constructor has added the component.
    TienLenMobileView* view = nullptr;

    TableFixture() {
        // Game and user each get a dispatcher of their own, before any data is put into them.
        game->dispatcher = std::make_shared<ioc::EventDispatcher>();
        me->dispatcher = std::make_shared<ioc::EventDispatcher>();
        auto user = std::make_shared<protocol::UserItem>();
        // The key "me" marks the own player throughout: seat(0, "me") puts the signed-in user in
        // seat 0.
        user->UserKey = "me";
        me->UserItem(user);

        engine::GameObject& root = scene.createObject("Table");
        root.addComponent<ui::RectTransform>().setSizeDelta({1280, 720});
        engine::GameObject& hand = scene.createObject("Hand", &root);
        hand.addComponent<ui::RectTransform>().setSizeDelta({800, 150});
        hand.addComponent<ui::HorizontalLayoutGroup>().settings.controlWidth = true;
        engine::GameObject& place = scene.createObject("Place", &root);
        place.addComponent<ui::RectTransform>().setSizeDelta({600, 200});
        engine::GameObject& prefabs = scene.createObject("Prefabs", &root);
        auto& holder = prefabs.addComponent<TienLenPrefab>();
        engine::GameObject& tableCard = scene.createObject("TableCard", &prefabs);
        tableCard.addComponent<ui::RectTransform>().setSizeDelta({80, 110});
        tableCard.addComponent<ui::Image>();
        tableCard.setActive(false);
        engine::GameObject& handCard = scene.createObject("HandCard", &prefabs);
        handCard.addComponent<ui::RectTransform>().setSizeDelta({100, 140});
        handCard.addComponent<ui::Image>();
        handCard.addComponent<ui::Button>();
        handCard.addComponent<ui::LayoutElement>();
        handCard.setActive(false);
        // The first template is the plain table card, the second the hand card, which also has a
        // Button and a LayoutElement. Both are inactive, so the templates themselves don't count
        // as shown cards.
        holder.cardPrefabs1 = tableCard;
        holder.cardPrefabs2 = handCard;

        engine::GameObject& table = scene.createObject("View", &root);
        table.addComponent<ui::RectTransform>();
        // Fields first, then the creation hook that takes the layout and wires the controls.
        auto made = std::make_unique<TienLenMobileView>();
        // Taken before the unique_ptr is moved into the table object below, after which made is
        // empty.
        view = made.get();
        view->HandCardHolder = hand;
        view->CardPlaceHolder = place;
        view->Prefabs = holder;
        // Seats go in by index, so Slots[s] is the object named "Slot" plus s; seat() relies on
        // that order.
        for (int s = 0; s < 4; ++s) {
            view->Slots.emplace_back(makeSeat(scene, root, s));
        }
        view->MoveButton = scene.createObject("Move", &root).addComponent<ui::Button>();
        view->SkipMoveButton = scene.createObject("Skip", &root).addComponent<ui::Button>();
        view->AutoMove = scene.createObject("AutoMove", &root).addComponent<ui::Toggle>();
        view->AutoSkip = scene.createObject("AutoSkip", &root).addComponent<ui::Toggle>();
        view->AutoMove->gameObject().setActive(false);
        view->AutoSkip->gameObject().setActive(false);
        // A fixed seed gives the view the same random sequence in each run.
        view->random = std::make_shared<engine::Random>(7);
        table.addComponent(std::move(made));
        // The table starts with its step buttons off; the hand tests play an own turn.
        view->MoveButton->setInteractable(true);
        view->SkipMoveButton->setInteractable(true);
        // The card and bet models are plain fields and are filled before GameModel() and
        // MainUserModel() are called.
        view->cardModel = cards;
        view->betInfoModel = bet;
        view->GameModel(game);
        view->MainUserModel(me);
    }

    // Seat `index` with a player in the round of play.
    protocol::tienlen::PlayerItem& seat(int index, const std::string& key, bool isOnLine = true,
                                        bool isOnLineByHotCard = false) {
        auto record = std::make_shared<protocol::tienlen::PlayerItem>();
        record->UserKey = key;
        record->UserName = key;
        record->isOnGame = true;
        record->isOnLine = isOnLine;
        record->isOnLineByHotCard = isOnLineByHotCard;
        record->RemainCards = 13;
        auto model = std::make_shared<TienLenPlayerModel>();
        model->PlayerItem(record);
        // Player and slot get the same index, which matches the view's mapping as long as the own
        // player is in seat 0. For another own seat the slot key shows the state before
        // SetRotate() has run. Calling seat() again with an index replaces its player.
        game->UpdatePlayer(index, model);
        view->Slots[static_cast<std::size_t>(index)]->PlayerKey(key);
        // Lets a caller fill in further fields, as in seat(0, "me").BuyInCredit = 20000.
        return *record;
    }

    // The hand and the forced card must be in the model before CreateOwnCards() builds the card
    // objects. Going there directly spares the tests the timed deal of DealCards().
    void deal(std::initializer_list<int> ids, int force = 0) {
        cards->PrivateCards(cardsOf(ids));
        cards->ForceCardId(force);
        view->CreateOwnCards();
    }

    // The hand's cards from the first child (leftmost) on, hidden ones left out.
    std::vector<int> handOrder() const {
        std::vector<int> out;
        engine::GameObject& hand = *view->HandCardHolder;
        // Walks the holder's children rather than view->Cards, because the order of the children
        // is what the row layout shows.
        for (std::size_t i = 0; i < hand.childCount(); ++i) {
            auto* card = hand.child(i)->getComponent<TienLenCardView>();
            if (card && card->CardValue && hand.child(i)->activeSelf()) {
                out.push_back(card->CardValue->id);
            }
        }
        return out;
    }

    // Throws instead of returning null, so a test that asks for a card not in the hand fails with
    // its id in the message.
    TienLenCardView& handCard(int id) const {
        for (auto& card : view->Cards) {
            if (card && card->CardValue && card->CardValue->id == id) {
                return *card;
            }
        }
        throw std::runtime_error("no hand card " + std::to_string(id));
    }

    // The id comes from the object's name: five characters are skipped and stoi stops at the first
    // character that is no digit, so a name like "card_43_slot_1" gives 43. Empty entries are
    // passed over.
    std::vector<int> tableIds() const {
        std::vector<int> out;
        for (const auto& card : view->_prevMoveCards) {
            if (card) {
                out.push_back(std::stoi(card->name().substr(5)));
            }
        }
        return out;
    }

    // The seats whose turn ring is counting.
    std::vector<int> countingSeats() const {
        // These are slot numbers of the view, not seats of the game; the two differ once the table
        // is rotated.
        std::vector<int> out;
        for (std::size_t s = 0; s < view->Slots.size(); ++s) {
            if (view->Slots[s]->IsCounting()) {
                out.push_back(static_cast<int>(s));
            }
        }
        return out;
    }
};

}  // namespace quorva::games::tienlen::testing
