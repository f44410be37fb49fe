#include <gtest/gtest.h>

#include "common/config/IConfigModel.h"
#include "common/service/IQuorvaServerService.h"
#include "common/views/IViewModel.h"
#include "main/models/ISettingModel.h"
#include "main/models/ReportModel.h"
#include "platform/http/FakeHttpClient.h"
#include "protocol/shared/AccountItems.h"
#include "tests/main/startup/ClientFixture.h"
#include "tests/support/Poll.h"

namespace quorva::main::testing {
namespace {

using ::quorva::testing::TempDir;

struct Started {
    std::shared_ptr<http::FakeHttpClient> http = std::make_shared<http::FakeHttpClient>();
    TempDir disk;
    Client c{http, std::make_shared<assets::PackCache>(disk.path(), *http)};
    Started() {
        c.start();
        log::setEnabled(true);
    }
    common::ModuleContextView& module(const std::string& id) {
        auto& object = c.scene.createObject(id);
        return object.addComponent<common::ModuleContextView>();
    }
};

TEST(MainContext, SharesItsSingletonsAndKeepsItsOwnScreensAndViews) {
    Started s;
    auto& other = s.module("FriendModule").Context()->injector();
    auto& main = s.c.injector();
    EXPECT_EQ(other.get<common::IQuorvaServerService>(), main.get<common::IQuorvaServerService>());
    EXPECT_EQ(other.get<common::IModuleModel>(), main.get<common::IModuleModel>());
    EXPECT_EQ(other.get<common::IContextModel>(), main.get<common::IContextModel>());
    EXPECT_EQ(other.get<common::IConfigModel>(), main.get<common::IConfigModel>());
    EXPECT_EQ(other.get<IMainStateMachine>(), main.get<IMainStateMachine>());
    EXPECT_EQ(other.get<protocol::LoginItem>(), main.get<protocol::LoginItem>());
    EXPECT_EQ(other.get<ISettingModel>(), main.get<ISettingModel>());
    EXPECT_FALSE(other.hasBinding<common::IPrefabModel>());
    EXPECT_FALSE(other.hasBinding<common::IViewModel>());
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
        if (name != "context_remove" && name != "reconnect" && name != "kick_user" &&
            name != "user_update_profile" && name != "show_user_info" && name != "show_user_coin" &&
            name != "show_user_report" && name != "invite_join_room") {
            other.Dispatcher().dispatch(name, std::string("x"));
        }
    }
    other.Dispatcher().dispatch("not_bridged");
    EXPECT_EQ(heard, (std::vector<std::string>{"bank_update", "main_message", "public_message",
                                               "quick_message"}));
}

TEST(MainContext, StartRunsOnceAndUnboundKeysDoNothing) {
    Started s;
    const auto first = s.http->sent().size();
    EXPECT_EQ(first, 1u);  // the configuration download
    s.c.view->Dispatcher().dispatch(ioc::Context::launchEvent);
    for (auto key : {"context_start", "view_add", "view_remove", "bank_achievement_update"}) {
        s.c.view->Dispatcher().dispatch(key, std::string("x"));
    }
    EXPECT_EQ(s.http->sent().size(), first);
    EXPECT_EQ(s.c.state(), MainStates::load_config);
    EXPECT_EQ(s.c.registered(), std::vector<std::string>{"MainModule"});
}

struct Marker : ioc::Command {
    static inline int runs = 0;
    void execute() override { ++runs; }
};

TEST(MainContext, RowsOthersSupplyBindInTheirPlace) {
    Marker::runs = 0;
    MainContext::SetRow(MainRow::ShowReportCommand, [](MainContext& context) {
        context.commandBinder().bind<Marker>(common::UserEvent::SHOW_USER_REPORT);
    });
    {
        Started s;
        s.c.view->Dispatcher().dispatch(common::UserEvent::SHOW_USER_REPORT);
        EXPECT_EQ(Marker::runs, 1);
    }
    MainContext::ClearRows();
}

TEST(MainContext, FillsTheCoinLogAndReportRowsItself) {
    protocol::UserItem target;
    target.UserKey = "uk-3";
    const auto opensReport = [&target](Started& s) {
        s.c.view->Dispatcher().dispatch(common::UserEvent::SHOW_USER_REPORT, target);
        return s.c.get<IReportModel>().Target() != nullptr;
    };
    {
        Started s;
        EXPECT_TRUE(s.c.view->Context()->commandBinder().isBound(69));
        EXPECT_TRUE(opensReport(s));
    }
    MainContext::SetRow(MainRow::ShowReportCommand, {});
    MainContext::SetRow(MainRow::UserLogHandler, {});
    {
        Started s;
        EXPECT_FALSE(s.c.view->Context()->commandBinder().isBound(69));
        EXPECT_FALSE(opensReport(s));
    }
    MainContext::ClearRows();
    Started s;
    EXPECT_TRUE(s.c.view->Context()->commandBinder().isBound(69));
    EXPECT_TRUE(opensReport(s));
}

}  // namespace
}  // namespace quorva::main::testing
