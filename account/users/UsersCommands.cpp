/*
 * Covers two separate jobs: opening the user pop-up and moving the module's state machine along.
 * For the pop-up, the key goes into the model and a screen event follows. For the machine, the
 * commands fire initialize, asset loading, asset loaded and ready as their steps finish, with the
 * loading step itself left to the asset service.
 */
#include "account/users/UsersCommands.h"

#include <string>

#include "account/users/UsersViewModel.h"
#include "common/context/EventNames.h"
#include "platform/log/Log.h"

namespace quorva::account {

using T = UsersTrigger;

void UsersStartCommand::execute() {
    log::info("UsersModule::StartCommand");
}

void ShowUserInfoCommand::execute() {
    const auto text = event().text();
    const std::string key(text.value_or(""));
    log::info("ShowUserInfoCommand::" + log::maskedKey(key));
    if (key.empty()) {
        return;  // the own profile's request: the lobby answers it
    }
    const auto* prefab = viewModel->PrefabItem(std::string(UsersViewModel::UserInfoPrefab));
    if (prefab == nullptr) {
        log::error("ShowUserInfoCommand:: no UserInfoPrefab in the view description");
        return;
    }
    // Looks the screen up by name, so a request for a different user is also dropped while the
    // pop-up is open.
    if (prefabModel->Prefab(prefab->Name.value_or("")) != nullptr) {
        log::info("ShowUserInfoCommand:: onleay opne " + log::maskedKey(key));
        return;
    }
    // The key is set before the screen is requested, so the pop-up can find it in the model as
    // soon as it is created.
    userInfoModel->UserKey(key);
    dispatcher().dispatch(common::PrefabEvent::ADD_ITEM, *prefab);
}

void UsersInitializeStateCommand::execute() {
    log::info("UsersInitializeStateCommand");
    SM->StateFire(T::state_asset_loading);
}

void AssetLoadingStateCommand::execute() {
    log::info("AssetLoadingStateCommand");
    const auto view = viewModel->ActiveViewItem();
    // With no active view or no packs listed, nothing is loaded, and no trigger is fired from
    // here.
    if (view && view->AssetBundles) {
        assetService->LoadAssetBundle(*view->AssetBundles);
    }
}

void AssetLoadedStateCommand::execute() {
    log::info("AssetLoadedStateCommand");
    SM->StateFire(T::state_ready);
}

void ReadyStateCommand::execute() {
    log::info("UsersModule.Controllers ReadyStateCommand");
}

void LoadingConfigCompleted::execute() {
    // The shared config step runs first, so its work comes before the initialize trigger.
    ModuleLoadConfigCompletedCommand::execute();
    log::info("LoadingConfigCompleted");
    SM->StateFire(T::state_initialize);
}

void LoadingAssetCompleted::execute() {
    log::info("LoadingAssetCompleted:: " + fsm::describe(SM->States().state()));
    auto* prefabs = viewModel->Prefabs();
    // No screens to add counts as done, so the machine still moves on.
    if (prefabs == nullptr) {
        SM->StateFire(T::state_asset_loaded);
        return;
    }
    for (const auto& prefab : *prefabs) {
        log::info("LoadingAssetCompleted:: " + prefab.Name.value_or("") + " " +
                  prefab.Url.value_or(""));
        // Screens without the flag are only logged.
        if (prefab.IsAutoLoad) {
            dispatcher().dispatch(common::PrefabEvent::ADD_ITEM, prefab);
        }
    }
    // Fired once, after the whole loop, so every auto-load screen has been requested by then.
    SM->StateFire(T::state_asset_loaded);
}

}  // namespace quorva::account
