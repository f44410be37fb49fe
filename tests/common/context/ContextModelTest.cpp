/*
 * Checks the registry of contexts and the commands that pass an event on to other contexts. The
 * registry tests add, look up, remove and clear entries. The dispatch tests send a
 * ModuleEventItem, which names a target, an event and its data, from the RoomListModule context;
 * the command finds the targets in the registry and dispatches the inner event there, where
 * listeners on the views note it. There is no scene here, so a DESTROY is heard but no object goes
 * away.
 */
#include <gtest/gtest.h>

#include "common/context/DataItems.h"
#include "tests/common/context/ContextFixture.h"

namespace quorva::common::testing {
namespace {

TEST(ContextModel, RegistersOnePerIdAndGivesSnapshots) {
    Contexts c;
    auto& rooms = c.addModule("RoomListModule");
    const auto before = c.registry->Contexts();
    // Built with add, not addModule, so a second view can carry the same id without being
    // registered yet.
    auto& other = c.add(std::make_unique<ModuleContext>(c.tree), "RoomListModule", 0);

    EXPECT_FALSE(c.registry->ADD("RoomListModule", other));
    EXPECT_EQ(c.registry->Context("RoomListModule"), &rooms);
    EXPECT_EQ(c.registry->Context("BankModule"), nullptr);
    c.addModule("r42");
    // The earlier list still holds main and RoomListModule only, though r42 has been added since.
    EXPECT_EQ(before.size(), 2u);
    EXPECT_EQ(c.registry->Contexts().size(), 3u);
    c.registry->REMOVE("r42");
    // Removing an id that is already gone is allowed.
    c.registry->REMOVE("r42");
    EXPECT_EQ(c.registry->Context("r42"), nullptr);
}

TEST(ContextModel, ClearDestroysAllButTheMainContextAndKeepsEntries) {
    Contexts c;
    c.addModule("RoomListModule");
    c.addModule("r42");
    for (auto& view : c.views) {
        c.listen(*view, QRContextEvent::DESTROY);
    }
    // Main listens too, yet only the other two hear DESTROY.
    c.registry->CLEAR();
    EXPECT_EQ(c.heard, (std::vector<std::string>{"RoomListModule:context_destroy=RoomListModule",
                                                 "r42:context_destroy=r42"}));
    EXPECT_EQ(c.registry->Contexts().size(), 3u);  // the removals take them out
}

TEST(DispatchCommands, ReachTheNamedContextOrAll) {
    struct Row {
        const char* name;
        ioc::EventKeyView key;
        std::any data;
        std::vector<std::string> heard;
        std::string logged;
    };
    // The expected order in the last row is by id, not by registration, which was MainModule,
    // RoomListModule, FriendModule; the sender gets the event as well.
    const Row rows[] = {
        {"to another context",
         QRContextEvent::DISPATCH_TO,
         ModuleEventItem{"FriendModule", "prefab_add", std::string("FriendPrefab")},
         {"FriendModule:prefab_add=FriendPrefab"},
         "DispathToModuleCommand FriendModule"},
        {"to another context without data",
         QRContextEvent::DISPATCH_TO,
         ModuleEventItem{"FriendModule", "prefab_add", {}},
         {"FriendModule:prefab_add"},
         "DispathToModuleCommand FriendModule"},
        {"to an unknown context",
         QRContextEvent::DISPATCH_TO,
         ModuleEventItem{"ShopModule", "prefab_add", std::string("ShopPrefab")},
         {},
         "DispathToModuleCommand ShopModule  Not Found"},
        {"other data",
         QRContextEvent::DISPATCH_TO,
         std::string("FriendModule"),
         {},
         "DispathToModuleCommand needs a ModuleEventItem; context_dispatch_to ignored"},
        {"to all",
         QRContextEvent::DISPATCH_TO_ALL,
         ModuleEventItem{"", "prefab_add", std::string("X")},
         {"FriendModule:prefab_add=X", "MainModule:prefab_add=X", "RoomListModule:prefab_add=X"},
         "DispatchToAllContextCommand:: MainModule"},
    };
    for (const auto& row : rows) {
        Contexts c;
        auto& sender = c.addModule("RoomListModule");
        c.addModule("FriendModule");
        for (auto& view : c.views) {
            c.listen(*view, PrefabEvent::ADD);
        }
        // Started after the set-up, so it holds only what comes with the dispatch.
        LogLines log;
        sender.Dispatcher().dispatch(row.key, row.data);
        EXPECT_EQ(c.heard, row.heard) << row.name;
        EXPECT_TRUE(log.has(row.logged)) << row.name;
    }
}

// Event data travels as the object itself, inside one context and across
// contexts alike: data that refers to the sender's object lets every target
// change that object.
TEST(DispatchCommands, TargetsChangeTheSendersObject) {
    struct Tally {
        int count = 0;
    };
    for (const auto& key : {QRContextEvent::DISPATCH_TO, QRContextEvent::DISPATCH_TO_ALL}) {
        SCOPED_TRACE(std::string(key.name()));
        Contexts c;
        auto& sender = c.addModule("RoomListModule");
        c.addModule("FriendModule");
        auto tally = std::make_shared<Tally>();
        for (auto& view : c.views) {
            view->Dispatcher().addListener("tally", [](const ioc::Event& e) {
                if (const auto* shared = e.dataAs<std::shared_ptr<Tally>>()) {
                    ++(*shared)->count;
                }
            });
        }
        sender.Dispatcher().dispatch(key, ModuleEventItem{"FriendModule", "tally", tally});
        sender.Dispatcher().dispatch("tally", tally);
        // DISPATCH_TO reaches FriendModule alone, which makes 1, and the sender's own dispatch
        // makes 2. DISPATCH_TO_ALL ignores the name and reaches all three contexts, sender
        // included, so the own dispatch makes 4.
        EXPECT_EQ(tally->count, key == QRContextEvent::DISPATCH_TO ? 2 : 4)
            << "each target's change and the sender's own are on one object";
    }
}

TEST(EventNames, LoginErrorHasTwoNamesForOneValue) {
    EXPECT_EQ(LoginEvent::Error, LoginEvent::LOGIN_ERROR);
}

}  // namespace
}  // namespace quorva::common::testing
