#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/rooms/RoomUserListModel.h"
#include "games/dice/DiceContextView.h"
#include "games/dice/layouts/modern/DiceModernInstall.h"
#include "games/dice/models/IDiceDealerModel.h"
#include "games/dice/models/IDiceItemModel.h"
#include "games/dice/models/IDiceSettingModel.h"
#include "games/dice/models/IDiceStateModel.h"
#include "games/dice/models/IDiceUserModel.h"
#include "games/dice/models/IDiceWinModel.h"
#include "platform/ui/ClassRegistry.h"
#include "tests/common/rooms/RoomsFixture.h"
#include "tests/games/dice/desktop/DesktopTableFixture.h"

namespace quorva::games::dice::testing {

// A dice room with the modern table's mediations. What its screens ask of
// the room is noted in `asked`: "100", "101", "102", "show_buyin",
// "stepbet=N", "clickable N=0|1".
struct ModernRoom : common::testing::Rooms {
    bool installed =
        (InstallDiceModern(*s.setup), RegisterDiceModernClasses(ui::ClassRegistry::global()), true);
    common::ModuleContextView& room;
    std::vector<std::string> asked;

    explicit ModernRoom(const std::string& id = "D1", bool boxes = true)
        : room(makeRoom<DiceContextView>(common::testing::roomItem(id, 4))) {
        watch(room);
        for (std::uint8_t code = 1; boxes && code <= 8; ++code) {
            model<IDiceItemModel>()->Add(
                std::make_shared<DiceItem>(DiceItem{std::nullopt, code, 0}));
        }
    }
    void watch(common::ModuleContextView& r) {
        auto& d = r.Dispatcher();
        for (int code : {100, 101, 102}) {
            d.addListener(code, [this, code] { asked.push_back(std::to_string(code)); });
        }
        d.addListener("show_buyin", [this] { asked.push_back("show_buyin"); });
        d.addListener("action_stepbet", [this](const ioc::Event& e) {
            const auto* box = e.dataAs<std::int32_t>();
            asked.push_back("stepbet=" + (box ? std::to_string(*box) : std::string("?")));
        });
        for (int box = 1; box <= 8; ++box) {
            d.addListener("event_chec_interatable_dice_view_" + std::to_string(box),
                          [this, box](const ioc::Event& e) {
                              const auto* on = e.dataAs<bool>();
                              asked.push_back("clickable " + std::to_string(box) + "=" +
                                              (on && *on ? "1" : "0"));
                          });
        }
    }
    template <class T>
    std::shared_ptr<T> model() {
        return get<T>(room);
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
    void requiredToDeal(std::int64_t amount) {
        model<IDiceSettingModel>()->DiceSettingItem(
            std::make_shared<DiceSettingItem>(DiceSettingItem{amount, 1}));
    }
    // Replaces the dealer records: the player dealer first, as the handlers do.
    void dealers(const std::string& playerKey, const std::string& playerName,
                 std::int64_t playerCredit, std::int64_t houseTotal, std::int64_t playerTotal = 0) {
        auto player = std::make_shared<DealerItem>();
        player->Userkey = playerKey;
        player->UserName = playerName;
        player->Credit = playerCredit;
        player->TotalBetAmount = playerTotal;
        auto house = std::make_shared<DealerItem>();
        house->UserName = "Quorva";
        house->TotalBetAmount = houseTotal;
        model<IDiceDealerModel>()->UpdatePlayerDealerItem(player);
        model<IDiceDealerModel>()->UpdateServerDealerItem(house);
    }
    void present(const std::string& key, const std::string& name, const std::string& message,
                 const std::string& avatarUrl = "") {
        auto u = common::testing::user(key, name);
        u.UserMessage = message;
        if (!avatarUrl.empty()) {
            u.AvatarItem = protocol::AvatarItem{};
            u.AvatarItem->AvatarUrl = avatarUrl;
        }
        model<common::IRoomUserListModel>()->ADD(u);
    }
    template <class V>
    V& screen(const std::function<void(engine::GameObject&, V&)>& set = {},
              common::ModuleContextView* in = nullptr) {
        auto tmpl = engine::GameObject::makeTemplate("Screen");
        auto& v = tmpl->addComponent<V>();
        if (set) {
            set(*tmpl, v);
        }
        auto& made = s.scene.instantiate(*tmpl, &(in ? *in : room).gameObject());
        s.frame();
        return *made.getComponent<V>();
    }
};

inline ui::Text& textChild(engine::GameObject& parent, const std::string& name) {
    return parent.createChild(name).addComponent<ui::Text>();
}

inline ui::Image& imageChild(engine::GameObject& parent, const std::string& name) {
    return parent.createChild(name).addComponent<ui::Image>();
}

}  // namespace quorva::games::dice::testing
