/*
 * Checks how the states of the main machine translate into screens. The table fires one trigger
 * per row and compares the add and remove events that follow, in order. The later tests look at
 * the scene itself: which source a screen came from, which parent it has, and that entering a
 * state again does not add it twice. The final test covers the controller's other duty, updating
 * the server once per frame and disconnecting on quit.
 */
#include <gtest/gtest.h>

#include "tests/lobby/LobbyFixture.h"

namespace quorva::lobby::testing {
namespace {

using S = common::MainStates;
using T = common::MainTrigger;
using Steps = std::vector<std::string>;

TEST(StateTable, EachStateAddsAndRemovesItsScreensInOrder) {
    struct Row {
        S from;
        T trigger;
        // Put into the login item before the trigger fires, because the screen shown after a login
        // error depends on it.
        std::int16_t returnCode;
        Steps expected;
    };
    // WaitingPrefab occurs in two forms: built-in while the configuration loads, and by plain name
    // once the road reaches the connection. Removals are heard although no screen is open in these
    // lobbies, so the events are requests and do not prove that something was there. An empty list
    // means the transition must stay silent. Of the login errors, code 10 leads to
    // ChangeUserNamePrefab and 6 to LoginErrorPrefab; 266 is 256 + 10, so a code cut to its low
    // byte would pick the wrong screen.
    const Row rows[] = {
        {S::initialize, T::state_load_config, 0, {"prefab_add WaitingPrefab (built-in)"}},
        {S::load_config, T::state_load_config_success, 0, {"prefab_remove WaitingPrefab"}},
        {S::load_config,
         T::state_load_config_fail,
         0,
         {"prefab_remove WaitingPrefab", "prefab_add ConnectFailPrefab (built-in)"}},
        {S::load_asset_config, T::state_load_asset_config_success, 0, {}},
        {S::load_asset_config_success, T::state_load_asset, 0, {"prefab_add LoadingPrefab"}},
        {S::load_asset, T::state_load_asset_success, 0, {"prefab_remove LoadingPrefab"}},
        {S::load_asset_success, T::state_connect, 0, {"prefab_add ConnectPrefab"}},
        {S::connect,
         T::state_connect_waiting,
         0,
         {"prefab_add WaitingPrefab", "prefab_remove ConnectPrefab"}},
        {S::connect_waiting, T::state_connect_success, 0, {"prefab_remove WaitingPrefab"}},
        {S::connect_waiting,
         T::state_connect_fail,
         0,
         {"prefab_remove WaitingPrefab", "prefab_add ConnectFailPrefab (built-in)"}},
        {S::connect_success, T::state_load_module_list, 0, {}},
        {S::load_module_list, T::state_login, 0, {"prefab_add LoginPrefab"}},
        {S::login, T::state_login_social, 0, {}},
        {S::login,
         T::state_login_waiting,
         0,
         {"prefab_remove LoginPrefab", "prefab_add WaitingPrefab"}},
        {S::login_waiting,
         T::state_login_success,
         0,
         {"prefab_remove WaitingPrefab", "prefab_remove LoginPrefab"}},
        {S::login_waiting,
         T::state_login_error,
         6,
         {"prefab_remove WaitingPrefab", "prefab_add LoginErrorPrefab"}},
        {S::login_waiting,
         T::state_login_error,
         10,
         {"prefab_remove WaitingPrefab", "prefab_add ChangeUserNamePrefab"}},
        {S::login_waiting,
         T::state_login_error,
         266,  // not 10 once cut to a byte
         {"prefab_remove WaitingPrefab", "prefab_add LoginErrorPrefab"}},
        {S::login, T::state_register, 0, {}},
        {S::login_waiting,
         T::state_update_username,
         10,
         {"prefab_remove WaitingPrefab", "prefab_add ChangeUserNamePrefab"}},
        {S::update_username_waiting,
         T::state_update_username_success,
         0,
         {"prefab_remove ChangeUserNamePrefab"}},
        {S::update_username_waiting, T::state_update_username_fail, 0, {}},
        {S::login_success,
         T::state_ready,
         0,
         {"prefab_add TopBarPrefab", "prefab_add ErrorPrefab", "prefab_add MessagePrefab"}},
        {S::ready, T::state_logout, 0, {}},
        {S::logout, T::state_logout_success, 0, {}},
        {S::ready,
         T::state_disconnected,
         0,
         {"prefab_remove WaitingPrefab", "prefab_add DisconnectedPrefab"}},
        {S::disconnected, T::state_initialize, 0, {}},
    };
    for (const auto& row : rows) {
        // Each row starts directly in its own state, so rows do not depend on one another or on
        // their order.
        Lobby t(row.from);
        t.addController();
        t.frame();
        // Drops whatever was heard while the controller started, leaving just the events of the
        // trigger.
        t.heard.clear();
        t.login->ReturnCode = row.returnCode;

        t.fire(row.trigger);

        // No frame runs in between, so the events have to be sent while the trigger is being
        // handled.
        EXPECT_EQ(t.heard, row.expected)
            << fsm::enumName(row.from) << " + " << fsm::enumName(row.trigger);
    }
}

// As in the client: the road starts with the main context, before the controller's first
// frame, and the loading screen's pack is the one being loaded.
TEST(StateTable, ARoadStartedBeforeTheControllerShowsTheWaitingAndBuiltInLoadingScreens) {
    Lobby t(S::initialize);
    // Adds a second folder under the same prefix as the built-in one, to supply the loading screen
    // when the pack can't.
    t.publish("resources/Prefabs", "Prefabs/");
    // From here on loadPrefab gives no value for this name, so the loading screen found below
    // can't have come from the pack.
    t.packs->texts.erase("MobileView/Prefabs/LoadingPrefab.prefab");
    // Fired while there is no controller to react; the waiting screen must still be up after the
    // controller's first frame.
    t.fire(T::state_load_config);
    t.addController();
    t.frame();
    EXPECT_NE(t.shown("WaitingPrefab"), nullptr);

    // The triggers follow one another without a frame, so the screens have to keep up with several
    // transitions at once.
    for (T trigger : {T::state_load_config_success, T::state_load_asset_config,
                      T::state_load_asset_config_success, T::state_load_asset}) {
        t.fire(trigger);
    }
    t.frame();
    EXPECT_EQ(t.shown("WaitingPrefab"), nullptr);
    engine::GameObject* loading = t.shown("LoadingPrefab");
    ASSERT_NE(loading, nullptr);
    EXPECT_NE(t.driver.find("MainContext/MainUILayer/LoadingPrefab/Spinner"), nullptr);
    EXPECT_EQ(t.shown("ConnectFailPrefab"), nullptr) << "a missing loading screen is no failure";
}

TEST(StateTable, ScreensComeFromTheirSourcesAndRepeatedStatesAddNoSecondCopy) {
    Lobby t(S::initialize);
    t.addController();
    t.frame();

    t.fire(T::state_load_config);
    auto* waiting = t.shown("WaitingPrefab");
    ASSERT_NE(waiting, nullptr);
    // The overlay is a direct child of the root, unlike the failure screen below, which is built
    // in too but belongs in MainUILayer.
    EXPECT_EQ(waiting->parent(), t.root);  // the built-in overlay goes under the root itself

    t.fire(T::state_load_config_fail);
    // The screens are looked up after a frame has passed since the failure.
    t.frame();
    EXPECT_EQ(t.shown("WaitingPrefab"), nullptr);
    auto* failure = t.shown("ConnectFailPrefab");
    ASSERT_NE(failure, nullptr);
    EXPECT_EQ(failure->parent()->name(), "MainUILayer");
    EXPECT_EQ(t.driver.textOf("MainContext/MainUILayer/ConnectFailPrefab/Panel/ErrorText"),
              "The game server can't be reached. Check your connection and try again.");

    // From the view description: the login screen, once, however often login is entered.
    Lobby l(S::load_module_list);
    l.addController();
    l.frame();
    // Login is entered, left for login_social and entered again, with no frame in between.
    l.fire(T::state_login);
    l.fire(T::state_login_social);
    l.fire(T::state_login);
    l.frame();
    ASSERT_NE(l.shown("LoginPrefab"), nullptr);
    EXPECT_EQ(l.shown("LoginPrefab")->parent()->name(), "MainUILayer");
    // The layer holds a single child, so the second entry kept the existing login screen and added
    // nothing beside it.
    EXPECT_EQ(l.root->findChild("MainUILayer")->childCount(), 1u);
}

TEST(MainViewController, PumpsEveryFrameAndDisconnectsOnQuit) {
    Lobby t;
    t.addController();
    t.frame(3);
    EXPECT_GE(t.server->updates, 2);  // from the first frame after the mediator handed it over
    // How many updates the first frames give is left open above, so the exact check starts from
    // the count reached here: one more frame, one more update.
    const int before = t.server->updates;
    t.frame();
    EXPECT_EQ(t.server->updates, before + 1);

    // Quitting must disconnect exactly once.
    t.scene.quit();
    EXPECT_EQ(t.server->disconnects, 1);
}

}  // namespace
}  // namespace quorva::lobby::testing
