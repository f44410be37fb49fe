/*
 * Extends the shell fixture so that a test can open a screen by event, act on it by element path
 * and read back what was dispatched. The constructor registers the classes and mediators, binds
 * the models and then attaches listeners, all before a test opens a screen. Those listeners fill
 * the record vectors in the order events arrive. The free helpers build the user data that tests
 * sign in with or alter.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "common/context/EventNames.h"
#include "common/crosscontext/IReportModel.h"
#include "common/models/LobbyModels.h"
#include "common/room_views/chat/ChatInstall.h"
#include "lobby/messages/GlobalChatView.h"
#include "lobby/profile/ProfileBindings.h"
#include "main/models/ReportModel.h"
#include "protocol/shared/ServerCodes.h"
#include "tests/lobby/shell/ShellFixture.h"

namespace quorva::lobby::testing {

// The lobby with the profile screens and global chat: the shell's models plus
// the profile, report, avatar and global chat models, in the ready state.
// `sent` records what the screens ask for: codes 38, 67 (as
// "user_update_profile"), 76, and the password and user-name triggers.
struct Profiles : Shell {
    std::shared_ptr<common::ProfileModel> profile = std::make_shared<common::ProfileModel>();
    std::shared_ptr<main::ReportModel> report = std::make_shared<main::ReportModel>();
    std::shared_ptr<common::AvatarModel> avatars = std::make_shared<common::AvatarModel>();
    // The models are shared with the injector, so a test that changes one here changes what the
    // screens see.
    std::shared_ptr<common::GlobalChatModel> chat = std::make_shared<common::GlobalChatModel>();
    std::vector<std::string> sent;
    std::vector<std::string> toasts;
    std::vector<protocol::ChatItem> lines;
    std::vector<protocol::ProfileItem> profiles;
    std::vector<std::string> userInfo;  // "show_user_info" data: a key, "user" or "none"

    explicit Profiles(common::MainStates start = common::MainStates::login_success) : Shell(start) {
        RegisterProfileClasses(setup->classes());
        common::RegisterChatClasses(setup->classes());
        BindProfileMediators(main->Context()->mediationBinder());
        auto& in = main->Context()->injector();
        const auto d = in.get<ioc::EventDispatcher>();
        // This model is created by the fixture, so its dispatcher is set by hand before it is
        // bound.
        chat->dispatcher = d;
        in.bindValue<common::IProfileModel>(profile);
        in.bindValue<common::IReportModel>(report);
        in.bindValue<common::IAvatarModel>(avatars);
        in.bindValue<common::IGlobalChatModel>(chat);
        // Listens to one event under a readable name. The listeners hold this object's address, so
        // the fixture must not be moved or copied.
        const auto record = [this, d](ioc::EventKeyView key, std::string name) {
            d->addListener(key, [this, name](const ioc::Event& e) {
                // dataAs gives null for any other type, so an event reaches a typed list only if
                // its data matches.
                if (const auto* line = e.dataAs<protocol::ChatItem>()) {
                    lines.push_back(*line);
                }
                if (const auto* item = e.dataAs<protocol::ProfileItem>()) {
                    profiles.push_back(*item);
                }
                // Added whatever the data was: the name alone, or the name, a space and the text.
                // An event "kick_user" with text "u1" would give "kick_user u1".
                sent.push_back(name + (e.text() ? " " + std::string(*e.text()) : ""));
            });
        };
        using Op = protocol::ClientOperationCode;
        record(ioc::keyOf(Op::PublicChat), "38");
        record(ioc::keyOf(Op::Report), "76");
        for (const char* name :
             {"user_update_profile", "action_update_password", "state_update_username_waiting",
              "kick_user", "show_user_coin", "show_user_report", "BANK_GIVE", "SHOW_GIFT_SHOP",
              "FORWARD_FRIEND_INFO", "room_forward_join", "SHOW_UPLOADER_VIEW"}) {
            record(name, name);
        }
        // Toasts and user-info requests have vectors of their own and stay out of `sent`, so a
        // test can compare `sent` exactly.
        d->addListener("quick_message",
                       [this](const ioc::Event& e) { toasts.emplace_back(e.text().value_or("")); });
        d->addListener("show_user_info", [this](const ioc::Event& e) {
            userInfo.push_back(e.text()                                    ? std::string(*e.text())
                               : e.dataAs<protocol::UserItem>() != nullptr ? "user"
                                                                           : "none");
        });
    }

    static std::string path(std::string_view screen, std::string_view element) {
        return "MainContext/MainUILayer/" + std::string(screen) + "/" + std::string(element);
    }
    // Asks for the prefab by event and then runs two frames before the test looks for its
    // elements.
    void open(std::string_view screen) {
        main->Dispatcher().dispatch(common::PrefabEvent::ADD, std::string(screen));
        frame(2);
    }
    bool click(std::string_view screen, std::string_view element) {
        // The result is taken before the frame runs, so a click that closes its own screen still
        // reports what the driver returned.
        const bool done = driver.click(path(screen, element));
        frame();
        return done;
    }
    bool type(std::string_view screen, std::string_view element, std::string_view text) {
        const bool done = driver.type(path(screen, element), text);
        frame();
        return done;
    }
    std::string textOf(std::string_view screen, std::string_view element) {
        return driver.textOf(path(screen, element));
    }
    // Null when the path finds no element, so a caller can check for that before using the button.
    ui::Button* button(std::string_view screen, std::string_view element) {
        auto* o = driver.find(path(screen, element));
        return o != nullptr ? o->getComponent<ui::Button>() : nullptr;
    }
    // False for a hidden parent as well as for a missing element, so a false result does not prove
    // that the element exists.
    bool active(std::string_view screen, std::string_view element) {
        const auto* o = driver.find(path(screen, element));
        return o != nullptr && o->activeInHierarchy();
    }
};

// Appends to a list that may be absent.
template <class T>
void add(json::List<T>& list, T item) {
    // An absent list has to be created before it can be appended to. Both arguments must agree on
    // T, so a string literal does not fit a list of strings.
    if (!list) {
        list.emplace();
    }
    list->push_back(std::move(item));
}

// The default user: key "k-ana", 1000 coins, 3 gems and no roles. Each call returns a fresh value,
// so a test can change gems or add roles before signing in without affecting another.
inline protocol::UserItem signedIn() {
    protocol::UserItem u;
    u.UserName = std::string("ana");
    u.UserKey = std::string("k-ana");
    u.UserMessage = std::string("cards tonight");
    u.isLogin = true;
    u.GenderTypeItem = protocol::GenderTypeItem{std::string("female"), std::string("Female")};
    u.VisibleStatusTypeItem =
        protocol::VisibleStatusTypeItem{std::string("active"), std::string("Active")};
    u.AvatarItem = protocol::AvatarItem{std::string("http://img/avatars/05.png"),
                                        std::string("http://img/own.png")};
    protocol::BankItem bank;
    bank.Coin = 1000;
    bank.Gem = 3;
    u.BankItem = bank;
    return u;
}

}  // namespace quorva::lobby::testing
