/*
 * Starts the account users module beside a test main context and checks its user pop-up, its
 * search screen and its state machine. The UsersModule fixture builds the templates, adds the
 * module and activates a view description; tests then dispatch events, let a frame run, and read
 * the screens and the requests the test server recorded. Server answers are dispatched by hand.
 * The state machine test needs no module: it gives a bare machine its own dispatcher and compares
 * the state reached with the events heard.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "account/Install.h"
#include "account/users/IUserInfoModel.h"
#include "account/users/IUsersStateMachine.h"
#include "account/users/UsersContext.h"
#include "account/users/UsersStateMachine.h"
#include "account/users/views/SearchUserView.h"
#include "account/users/views/UserInfoView.h"
#include "platform/net/Value.h"
#include "platform/ui/TemplateLibrary.h"
#include "tests/common/rooms/RoomsFixture.h"
#include "tests/support/ContentTheme.h"

namespace quorva::account::testing {
namespace {

using common::testing::Logged;
using common::testing::reply;
using common::testing::Rooms;
using net::Value;

// Main with its shared services and a started users module whose view
// description lists the pack's own templates.
struct UsersModule : Rooms {
    common::ModuleContextView* view = nullptr;

    UsersModule() {
        account::install(*s.setup);
        s.setup->classes().exportTo(*components);
        ui::TemplateLibrary library(s.setup->classes());
        library.setTheme(::quorva::testing::contentTheme(QUORVA_CONTENT_DIR));
        // addFolder and buildAll return lists of strings that must be empty; comparing whole lists
        // rather than sizes makes a failure print the entries.
        EXPECT_EQ(library.addFolder(std::string(QUORVA_CONTENT_DIR) +
                                    "/packs/users/templates/UsersModule/Prefabs"),
                  std::vector<std::string>{});
        EXPECT_EQ(library.buildAll(), std::vector<std::string>{});
        library.publish(*resources, "Rooms/");
        auto& v = s.addModule<UsersContextView>("UsersModule", &s.mainObject, 37);
        view = &v;
        auto views = get<common::IViewModel>(v);
        auto variant = std::make_shared<protocol::ViewItem>();
        variant->Id = std::string("default");
        variant->Name = std::string("default");
        variant->Prefabs = std::vector<protocol::PrefabItem>{
            screen("UserInfoPrefab", "UserInfoPrefab"), screen("UsersPrefab", "UsersPrefab"),
            screen("SearchUserPrefab", "SearchUserPrefab")};
        views->ADD(variant);
        views->SetActiveViewItem("default");
        s.frame();
    }
    ~UsersModule() {
        // The registry is asked first because view must not be touched once the module's context
        // is gone. The last frame still has the fixture's services, since base members are
        // destroyed after this body.
        if (s.registry->Context("UsersModule") != nullptr) {
            view->Dispatcher().dispatch(common::QRContextEvent::DESTROY);
        }
        s.frame();
    }
    // "show_user_info" as another context sends it, with whatever data.
    template <class... Data>
    void show(const Data&... data) {
        // Goes out on main's dispatcher, not the module's own. With no arguments the pack is empty
        // and the event carries no data, which the "nothing" row relies on.
        s.main.Dispatcher().dispatch("show_user_info", data...);
        s.frame();
    }
    // Null while the pop-up is closed; info() dereferences the result unchecked, so call it only
    // once the pop-up is known to be open.
    engine::GameObject* popup() { return prefabs(*view).Prefab("UserInfoPrefab"); }
    UserInfoView& info() { return *popup()->getComponent<UserInfoView>(); }
    void answer(protocol::Response r) {
        // The code of the request, 34, is also the event that carries its response, so each row
        // can choose its own reply.
        view->Dispatcher().dispatch(34, std::move(r));
        s.frame();
    }
};

TEST(ShowUserInfo, ATextKeyOpensOnePopUpAndAsksForThatUser) {
    struct Row {
        const char* name;
        std::function<void(UsersModule&)> show;
        bool opens;
    };
    // Only a non-empty text key opens the pop-up, bare or inside an optional. A whole user item,
    // an empty optional, an empty string and an event without data leave it closed and send no
    // request.
    const Row rows[] = {
        {"a key", [](UsersModule& t) { t.show(std::string("u-mira")); }, true},
        {"a key that may be missing",
         [](UsersModule& t) { t.show(std::optional<std::string>("u-mira")); }, true},
        {"a user item", [](UsersModule& t) { t.show(common::testing::user("u-mira", "Mira")); },
         false},
        {"no key (the own profile)", [](UsersModule& t) { t.show(std::optional<std::string>()); },
         false},
        {"an empty key", [](UsersModule& t) { t.show(std::string()); }, false},
        {"nothing", [](UsersModule& t) { t.show(); }, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        UsersModule t;
        row.show(t);
        EXPECT_EQ(t.popup() != nullptr, row.opens);
        // Must stop the test on a mismatch, since last(34) below needs a recorded request.
        ASSERT_EQ(t.server->count(34), row.opens ? 1 : 0);
        if (row.opens) {
            const auto& p = t.server->last(34)->parameters();
            std::vector<std::uint8_t> keys;
            for (const auto& [k, v] : p) {
                keys.push_back(k);
            }
            EXPECT_EQ(keys, (std::vector<std::uint8_t>{0, 31, 42}));
            EXPECT_EQ(p.find(0)->asInt64(), 1);
            EXPECT_EQ(t.server->last(34)->text(31), "u-mira");
            EXPECT_EQ(t.server->last(34)->text(42), "UsersModule");
            EXPECT_TRUE(t.info().cover->activeSelf());  // until the answer
        }
    }
}

TEST(ShowUserInfo, AnOpenPopUpKeepsItsUserAndAsksNothingMore) {
    UsersModule t;
    Logged logged;
    t.show(std::string("u-mira"));
    t.show(std::string("u-other"));
    t.show(common::testing::user("u-other", "Other"));
    EXPECT_EQ(t.server->count(34), 1);
    EXPECT_EQ(t.server->last(34)->text(31), "u-mira");
    // The log shortens the key: u-other appears as its first three characters and dots.
    EXPECT_TRUE(logged.has(log::Level::Info, "ShowUserInfoCommand:: onleay opne u-o..."));
    EXPECT_EQ(*t.get<IUserInfoModel>(*t.view)->UserKey(), "u-mira");

    // Once the pop-up is closed, the key refused above is accepted and the count goes from 1 to 2.
    t.info().closeButton->onClick();
    t.s.frame();
    EXPECT_EQ(t.popup(), nullptr);
    t.show(std::string("u-other"));
    EXPECT_NE(t.popup(), nullptr);
    EXPECT_EQ(t.server->count(34), 2);
}

TEST(UserInfoPopUp, ShowsTheNameOrTheServersTextOverTheCover) {
    struct Row {
        const char* name;
        protocol::Response reply;
        std::string userName;  // the name line
        std::string error;     // the text over the cover
        bool covered;
    };
    // A user fills the name line and lifts the cover; angle brackets in a name must come out as
    // entities, so markup shows as plain text. A refusal shows the server's own words. The last
    // three rows carry no refusal, yet 38 is absent, malformed or a number, and they share one
    // fallback text.
    const Row rows[] = {
        {"a user", reply(34, {{38, Value(R"({"UserKey":"u-mira","UserName":"Mira"})")}}),
         "Mira Inventory ", "", false},
        {"a name with markup", reply(34, {{38, Value(R"({"UserName":"<b>Mira</b>"})")}}),
         "&lt;b&gt;Mira&lt;/b&gt; Inventory ", "", false},
        {"refused", reply(34, {}, 1, "No such player."), "", "No such player.", true},
        {"no user under 38", reply(34, {}), "", "No user found.", true},
        {"38 malformed", reply(34, {{38, Value("{not json")}}), "", "No user found.", true},
        {"38 a number", reply(34, {{38, Value(7)}}), "", "No user found.", true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        UsersModule t;
        t.show(std::string("u-mira"));
        ASSERT_NE(t.popup(), nullptr);
        t.answer(row.reply);
        auto& v = t.info();
        EXPECT_EQ(v.UserNameText->text(), row.userName);
        EXPECT_EQ(v.ErrorMessageText->text(), row.error);
        EXPECT_EQ(v.cover->activeSelf(), row.covered);
        // The buttons stay disabled in every row, even with a user shown. Each handle is asserted
        // set before it is dereferenced.
        for (const auto* idle : {&v.privateButton, &v.giveButton, &v.sendGiftButton}) {
            ASSERT_TRUE(*idle);
            EXPECT_FALSE((*idle)->interactable());
        }
    }
}

TEST(UsersModuleScreens, TheSearchSendsNothingAndTheMachineIsNeverStarted) {
    UsersModule t;
    EXPECT_EQ(t.get<IUsersStateMachine>(*t.view)->States().state(), UsersStates::initialize);
    t.view->Dispatcher().dispatch(common::PrefabEvent::ADD, std::string("SearchUserPrefab"));
    t.s.frame();
    auto* search = UsersModule::prefabs(*t.view).Prefab("SearchUserPrefab");
    ASSERT_NE(search, nullptr);
    auto* v = search->getComponent<SearchUserView>();
    v->SearchField->setText("mira");
    v->SearchButton->onClick();
    t.s.frame();
    // Covers the module's start and the opening of the screen as well as the search press: none of
    // them may send a request.
    EXPECT_EQ(t.server->sent.size(), 0u);
}

TEST(UsersStateMachine, PermitsItsRowsAndIgnoresTheRest) {
    using St = UsersStates;
    using Tr = UsersTrigger;
    struct Row {
        std::vector<Tr> fired;
        St state;
        std::vector<std::string> heard;
    };
    // A trigger the current state does not permit changes nothing and is not heard: state_ready
    // fired at initialize leaves initialize, and fired at error leaves error. What is heard need
    // not match what was fired: in the fourth row state_asset_loaded is fired once but heard
    // twice, and in the third ready is reached without being announced.
    const Row rows[] = {
        {{Tr::state_initialize}, St::initialize, {"state_initialize"}},
        {{Tr::state_ready, Tr::action_show_user_info}, St::initialize, {}},
        {{Tr::state_asset_loading, Tr::state_asset_loaded, Tr::state_ready},
         St::ready,
         {"state_asset_loading", "state_asset_loaded"}},
        {{Tr::state_asset_loading, Tr::state_asset_loaded, Tr::state_ready, Tr::state_waiting,
          Tr::state_show, Tr::state_status},
         St::asset_loaded,
         {"state_asset_loading", "state_asset_loaded", "state_show", "state_asset_loaded"}},
        {{Tr::state_asset_loading, Tr::state_asset_loaded, Tr::state_ready, Tr::state_waiting,
          Tr::state_error, Tr::state_ready},
         St::error,
         {"state_asset_loading", "state_asset_loaded", "state_error"}},
    };
    for (const auto& row : rows) {
        auto d = std::make_shared<ioc::EventDispatcher>();
        auto machine = std::make_shared<account::UsersStateMachine>();
        machine->Dispatcher = d;
        std::vector<std::string> heard;
        // Every trigger name gets a listener, so an event that no row expects also lands in heard
        // and fails the comparison.
        for (const auto& name : fsm::EnumNames<Tr>::value) {
            d->addListener(std::string(name),
                           [&heard, n = std::string(name)] { heard.push_back(n); });
        }
        for (const Tr trigger : row.fired) {
            machine->StateFire(trigger);
        }
        EXPECT_EQ(machine->States().state(), row.state);
        EXPECT_EQ(heard, row.heard);
    }
}

}  // namespace
}  // namespace quorva::account::testing
