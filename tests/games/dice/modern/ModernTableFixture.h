/*
 * Gives dice tests a room built through the shared table fixture, with the modern classes
 * installed before the room exists. Listeners on the room's dispatcher turn what screens send into
 * short strings in `asked`, so a test can compare requests by content and order. The other methods
 * work the opposite way: they put settings, dealers and present users into the room's models, from
 * which the views draw.
 */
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
struct ModernRoom : DiceTable<ModernRoom> {
    // The comma expression runs both installs from left to right and yields true. Members are
    // initialized in declaration order, so this must stay above `room`, or the room would be made
    // before the installs.
    bool installed =
        (InstallDiceModern(*s.setup), RegisterDiceModernClasses(ui::ClassRegistry::global()), true);
    common::ModuleContextView& room;
    std::vector<std::string> asked;

    // `watch` runs before `addBoxes`, so anything sent while the boxes are added is noted too.
    explicit ModernRoom(const std::string& id = "D1", bool boxes = true)
        : room(makeRoom<DiceContextView>(common::testing::roomItem(id, 4))) {
        watch(room);
        if (boxes) {
            addBoxes();
        }
    }
    // The listeners capture `this`, so the fixture must stay in place while the watched view can
    // still dispatch.
    void watch(common::ModuleContextView& r) {
        noteRequests(r);
        auto& d = r.Dispatcher();
        d.addListener("action_stepbet", [this](const ioc::Event& e) {
            // Data that can't be read as an int32 gives null and is noted as "stepbet=?", which
            // keeps the event visible in `asked`.
            const auto* box = e.dataAs<std::int32_t>();
            asked.push_back("stepbet=" + (box ? std::to_string(*box) : std::string("?")));
        });
        for (int box = 1; box <= 8; ++box) {
            // `box` is captured by value, so each of the eight listeners keeps its own number.
            // Data that is no bool is noted as 0, just like false.
            d.addListener("event_chec_interatable_dice_view_" + std::to_string(box),
                          [this, box](const ioc::Event& e) {
                              const auto* on = e.dataAs<bool>();
                              asked.push_back("clickable " + std::to_string(box) + "=" +
                                              (on && *on ? "1" : "0"));
                          });
        }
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
        // Without a URL the avatar is left as `user` made it.
        if (!avatarUrl.empty()) {
            u.AvatarItem = protocol::AvatarItem{};
            u.AvatarItem->AvatarUrl = avatarUrl;
        }
        model<common::IRoomUserListModel>()->ADD(u);
    }
};

inline ui::Text& textChild(engine::GameObject& parent, const std::string& name) {
    return parent.createChild(name).addComponent<ui::Text>();
}

inline ui::Image& imageChild(engine::GameObject& parent, const std::string& name) {
    return parent.createChild(name).addComponent<ui::Image>();
}

}  // namespace quorva::games::dice::testing
