/*
 * Carries the player from the connect screen to the request for the module list. The commands hand
 * over in two ways: they dispatch an operation code, whose bound handler does the network work, or
 * they fire the next trigger on the state machine. The failure command does neither and leaves its
 * text in LoginItem.
 */
#include "main/states/ConnectStateCommands.h"

#include "platform/ioc/EventDispatcher.h"
#include "platform/log/Log.h"
#include "protocol/shared/ServerCodes.h"

namespace quorva::main {

namespace {

std::string flag(bool value) {
    return value ? "True" : "False";
}

}  // namespace

void ConnectStateCommand::execute() {
    // A null viewModel and a template that is not found both end as a null prefab, so one check
    // covers both.
    const protocol::PrefabItem* prefab = viewModel ? viewModel->PrefabItem(ConnectPrefab) : nullptr;
    if (!prefab) {
        log::info("ConnectStateCommand");
        return;
    }
    log::info("ConnectStateCommand");
    log::info("ConnectStateCommand:: " + prefab->Name.value_or("") + " " +
              prefab->Url.value_or("") + " " + prefab->AssetBundleBaseUrl.value_or("") + " " +
              flag(prefab->IsAutoLoad) + " " + prefab->ResourceBaseUrl.value_or(""));
}

void ConnectWaitingStateCommand::execute() {
    log::info("ConnectWaitingStateCommand");
    dispatcher().dispatch(ioc::keyOf(protocol::ClientOperationCode::Connected));
}

void ConnectSuccessStateCommand::execute() {
    log::info("ConnectSuccessStateCommand");
    MSM->StateFire(common::MainTrigger::state_load_module_list);
}

void ConnectErrorStateCommand::execute() {
    log::info("ConnectErrorStateCommand");
    // With no server service the reason is empty and the plain text stands; a reason of "busy"
    // gives "Connection Failed! busy".
    const std::string refusal = serverService ? serverService->ConnectRefusal() : std::string();
    LoginItem->DebugMessage =
        refusal.empty() ? std::string("Connection Failed!") : "Connection Failed! " + refusal;
}

void LoadModuleListStateCommand::execute() {
    log::info("LoadModuleListStateCommand");
    dispatcher().dispatch(ioc::keyOf(protocol::ClientOperationCode::Config));
}

}  // namespace quorva::main
