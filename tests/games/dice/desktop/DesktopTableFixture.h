#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "games/dice/DiceContextView.h"
#include "games/dice/layouts/desktop/DiceDesktopInstall.h"
#include "games/dice/models/IDiceItemModel.h"
#include "games/dice/models/IDiceStateModel.h"
#include "games/dice/models/IDiceUserModel.h"
#include "games/dice/models/IDiceWinModel.h"
#include "platform/ui/Button.h"
#include "platform/ui/ClassRegistry.h"
#include "platform/ui/Graphic.h"
#include "tests/common/rooms/RoomsFixture.h"

namespace quorva::games::dice::testing {

// What the tests of either dice table do with its room: `Room` derives from
// this, holds the room as `room` and notes what the screens ask in `asked`.
template <class Room>
struct DiceTable : common::testing::Rooms {
    template <class T>
    std::shared_ptr<T> model() {
        return get<T>(table());
    }
    IDiceUserModel& user() { return *model<IDiceUserModel>(); }
    void credit(std::int64_t c) { user().UpdateCredit(c); }
    void own(const std::string& key) {
        DiceUserItem me = *user().DiceUserItem();
        me.UserKey = key;
        user().DiceUserItem(me);
    }
    void state(std::int32_t s) { model<IDiceStateModel>()->GameState(s); }
    void dice(int a, int b, int c) {
        auto& win = *model<IDiceWinModel>();
        win.UpdateDiceWin(1, DiceWinItem{a});
        win.UpdateDiceWin(2, DiceWinItem{b});
        win.UpdateDiceWin(3, DiceWinItem{c});
    }
    // A screen made from a template under the room, so its mediators register.
    template <class V>
    V& screen(const std::function<void(engine::GameObject&, V&)>& set = {},
              common::ModuleContextView* in = nullptr) {
        auto tmpl = engine::GameObject::makeTemplate("Screen");
        auto& v = tmpl->addComponent<V>();
        if (set) {
            set(*tmpl, v);
        }
        auto& made = s.scene.instantiate(*tmpl, &(in ? *in : table()).gameObject());
        s.frame();
        return *made.template getComponent<V>();
    }

  protected:
    // The table's eight bet boxes, codes 1 to 8, nothing bet.
    void addBoxes() {
        for (std::uint8_t code = 1; code <= 8; ++code) {
            model<IDiceItemModel>()->Add(
                std::make_shared<DiceItem>(DiceItem{std::nullopt, code, 0}));
        }
    }
    // Notes the room's requests "100", "101", "102" and "show_buyin".
    void noteRequests(common::ModuleContextView& r) {
        auto& d = r.Dispatcher();
        auto& asked = static_cast<Room&>(*this).asked;
        for (int code : {100, 101, 102}) {
            d.addListener(code, [&asked, code] { asked.push_back(std::to_string(code)); });
        }
        d.addListener("show_buyin", [&asked] { asked.push_back("show_buyin"); });
    }

  private:
    common::ModuleContextView& table() { return static_cast<Room&>(*this).room; }
};

// A dice room with the desktop table's mediations. What its screens ask of
// the room is noted in `asked`: "100", "101", "102", "show_buyin",
// "switch", "action_move=N".
struct DesktopRoom : DiceTable<DesktopRoom> {
    bool installed = (InstallDiceDesktop(*s.setup),
                      RegisterDiceDesktopClasses(ui::ClassRegistry::global()), true);
    common::ModuleContextView& room;
    std::vector<std::string> asked;

    explicit DesktopRoom(const std::string& id = "D1", bool boxes = true)
        : room(makeRoom<DiceContextView>(common::testing::roomItem(id, 4))) {
        noteRequests(room);
        auto& d = room.Dispatcher();
        d.addListener("action_switch_bet_move_mode", [this] { asked.push_back("switch"); });
        d.addListener("action_move", [this](const ioc::Event& e) {
            if (const auto* box = e.dataAs<std::uint8_t>()) {
                asked.push_back("action_move=" + std::to_string(*box));
            }
        });
        if (boxes) {
            addBoxes();
        }
    }
};

// A button with an image and a child label, under parent.
inline ui::Button& labelledButton(engine::GameObject& parent, const std::string& name) {
    auto& o = parent.createChild(name);
    o.addComponent<ui::Image>();
    auto& b = o.addComponent<ui::Button>();
    o.createChild("Label").addComponent<ui::Text>();
    return b;
}

inline std::string labelOf(const ui::Button* b) {
    const auto* t = b ? b->gameObject().getComponentInChildren<ui::Text>(true) : nullptr;
    return t ? t->text() : std::string("<none>");
}

inline ui::Color tintOf(const ui::Button* b) {
    const auto* i = b ? b->gameObject().getComponent<ui::Image>() : nullptr;
    return i ? i->color() : ui::Color::clear();
}

}  // namespace quorva::games::dice::testing
