/*
 * Builds a small table on which the layout tests can run either view without real assets or real
 * time. LayoutTable creates the scene, the models and four seats, wires them into the view and
 * collects error lines from the log. Tests then seat players with seat(), let time pass with run()
 * and read the own hand through handIds() and handCard(), or any hand's object count through
 * handObjects(). Sizes and positions are fixed here, and the numbers expected in the tests derive
 * from them.
 */
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "common/models/MainUserModel.h"
#include "games/tienlen/layouts/desktop/DefaultTienLenView.h"
#include "games/tienlen/layouts/modern/TienLenView.h"
#include "games/tienlen/models/CardModel.h"
#include "games/tienlen/models/TienLenGameModel.h"
#include "games/tienlen/models/TienLenPlayerModel.h"
#include "games/tienlen/rules/Stack.h"
#include "platform/engine/ManualClock.h"
#include "platform/engine/Random.h"
#include "platform/engine/Scene.h"
#include "platform/log/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"

namespace quorva::games::tienlen::testing {

// The result of getCard is dereferenced directly, so pass only ids that Stack knows.
inline CardList cardsOf(std::initializer_list<int> ids) {
    CardList out;
    for (int id : ids) {
        out.emplace_back(*Stack::getCard(id));
    }
    return out;
}

// Keeps the list's order, so a comparison with expected ids checks the order too.
inline std::vector<int> idsOf(const CardList& list) {
    std::vector<int> out;
    for (const TienLenCard& card : list) {
        out.push_back(card.id);
    }
    return out;
}

// Each face picture named by its asset path.
struct PathSprites final : ui::SpriteSource {
    // Returns a new sprite for each request, so compare sprites by name and not by pointer.
    ui::SpritePtr sprite(std::string_view name) const override {
        auto s = std::make_shared<ui::Sprite>();
        s->name = std::string(name);
        ++lookups;
        return s;
    }
    mutable int lookups = 0;
};

// A table of either layout on a minimal tree: 92 x 126 card templates, four
// seats (desktop: card areas 460 long with their two points; modern: seat 0's
// area spreads by a row layout), the table holders; the signed-in user is "me".
template <class View>
struct LayoutTable : ::testing::Test {
    // Chooses between the layouts at compile time. It has to be if constexpr, because the two slot
    // types have different members, such as CardHandler and CardHolder.
    static constexpr bool kDesktop = std::is_same_v<View, DefaultTienLenView>;
    using Slot = std::remove_reference_t<decltype(*std::declval<View>().Slots[0])>;

    // The scene is built from the clock, so the clock must stay declared before it.
    engine::ManualClock clock;
    engine::Scene scene{clock};
    std::shared_ptr<TienLenGameModel> game = std::make_shared<TienLenGameModel>();
    std::shared_ptr<CardModel> cards = std::make_shared<CardModel>();
    std::shared_ptr<common::MainUserModel> me = std::make_shared<common::MainUserModel>();
    std::shared_ptr<PathSprites> faces = std::make_shared<PathSprites>();
    // Not owned: the table object in the scene owns the view once the constructor has handed it
    // over.
    View* view = nullptr;
    std::vector<std::string> errors;

    LayoutTable() {
        // The sink captures this fixture, so the destructor has to remove it, or a later log line
        // would write into a destroyed errors list.
        log::setSink([this](log::Level level, std::string_view line) {
            if (level == log::Level::Error) {
                errors.emplace_back(line);
            }
        });
        game->dispatcher = std::make_shared<ioc::EventDispatcher>();
        // User and game share one dispatcher, and both have it before the user record is set.
        me->dispatcher = game->dispatcher;
        auto user = std::make_shared<protocol::UserItem>();
        user->UserKey = "me";
        me->UserItem(user);

        engine::GameObject& root = scene.createObject("Table");
        root.addComponent<ui::RectTransform>().setSizeDelta({1280, 720});
        engine::GameObject& prefabs = scene.createObject("Prefabs", &root);
        auto& holder = prefabs.addComponent<TienLenPrefab>();
        holder.cardPrefabs1 = cardTemplate(prefabs, "Card1");
        holder.cardPrefabs2 = cardTemplate(prefabs, "Card2");
        engine::GameObject& slotHolder = scene.createObject("SlotHolder", &root);
        slotHolder.addComponent<ui::RectTransform>().setSizeDelta({1280, 720});
        engine::GameObject& place = scene.createObject("CardPlaceHolder", &root);
        place.addComponent<ui::RectTransform>().setSizeDelta({600, 200});

        engine::GameObject& table = scene.createObject("View", &root);
        table.addComponent<ui::RectTransform>();
        // The view is filled in while still held by the unique_ptr, so prefabs, holders and slots
        // are in place before it joins the scene. The raw pointer stays valid after the move.
        auto made = std::make_unique<View>();
        view = made.get();
        view->Prefabs = holder;
        view->SlotHolder = slotHolder;
        view->CardPlaceHolder = place;
        for (int s = 0; s < 4; ++s) {
            view->Slots.emplace_back(makeSeat(root, s));
        }
        // A fixed seed makes random choices the same on every run.
        view->random = std::make_shared<engine::Random>(7);
        table.addComponent(std::move(made));
        view->CardModel = cards;
        view->MainUser = me;
        view->GameModel = game;
        view->sprites = faces;
    }
    ~LayoutTable() override { log::setSink({}); }

    engine::GameObject& cardTemplate(engine::GameObject& parent, const std::string& name) {
        engine::GameObject& card = scene.createObject(name, &parent);
        // Tests derive their numbers from this size: 92 / 2.5 = 36.8 between played cards, 126 / 4
        // = 31.5 for a selected card and 126 / 2 = 63 for a raised turned-up card.
        card.addComponent<ui::RectTransform>().setSizeDelta({92, 126});
        card.addComponent<ui::Image>();
        card.addComponent<ui::Button>();
        card.setActive(false);
        return card;
    }

    Slot& makeSeat(engine::GameObject& root, int index) {
        engine::GameObject& seat = scene.createObject("Slot" + std::to_string(index), &root);
        seat.addComponent<ui::RectTransform>().setSizeDelta({200, 200});
        auto& slot = seat.addComponent<Slot>();
        engine::GameObject& name = scene.createObject("Name", &seat);
        name.addComponent<ui::RectTransform>();
        slot.PlayerName = name.addComponent<ui::Text>();
        engine::GameObject& area = scene.createObject("Cards", &seat);
        auto& rect = area.addComponent<ui::RectTransform>();
        if constexpr (kDesktop) {
            // Even seats lie flat and odd seats stand upright, which is why seat 1's cards are
            // turned by 90 degrees on the desktop.
            rect.setSizeDelta(index % 2 == 0 ? ui::Vec2{460, 126} : ui::Vec2{126, 460});
            auto& handler = area.addComponent<DefaultCardTransfrom>();
            // Both points are children of the card area, so a count of the cards in it must
            // subtract 2.
            engine::GameObject& deal = scene.createObject("Deal", &area);
            deal.addComponent<ui::RectTransform>();
            deal.setLocalPosition({300, 200, 0});
            engine::GameObject& start = scene.createObject("Start", &area);
            start.addComponent<ui::RectTransform>();
            start.setLocalPosition({-184, 5, 0});
            handler.DealStartPosition = deal;
            handler.StartCardPosition = start;
            slot.CardHandler = handler;
        } else {
            rect.setSizeDelta({600, 126});
            engine::GameObject& effect = scene.createObject("Effect", &seat);
            effect.addComponent<ui::RectTransform>();
            slot.Effect = effect.addComponent<ui::Image>();
            // Starts hidden, so a test that finds it active knows the view switched it on.
            effect.setActive(false);
            slot.CardHolder = area;
        }
        return slot;
    }

    // Seat `index` with a player holding `remain` cards.
    protocol::tienlen::PlayerItem& seat(int index, const std::string& key, int remain = 13) {
        auto record = std::make_shared<protocol::tienlen::PlayerItem>();
        record->UserKey = key;
        record->UserName = key;
        record->isOnGame = true;
        record->RemainCards = remain;
        auto model = std::make_shared<TienLenPlayerModel>();
        model->PlayerItem(record);
        // Game and slot must both learn of the player, since a redraw compares their keys. The
        // slot gets only a raw pointer, while the game receives the shared one.
        game->UpdatePlayer(index, model);
        view->Slots[static_cast<std::size_t>(index)]->UpdatePlayer(model.get());
        // Returned so that a test can change the status or the remaining cards later. The player
        // model set up above shares the record.
        return *record;
    }

    void run(double seconds) {
        // Frames last 0.01 s and their number is rounded to the nearest: 0.0865 s runs 9 frames.
        engine::runFrames(scene, clock, 0.01, static_cast<int>(seconds / 0.01 + 0.5));
    }

    std::vector<int> handIds() const {
        std::vector<int> out;
        for (const auto& card : view->Cards) {
            // A handle is null once its card object is destroyed, so the result lists live cards
            // only, in hand order.
            if (card) {
                out.push_back(card->CardValue->id);
            }
        }
        return out;
    }

    auto& handCard(int id) const {
        for (const auto& card : view->Cards) {
            if (card && card->CardValue->id == id) {
                return *card;
            }
        }
        // Throwing ends the test with the missing id in the message, so callers can use the
        // reference without a check.
        throw std::runtime_error("no hand card " + std::to_string(id));
    }

    // The live hand objects of a player, by key.
    std::size_t handObjects(const std::string& key) const {
        const auto found = view->_cardsInHands.find(key);
        // An unknown key and a hand that is none both count as 0. Below, hidden objects count as
        // well, and only destroyed ones are left out.
        if (found == view->_cardsInHands.end() || !found->second) {
            return 0;
        }
        std::size_t n = 0;
        for (const auto& [k, object] : *found->second) {
            n += object ? 1 : 0;
        }
        return n;
    }
};

using Layouts = ::testing::Types<DefaultTienLenView, TienLenView>;

}  // namespace quorva::games::tienlen::testing
