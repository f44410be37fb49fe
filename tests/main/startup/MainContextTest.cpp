/*
 * Starts the main context over a fake HTTP client and checks what it shares with module contexts,
 * which events cross to it, where setup bindings take their place and how an unanswered login
 * ends. Started builds and starts a Client in one step. The login test builds its own, as it has
 * to add a sign-in double before the start. Module contexts are added as further scene objects
 * afterwards, so they find the shared bindings in place. The configuration download is sent but
 * not answered, so the road rests in load_config unless a test places it elsewhere.
 */
#include <gtest/gtest.h>

#include "common/config/IConfigModel.h"
#include "common/context/ReplyDeadline.h"
#include "common/crosscontext/ISettingModel.h"
#include "common/crosscontext/MainPoint.h"
#include "common/screens/LoadingView.h"
#include "common/service/IQuorvaServerService.h"
#include "common/views/IViewModel.h"
#include "main/models/ReportModel.h"
#include "platform/http/FakeHttpClient.h"
#include "platform/signin/ScriptedSocialSignIn.h"
#include "protocol/shared/AccountItems.h"
#include "tests/main/startup/ClientFixture.h"
#include "tests/support/Poll.h"

namespace quorva::main::testing {
namespace {

using ::quorva::testing::TempDir;

// The order of the members matters: the client's pack cache uses the HTTP double and the
// directory, so both are made before it and destroyed after it.
struct Started {
    std::shared_ptr<http::FakeHttpClient> http = std::make_shared<http::FakeHttpClient>();
    TempDir disk;
    Client c{http, std::make_shared<assets::PackCache>(disk.path(), *http)};
    // install fills the client setup before the main context binds.
    explicit Started(const std::function<void(common::ClientSetup&)>& install = {}) {
        if (install) {
            install(*c.setup);
        }
        c.start();
        // Turns the logging switch on after the start. The lines still go to the dropping sink
        // that the Client constructor installed.
        log::setEnabled(true);
    }
    // Adds a bare module context with no bindings of its own beyond the base ones, so anything the
    // main context provides that its injector finds must have been shared.
    common::ModuleContextView& module(const std::string& id) {
        auto& object = c.scene.createObject(id);
        return object.addComponent<common::ModuleContextView>();
    }
};

TEST(MainContext, SharesItsSingletonsAndKeepsItsOwnScreensAndViews) {
    Started s;
    auto& other = s.module("FriendModule").Context()->injector();
    auto& main = s.c.injector();
    // Comparing the pointers proves that both contexts get one and the same object, not just a
    // binding of the same type.
    EXPECT_EQ(other.get<common::IQuorvaServerService>(), main.get<common::IQuorvaServerService>());
    EXPECT_EQ(other.get<common::IModuleModel>(), main.get<common::IModuleModel>());
    EXPECT_EQ(other.get<common::IContextModel>(), main.get<common::IContextModel>());
    EXPECT_EQ(other.get<common::IConfigModel>(), main.get<common::IConfigModel>());
    EXPECT_EQ(other.get<common::IMainStateMachine>(), main.get<common::IMainStateMachine>());
    EXPECT_EQ(other.get<protocol::LoginItem>(), main.get<protocol::LoginItem>());
    EXPECT_EQ(other.get<common::ISettingModel>(), main.get<common::ISettingModel>());
    EXPECT_FALSE(other.hasBinding<common::IPrefabModel>());
    EXPECT_FALSE(other.hasBinding<common::IViewModel>());
    // Shows that the screens are bound in the main context, so their absence in the module is due
    // to privacy and not to a missing binding.
    EXPECT_TRUE(main.hasBinding<common::IPrefabModel>());
}

TEST(MainContext, BridgedNamesFromAModuleReachTheMainContext) {
    std::vector<std::string> heard;  // outlives the listeners
    Started s;
    auto& other = s.module("Room");
    for (auto name : MainContext::BRIDGE_NAMES) {
        s.c.view->Dispatcher().addListener(name, [&heard, name] { heard.emplace_back(name); });
    }
    s.c.view->Dispatcher().addListener("not_bridged", [&heard] { heard.emplace_back("no"); });
    for (auto name : MainContext::BRIDGE_NAMES) {
        // These names have listeners but are not sent here. What remains are the four in the
        // expected list, heard in the order of BRIDGE_NAMES.
        if (name != "context_remove" && name != "reconnect" && name != "kick_user" &&
            name != "user_update_profile" && name != "show_user_info" && name != "show_user_coin" &&
            name != "show_user_report" && name != "invite_join_room") {
            other.Dispatcher().dispatch(name, std::string("x"));
        }
    }
    // The main context does have a listener for this name, so its silence shows that the event was
    // not passed on.
    other.Dispatcher().dispatch("not_bridged");
    EXPECT_EQ(heard, (std::vector<std::string>{"bank_update", "main_message", "public_message",
                                               "quick_message"}));
}

TEST(MainContext, StartRunsOnceAndUnboundKeysDoNothing) {
    Started s;
    const auto first = s.http->sent().size();
    EXPECT_EQ(first, 1u);  // the configuration download
    // The launch event is sent a second time by hand. If the start command ran again, a second
    // configuration download would be counted.
    s.c.view->Dispatcher().dispatch(ioc::Context::launchEvent);
    for (auto key : {"context_start", "view_add", "view_remove", "bank_achievement_update"}) {
        s.c.view->Dispatcher().dispatch(key, std::string("x"));
    }
    EXPECT_EQ(s.http->sent().size(), first);
    EXPECT_EQ(s.c.state(), common::MainStates::load_config);
    EXPECT_EQ(s.c.registered(), std::vector<std::string>{"MainModule"});
}

// The binder makes the command objects, not the test, so the runs are counted in a static. A test
// that reads the count resets it first.
struct Marker : ioc::Command {
    static inline int runs = 0;
    void execute() override { ++runs; }
};

TEST(MainContext, SetupBindingsBindInTheirPlace) {
    Marker::runs = 0;
    std::vector<std::string> seen;
    Started s([&seen](common::ClientSetup& setup) {
        setup.bind(common::MainPoint::Handlers, "test", [&seen](common::ModuleContext& context) {
            // After the main context's own handlers, before its mediations.
            seen.push_back(context.commandBinder().isBound(69) ? "handlers" : "early");
            seen.push_back(context.mediationBinder().isBound<common::LoadingView>() ? "late"
                                                                                    : "mediations");
            context.commandBinder().bind<Marker>(9001);
        });
    });
    // Only the setup callback binds this key, so one run proves that a binding made there works
    // like the context's own.
    s.c.view->Dispatcher().dispatch(9001);
    EXPECT_EQ(Marker::runs, 1);
    EXPECT_EQ(seen, (std::vector<std::string>{"handlers", "mediations"}));
    // A key that nobody else uses must not be listed as a conflict.
    EXPECT_TRUE(s.c.view->Context()->BindingConflicts().empty());
}

TEST(MainContext, BindsTheCoinLogAndReportItself) {
    protocol::UserItem target;
    target.UserKey = "uk-3";
    Started s;
    EXPECT_TRUE(s.c.view->Context()->commandBinder().isBound(69));
    // The model's target is set only if the main context has a command for this event that takes
    // the user from its data.
    s.c.view->Dispatcher().dispatch(common::UserEvent::SHOW_USER_REPORT, target);
    EXPECT_NE(s.c.get<IReportModel>().Target(), nullptr);
}

TEST(MainContext, AKeyASetupBindingAlsoBindsIsNamedWithBothPlaces) {
    Started s([](common::ClientSetup& setup) {
        setup.bind(common::MainPoint::Handlers, "games/test", [](common::ModuleContext& context) {
            // The main context already binds 69 itself, so this second binding collides. The
            // collision is recorded and the client still starts.
            context.commandBinder().bind<Marker>(69);
        });
    });
    // The text names the key, the context and both binders, the earlier one first. The second name
    // is the one given to setup.bind.
    EXPECT_EQ(
        s.c.view->Context()->BindingConflicts(),
        std::vector<std::string>{
            "\"69\" bound twice in MainModule: by quorva::main::MainContext and by games/test"});
}

// A login the server never answers ends at the answer deadline in the login
// error with its text, not retried by itself; the error leads back to the
// login, and the next try has a deadline of its own.
TEST(MainContext, ALoginWithoutAnswerEndsInTheLoginErrorThatLeadsBackToTheLogin) {
    using S = common::MainStates;
    using T = common::MainTrigger;
    // Built by hand instead of through Started, because morePlatform has to be set between
    // construction and start().
    auto http = std::make_shared<http::FakeHttpClient>();
    TempDir disk;
    Client c{http, std::make_shared<assets::PackCache>(disk.path(), *http)};
    c.morePlatform = [](ioc::Injector& in) {
        in.bindCrossContextValue<signin::ISocialSignIn>(
            std::make_shared<signin::ScriptedSocialSignIn>());
    };
    c.start();
    // Skips the configuration download and the later steps, which would never finish with an HTTP
    // double that is given no answers.
    c.placeRoadAt(S::login);
    auto& login = c.get<protocol::LoginItem>();
    // The second pass shows that each try gets its own deadline. If the first one were still
    // running or already counted as passed, the early check would fail.
    for (int attempt = 0; attempt < 2; ++attempt) {
        SCOPED_TRACE(attempt);
        // Set to true so that the check for false at the end proves the deadline switched it off.
        login.IsAutoReconnect = true;
        c.sm().ActionFire(T::action_login);
        ASSERT_EQ(c.state(), S::login_waiting);
        // Half a second short of the deadline the login is still waiting. One more second puts the
        // clock about half a second past it, give or take the 0.02 step of a frame, and the error
        // must be there.
        c.clock.advance(common::ReplyDeadline::SECONDS - 0.5);
        c.frame();
        EXPECT_EQ(c.state(), S::login_waiting) << "not yet";
        c.clock.advance(1.0);
        c.frame();
        EXPECT_EQ(c.state(), S::login_error);
        EXPECT_EQ(login.DebugMessage, std::string(common::ReplyDeadline::NO_ANSWER));
        EXPECT_FALSE(login.IsAutoReconnect);
        c.sm().StateFire(T::state_login);
        EXPECT_EQ(c.state(), S::login);
    }
}

}  // namespace
}  // namespace quorva::main::testing
