/*
 * Covers the first stretch of the start: reset, configuration download and the hand-over to the
 * asset configuration. Each command does one step and fires a trigger, except
 * LoadConfigStateCommand, which starts the download and leaves the outcome to the completed or the
 * error command. The configuration model is the shared store: it is emptied at the start and
 * filled by apply before success is fired, so the states after it can read it.
 */
#include "main/startup/ConfigStateCommands.h"

#include <vector>

#include "common/config/ConfigItems.h"
#include "common/context/EventNames.h"
#include "common/models/LobbyModels.h"
#include "main/context/ApplicationFlags.h"
#include "main/models/MainViewModel.h"
#include "platform/ioc/EventDispatcher.h"
#include "platform/log/Log.h"

namespace quorva::main {
namespace {

// Copies a present section into a shared object and turns an absent one into null, so a missing
// section is handed to the model as null too.
template <class T>
std::shared_ptr<T> section(const std::optional<T>& value) {
    return value ? std::make_shared<T>(*value) : nullptr;
}

}  // namespace

void InitializeStateCommand::inject(ioc::Injector& injector) {
    SM = injector.get<common::IMainStateMachine>();
    prefabModel = injector.get<common::IPrefabModel>();
    viewModel = injector.get<common::IViewModel>();
    contextModel = injector.get<common::IContextModel>();
    moduleModel = injector.get<common::IModuleModel>();
    configModel = injector.get<common::IConfigModel>();
}

void InitializeStateCommand::execute() {
    log::info("InitializeStateCommand");
    ApplicationFlags::current().runInBackground = true;
    prefabModel->CLEAR();
    viewModel->CLEAR();
    contextModel->CLEAR();
    moduleModel->CLEAR();
    configModel->CLEAR();
    // The chat model is optional, so it is looked up here and passed over when there is none.
    if (auto chat = injector().tryGet<common::IGlobalChatModel>()) {
        chat->CLEAR();
    }
    log::setEnabled(ApplicationFlags::current().keepLog);
    // Fired last, because the next state's work can start inside this call and must find the
    // models empty.
    SM->StateFire(common::MainTrigger::state_load_config);
}

void LoadConfigStateCommand::inject(ioc::Injector& injector) {
    assetService = injector.get<common::IQuorvaAssetService>();
}

void LoadConfigStateCommand::execute() {
    log::info("LoadConfigStateCommand:: Execute");
    assetService->LoadConfig();
}

void LoadConfigCompletedCommand::inject(ioc::Injector& injector) {
    configModel = injector.get<common::IConfigModel>();
    SM = injector.get<common::IMainStateMachine>();
}

void LoadConfigCompletedCommand::execute() {
    // The text itself is never logged: it carries the relay's credentials.
    log::info("LoadConfigCompletedCommand::");
    const auto text = event().text();
    // An event without text takes the same road as a text that apply refuses.
    if (!text || !apply(*text)) {
        log::info("LoadConfigCompletedCommand::catch");
        SM->StateFire(common::MainTrigger::state_load_config_fail);
        return;
    }
    SM->StateFire(common::MainTrigger::state_load_config_success);
}

// Stores the sections first and checks them afterwards. What was stored before a false result
// stays in the model until InitializeStateCommand clears it, which is where load_config_fail
// leads.
bool LoadConfigCompletedCommand::apply(std::string_view text) {
    std::string why;
    const auto config = common::JsonConfigItem::Read(text, &why);
    if (!config) {
        log::info("LoadConfigCompletedCommand:: " + why);
        return false;
    }
    configModel->serverConfigItem(section(config->ServerConfig));
    configModel->AssetBundleConfig(section(config->AssetBundleConfig));
    configModel->ImageConfig(section(config->ImageConfig));
    configModel->ChatConfig(section(config->ChatConfig));
    // The server and image sections are required, and both are dereferenced below. A missing asset
    // bundle or chat section is passed on as null and does not fail the configuration.
    if (!config->ServerConfig || !config->ImageConfig) {
        return false;
    }
    const auto& server = *config->ServerConfig;
    log::info("LoadConfigCompletedCommand:: ServerUrl:: " + server.serverUrl.value_or("") +
              " serverName:: " + server.serverName.value_or("") +
              " BaseUrl::" + config->ImageConfig->BaseUrl.value_or(""));
    if (!config->Modules) {
        return false;
    }
    // An empty module list passes; only an absent one is refused above.
    for (const auto& module : *config->Modules) {
        configModel->ADDModuleConfigItem(std::make_shared<common::ModuleConfigItem>(module));
    }
    return true;
}

void LoadConfigErrorCommand::inject(ioc::Injector& injector) {
    SM = injector.get<common::IMainStateMachine>();
}

void LoadConfigErrorCommand::execute() {
    // The transfer's own words are for the log; the player reads one plain sentence.
    const std::string why(event().text().value_or(""));
    log::warning("LoadConfigErrorCommand:: the configuration could not be loaded" +
                 (why.empty() ? std::string(".") : ": " + why));
    dispatcher().dispatch(common::FailureEvent::SHOW,
                          std::string(common::FailureEvent::UNREACHABLE));
    // All fields are filled from constants, so the screen needs nothing from the configuration
    // that failed to arrive.
    protocol::PrefabItem screen;
    screen.Name = std::string(MainViewModel::ConnectFailPrefab);
    screen.Url = std::string("ConnectFailPrefab");
    screen.ResourceBaseUrl = std::string("MobileView/Prefabs");
    screen.ParentLayerName = std::string("MainUILayer");
    dispatcher().dispatch(common::PrefabEvent::ADD_ITEM, screen);
    // load_config has its own row for state_disconnected, so this road does not pass through
    // load_config_fail.
    SM->StateFire(common::MainTrigger::state_disconnected);
}

void LoadConfigSuccessStateCommand::inject(ioc::Injector& injector) {
    SM = injector.get<common::IMainStateMachine>();
}

void LoadConfigSuccessStateCommand::execute() {
    log::info("LoadConfigSuccessStateCommand:: Execute");
    SM->StateFire(common::MainTrigger::state_load_asset_config);
}

}  // namespace quorva::main
