/*
 * Turns lobby events into screens or server operations. The show commands open a prefab from data
 * at hand or ask the state machine to fetch a user by key; the others dispatch the event's data
 * again under an operation code's key, where the bound handler picks it up.
 */
#include "main/requests/UserRequestCommands.h"

#include "common/context/EventNames.h"
#include "main/models/MainViewModel.h"
#include "platform/ioc/EventDispatcher.h"
#include "platform/log/Log.h"
#include "protocol/shared/AccountItems.h"
#include "protocol/shared/ServerCodes.h"

namespace quorva::main {

namespace {

using protocol::ClientOperationCode;

// Passes the event's data on under `op` when it is a T.
template <class T>
void passOn(ioc::EventDispatcher& dispatcher, const ioc::Event& event, ClientOperationCode op) {
    // Data of another type gives null, and the event ends here without a log line. T appears in no
    // parameter, so callers must name it.
    if (const auto* item = event.dataAs<T>()) {
        dispatcher.dispatch(ioc::keyOf(op), *item);
    }
}

}  // namespace

void ShowProfileCommand::inject(ioc::Injector& injector) {
    profileModel = injector.get<common::IProfileModel>();
    MSM = injector.get<common::IMainStateMachine>();
    // The own-user model is optional here, so execute tests the pointer before asking it.
    mainUserModel = injector.tryGet<common::IMainUserModel>();
}

void ShowProfileCommand::execute() {
    // Three cases in order: a full user item is shown without a request, a missing, empty or own
    // key opens the own profile, and any other key is fetched through the state machine.
    if (const auto* user = event().dataAs<protocol::UserItem>()) {
        // The model gets its own copy, set before the prefab is added, so the screen can find its
        // user as soon as it opens.
        profileModel->UserItem(std::make_shared<protocol::UserItem>(*user));
        dispatcher().dispatch(common::PrefabEvent::ADD,
                              std::string(MainViewModel::OtherProfilePrefab));
        return;
    }
    const auto key = event().text();
    if (!key || key->empty() || (mainUserModel && mainUserModel->IsMe(std::string(*key)))) {
        dispatcher().dispatch(common::PrefabEvent::ADD, std::string(MainViewModel::UserInfoPrefab));
        return;
    }
    MSM->GetUserProfile(std::string(*key));
}

void ShowUserCoinCommand::execute() {
    const auto key = event().text();
    // A missing or empty key is dropped, where ShowProfileCommand would fall back to the own
    // profile.
    if (key && !key->empty()) {
        MSM->GetUserCoin(std::string(*key));
    }
}

void ShowReportCommand::execute() {
    if (const auto* user = event().dataAs<protocol::UserItem>()) {
        // Set before the prefab is added, so the report screen opens with its target in place.
        reportModel->Target(std::make_shared<protocol::UserItem>(*user));
        dispatcher().dispatch(common::PrefabEvent::ADD, std::string(MainViewModel::ReportPrefab));
    }
}

void KickUserCommand::execute() {
    if (const auto* item = event().dataAs<protocol::KickItem>()) {
        // The user key is masked so that the log does not show it in full.
        log::info("KickUserCommand " + log::maskedKey(item->UserKey.value_or("")) + " " +
                  std::to_string(static_cast<int>(item->KickType)));
    }
    passOn<protocol::KickItem>(dispatcher(), event(), ClientOperationCode::KickUser);
}

void UpdateUserProfileCommand::execute() {
    const auto* item = event().dataAs<protocol::ProfileItem>();
    if (!item) {
        return;
    }
    log::info("UpdateUserProfileCommand " + item->Message.value_or("") + " " +
              std::to_string(static_cast<int>(item->GenderCode)) + " " +
              std::to_string(static_cast<int>(item->VisibleStatusCode)));
    dispatcher().dispatch(ioc::keyOf(ClientOperationCode::UpdateUserProfile), *item);
}

void InviteGlobalCommand::execute() {
    passOn<protocol::RoomItem>(dispatcher(), event(), ClientOperationCode::Invite);
}

void GetUserProfileCommand::execute() {
    // An absent text goes out as an empty key, while ShowUserCoinCommand stops in that case.
    const std::string key(event().text().value_or(""));
    log::info("GetUserProfileCommand " + log::maskedKey(key));
    dispatcher().dispatch(ioc::keyOf(ClientOperationCode::UserInfo), key);
}

void GetUserCoinCommand::execute() {
    const std::string key(event().text().value_or(""));
    log::info("GetUserCoinCommand " + log::maskedKey(key));
    dispatcher().dispatch(ioc::keyOf(ClientOperationCode::UserCoin), key);
}

void UpdateUserPasswordCommand::execute() {
    // Logs the command's name alone, because the item carries password data that must stay out of
    // the log.
    log::info("UpdateUserPasswordCommand");
    passOn<protocol::PasswordItem>(dispatcher(), event(), ClientOperationCode::UpdatePassword);
}

}  // namespace quorva::main
