#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "games/dice/DiceContextView.h"
#include "games/dice/DiceViewModel.h"
#include "games/dice/models/IDiceStateModel.h"
#include "games/dice/models/IDiceTourModel.h"
#include "games/dice/tournament/TourDiceInstall.h"
#include "platform/ui/ClassRegistry.h"
#include "platform/ui/Graphic.h"
#include "tests/common/rooms/RoomsFixture.h"
#include "tests/support/HeardSounds.h"

namespace quorva::games::dice::testing {

using protocol::DiceTourTypeCode;

// A dice room with the tournament mediations, whose view variant lists the
// tournament screens (empty built-in templates). What the screens ask of the
// room is noted in `asked`: "prefab_add=name", "prefab_remove=name", an
// operation as "109" (with ":text" when its data is a text), "invite".
struct TourRoom : common::testing::Rooms {
    // Copies of the test's templates remap their references through the global classes.
    bool installed =
        (InstallTourScreens(*s.setup), RegisterTourClasses(ui::ClassRegistry::global()), true);
    common::ModuleContextView& room = makeRoom<DiceContextView>(common::testing::roomItem("T1", 4));
    std::shared_ptr<::quorva::testing::HeardSounds> sounds =
        std::make_shared<::quorva::testing::HeardSounds>();
    std::vector<std::string> asked;
    std::optional<protocol::RoomItem> invited;

    explicit TourRoom(std::uint8_t roomMode = 1) {
        auto item = common::testing::roomItem("T1", 4);
        item.RoomMode = roomMode;
        item.Name = "Dice Tour";
        item.Description = "Weekly";
        common::rebindRoomItem(room.Context()->injector(), item);
        room.Context()->injector().bindValue<common::ISoundModel>(sounds);
        using VM = DiceViewModel;
        for (auto name :
             {VM::TourWaitingPrefab, VM::TourSettingPrefab, VM::TourBarPrefab, VM::TourTopBarPrefab,
              VM::TourBottomBarPrefab, VM::TourControllerPrefab, VM::TourInitializePrefab,
              VM::TourShowWinnerPrefab, VM::TourUserRegisterPrefab, VM::TourUserListPrefab}) {
            builtIn("Rooms/" + std::string(name));
            get<common::IViewModel>(room)->Prefabs()->push_back(
                screen(std::string(name), std::string(name)));
        }
        auto& d = room.Dispatcher();
        for (int code = 109; code <= 115; ++code) {
            d.addListener(code, [this, code](const ioc::Event& e) {
                asked.push_back(std::to_string(code) + (e.dataAs<std::string>() ? ":text" : ""));
            });
        }
        for (const char* name : {"prefab_add", "prefab_remove"}) {
            d.addListener(name, [this, name](const ioc::Event& e) {
                if (const auto* text = e.dataAs<std::string>()) {
                    asked.push_back(std::string(name) + "=" + *text);
                }
            });
        }
        d.addListener("invite_join_room", [this](const ioc::Event& e) {
            asked.push_back("invite");
            if (const auto* r = e.dataAs<protocol::RoomItem>()) {
                invited = *r;
            }
        });
    }
    template <class T>
    std::shared_ptr<T> model() {
        return get<T>(room);
    }
    void state(std::int32_t s) { model<IDiceStateModel>()->GameState(s); }
    void tour(const std::function<void(DiceTourItem&)>& set) {
        auto item = std::make_shared<DiceTourItem>();
        set(*item);
        model<IDiceTourModel>()->UpdateTourItem(item);
    }
    bool shows(std::string_view name) { return Rooms::shows(room, std::string(name)); }
    // A screen made from a template under the room, so its mediator registers.
    template <class V>
    V& screen(const std::function<void(engine::GameObject&, V&)>& set = {}) {
        auto tmpl = engine::GameObject::makeTemplate("Screen");
        auto& v = tmpl->addComponent<V>();
        if (set) {
            set(*tmpl, v);
        }
        auto& made = s.scene.instantiate(*tmpl, &room.gameObject());
        s.frame();
        return *made.getComponent<V>();
    }
    using Rooms::screen;
};

// A child of root named `name`, carrying a new C.
template <class C>
C* part(engine::GameObject& root, const char* name) {
    return &root.createChild(name).addComponent<C>();
}

// The coin and gem prize texts of the three places and their gem holders,
// which the lobby, the registration and the winners screens each carry.
template <class V>
void placePrizes(engine::GameObject& root, V& v) {
    v.TxtCoin_1 = part<ui::Text>(root, "Coin1");
    v.TxtCoin_2 = part<ui::Text>(root, "Coin2");
    v.TxtCoin_3 = part<ui::Text>(root, "Coin3");
    v.TxtGem_1 = part<ui::Text>(root, "Gem1");
    v.TxtGem_2 = part<ui::Text>(root, "Gem2");
    v.TxtGem_3 = part<ui::Text>(root, "Gem3");
    v.ObjGem_1 = &root.createChild("GemHolder1");
    v.ObjGem_2 = &root.createChild("GemHolder2");
    v.ObjGem_3 = &root.createChild("GemHolder3");
}

}  // namespace quorva::games::dice::testing
